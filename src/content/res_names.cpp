/*
 * Builds file names by filling ids, or job and sex, into the resource patterns. Names that come as
 * text pass isPlainName first, and a refused one gives an empty path.
 */
#include "content/res_names.h"

namespace velmoran {

std::string getHeadResName(int id) {
    return Resource::RES_HEAD_PRE(id);
}

std::string getHeadResName(int job, int sex) {
    return Resource::RES_HEAD_ROLE_PRE(job, sex);
}

std::string getPortraitResName(int id) {
    return Resource::RES_HALF_PRE(id);
}

std::string getPortraitResName(int job, int sex) {
    return Resource::RES_HALF_ROLE_PRE(job, sex);
}

std::string getRoleResName(int job, int sex) {
    // This series counts jobs from 0, so job 1 becomes 0; the other job series take the number
    // unchanged.
    return Resource::RES_CR_PORTRAIT_PRE(job - 1, sex);
}

std::string getCtnResName(int id) {
    return Resource::RES_FIGURE_PRE(id);
}

std::string getCtnResName(int job, int sex) {
    return Resource::RES_FIGURE_ROLE_PRE(job, sex);
}

std::string getItemResName(int iconId) {
    return Resource::RES_ITEM_PRE(iconId);
}

std::string getFaceResName(int number) {
    return Resource::RES_EMOTION_PRE(number);
}

std::string getBgResName(int id) {
    return Resource::RES_STAGE_IMAGE_PRE(id);
}

std::string getStageIconResName(int id) {
    return Resource::RES_STAGE_ICON_PRE(id);
}

bool isPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix takes the literal's full length and so keeps the zero byte in the set; a view
    // made from a plain pointer would end before it.
    constexpr auto kRefused = "/\\\0"sv;  // A zero byte would cut off the rest of the path.
    return !name.empty() && name.find_first_of(kRefused) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string getNamedResName(const ResourcePattern& series, std::string_view name) {
    return isPlainName(name) ? series(name) : std::string();
}

}  // namespace velmoran
