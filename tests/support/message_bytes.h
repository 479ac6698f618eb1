#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "protocol/message.h"
#include "support/hex.h"
#include "support/log_watch.h"

namespace velmoran {

/// A message from hand-written bytes (see `hex`), which must also be written back to the same bytes.
template <class M>
M readBack(std::string_view text) {
    const LogWatch logWatch;
    M message = decode<M>(hex(text), "message").value();
    EXPECT_EQ(encode(message), hex(text));
    return message;
}

}  // namespace velmoran
