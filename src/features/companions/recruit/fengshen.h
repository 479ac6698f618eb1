#pragma once

#include <array>
#include <vector>

#include "features/companions/recruit/companion_card.h"
#include "features/companions/recruit/recruit_reveal.h"
#include "features/companions/recruit/recruit_terms.h"
#include "features/companions/recruit/token_counters.h"
#include "ui/button.h"
#include "ui/icon_label.h"
#include "ui/layer.h"
#include "ui/page_view.h"
#include "ui/radio_button.h"
#include "ui/text.h"

namespace velmoran {

class QAnimation;
class RecruitReveal;

/// The recruitment hall: the companions that the server offers on pages of cards, the one selected with its figure,
/// stats, skill and recruit terms, the recruit button and the way into the treasure pavilion. It asks for the list
/// as it opens and is built by the answer; until then only its way back is there.
class Fengshen : public QLayer {
public:
    static inline Handle<Fengshen> inst;
    static constexpr int COUNT_PER_PAGE = 4;

    explicit Fengshen(bool goToJianbaoge);

    /// The answer to the list request: builds the hall.
    void init();
    /// Shows a row, counted from 1, with its terms.
    void setInfo(int row);
    /// A recruit has been answered: the reveal, and the card's new label.
    void refresh();
    /// The token counters, and the selected row's token term against them.
    void refreshRes();
    /// The card of a companion for a guide; none while its page is not the one shown.
    CompanionCard* findWidget(int32_t companionId);
    void backToSky();
    /// The card of a row, on any page; null for none.
    CompanionCard* getPortrait(int row) const;
    /// The card of a companion, on any page; null for none.
    CompanionCard* cardOf(int32_t companionId) const;

    /// The row selected, which the pavilion's way back shows again.
    int selectId = 1;
    /// The row in the detail panel.
    int index = 0;
    bool waitingTurnpage = false;
    TokenCounters res;
    Handle<QPageView> pageview;
    Handle<QRadioButtonGroup> pagenum;
    Handle<QButton> zhaomu;
    Handle<QButton> jianbao;
    Handle<QButton> backButton;
    /// The reveal of the last recruit, while it is up.
    Handle<RecruitReveal> reveal;
    bool plateEnabled = false;
    bool levelEnabled = false;
    /// Until the hall is built: it then goes on to its treasure cabinet.
    bool goToJianbaoge;

private:
    struct Detail {
        Handle<QAnimation> animation;
        Handle<QLabel> name;
        Handle<QImage> badge;
        std::array<Handle<QLabel>, 4> stats;
        Handle<QLabel> skill;
        Handle<QText> desc;
        Handle<QImage> brandIcon;
        Handle<QLabel> brandCount;
        Handle<QImage> brandMark;
        Handle<QLabel> levelLine;
        Handle<QImage> levelMark;
    };

    /// Where the detail panel begins, from the screen's left.
    static float detailLeft();

    void buildPages();
    void createPage(int page);
    void buildDetail();
    void buildTerms(QWidget& panel);
    void setFocusIndex(int row);
    void select(CompanionCard& card);
    void showBrandTerm(bool met);
    void showLook(bool active);
    void tapRecruit();
    void showBiography();
    /// Asks for the pavilion, waiting over `parent`.
    void openPavilion(Node& parent);

    Detail detail_;
    Point figureSpot_;
};

}  // namespace velmoran
