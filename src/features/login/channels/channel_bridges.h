#pragma once

namespace velmoran {

class SDKBridge;

/// Gives the facade the bridge of every channel that has an account service of its own.
void addChannelBridges(SDKBridge& facade);

}  // namespace velmoran
