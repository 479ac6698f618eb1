/*
 * Plays the opening logos as one timed sequence and then calls back. The maker's logo starts out
 * invisible and waits until the channel's logo, if there is one, has been held and faded. Each
 * logo is a node of its own with bands around the picture, faded as a whole.
 */
#include "shell/logo_splash.h"

#include "content/resource.h"
#include "engine/actions.h"
#include "engine/color_layer.h"
#include "engine/sprite.h"
#include "native/channel.h"

namespace velmoran {
namespace {

constexpr Seconds kFade = 0.1;
constexpr Seconds kHold = 1;

Owned<LogoSplash> channelSplash() {
    using enum Channel;
    switch (configuredChannel()) {
        case CHANNEL_TENCENT: return make<LogoSplash>(Resource::RES_TENCENT_GAME, kBlack);
        case CHANNEL_QIHOO: return make<LogoSplash>(Resource::RES_QIHOO_GAME_LOGO, kBlack);
        case CHANNEL_4399: return make<LogoSplash>(Resource::RES_4399_GAME_LOGO, kBlack);
        case CHANNEL_DOWNJOY: return make<LogoSplash>(Resource::RES_DOWNJOY_GAME_LOGO, kBlack);
        case CHANNEL_QITIAN: return make<LogoSplash>(Resource::RES_QITIAN_GAME_LOGO, kBlack);
        case CHANNEL_SHOUMENG: return make<LogoSplash>(Resource::RES_SHOUMENG_GAME_LOGO, kWhite.withAlpha(0));
        default: return nullptr;
    }
}

}  // namespace

LogoSplash::LogoSplash(std::string_view logo, Color bands) {
    setSize(winSize());
    // Passes the node's opacity on to the picture and the bands; without it the fades would not
    // reach them.
    setCascadeOpacity(true);
    const Rect image = add<Sprite>(logo).centered().frame();
    // The upper and lower bands take the full width, the side ones only the picture's height, so
    // none overlap. A 400 by 200 logo on a 960 by 640 screen gets two bands of 960 by 220 and two
    // of 280 by 200.
    for (const Rect& band : {Rect::between({0, image.top()}, {w(), h()}), Rect::between({}, {w(), image.bottom()}),
                             Rect::between({0, image.bottom()}, {image.left(), image.top()}),
                             Rect::between({image.right(), image.bottom()}, {w(), image.top()})}) {
        add<ColorLayer>(bands, band.size).z(-1).at(band.origin);
    }
}

SplashScene::SplashScene(Callback<> onFinish) {
    auto& maker = add<LogoSplash>(Resource::RES_COMPANY_BRENNIK, kBlack).opacity(0).get();
    Seconds makerStart = 0;
    if (auto channel = channelSplash()) {
        add(std::move(channel))->runAction(act::sequence({act::delay(kHold), act::fadeOut(kFade)}));
        makerStart = kHold + kFade;
    }
    // After a channel logo the maker's fades in from 1.1 to 1.2 seconds, holds until 2.3 and is
    // gone at 2.4. Without one, everything happens 1.1 seconds earlier.
    maker.runAction(act::sequence({act::delay(makerStart), act::fadeIn(kFade), act::delay(kHold + kFade),
                                   act::fadeOut(kFade), act::call(std::move(onFinish))}));
}

}  // namespace velmoran
