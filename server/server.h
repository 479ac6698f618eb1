#pragma once

#include "core/random.h"
#include "server/connection.h"
#include "server/hooks.h"
#include "server/store.h"
#include "server/timers.h"
#include "server/workers.h"

namespace velmoran::server {

class Server;

/// One request that is being answered.
struct Call {
    Server& server;
    Connection& connection;
    MessageId request;
    /// The server that the request was addressed to.
    int32_t destId = 0;

    int32_t roleId() const { return connection.login.roleId; }

    /// A saved section of the caller's role.
    template <class T>
    T& state();

    /// Sends the caller a reply, or a push that goes with it.
    template <WireMessage M>
    void reply(const M& message) {
        send(createSegment(message));
    }
    void send(Segment segment);

    /// Answers with an error message. An empty text tells the client to log in again.
    void refuse(std::string text);

    /// Goes on with this call later on the server's clock, unless the result is dropped, or the connection or its
    /// login has ended by then. `connection.scratch` is a good place for the result.
    Subscription after(Seconds delay, std::function<void(Call&)> work);

    /// Does `work`, which is too slow for the server's loop, on a thread of its own, and then goes on with this call
    /// as `then(Call&, result)`, unless the connection or its login has ended by then. `work` may touch nothing of the
    /// server's. The connection's later requests wait for it, so that their answers keep their order.
    template <class Work, class Then>
    void aside(Work work, Then then);
};

/// The login that a request must come with.
enum class Needs { Nothing, Account, Role };

struct ServerOptions {
    Path dataFolder;
    /// 0 lets the system pick one.
    uint16_t port = 0;
    uint64_t seed = 1;
    /// New roles start as veterans.
    bool veteran = false;
    /// Hashes passwords at the least cost, for tests.
    bool cheapHashes = false;
    QuietLimits quietLimits;
};

/// The local stand-in for the account centre, the server list and the game servers. Features give it its handlers.
class Server {
public:
    /// Throws when the save is damaged or the port is taken.
    Server(const ServerOptions& serverOptions, const Clock& serverClock);
    ~Server();

    const ServerOptions options;
    const Clock& clock;
    Random random;
    Store store;
    Timers timers{clock};
    Hooks hooks;

    /// Answers every well-formed `M` from a logged-in role: `handler(Call&, const M&)`.
    template <WireMessage M>
    void on(auto handler) {
        on<M>(Needs::Role, std::move(handler));
    }

    template <WireMessage M>
    void on(Needs needs, auto handler) {
        addHandler(M::id, {needs, [handler = std::move(handler)](Call& call, const Segment& segment) {
                               const auto request = decode<M>(segment);
                               if (request) handler(call, *request);
                               return request.has_value();
                           }});
    }

    const std::vector<std::shared_ptr<Connection>>& connections() const { return connections_; }
    /// The connection on which a role is logged in, or null.
    Connection* findRole(int32_t roleId) const;

    /// Whether some feature answers this request.
    bool handles(MessageId id) const { return handlers_.contains(id); }

    uint16_t port() const { return port_; }
    /// Answers what has arrived, runs what is due, and sends what has been pushed.
    void poll();
    /// Sleeps until there may be something to poll for.
    void wait();
    /// Whether requests that have arrived still wait to be answered, since each poll answers a few of a connection,
    /// or since some work for one is done aside.
    bool isBusy() const { return hasBacklog_ || workers_.isBusy(); }

    /// Stand between the sockets and the handlers when set: a message passes only if they say so.
    using Gate = std::function<bool(Connection&, const Segment&)>;
    Gate admitsRequest;
    Gate admitsReply;
    /// Hears each message that a call sends its caller, now or later, with the request that the call answers.
    std::function<void(const Connection&, MessageId request, MessageId message)> hearsReply;

    /// Answers one request, and saves what it changed before the answer leaves.
    void answer(Connection& connection, const Segment& request);

    /// `work` gives what is left to do of the call.
    void runAside(Call call, std::function<std::function<void(Call&)>()> work);

private:
    struct Handler {
        Needs needs;
        /// False when the request is malformed.
        std::function<bool(Call&, const Segment&)> run;
    };

    /// Takes a new connection, unless so many are open that another would crowd out those who play.
    void admit(std::unique_ptr<wire::Link> link);
    /// Answers what this poll allows of the connection's requests.
    void take(Connection& connection, Connection::Time now);
    void addHandler(MessageId id, Handler handler);
    void dispatch(Call& call, const Segment& request);
    void flush();

    std::map<MessageId, Handler> handlers_;
    wire::Transport transport_;
    uint16_t port_;
    std::vector<std::shared_ptr<Connection>> connections_;
    bool isTurningAway_ = false;
    bool hasBacklog_ = false;
    // Last, so that no work is under way once the rest goes.
    Workers workers_;
};

template <class T>
T& Call::state() {
    return server.store.role<T>(roleId());
}

template <class Work, class Then>
void Call::aside(Work work, Then then) {
    server.runAside(*this, [work = std::move(work), then = std::move(then)]() mutable {
        return std::function<void(Call&)>(
            [result = work(), then = std::move(then)](Call& call) mutable { then(call, std::move(result)); });
    });
}

}  // namespace velmoran::server
