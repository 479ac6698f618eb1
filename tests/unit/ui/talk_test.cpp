/*
 * Plays story talks through taps and timers, then checks how every gathered story line wraps in a
 * talk panel. The fixture counts finished talks, which tells a talk that ran to its end from one
 * that was dropped or removed. The wrapping test reads lines from the server's data files and from
 * guides built in code, and lays them out one after another in a single panel.
 */
#include "core/utf8.h"
#include "server/world/game_data.h"
#include "shell/tutorial/builtin_guides.h"
#include "support/scenery_test.h"
#include "support/text_lines.h"
#include "ui/talk.h"
#include "ui/talk_panel.h"
#include "ui/type_writer.h"

namespace velmoran {
namespace {

class TalkTest : public SceneryTest {
protected:
    void play(std::vector<TalkItem> lines) {
        QTalk::show(*screen, std::move(lines)).onFinished = [this] { ++finished; };
    }

    int finished = 0;
};

TEST_F(TalkTest, ThreeLinesTakeThreeTapsAndFinishOnce) {
    play({{.name = "貂蝉", .iconId = 169, .content = "主人，欢迎来到<cffa800>天界</c>！"},
          {.name = "子龙",
           .content = "妖魔横行，三界不宁。我既然来到这里，就要召集天下英雄，一路杀上万妖山，还三界一个太平，你可愿意与"
                      "我同行？",
           .position = TalkItem::DIR_RIGHT},
          {.name = "别名", .iconId = 169, .content = "我们出发吧。"}});
    // If this call were taken, the second line would show below instead of the first.
    QTalk::inst->next();  // too early: the first line is fading in
    EXPECT_TRUE(robot.wait(0.3).screenshot("talk_left").sees("天界"));
    // A drag of 10 units is no tap, so the talk stays on its line.
    EXPECT_TRUE(robot.drag(screenCenter(), {10, 0}).sees("天界"));

    // This probe taps the screen itself. The talk takes that tap as the first of the three and
    // moves on to its second line.
    EXPECT_FALSE(touchesReachTheScreen());
    robot.screenshot("talk_right");
    EXPECT_TRUE(robot.sees("子龙") && !robot.sees("貂蝉"));
    robot.tapAt(screenCenter());
    // The third line is named differently, yet the name seen is that of figure 169: with an icon
    // id the figure's name wins, while the second line, which has none, shows the name given.
    EXPECT_TRUE(robot.sees("我们出发吧。") && robot.sees("貂蝉"));

    // Two quick taps on the last line must not finish the talk twice.
    robot.press(screenCenter()).release().press(screenCenter()).release().wait(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(touchesReachTheScreen());
}

TEST_F(TalkTest, TimedLinesMoveOnByThemselvesUnlessATapComesFirst) {
    play({{.type = TalkItem::TYPE_CAPTION,
           .content = "混沌初开，天地始分。万妖皇破印而出，三界从此再无宁日。",
           .voicetime = 2},
          {.type = TalkItem::TYPE_BOTTOM, .content = "众仙集结于南天门。", .voicetime = 2},
          {.type = TalkItem::TYPE_BOTTOM, .content = "大战一触即发。", .voicetime = 2}});
    // The tap at one second starts the second line with its own full two seconds. It is still
    // there 1.5 later, at 2.5 in all, though a leftover timer of the first line would have moved
    // it on at 2.
    robot.wait(1).screenshot("talk_caption").tapAt(screenCenter());
    EXPECT_TRUE(robot.wait(1.5).screenshot("talk_subtitle").sees("众仙集结于南天门。"));
    EXPECT_TRUE(robot.wait(1).sees("大战一触即发。"));
    robot.wait(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(TalkTest, ASecondTalkIsDroppedUnlessTheFirstWentWithItsParent) {
    play({{.content = "第一段"}});
    play({{.content = "第二段"}});
    EXPECT_FALSE(robot.wait(0.2).sees("第二段"));

    // Detaching the parent ends the first talk even though the parent comes straight back, so a
    // new talk is accepted. The count stays at 0 because a talk that ends this way never reports a
    // finish.
    scene().addChild(screen->detach());
    play({{.content = "第三段"}});
    EXPECT_TRUE(robot.wait(0.2).sees("第三段"));
    EXPECT_EQ(finished, 0);
}

TEST_F(TalkTest, TheTypeWriterAddsWholeCharactersFromAFixedCorner) {
    auto& label = screen->add<QLabel>("天a界").centered();
    // The label is centred, so its corner would wander as the text grows unless the action holds
    // it in place.
    const Point corner = label.topLeft();
    label.runAction(QTypeWriterAction(label, 0.1));
    EXPECT_EQ(label.getString(), "");
    for (const char* typed : {"天", "天a", "天a界"}) {
        // Looking 0.05 into each step of 0.1 keeps clear of the moment at which a character is
        // added. Steps go by character, not byte, so a multibyte one never shows in part.
        EXPECT_TRUE(robot.wait(0.05).sees(typed));
        EXPECT_EQ(label.topLeft(), corner);
        robot.wait(0.05);
    }
}

/// What the story's speakers say, in the files that the server reads.
struct Said {
    std::string says;  // a guide's step
    std::string text;  // a stage's talk
    SAVED_FIELDS(says, text)
};
struct GuideSteps {
    std::vector<Said> steps;
    SAVED_FIELDS(steps)
};
struct StageTalk {
    std::vector<Said> opening;
    std::vector<Said> closing;
    SAVED_FIELDS(opening, closing)
};
// One type serves all three files; each load below uses just the member that its file fills.
struct StoryFiles {
    std::vector<GuideSteps> guides;
    std::vector<StageTalk> talks;
    std::vector<std::string> lines;  // the prologue's
    SAVED_FIELDS(guides, talks, lines)
};

std::vector<std::string> everyStoryLine() {
    std::vector<std::string> lines;
    const auto take = [&lines](const std::vector<Said>& said) {
        for (const Said& one : said) {
            // A step fills one field and a stage's talk the other, so joining them gives whichever
            // is there.
            if (!one.says.empty() || !one.text.empty()) lines.push_back(one.says + one.text);
        }
    };
    for (const GuideSteps& guide : server::loadData<StoryFiles>("guides").guides) take(guide.steps);
    for (const StageTalk& talk : server::loadData<StoryFiles>("talks").talks) {
        take(talk.opening);
        take(talk.closing);
    }
    std::ranges::copy(server::loadData<StoryFiles>("prologue").lines, std::back_inserter(lines));
    for (const Guide& guide : {Guide1::create(), Guide2::create(), Guide6::create(), Guide67::create()}) {
        for (const GuideContent& step : guide.guideContents) {
            // Steps without words, and those marked as an operation, are left out.
            if (!step.guideContent.empty() && step.photoId != GuideContent::kOperation)
                lines.push_back(step.guideContent);
        }
    }
    return lines;
}

/// The lines of a speech as a talk panel wraps it, from the top.
std::vector<std::u32string> wrapped(TalkPanel& panel, std::string_view markup) {
    panel.showText(0, markup);
    // The panel's first text child holds the speech. The caller gets no lines if there is none,
    // and asserts against that.
    for (const Owned<Node>& part : panel.children()) {
        if (const auto* text = dynamic_cast<const QText*>(part.get())) return shownLines(*text);
    }
    return {};
}

TEST_F(TalkTest, NoStoryLineWrapsToAClosingMarkOrToOneCharacterAlone) {
    // Every portrait is as wide, so one panel wraps as all of them do.
    TalkPanel& panel = screen->add<TalkPanel>(TalkItem{.iconId = 35}).get();
    const std::vector<std::string> lines = everyStoryLine();
    // Without this an empty list would let the loop below pass without checking a line.
    ASSERT_GT(lines.size(), 50U) << "the story files were not read";
    for (const std::string& markup : lines) {
        const std::vector<std::u32string> shown = wrapped(panel, markup);
        ASSERT_FALSE(shown.empty()) << markup;
        EXPECT_EQ(wrapFault(shown), "") << markup;
    }
}

}  // namespace
}  // namespace velmoran
