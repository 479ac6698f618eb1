#pragma once

#include "ui/window.h"

namespace velmoran {

/// A scrolling window of rules or news: `showUI(make<NoticeUI>(title, text))`.
/// The text is one block of rich text, or sections: "heading|paragraph\nparagraph||heading|paragraph".
class NoticeUI : public QDialog {
public:
    /// What is read of a text, at most.
    static constexpr size_t kMostBytes = 16 * 1024;

    NoticeUI(std::string_view heading, std::string_view text, Size size = STD_SIZE);
};

}  // namespace velmoran
