// What a peer sends, cut into frames however its bytes arrive. The first byte says how many bytes each read brings.

#include <algorithm>
#include <cstdlib>

#include "protocol/framing.h"

using namespace velmoran;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t readSize = size_t{data[0]} + 1;
    const ByteView stream(data + 1, size - 1);

    FrameReader reader;
    size_t framed = 0;
    for (size_t at = 0; at < stream.size(); at += readSize) {
        reader.feed(stream.subspan(at, std::min(readSize, stream.size() - at)));
        try {
            while (const auto segment = reader.next()) {
                // A frame read is the frame that would be written for it, byte for byte.
                const Bytes again = frameOf(*segment);
                if (!std::ranges::equal(again, stream.subspan(framed, again.size()))) std::abort();
                framed += again.size();
            }
        } catch (const WireError&) {
            return 0;
        }
    }
    if (framed + reader.bufferedSize() != stream.size()) std::abort();
    return 0;
}
