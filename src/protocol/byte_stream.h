#pragma once

#include "protocol/wire_types.h"

namespace velmoran {

/// Reads fields in order from bytes that it does not own. A read past the end throws `WireError`.
class ByteStream {
public:
    static constexpr bool reading = true;

    explicit ByteStream(ByteView bytes) : rest_(bytes) {}

    /// Reads each field by its type or form (see fields.h).
    void operator()(auto&&... fields) { (field(fields), ...); }

    template <class T>
    T read() {
        T value{};
        field(value);
        return value;
    }

    std::string readUTF();
    std::string readString();
    ByteView readBytes();
    ByteView readBytes(size_t count);
    void skip(size_t count) { readBytes(count); }

    /// Reads the fields from a bytes field, within its bounds.
    void readBlob(auto&&... fields) {
        ByteStream blob(readBytes());
        blob(fields...);
        unreadInBlobs_ += blob.unreadSize();
    }

    /// Passes a number of elements only when the bytes left could hold them.
    size_t checkCount(int64_t count) const;

    size_t availableSize() const { return rest_.size(); }
    /// The bytes left here, and those that were left at the end of nested blobs.
    size_t unreadSize() const { return rest_.size() + unreadInBlobs_; }

private:
    uint64_t readNumber(size_t width);
    float readFloat();

    template <class T>
    void field(T& value) {
        if constexpr (wire::Integer<T>) {
            value = static_cast<T>(readNumber(sizeof(T)));
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(read<std::underlying_type_t<T>>());
        } else if constexpr (std::same_as<T, bool>) {
            value = readNumber(1) != 0;
        } else if constexpr (std::same_as<T, float>) {
            value = readFloat();
        } else if constexpr (std::same_as<T, std::string>) {
            value = readString();
        } else if constexpr (std::same_as<T, Bytes>) {
            const ByteView bytes = readBytes();
            value.assign(bytes.begin(), bytes.end());
        } else if constexpr (wire::CountedList<T>) {
            value.clear();
            for (size_t left = checkCount(read<uint16_t>()); left > 0; --left) {
                value.push_back(read<typename T::value_type>());
            }
        } else if constexpr (wire::Tuple<T>) {
            std::apply([this](auto&... elements) { (*this)(elements...); }, value);
        } else {
            value.fields(*this);
        }
    }

    ByteView rest_;
    size_t unreadInBlobs_ = 0;
};

}  // namespace velmoran
