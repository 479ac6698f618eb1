#pragma once

#include "protocol/message_id.h"
#include "protocol/wire_types.h"

namespace velmoran {

/// The bytes of a segment's header.
inline constexpr size_t HEAD_SIZE = 20;

/// One message as it travels: a header, and a payload that is still encoded.
class Segment {
public:
    Segment() = default;
    Segment(MessageId id, Bytes payload) : id_(id), payload_(std::move(payload)) {}

    MessageId getId() const { return id_; }
    MainType getMainType() const { return id_.main; }
    int getSubType() const { return id_.sub; }
    ByteView getPayload() const { return payload_; }

    /// The server that a request is for.
    int32_t getDestId() const { return destId_; }
    void setDestId(int32_t id) { destId_ = id; }

    /// The server that a reply or push comes from.
    int32_t getSrcId() const { return srcId_; }
    void setSrcId(int32_t id) { srcId_ = id; }

    /// The account and its session; 0 before the account login.
    int32_t getBrennikId() const { return brennikId_; }
    int32_t getSessionId() const { return sessionId_; }
    void setSession(int32_t brennikId, int32_t sessionId) {
        brennikId_ = brennikId;
        sessionId_ = sessionId;
    }

    /// Whether the sender wants the login renewed.
    bool asksForRelogin() const { return (flag_ & kReloginFlag) != 0; }
    void askForRelogin() { flag_ |= kReloginFlag; }

    void fields(auto& io);

private:
    static constexpr uint8_t kReloginFlag = 1;

    int32_t destId_ = 0;
    int32_t srcId_ = 0;
    int32_t brennikId_ = 0;
    int32_t sessionId_ = 0;
    uint8_t flag_ = 0;
    MessageId id_;
    Bytes payload_;
};

void Segment::fields(auto& io) {
    uint8_t zero = 0;
    io(destId_, srcId_, brennikId_, sessionId_, flag_, zero, id_);
    if (zero != 0) throw WireError("a header without its zero byte");
    if constexpr (std::remove_reference_t<decltype(io)>::reading) {
        const ByteView rest = io.readBytes(io.availableSize());
        payload_.assign(rest.begin(), rest.end());
    } else {
        io.append(payload_);
    }
}

}  // namespace velmoran
