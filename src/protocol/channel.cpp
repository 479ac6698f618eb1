#include "protocol/channel.h"

#include <algorithm>

namespace velmoran {
namespace {

using enum Channel;
using Row = std::pair<Channel, std::string_view>;

constexpr Row kCodes[] = {
    {CHANNEL_NORMAL, "ACCBRENNIK"},   {CHANNEL_TONGBUTUI, "CICCCCCCTB"}, {CHANNEL_PP, "CICCCCCCPP"},
    {CHANNEL_KUAIYONG, "CICCCCCCKY"}, {CHANNEL_TENCENT, "CACCCCCCQQ"},   {CHANNEL_QIHOO, "BKCCCCC360"},
    {CHANNEL_DUOKU, "BKCCCDUOKU"},    {CHANNEL_XIAOMI, "BKCCXIAOMI"},    {CHANNEL_UC, "BKCCCCCCUC"},
    {CHANNEL_LENOVO, "BKCCLENOVO"},   {CHANNEL_OPPO, "BKCCCCOPPO"},      {CHANNEL_GIONEE, "BKCCGIONEE"},
    {CHANNEL_HUAWEI, "BKCCHUAWEI"},   {CHANNEL_VIVO, "BKCCCCVIVO"},      {CHANNEL_COOLMART, "BKCOOLMART"},
    {CHANNEL_4399, "BKCCCC4399"},     {CHANNEL_BRENNIK, "BKCBRENNIK"},   {CHANNEL_SHOUMENG, "BKSHOUMENG"},
    {CHANNEL_DOWNJOY, "BKCDOWNJOY"},  {CHANNEL_QITIAN, "BKCCQITIAN"},
};

}  // namespace

Channel channelOf(std::string_view code) {
    const Row* row = std::ranges::find(kCodes, code, &Row::second);
    return row == std::end(kCodes) ? Unknown : row->first;
}

}  // namespace velmoran
