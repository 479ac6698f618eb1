#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/window.h"

namespace velmoran {

class QImage;
class QList;
class QButtonGreen;

/// One entry of the notice that the hub shows after the login.
struct NoticeRecord {
    std::string id;
    std::string state;  // names the tag picture of its row
    std::string name;
    std::string title;
    std::string resId;    // names its picture; "-1" for none
    std::string funcId;   // a link id for the button; "-1" for none
    std::string content;  // rich text
};

/// Splits "|" followed by records of seven fields, each ending in "|". Nothing when the text is not of that form.
std::optional<std::vector<NoticeRecord>> explainNotice(std::string_view text);

/// The window of the login notice: the entries on the left, the chosen one on the right.
class NoticeWindow : public QWindow {
public:
    explicit NoticeWindow(std::vector<NoticeRecord> records);

    void select(int position);

    /// The panel of the chosen record's text.
    Handle<QWidget> textArea;

private:
    std::vector<NoticeRecord> noticeTab_;
    Handle<QWidget> right_;
    Handle<QImage> picture_;
    Handle<QWidget> titleBar_;
    Handle<QLabel> title_;
    Handle<QButtonGreen> join_;
    std::string link_;
};

}  // namespace velmoran
