#pragma once

#include "ui/armature.h"
#include "ui/image.h"

namespace velmoran {

/// The VIP badge, for levels 0 to 19.
class QVipLabel : public QWidget {
public:
    explicit QVipLabel(int level);

    /// The badge widens for a second digit, and never narrows again.
    void changeLevel(int level);
    std::string_view caption() const override { return caption_; }

protected:
    void onCleanup() override { QArmature::removeCache(Resource::RES_VIP_ARM); }

private:
    Handle<QImage> leftLevel_;
    Handle<QImage> rightLevel_;
    std::string caption_;
};

}  // namespace velmoran
