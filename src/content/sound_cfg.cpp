#include "content/sound_cfg.h"

#include <map>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "core/lookup.h"
#include "core/runtime.h"

namespace velmoran {
namespace {

constexpr std::string_view kTableFile = "config/figure_sounds.json";

struct Rows {
    std::map<int, SoundCfg> byFigure;
    bool loaded = false;
};

Rows& rows() {
    static Rows table;
    return table;
}

}  // namespace

void SoundCfg::load(std::string_view json) {
    Rows& table = rows();
    table.byFigure.clear();
    table.loaded = true;
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("sounds")) return log::fault("the sound table cannot be read");
    for (const nlohmann::json& row : parsed["sounds"]) {
        const auto text = [&row](const char* field) { return row.value(field, std::string()); };
        SoundCfg cfg{.figureId = row.value("figure", 0),
                     .attackSound = text("attackSound"),
                     .hitSound = text("hitSound"),
                     .text = text("text"),
                     .voice = text("voice"),
                     .voicetime = row.value("voicetime", 0.0f),
                     .skillSound = text("skillSound")};
        table.byFigure[cfg.figureId] = std::move(cfg);
    }
}

const SoundCfg* SoundCfg::find(int figureId) {
    if (!rows().loaded) {
        const auto text = runtime().files.read(kTableFile);
        if (!text) log::fault("{} is missing", kTableFile);
        load(text.value_or("{\"sounds\": []}"));
    }
    return findIn(rows().byFigure, figureId);
}

}  // namespace velmoran
