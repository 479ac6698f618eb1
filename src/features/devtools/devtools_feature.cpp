#include "engine/director.h"
#include "features/devtools/demo.h"
#include "features/devtools/particle_editor.h"
#include "features/devtools/widget_test.h"
#include "shell/shell.h"
#include "ui/layer.h"

// The developers' screens, to which the game has no way in: each is started by `--open NAME`.

namespace velmoran {

void addDevtools(Shell& shell) {
    Startup& startup = shell.startup;
    using enum Startup::Needs;
    startup.addEntrance("test0", Nothing, QDemo::test0);
    startup.addEntrance("testarm", Nothing, QDemo::testarm);
    startup.addEntrance("testCrit", Nothing, QDemo::testCrit);
    startup.addEntrance("sdkDemo", Nothing, QDemo::sdkDemo);
    startup.addEntrance("ctnDemo", Nothing, QDemo::ctnDemo);
    startup.addEntrance("touchDemo", Nothing, QDemo::touchDemo);
    startup.addEntrance("particle_editor", Nothing, QParticleEditor::test);
    // The developers' short names for two of them.
    startup.addEntrance("test", Nothing, QDemo::touchDemo);
    startup.addEntrance("test3", Nothing, QParticleEditor::test);
    startup.addEntrance("widget_test", Nothing, [] {
        auto scene = make<QScene>();
        scene->add<QLayer>(Color{36, 52, 78, 255}).z(-1);
        scene->add<QWidgetTest>();
        engine().director.replaceScene(std::move(scene));
    });
}

}  // namespace velmoran
