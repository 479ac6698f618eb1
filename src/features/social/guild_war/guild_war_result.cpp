#include "content/strings.h"
#include "model/player.h"
#include "shell/fight_endings.h"
#include "shell/routes.h"
#include "ui/dialog.h"

// A replay of the guild war, won or lost, shows who lost and goes back to the war.
namespace velmoran {
namespace {

void goHome() {
    switchToSceneById(SCENE_ID_HOME);
}

void askForGuild(QLayer& screen) {
    // Without a guild any more, the guild's reply would leave the player here; the hub is the way out.
    if (player().guildId == 0 || !Routes::current().has<route::OwnGuild>()) return goHome();
    open(route::OwnGuild{.isComeFromBattle = true});
    // In place of the guild's own wait, which would leave the player on an empty screen if no answer came.
    Dialog::openWaiting(screen, strings::sys_pleaseWaiting, goHome);
}

void showLoser(const ResultPage& page) {
    page.panel.setVisible(false);
    const Handle<QLayer> screen = page.screen;
    Dialog::openErrorMessage(strings::battle_result_lost_war(page.fight.guildWarLoserName), {.onDone = [screen] {
                                 if (screen) askForGuild(*screen);
                             }});
}

}  // namespace

void addGuildWarResult(FightEndings& endings) {
    endings.add(BattleResultType::GuildWarReplay, {.insteadOfPage = showLoser});
}

}  // namespace velmoran
