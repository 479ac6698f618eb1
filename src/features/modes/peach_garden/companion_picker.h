#pragma once

#include "ui/window.h"

namespace velmoran {

class QList;

/// The companion whom a peach tree will teach: one row for each, with its level and experience. Only one who trails
/// the player may be chosen.
class PanTaoExpTree : public QDialog {
public:
    static inline Handle<PanTaoExpTree> inst;

    /// Opens it over the screens for a field.
    static void open(int8_t fieldId);

    explicit PanTaoExpTree(int8_t fieldId);

    /// The first row.
    Handle<QWidget> guideItem;

protected:
    void onCleanup() override;

private:
    void choose(int32_t companionId);

    int8_t fieldId_;
    Handle<QList> list_;
};

}  // namespace velmoran
