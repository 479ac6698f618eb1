#include "features/growth/role_info/rename_dialog.h"

#include "content/resource.h"
#include "content/strings.h"
#include "core/utf8.h"
#include "protocol/team.h"
#include "shell/requests.h"
#include "ui/dialog.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace velmoran {
namespace {

constexpr Size kSize{500, 400};
constexpr int kShortest = 2;
constexpr int kLongest = 5;
constexpr int kTypedLimit = 8;
constexpr int kTypedWidth = 2 * kTypedLimit;  // a Chinese character is twice as wide as a letter

bool within(size_t length) {
    return length >= kShortest && length <= kLongest;
}

}  // namespace

bool isAcceptableName(std::string_view name) {
    // By characters too: counted in bytes alone, a Chinese name could be of one character only.
    return within(name.size()) || within(decodeUtf8(name).size());
}

RenameDialog::RenameDialog(int32_t cardId) : QDialog(strings::roleinfo_changeNameTitle, kSize), cardId_(cardId) {
    inst = *this;
    addButtons({strings::sys_ok});
    buttons.front()->onClicked = [this] { confirm(); };
    QPanel& body = *panel;
    // The emperor grants names: he stands at the left, and the words and the box at his right.
    QImage& emperor = body.add<QImage>(Resource::RES_EMPEROR)
                          .scale(0.75F)
                          .at(body.inner(ANCHOR_BOTTOMLEFT) + Point{6, 0}, ANCHOR_BOTTOMLEFT);
    const float left = emperor.right() + 12;
    const float width = body.inner(ANCHOR_TOPRIGHT).x - left - 8;
    const float top = body.inner(ANCHOR_TOPLEFT).y;
    body.add<QLabel>("角色改名", heading(26, COLOR_GOLD).outlined()).at(left + width / 2, top - 30);
    body.add<QLabel>(strings::roleinfo_changeNameTip2, plain(18).wrapped(width)).at(left, top - 64, ANCHOR_TOPLEFT);
    QPanelInput& frame = body.add<QPanelInput>(width, QEditBox::STD_HEIGHT)
                             .at(left, body.inner(ANCHOR_BOTTOMLEFT).y + 40, ANCHOR_BOTTOMLEFT);
    changeNameEdit = frame.add<QEditBox>(width - 10, QEditBox::STD_HEIGHT, FONT_SIZE_PLAIN, kTypedWidth).centered();
    changeNameEdit->setPlaceHolder("输入名字:");
    changeNameEdit->setCharacterLimit(kTypedLimit);
}

RenameDialog::~RenameDialog() {
    if (inst.get() == this) inst = {};
}

std::string RenameDialog::getWillChangeName() const {
    return changeNameEdit->getText();
}

void RenameDialog::confirm() {
    const std::string name = getWillChangeName();
    if (!isAcceptableName(name)) return Dialog::openErrorMessage(strings::roleinfo_changeNameTip3);
    send(USER_ChangePlayerNameRequest{.name = name});
}

}  // namespace velmoran
