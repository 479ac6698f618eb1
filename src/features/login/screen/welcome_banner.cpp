/*
 * Lays out a greeting in three coloured pieces across a band near the top, then runs it through
 * one timed sequence. All of it happens in the constructor.
 */
#include "features/login/screen/welcome_banner.h"

#include "content/strings.h"
#include "engine/actions.h"
#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {
namespace {

/// Cells along each side of the window's grid, which the banner breaks in and away by.
constexpr int kGridCells = 80;
constexpr Seconds kBreak = 3;
constexpr Seconds kHold = 1;
constexpr float kDrop = 40;

}  // namespace

WelcomeBanner::WelcomeBanner(std::string_view name) {
    setAnchor(ANCHOR_BOTTOMLEFT);
    // Spans the window, so the tile grid covers the screen, not just the band.
    setSize(winSize());
    auto& band = add<QImage>(Resource::RES_LOGIN_WELCOMEBACK).at(sw() / 2, sh() - kDrop);
    auto& line = band.add<QWidget>().get();
    float width = 0;
    for (const auto& [words, colour] :
         {std::pair{std::string_view(strings::logo_welcome1), COLOR_WHITE}, std::pair{name, COLOR_YELLOW},
          std::pair{std::string_view(strings::logo_welcome3), COLOR_WHITE}}) {
        auto& label = line.add<QLabel>(words, plain(22, colour).outlined()).at(width, 0, ANCHOR_LEFTCENTER);
        // Each piece starts where the last ended: widths 60, 90 and 40 give starts 0, 60 and 150,
        // and a line of 190.
        width += label.w();
    }
    line.setSize(width, 0);
    line.setPos(band.w() / 2, band.h() / 2);

    // Run backwards, the fade-out brings the banner in; the whole run takes 3 + 1 + 3 seconds.
    runAction(act::sequence({act::fadeOutTiles(kBreak, kGridCells, kGridCells, act::Run::Backwards), act::delay(kHold),
                             act::fadeOutTiles(kBreak, kGridCells, kGridCells), act::hide()}));
}

}  // namespace velmoran
