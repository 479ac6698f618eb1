#pragma once

#include <string_view>

#include "protocol/wire_types.h"

namespace velmoran {

/// Writes fields in order. A value, count or text too large for its field throws `WireError`.
class ByteWriter {
public:
    static constexpr bool reading = false;

    /// Writes each field by its type or form (see fields.h).
    void operator()(const auto&... fields) { (field(fields), ...); }

    void writeUTF(std::string_view text);
    void writeString(std::string_view text);
    void writeBytes(ByteView bytes);
    /// Adds bytes with no length in front.
    void append(ByteView bytes);

    /// Writes the fields as one bytes field.
    void writeBlob(const auto&... fields) {
        ByteWriter blob;
        blob(fields...);
        writeBytes(blob.bytes_);
    }

    Bytes take() { return std::move(bytes_); }

private:
    void writeNumber(uint64_t number, size_t width);
    void writeFloat(float number);

    template <class T>
    void field(const T& value) {
        if constexpr (wire::Integer<T>) {
            writeNumber(static_cast<std::make_unsigned_t<T>>(value), sizeof(T));
        } else if constexpr (std::is_enum_v<T>) {
            field(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::same_as<T, bool>) {
            writeNumber(value ? 1 : 0, 1);
        } else if constexpr (std::same_as<T, float>) {
            writeFloat(value);
        } else if constexpr (std::same_as<T, std::string>) {
            writeString(value);
        } else if constexpr (std::same_as<T, Bytes>) {
            writeBytes(value);
        } else if constexpr (wire::CountedList<T>) {
            field(wire::narrow<uint16_t>(value.size()));
            for (const typename T::value_type& element : value) field(element);
        } else if constexpr (wire::Tuple<T>) {
            std::apply([this](auto&... elements) { (*this)(elements...); }, value);
        } else {
            // One field list serves both directions, so it cannot be const; writing only looks.
            const_cast<T&>(value).fields(*this);
        }
    }

    Bytes bytes_;
};

}  // namespace velmoran
