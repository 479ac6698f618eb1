#include "content/sound_cfg.h"

#include <map>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "core/lookup.h"
#include "core/runtime.h"

namespace velmoran {
namespace {

constexpr std::string_view kTableFile = "config/figure_sounds.json";

constexpr VoiceRes kVoices[] = {
    {"SND_HOUZI", "sk_houzi.mp3", true},
    {"SND_JIAO3", "sk_jiao3.mp3", true},
    {"SND_NANGONGJI", "sk_nangongji.mp3", true},
    {"SND_NANGONGJI2", "sk_nangongji2.mp3", true},
    {"SND_NANGONGJI3", "sk_nangongji3.mp3", true},
    {"SND_NANGONGJI4", "sk_nangongji4.mp3", true},
    {"SND_NANGONGJI5", "sk_nangongji5.mp3", true},
    {"SND_NANHO", "sk_nanho.mp3", true},
    {"SND_NANHA", "sk_nanhoha.mp3", true},
    {"SND_NANNAHAN", "sk_nannahan.mp3", true},
    {"SND_NIANQINGNVZINAHAN", "sk_nianqingnvzinahan.mp3", true},
    {"SND_NIUMOWANG_NAHAN", "sk_niumowang_nahan.mp3", true},
    {"SND_NVGONGJI", "sk_nvgongji.mp3", true},
    {"SND_NVGONGJI1", "sk_nvgongji1.mp3", true},
    {"SND_NVGONGJI2", "sk_nvgongji2.mp3", true},
    {"SND_NVGONGJI3", "sk_nvgongji3.mp3", true},
    {"SND_NVGONGJI4", "sk_nvgongji4.mp3", true},
    {"SND_NVGONGJI5", "sk_nvgongji5.mp3", true},
    {"SND_NVGONGJI6", "sk_nvgongji6.mp3", true},
    {"SND_NVGONGJI7", "sk_nvgongji7.mp3", true},
    {"SND_NVHA", "sk_nvha.mp3", true},
    {"SND_NVHO", "sk_nvho.mp3", true},
    {"SND_XIAONIANQINGNAHAN", "sk_xiaonianqingnahan.mp3", true},
    {"SND_XIAONIANQINGNAHAN1", "sk_xiaonianqingnahan1.mp3", true},
    {"SND_XIAONIANQINGNAHAN3", "sk_xiaonianqingnahan3.mp3", true},
    {"SND_XIAOQIAONAHAN", "sk_xiaoqiaonahan.mp3", true},
    {"SND_ZHONGNIANNANZINAHAN", "sk_zhongniannanzinahan.mp3", true},
    {"SND_ZHONGNIANNANZINAHAN1", "sk_zhongniannanzinahan1.mp3", true},
    {"SND_ZHONGNVJINENG2", "sk_zhongnvjineng2.mp3", true},
    {"SND_HUZHONGNAHAN", "sk_huangzhongnahan.mp3"},
    {"SND_MACHAONAHAN", "sk_machaonahan.mp3"},
    {"SND_DADAWANG", "sk_dadawang.wav"},
    {"SND_GUIJIANGJUN", "sk_guijiangjun.wav"},
    {"SND_JIANGSHIWANG", "sk_jiangshiwang.wav"},
    {"SND_JVRENNAHA", "sk_jvrennaha.wav"},
    {"SND_LANGNAHAN", "sk_langnahan.wav"},
    {"SND_SANDAWANG", "sk_sandawang.wav"},
    {"SND_WANYAOHUANG", "sk_wanyahuang.wav"},
    {"SND_HOUGUAINAHAN", "sk_houguainahan.mp3"},
    {"SND_HUXIANNAHAN", "sk_huxiannahan.mp3"},
    {"SND_MAOYAONAHAN", "sk_maoyaonahan.mp3"},
    {"SND_TONGRENNAHAN", "sk_tongrennahan.mp3"},
    {"SND_YECHA", "sk_yecha.wav"},
};

struct Rows {
    std::map<int, SoundCfg> byFigure;
    bool loaded = false;
};

Rows& rows() {
    static Rows table;
    return table;
}

}  // namespace

std::span<const VoiceRes> VoiceRes::all() {
    return kVoices;
}

const VoiceRes* VoiceRes::find(std::string_view key) {
    return findBy(kVoices, key, &VoiceRes::key);
}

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
