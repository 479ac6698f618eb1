#pragma once

#include <string>
#include <string_view>

#include "content/resource.h"

// File names by game id. The player's own figure has no id: it goes by job (1 to 3) and sex.
namespace velmoran {

std::string getHeadResName(int id);
std::string getHeadResName(int job, int sex);

/// The half-body portrait.
std::string getPortraitResName(int id);
std::string getPortraitResName(int job, int sex);

/// The full-length portrait of role creation.
std::string getRoleResName(int job, int sex);

/// The animated figure.
std::string getCtnResName(int id);
std::string getCtnResName(int job, int sex);

std::string getItemResName(int iconId);

/// A chat emoticon.
std::string getFaceResName(int number);

/// The backdrop of a chapter or a battle.
std::string getBgResName(int id);

/// The animated marker of a stage on the chapter map.
std::string getStageIconResName(int id);

/// Whether a text from outside may stand in a path: it is not empty and cannot lead out of its folder.
bool isPlainName(std::string_view name);

/// The file of a series that the server names. It is empty, which means no picture or voice, unless the name is plain.
std::string getNamedResName(const ResourcePattern& series, std::string_view name);

}  // namespace velmoran
