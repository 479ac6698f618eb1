#pragma once

#include "ui/window.h"

namespace velmoran {

class QList;

/// The message box: the system messages on one tab, the prize mails with their claim buttons on the other.
class InformationLayer : public QWindow {
public:
    static inline Handle<InformationLayer> inst;

    InformationLayer();

    /// The prize tab when prize mails wait, else the message tab.
    void focusFirst();
    /// Redraws the tab shown, after a sync.
    void createListItem();

    /// 1 system messages, 2 prize mails.
    int selectChanel = 1;

private:
    void createPrizeContext();
    void createMessageContext();

    Handle<QList> tabs_;
    Handle<QList> content_;
};

/// Draws a body with its colour groups into `node` from its top left downwards, within `width`; gives the height used.
float makeContext(Node& node, std::string_view text, float fontSize, std::optional<Color> plainColor, float width);

}  // namespace velmoran
