#pragma once

#include <map>

#include "ui/frame_animate.h"
#include "ui/popups/popup.h"
#include "ui/talk_panel.h"

namespace velmoran {

/// Plays a dialogue over the screen, between two strips. A tap moves on, and reaches nothing beneath.
class QTalk : public Popup, public Transient {
public:
    static inline Handle<QTalk> inst;

    /// While a dialogue is showing, the new lines are dropped and that one is returned.
    static QTalk& show(Node& parent, std::vector<TalkItem> lines);

    explicit QTalk(std::vector<TalkItem> lines);

    /// Shows the next line, or closes after the last. Nothing while a line is still fading in.
    void next();
    void hide();

    /// The dialogue has closed and is gone. Not called when it goes with its parent.
    Callback<> onFinished;

    Handle<QWidget> topEdge;
    Handle<QWidget> bottomEdge;
    Handle<QFrameAnimate> hand;
    Handle<QLabel> tip;

private:
    QWidget& addStrip(bool top);
    void slideStrips(float inwards);
    void showTalk(Seconds fadeTime, const TalkItem& line);
    void showSpeaker(Seconds fadeTime, const TalkItem& line);
    void showCaption(const TalkItem& line);
    void showSubtitle(Seconds fadeTime, const TalkItem& line);

    std::vector<TalkItem> lines_;
    size_t index_ = 0;
    bool closing_ = false;
    ActionHandle revealing_;
    ActionHandle advancing_;

    /// By portrait id.
    std::map<int, Handle<TalkPanel>> panels_;
    Handle<TalkPanel> speaker_;
    Handle<QLayer> captionScreen_;
    Handle<QText> subtitle_;
};

}  // namespace velmoran
