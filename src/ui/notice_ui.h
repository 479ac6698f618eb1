#pragma once

#include "ui/window.h"

namespace velmoran {

/// A scrolling window of rules or news: `showUI(make<NoticeUI>(title, text))`.
/// The text is one block of rich text, or sections: "heading|paragraph\nparagraph||heading|paragraph".
class NoticeUI : public QDialog {
public:
    NoticeUI(std::string_view heading, std::string_view text, Size size = STD_SIZE);
};

}  // namespace velmoran
