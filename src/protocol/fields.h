#pragma once

#include <optional>

#include "protocol/byte_stream.h"
#include "protocol/byte_writer.h"

/// The words of a field list, `void fields(auto& io) { io(a, utf(b), blobs<int16_t>(c)); }`, which both reads and
/// writes a record. A bare field takes its wire kind from its C++ type; the forms below give every other layout.
/// A field that depends on an earlier one goes into a later call: `io(result); if (result == 0) io(prize);`.
namespace velmoran {
namespace wire {

/// A field with a layout of its own. It refers to its members, so it lasts only for the `io(...)` it stands in.
template <class Read, class Write>
struct Form {
    Read read;
    Write write;

    void fields(ByteStream& in) { read(in); }
    void fields(ByteWriter& out) { write(out); }
};
template <class Read, class Write>
Form(Read, Write) -> Form<Read, Write>;

/// The element form that changes nothing.
struct Bare {
    auto& operator()(auto& value) const { return value; }
};

template <class List>
void readElement(ByteStream& in, List& elements, auto form) {
    if constexpr (requires { typename List::mapped_type; }) {
        const auto key = in.read<typename List::key_type>();
        in(form(elements[key] = {}));
    } else {
        in(form(elements.emplace_back()));
    }
}

void readElements(ByteStream& in, auto& elements, int64_t count, auto form) {
    elements.clear();
    for (size_t left = in.checkCount(count); left > 0; --left) readElement(in, elements, form);
}

template <class List>
void writeElements(ByteWriter& out, List& elements, auto form) {
    if constexpr (requires { typename List::mapped_type; }) {
        for (auto& [key, value] : elements) out(key, form(value));
    } else {
        for (auto& element : elements) out(form(element));
    }
}

}  // namespace wire

/// A field that nothing uses: it is read and dropped, and written as zero or empty.
template <class T>
T unused() {
    return {};
}

/// A text of the `readUTF` kind.
inline constexpr auto utf = [](auto&& text) {
    return wire::Form{[&](ByteStream& in) { text = in.readUTF(); }, [&](ByteWriter& out) { out.writeUTF(text); }};
};

/// A number, enum or bool that travels in another width than its member has: `as<int8_t>(level)`.
template <wire::Integer Wire>
inline constexpr auto as = []<class T>(T& value) {
    return wire::Form{[&](ByteStream& in) { value = static_cast<T>(in.read<Wire>()); },
                      [&](ByteWriter& out) { out(wire::narrow<Wire>(static_cast<int64_t>(value))); }};
};

/// One or more fields inside a bytes field.
inline constexpr auto blob = [](auto&&... fields) {
    return wire::Form{[&](ByteStream& in) { in.readBlob(fields...); },
                      [&](ByteWriter& out) { out.writeBlob(fields...); }};
};

/// A `std::optional` record inside a bytes field, which is empty when there is none.
inline constexpr auto optionalBlob = []<class T>(std::optional<T>& record) {
    return wire::Form{[&](ByteStream& in) {
                          record.reset();
                          if (ByteStream(in).readBytes().empty())
                              in.readBlob();
                          else
                              in.readBlob(record.emplace());
                      },
                      [&](ByteWriter& out) { record ? out.writeBlob(*record) : out.writeBlob(); }};
};

/// A byte, followed by the `std::optional` record when the byte is 1.
inline constexpr auto flagged = []<class T>(std::optional<T>& record) {
    return wire::Form{[&](ByteStream& in) {
                          record.reset();
                          if (in.read<int8_t>() == 1) in(record.emplace());
                      },
                      [&](ByteWriter& out) { record ? out(true, *record) : out(false); }};
};

/// A count of the given width, then the elements of a vector or the keys and values of a map.
/// `form` is the layout of each element or value: `list<int8_t>(names, utf)`.
template <wire::Integer Count, class Form = wire::Bare>
auto list(auto&& elements, Form form = {}) {
    return wire::Form{[&elements, form](ByteStream& in) { wire::readElements(in, elements, in.read<Count>(), form); },
                      [&elements, form](ByteWriter& out) {
                          out(wire::narrow<Count>(elements.size()));
                          wire::writeElements(out, elements, form);
                      }};
}

/// A count of the given width, then each element in a bytes field of its own.
template <wire::Integer Count>
auto blobs(auto&& elements) {
    return list<Count>(elements, blob);
}

/// As `blobs`, where an empty bytes field holds no element and is passed over.
template <wire::Integer Count>
auto presentBlobs(auto&& elements) {
    return wire::Form{[&elements](ByteStream& in) {
                          elements.clear();
                          for (size_t left = in.checkCount(in.read<Count>()); left > 0; --left) {
                              if (ByteStream(in).readBytes().empty()) {
                                  in.readBlob();
                              } else {
                                  in.readBlob(elements.emplace_back());
                              }
                          }
                      },
                      [&elements](ByteWriter& out) {
                          out(wire::narrow<Count>(elements.size()));
                          wire::writeElements(out, elements, blob);
                      }};
}

/// Exactly `count` elements with no count in front. `count` may be an earlier field of the same list.
template <class Form = wire::Bare>
auto fixed(auto& elements, const auto& count, Form form = {}) {
    return wire::Form{[&, form](ByteStream& in) { wire::readElements(in, elements, count, form); },
                      [&, form](ByteWriter& out) {
                          if (std::cmp_not_equal(elements.size(), count)) throw WireError("a list of the wrong length");
                          wire::writeElements(out, elements, form);
                      }};
}

/// As many elements as there are up to the end of the blob or message.
template <class Form = wire::Bare>
auto untilEnd(auto& elements, Form form = {}) {
    return wire::Form{[&, form](ByteStream& in) {
                          elements.clear();
                          while (const size_t before = in.availableSize()) {
                              wire::readElement(in, elements, form);
                              if (in.availableSize() == before) throw WireError("an element without fields");
                          }
                      },
                      [&, form](ByteWriter& out) { wire::writeElements(out, elements, form); }};
}

/// A `std::optional` ending, which is there when at least `size` bytes of the blob or message are left.
template <class T>
auto tail(std::optional<T>& ending, size_t size = 1) {
    return wire::Form{[&, size](ByteStream& in) {
                          ending.reset();
                          if (in.availableSize() >= size) in(ending.emplace());
                      },
                      [&](ByteWriter& out) {
                          if (ending) out(*ending);
                      }};
}

/// Passes over the rest of the blob or message on purpose, as for a record of an unknown kind.
inline auto skipRest() {
    return wire::Form{[](ByteStream& in) { in.skip(in.availableSize()); }, [](ByteWriter&) {}};
}

}  // namespace velmoran
