/*
 * Converts a particle configuration between its fields and an XML property list. One table of keys
 * and float pointers drives both directions, so a number added there is read and written alike.
 * The mode, the flags and the texture name are not floats, so parsing and writing handle them by
 * hand and must be kept in step.
 */
#include "engine/particle_config.h"

#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace velmoran {

// The pointers lead into this very object, so the list must not outlive it, and a copy needs its
// own call. Its order is also the order of the written keys.
std::vector<std::pair<std::string, float*>> ParticleConfig::numbers() {
    std::vector<std::pair<std::string, float*>> all{{"maxParticles", &maxParticles},
                                                    {"duration", &duration},
                                                    {"emissionRate", &emissionRate},
                                                    {"gravityx", &gravityX},
                                                    {"gravityy", &gravityY}};
    const auto add = [&](Varied& varied, const std::string& key, const std::string& varianceKey = {}) {
        all.emplace_back(key, &varied.value);
        // "angle" is paired with "angleVariance"; keys that break this pattern pass their own.
        all.emplace_back(varianceKey.empty() ? key + "Variance" : varianceKey, &varied.variance);
    };
    add(life, "particleLifespan");
    add(angle, "angle");
    add(startSize, "startParticleSize");
    add(endSize, "finishParticleSize");
    add(startSpin, "rotationStart");
    add(endSpin, "rotationEnd");
    add(sourceX, "sourcePositionx", "sourcePositionVariancex");
    add(sourceY, "sourcePositiony", "sourcePositionVariancey");
    add(speed, "speed");
    add(radialAccel, "radialAcceleration", "radialAccelVariance");
    add(tangentialAccel, "tangentialAcceleration", "tangentialAccelVariance");
    add(startRadius, "startRadius");
    add(endRadius, "endRadius");
    add(rotatePerSecond, "rotatePerSecond");
    const std::array<std::string, 4> channels{"Red", "Green", "Blue", "Alpha"};
    for (size_t index = 0; index < channels.size(); ++index) {
        add(startColor[index], "startColor" + channels[index], "startColorVariance" + channels[index]);
        add(endColor[index], "finishColor" + channels[index], "finishColorVariance" + channels[index]);
    }
    return all;
}

std::optional<ParticleConfig> ParticleConfig::parse(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    std::map<std::string, pugi::xml_text> values;
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        // In a property list the value is the element right after its key. If a key appears twice,
        // the last one wins.
        values[key.child_value()] = key.next_sibling().text();
    }
    // The one key that must be there. XML of another shape leaves the map without it and ends here
    // too.
    if (!values.contains("maxParticles")) return std::nullopt;

    ParticleConfig config;
    for (const auto& [key, number] : config.numbers()) {
        *number = values[key].as_float(*number);
        // A missing key keeps the field's default, but text that reads as infinity or not a number
        // rejects the whole file.
        if (!std::isfinite(*number)) return std::nullopt;
    }
    // Without a rate, births balance deaths at the full count: 100 particles living 2 seconds give
    // 50 a second. A rate of 0 in the file stays 0.
    if (values["emissionRate"].empty() && config.life.value > 0)
        config.emissionRate = config.maxParticles / config.life.value;
    config.mode = values["emitterType"].as_int() == 0 ? Mode::Gravity : Mode::Radius;
    config.rotationIsDir = values["rotationIsDir"].as_bool();
    config.additive = values["additive"].as_bool();
    config.textureFileName = values["textureFileName"].as_string();
    return config;
}

std::string ParticleConfig::toPropertyList() const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    pugi::xml_node dictionary = list.append_child("dict");
    const auto put = [&](const std::string& key, const char* kind, const auto& value) {
        dictionary.append_child("key").text() = key.c_str();
        dictionary.append_child(kind).text() = fmt::format("{}", value).c_str();
    };
    // The table hands out writable pointers, which a const object cannot give.
    ParticleConfig copy = *this;
    for (const auto& [key, number] : copy.numbers()) put(key, "real", *number);
    put("emitterType", "integer", int(mode));
    put("rotationIsDir", "integer", int(rotationIsDir));
    put("additive", "integer", int(additive));
    put("textureFileName", "string", textureFileName);

    std::ostringstream text;
    document.save(text);
    return text.str();
}

}  // namespace velmoran
