#pragma once

#include <cstdint>

#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {

class FormationBoard;

/// One of the nine slots of the formation board. An open slot takes taps and drags and hands them to its board; a
/// locked one shows the level at which it opens and takes nothing.
class Embattle : public QImage {
public:
    /// What `petId` holds for a slot that shows nobody.
    static constexpr int32_t ID_NONE = 404;

    Embattle(FormationBoard& board, int slot, int openLevel, bool open);

    /// Opens a locked slot whose level has been reached.
    void unlock();

    const int id;  // 1 to 9
    int32_t petId = ID_NONE;
    Handle<Node> head;
    /// Open, so that it takes touches and drops.
    bool isClick = false;
    Handle<QLabel> Des;
    /// The present touch has become a drag.
    bool isMove = false;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    FormationBoard& board_;
};

}  // namespace velmoran
