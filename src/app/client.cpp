#include "app/client.h"

#include <stdexcept>

#include "app/features.h"
#include "model/model.h"
#include "shell/shell.h"
#include "ui/toolkit.h"

namespace velmoran {
namespace {

const Path& existing(const Path& package) {
    if (!std::filesystem::is_directory(package)) {
        throw std::runtime_error("the package folder is missing: " + package.string());
    }
    return package;
}

}  // namespace

struct Client::Game {
    Model model;
    Toolkit toolkit;
    Shell shell;
};

Client::Client(const ClientOptions& options)
    : runtime_(existing(options.package), options.dataFolder, options.platform),
      updateUtil_(runtime_.files.packageFolder(), runtime_.files.writablePath()),
      baseLayer_(options.server),
      engine_(options.window) {
    configure(options.configuration);
    baseLayer_.deviceTokenQuery = [this] { return handset_.getDeviceToken().value_or(""); };
    wiring_.push_back(engine_.stepBeginning.connect([this] {
        baseLayer_.poll();
        handset_.poll();
        updateUtil_.poll();
    }));
    wiring_.push_back(engine_.paused.connect([this] { handset_.pause(); }));
    wiring_.push_back(engine_.resumed.connect([this] { handset_.resume(); }));
    // The channel's own account menu of a handset, where its player leaves the account.
    wiring_.push_back(engine_.functionKey.connect([this](int key) {
        if (key == kLeaveChannelKey) handset_.logOutOfChannel();
    }));
    game_ = std::make_unique<Game>();
    addFeatures(game_->shell);
}

Client::~Client() {
    stop();
}

void Client::configure(const std::string& extraLines) {
    // Read before the update folder is searched, so that no update can change it.
    metaInfo_.loadInfos(runtime_.files.read(MetaInfo::kFile).value_or(""));
    metaInfo_.loadInfos(extraLines);
    metaInfo_.loadDeviceFacts();
    metaInfo_.print();
    metaInfo_.applySearchPaths();
}

void Client::stop() {
    if (!game_) return;
    // The screens go first, while all that their exit hooks may touch is still there.
    game_->shell.pool.reset();
    engine_.clearStage();
    game_.reset();
    engine_.clearStage();
}

}  // namespace velmoran
