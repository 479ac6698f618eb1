#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "ui/widget.h"

namespace velmoran {

/// Keeps the screens that are slow to build alive between their openings. Register them through `Routes::addPooled`,
/// or with `add` alone for one that is built only for what its building does. `popClose` on one of them brings it
/// back here.
class QUIPool {
public:
    enum class Key : size_t {};

    Key add(std::function<Owned<QWidget>()> build);

    /// Builds every screen that is missing, and moves the loading bar from 0.2 to its end.
    void cacheUI();
    /// Whether every screen is built.
    bool uiOk() const;

    /// The screen, from wherever it is, at its own scale.
    Owned<QWidget> take(Key key);
    /// Closes the screens that are open, so that they do not end with their scene.
    void takeBackAll();
    /// Ends them all; they hold what the last role saw.
    void reset();

private:
    struct PoolEntry {
        std::function<Owned<QWidget>()> build;
        Handle<QWidget> ui;
        /// Holds it while it is closed.
        Owned<QWidget> parked;
    };

    void build(Key key);
    void takeBack(Key key);

    std::vector<PoolEntry> queue_;
};

}  // namespace velmoran
