#pragma once

#include "features/growth/workshop/enhance.h"

namespace velmoran {

/// Names the design map that the piece lacks, and leads to the elite stage that drops it.
class DesignMapPanel : public QWidget {
public:
    explicit DesignMapPanel(Enhance& window);

    Handle<QButton> findButton;

private:
    void find() const;

    Enhance& window_;
};

}  // namespace velmoran
