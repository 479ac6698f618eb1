#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/guild_war.h"
#include "ui/armature.h"
#include "ui/layer.h"

namespace velmoran {

class QArmature;
class QButton;
class QWidget;

/// The guild map, the guild scene's one screen: the guild's buildings on one picture, each leading to a feature, the
/// marks of those that want attention, the reigning champion's banner and, for the champion and the runner-up, the
/// war's prizes, which the guild master hands out.
class Guild : public QLayer {
public:
    static inline Handle<Guild> inst;

    enum Building : int { QUN_YING = 1, SHEN_SHOU = 2, YUAN_SHEN = 3, ZHANG_FANG = 4, BANG_ZHAN = 5, CANG_KU = 6 };
    /// The z of the windows over the map.
    static constexpr int kHallZ = 10000;
    static constexpr int kListZ = 20000;
    static constexpr int kViewZ = 30000;

    /// Back from a replay of the war, it asks for the war again.
    explicit Guild(bool isComeFromBattle = false);

    void hideQunyingSign();
    void hideDonateSign();
    bool donateSignShown() const { return donateSign_ && donateSign_->isVisible(); }
    /// Opens a window over the map, at its z.
    void addWindow(Owned<QWidget> window, int z);

    /// The war's prizes of the guild, with who has had each; the master hands out those that are left.
    void createGuildPrize(std::vector<GuildWarPrize> prizes, int8_t isMaster);
    /// The members to whom the selected prize can go.
    void createPrizeMember(const std::vector<GuildWarPrizeMember>& members);

    /// The building whose window waits for the summary to be built; 0 for none.
    int nowSelect = 0;
    /// The war screen over the map.
    Handle<QWidget> guildWar;

protected:
    void onEnter() override;

private:
    void build(bool isComeFromBattle);
    QButton& addBuilding(Building id, std::string_view picture, Point at, std::string_view caption);
    void press(Building id);
    void addChampionBanners(QButton& war);
    void selectPrize(int index);

    Handle<QWidget> map_;
    Handle<QArmature> qunyingSign_;
    Handle<QArmature> donateSign_;
    std::vector<GuildWarPrize> prizes_;
    int8_t isMaster_ = 0;
    /// From 0; none while the list is empty.
    std::optional<int> selectPrizeIndex_;
    Handle<QButton> handOut_;
};

}  // namespace velmoran
