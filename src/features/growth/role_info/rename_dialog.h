#pragma once

#include <string_view>

#include "ui/edit_box.h"
#include "ui/window.h"

namespace velmoran {

/// A name of two to five letters passes, counted in bytes as the server once did, or in characters as role
/// creation does.
bool isAcceptableName(std::string_view name);

/// Asks for the new name that a rename card gives. The server prices it, and the player confirms the price.
class RenameDialog : public QDialog {
public:
    static inline Handle<RenameDialog> inst;

    explicit RenameDialog(int32_t cardId);
    ~RenameDialog() override;

    /// What is typed.
    std::string getWillChangeName() const;
    int32_t getChangeNameItemId() const { return cardId_; }

    Handle<QEditBox> changeNameEdit;

private:
    void confirm();

    int32_t cardId_;
};

}  // namespace velmoran
