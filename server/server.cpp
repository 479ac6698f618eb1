#include "server/server.h"

#include "core/fault.h"
#include "core/log.h"
#include "protocol/destinations.h"
#include "protocol/error.h"
#include "protocol/framing.h"

namespace velmoran::server {
namespace {

// How late a timer may run.
constexpr std::chrono::milliseconds kLongestSleep{50};
// Enough for every client that a player may start, and few enough that peers which only hold connections open hold
// little memory.
constexpr size_t kMostConnections = 32;
// The requests of a connection that one poll answers, so that a peer which floods the server keeps no one waiting.
constexpr int kRequestsPerPoll = 16;
// A peer that leaves this much of its answers unread has no more requests read until it catches up.
constexpr size_t kMostUnread = kMaxFrameSize;
// For hashing passwords, each of which holds tens of megabytes while it runs.
constexpr size_t kWorkerThreads = 2;

bool isServedAt(MainType module, int32_t destId) {
    if (const auto service = serviceOf(module)) return destId == service;
    return destId != kAccountCenterId && destId != kServerListId;
}

bool meets(const LoginState& login, Needs needs) {
    return needs == Needs::Nothing || (needs == Needs::Account ? login.accountId : login.roleId) != 0;
}

/// A handler that throws still answers, so that the client is not left waiting.
void runOrRefuse(Call& call, const std::function<void(Call&)>& work) {
    try {
        work(call);
    } catch (...) {
        logCurrentException();
        call.refuse("服务器繁忙，请稍后再试");
    }
}

}  // namespace

void Call::send(Segment segment) {
    if (server.hearsReply) server.hearsReply(connection, request, segment.getId());
    connection.send(std::move(segment), destId);
}

void Call::refuse(std::string text) {
    reply(ERROR_Refusal{request, std::move(text)});
}

Subscription Call::after(Seconds delay, std::function<void(Call&)> work) {
    return server.timers.after(delay, [call = *this, caller = connection.weak_from_this(), login = connection.login,
                                       work = std::move(work)]() mutable {
        if (!caller.expired() && call.connection.login == login) runOrRefuse(call, work);
    });
}

Server::Server(const ServerOptions& serverOptions, const Clock& serverClock)
    : options(serverOptions),
      clock(serverClock),
      random(options.seed),
      store(options.dataFolder / "save.json"),
      port_(transport_.listen(options.port)),
      workers_(kWorkerThreads, [this] { transport_.wake(); }) {}

Server::~Server() {
    guarded([this] { store.save(); });
}

Connection* Server::findRole(int32_t roleId) const {
    for (const auto& connection : connections_) {
        if (roleId != 0 && connection->login.roleId == roleId) return connection.get();
    }
    return nullptr;
}

void Server::poll() {
    transport_.poll();
    while (auto link = transport_.accept()) admit(std::move(link));
    workers_.finish();

    const auto now = std::chrono::steady_clock::now();
    hasBacklog_ = false;
    for (const auto& connection : connections_) {
        take(*connection, now);
        if (connection->isQuietPast(options.quietLimits, now)) {
            log::info("Closing a connection that has sent nothing whole for too long");
            connection->link().close();
        }
    }
    std::erase_if(connections_, [](const auto& each) { return each->link().state() == wire::Link::State::Closed; });

    if (timers.runDue()) store.save();
    flush();
}

void Server::wait() {
    // Work aside wakes the loop when it is done.
    transport_.wait(hasBacklog_ ? std::chrono::milliseconds{} : kLongestSleep);
}

void Server::runAside(Call call, std::function<std::function<void(Call&)>()> work) {
    ++call.connection.requestsAside;
    workers_.run([this, call, caller = call.connection.weak_from_this(), login = call.connection.login,
                  work = std::move(work)]() mutable -> Workers::Finish {
        std::function<void(Call&)> rest;
        std::exception_ptr failure;
        try {
            rest = work();
        } catch (...) {
            failure = std::current_exception();
        }
        return [this, call, caller, login, rest = std::move(rest), failure]() mutable {
            const auto connection = caller.lock();
            if (!connection) return;
            --connection->requestsAside;
            if (connection->login != login) return;
            runOrRefuse(call, [&](Call& later) {
                if (failure) std::rethrow_exception(failure);
                rest(later);
            });
            store.save();
            flush();
        };
    });
}

void Server::take(Connection& connection, Connection::Time now) {
    for (int taken = 0; taken < kRequestsPerPoll; ++taken) {
        if (connection.requestsAside > 0) return;
        // Its own pace holds back what it sends, and the memory that its answers take stays bounded.
        if (connection.link().unsentSize() >= kMostUnread) return;
        const auto request = connection.link().receive();
        if (!request) return;
        connection.noteRequest(*request, now);
        if (!admitsRequest || admitsRequest(connection, *request)) answer(connection, *request);
    }
    hasBacklog_ = true;
}

void Server::answer(Connection& connection, const Segment& request) {
    Call call{*this, connection, request.getId(), request.getDestId()};
    runOrRefuse(call, [&](Call&) { dispatch(call, request); });
    store.save();
    flush();
}

void Server::admit(std::unique_ptr<wire::Link> link) {
    const bool isFull = connections_.size() >= kMostConnections;
    if (isFull && !std::exchange(isTurningAway_, true)) {
        log::info("Turning connections away while {} are open", connections_.size());
    }
    isTurningAway_ = isFull;
    // A link that is turned away closes as it goes.
    if (!isFull)
        connections_.push_back(std::make_shared<Connection>(std::move(link), std::chrono::steady_clock::now()));
}

void Server::addHandler(MessageId id, Handler handler) {
    if (!handlers_.emplace(id, std::move(handler)).second) throw std::logic_error(nameOf(id) + " has two handlers");
}

void Server::dispatch(Call& call, const Segment& request) {
    const auto found = handlers_.find(call.request);
    if (found == handlers_.end()) {
        log::info("The server does not know {}", nameOf(call.request));
        return call.refuse("服务器暂不支持该功能");
    }
    const auto& [needs, run] = found->second;
    const LoginState& login = call.connection.login;
    if (!meets(login, needs)) return call.refuse(login.displaced ? "您的账号已在其他设备登录" : "");
    if (!isServedAt(call.request.main, call.destId) || (needs == Needs::Role && call.destId != login.serverId)) {
        return call.refuse("请求发往了错误的服务器");
    }
    if (!run(call, request)) call.refuse("请求格式有误");
}

void Server::flush() {
    for (const auto& connection : connections_) {
        for (const Segment& segment : connection->takeOutbox()) {
            if (!admitsReply || admitsReply(*connection, segment)) connection->link().send(segment);
        }
    }
}

}  // namespace velmoran::server
