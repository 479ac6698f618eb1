#pragma once

namespace velmoran {

class Replies;

/// The guides that the server sends, and the news that calls for a celebration.
void addTutorialReplies(Replies& replies);

}  // namespace velmoran
