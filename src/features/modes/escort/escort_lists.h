#pragma once

#include "ui/window.h"

namespace velmoran {

/// The guild members who may guard the player's run, with what each has left today. A choice goes to the treasure
/// dialog.
class EscortLists : public QDialog {
public:
    static inline Handle<EscortLists> inst;

    EscortLists();

protected:
    void onEnter() override;
    void onExit() override;
};

}  // namespace velmoran
