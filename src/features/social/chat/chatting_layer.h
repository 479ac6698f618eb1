#pragma once

#include <array>
#include <optional>
#include <string>

#include "protocol/chat.h"
#include "ui/window.h"

namespace velmoran {

class QDialog;
class QEditBox;
class QLabel;
class QList;
class QPanel;
struct ChatData;

/// The chat window: four tabs of lines, the input bar in its public or private form, the pickers of emoticons and of
/// things to link, and the feedback form. The pool builds it once; every opening gives it fresh input boxes.
class ChattingLayer : public QWindow {
public:
    enum BagKind { ITEM_BAG = 1, EQUIP_BAG = 2, FATE_BAG = 3, FACE_BAG = 4 };

    /// While a player has it open.
    static inline Handle<ChattingLayer> inst;
    /// The pool's window, open or closed.
    static inline Handle<ChattingLayer> pooled;

    ChattingLayer();

    /// An opening: fresh input boxes and a tab. Without a channel, the private tab when whispers wait, else the
    /// combined one; with the private channel and a name, that name in the name box.
    void open(std::optional<int32_t> channel, const std::string& name);
    void setSelectChanel(std::optional<int32_t> channel = {}, const std::string& name = {});
    /// Draws the waiting lines of the focused tab.
    void addChatMessage();
    /// 0 public, 1 private.
    void setEnable(int form);

    int32_t selectChanel = CHANNEL_ALL;
    int enableIndex = 0;
    int32_t willPKInfoId = 0;
    std::string willPKName;

private:
    struct Tab {
        int32_t channel;
        int form;
    };

    void initEdit();
    void removeEdit();
    void focusTab(int position);
    QList& getChannelList();
    void send();
    QEditBox* textBox() const;
    void appendCode(const std::string& code);
    void touchRow(const ChatData& line);
    void lookAt(const ChatData& line);
    void showEdit(bool shown);
    void askDuelPrice(const ChatData& line);
    void closePicker();
    void showFacePicker();
    void showItemPicker();
    void fillItemPicker(QDialog& picker, BagKind kind);
    void showInputNotice();

    Handle<QList> chanel_list;
    std::array<Handle<QList>, 4> channelList;
    Handle<QWidget> area_;
    Handle<QPanel> publicFrame_;
    Handle<QPanel> nameFrame_;
    Handle<QPanel> privateFrame_;
    Handle<QLabel> nameLabel_;
    Handle<QLabel> talkLabel_;
    Handle<QEditBox> _editBox;
    Handle<QEditBox> _editBox1;
    Handle<QEditBox> _editBox2;
    Handle<QDialog> nowShowDialog;
    Handle<QWidget> pickerGrid_;
    Handle<QButton> sendButton_;
    Handle<QButton> faceButton_;
    Handle<QButton> stageButton_;
    int nowOpenBag = ITEM_BAG;
    int lastSelectObj = -1;
    Timer lookingUp_;
};

}  // namespace velmoran
