/*
 * Plays a chapter's opening on a black layer and then opens the map on it. The layer runs one long
 * sequence that holds the waits and starts separate actions on the title, the picture and the
 * story, so each wait must cover the action before it. A fight whose chapter is not found leaves
 * the texts empty, but the sequence still runs through to the map.
 */
#include "features/story/chapter_opening/open_chapter.h"

#include "core/utf8.h"
#include "engine/actions.h"
#include "model/player.h"
#include "shell/routes.h"
#include "ui/type_writer.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Seconds kLetter = 0.08;

/// Fades out, waits and hides, so that the next can follow.
Action fadeAway() {
    // Lasts 0.5 in all, which the delays of 0.5 after each use match.
    return act::sequence({act::fadeOut(0.3), act::delay(0.2), act::hide()});
}

}  // namespace

OpenChapter::OpenChapter(PackedProgress fight) : QLayer(kBlack) {
    setEnableTouch(true, true);
    const velmoran::Stage* chapter = player().stageInfo.findStage(getStageId(fight));
    const std::string name = chapter ? chapter->stageTitle : "";
    const std::string story = chapter ? chapter->stageContent : "";
    const std::string picture = chapter ? getBgResName(chapter->openImgId) : "";

    auto& title = add<QLabel>(name, heading(60)).scale(5).opacity(0).at(sw() / 2, sh() - 140);
    title.setVisible(false);
    auto& image = add<QImage>(picture).z(1).opacity(0).at(sw() / 2, sh() / 2 + 30);
    image.setVisible(false);
    // As wide as its longest line: the story breaks its own lines.
    auto& text = add<QLabel>(story, plain(30)).get();
    // The block is centred but anchored at its left: 600 wide on a screen of 960, it starts at
    // 180.
    text.setPos(sw() / 2 - text.w() / 2, image.bottom() - 50);
    text.setAnchor(ANCHOR_TOPLEFT);
    text.setVisible(false);

    Handle<QLabel> heading = title;
    Handle<QImage> art = image;
    Handle<QLabel> words = text;
    const auto on = [](auto handle, Action action) {
        // The steps hold handles, so one whose node has gone does nothing.
        return act::call([handle, action = std::move(action)] {
            if (handle) handle->runAction(action);
        });
    };
    // Counted in characters, not bytes: 50 Chinese characters take 4 seconds, while their 150
    // bytes in UTF-8 would give 12.
    const Seconds typing = kLetter * double(decodeUtf8(story).size());
    // The title's moves add up to 0.5 + 0.07 + 0.03 = 0.6 and the picture's to 0.7; the second
    // number in each wait is the pause after them. The story keeps 1.8 for reading once typed.
    runAction(act::sequence({
        act::delay(0.5),
        on(heading, act::sequence({act::show(), act::spawn({act::scaleTo(0.5, 0.9), act::fadeIn(0.5)}),
                                   act::scaleTo(0.07, 1.1), act::scaleTo(0.03, 1)})),
        act::delay(0.6 + 0.2),
        on(art,
           act::sequence({act::show(), act::spawn({act::scaleTo(0.6, 1.1), act::rotateBy(0.6, 360), act::fadeIn(0.5)}),
                          act::scaleTo(0.07, 0.9), act::scaleTo(0.03, 1)})),
        act::delay(0.7 + 0.33),
        act::call([words] {
            if (!words) return;
            words->setVisible(true);
            words->runAction(QTypeWriterAction(*words, kLetter));
        }),
        act::delay(typing + 1.8),
        on(words, fadeAway()),
        act::delay(0.5),
        on(art, fadeAway()),
        act::delay(0.5),
        on(heading, fadeAway()),
        act::delay(0.5),
        act::call([fight] {
            // On the new chapter, not on the page that the hub remembers.
            open(route::StageMap{.openStage = fight});
        }),
    }));
}

}  // namespace velmoran
