#pragma once

#include <functional>

#include "core/current.h"
#include "core/signal.h"
#include "native/socket.h"

namespace velmoran {

/// Owns the connection and the message handlers of one running client, and answers questions about the device.
class BaseLayer : public Current<BaseLayer> {
public:
    using SegmentHandler = std::function<void(const Segment&)>;

    explicit BaseLayer(ServerAddress address) : socket_(std::move(address)) {}

    Socket& socket() { return socket_; }
    void connect() { socket_.connect(); }

    /// Delivers what has arrived, in order. The frame loop calls it; handlers run nowhere else.
    void poll();

    /// The handler gets every message from the next one on, for as long as the result is held.
    Subscription addSegmentHandler(SegmentHandler handler);

    /// The handler gets every well-formed `M`, and its segment too if it takes a second argument.
    template <WireMessage M>
    Subscription on(auto handler) {
        return addSegmentHandler([read = decoding<M>(std::move(handler))](const Segment& segment) mutable {
            if (segment.getId() == M::id) read(segment);
        });
    }

    /// Raised when a message's header asks for a new login; whoever renews it clears the flag.
    bool getNeedRelogin() const { return needRelogin_; }
    void setNeedRelogin(bool needed) { needRelogin_ = needed; }

    static constexpr int getAPILevel() { return 3; }
    static std::string getHardwareModel();

    /// Asks the handset for its push token. The handset bridge sets it.
    std::function<std::string()> deviceTokenQuery;

private:
    Socket socket_;
    Signal<const Segment&> received_;
    bool needRelogin_ = false;
};

inline BaseLayer& baseLayer() {
    return BaseLayer::current();
}

/// Sends a request to the given server, or to the default destination. Its reply comes in a later frame.
template <WireMessage M>
void sendRequest(const M& request, int32_t destId = 0) {
    Segment segment = createSegment(request);
    segment.setDestId(destId);
    baseLayer().socket().sendRequest(std::move(segment));
}

}  // namespace velmoran
