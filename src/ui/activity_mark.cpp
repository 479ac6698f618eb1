/*
 * Swaps a badge's single child for a still or animated button, chosen by the mark's name, and
 * takes over its size.
 */
#include "ui/activity_mark.h"

#include "content/res_names.h"

namespace velmoran {

QActivityMark::QActivityMark(std::string_view mark) {
    setMark(mark);
}

void QActivityMark::setMark(std::string_view mark) {
    const bool named = isPlainName(mark);
    // An unusable name falls back to "exp", so `image` is set even while the badge is hidden.
    const std::string file = Resource::RES_ACTIVE_Mark(named ? mark : "exp");
    removeAllChildren();
    if (named && mark.find("ExportJson") != std::string_view::npos) {
        // Such a name brings its own extension.
        image = add<QArmatureButton>(file.substr(0, file.rfind('.')));
    } else {
        image = add<QButton>(file);
    }
    setSize(image->size());
    image->setPos(middle());
    setVisible(named);
}

}  // namespace velmoran
