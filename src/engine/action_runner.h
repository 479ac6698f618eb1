#pragma once

#include <memory>
#include <vector>

#include "engine/action.h"

namespace velmoran {

/// Steps the actions of the nodes on stage, in the order that they were started. Start them through `Node`.
class ActionRunner {
public:
    void add(std::shared_ptr<ActionRun> run) { runs_.push_back(std::move(run)); }
    void step(Seconds elapsed);
    void dropStopped();

private:
    std::vector<std::shared_ptr<ActionRun>> runs_;
};

}  // namespace velmoran
