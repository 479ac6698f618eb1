#pragma once

#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_item.h"

namespace velmoran {

/// A tab with the head and name of the player or a companion.
class QRoleTabItem : public QTabItem {
public:
    QRoleTabItem(const Figure& figure, std::string_view name, int quality, bool onBattle = false);

    void setFocus(bool focused) override;
    /// Narrows a long name to the tab's width.
    void setName(std::string_view name);

    Handle<QImage> roleHead;
    Handle<QLabel> roleName;
};

/// A row with the head, name, level and power of the player or a companion.
class QRoleListItem : public QListItemYellow {
public:
    struct Role {
        Figure figure;
        std::string name;
        int level = 1;
        int64_t power = 0;
        int quality = 0;
    };

    QRoleListItem(const Role& role, float width, float height);
};

}  // namespace velmoran
