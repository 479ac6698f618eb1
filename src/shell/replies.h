#pragma once

#include <functional>
#include <map>

#include "protocol/message.h"

namespace velmoran {

/// The table from each incoming message to those who handle it. Registrations last for the run.
class Replies {
public:
    /// The handler gets every well-formed `M`, and its segment too if it takes a second argument.
    template <WireMessage M>
    void on(auto handler) {
        handlers_.emplace(M::id, decoding<M>(std::move(handler)));
    }

    /// Gives a message to its handlers in the order of their registration. One without any is only logged.
    void handleseg(const Segment& segment) const;

    bool handles(MessageId id) const { return handlers_.contains(id); }

private:
    std::multimap<MessageId, std::function<void(const Segment&)>> handlers_;
};

}  // namespace velmoran
