#pragma once

namespace velmoran::server {

class Server;

/// Gives the server the handlers of every feature.
void addFeatures(Server& server);

}  // namespace velmoran::server
