#pragma once

#include "features/growth/workshop/enhance.h"

namespace velmoran {

class QArmature;
class QBagCell;
class QBagGrid;
class QButtonPanel;

/// The four gem sockets of a piece, the gem bag under them, and the way to the gem synthesis. Sockets open in order,
/// for chisels or premium currency; a gem is inlaid from the bag, taken out for copper, or raised a level in place.
class InlayPanel : public QWidget {
public:
    static constexpr int kSockets = 4;

    InlayPanel(Enhance& window, ItemPtr piece);

    int32_t pieceId() const { return piece_->id; }
    /// After a reply about this piece: shows what changed, then draws it all anew.
    void updateGem();
    /// The gem bag and the synthesis button's dot anew.
    void updateGemGag();
    /// Whether the piece has an open socket without a gem.
    bool checkGemMountState() const;

    /// The cell of socket `number`, from 1.
    QWidget* socketCell(int number) const;

    Handle<QButtonPanel> buttonPanel;
    Handle<QButton> synthesisButton;
    Handle<QBagGrid> pageview;

private:
    void buildSockets();
    void updateGemInEquipment();
    void buildBag();
    void buildSynthesisButton();
    void tapSocket(int socket);
    void tapGem(QBagCell& cell, int index);
    void askToOpen(int socket);
    void showGemTip(int socket);
    void select(Node* frame);
    void showMountingAction(int socket);
    /// Whether the gem of a socket could be raised by a level.
    bool canRaise(int socket) const;
    const GemSocket* socketAt(int socket) const;
    void setOldEquipment() { oldEquipment_ = *piece_; }

    Enhance& window_;
    ItemPtr piece_;
    /// The piece as it was before the last change, to tell which sockets changed.
    GameItem oldEquipment_;
    int lowestLocked_ = 99;
    Handle<QArmature> compoundEffect_;
    Handle<QArmature> glowEffect_;
    Handle<Node> selection_;
    Handle<Node> redDot_;
};

}  // namespace velmoran
