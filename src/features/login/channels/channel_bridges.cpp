/*
 * Registers a factory per channel with the facade, so a bridge is built only when its factory is
 * called.
 */
#include "features/login/channels/channel_bridges.h"

#include "features/login/channels/android_bridge.h"
#include "features/login/channels/ios_bridges.h"
#include "features/login/channels/tencent_bridge.h"

namespace velmoran {

void addChannelBridges(SDKBridge& facade) {
    for (const AndroidChannel& channel : kAndroidChannels) {
        // Capturing by reference is sound because the table has static lifetime; AndroidBridge
        // keeps the same reference. A copy local to the loop would dangle.
        facade.addBridge(channel.channel, [&channel] { return std::make_unique<AndroidBridge>(channel); });
    }
    facade.addBridge(Channel::CHANNEL_TENCENT, [] { return std::make_unique<MSDK>(); });
    facade.addBridge(Channel::CHANNEL_TONGBUTUI, [] { return std::make_unique<TBSDK>(); });
    facade.addBridge(Channel::CHANNEL_KUAIYONG, [] { return std::make_unique<DemoBridge>(DemoBridge::Kind::KYSDK); });
    facade.addBridge(Channel::CHANNEL_PP, [] { return std::make_unique<DemoBridge>(DemoBridge::Kind::PPSDK); });
}

}  // namespace velmoran
