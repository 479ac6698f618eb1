/*
 * Keeps the server's save as one JSON document, read at construction. load ties a section to its
 * place in the document and fills it; save writes the sections back and replaces the file only
 * when something differs.
 */
#include "server/store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace velmoran::server {
namespace {

using Json = nlohmann::json;

bool hasTheShapeOfASave(const Json& document) {
    const auto holdsObject = [&](const char* key) { return document.contains(key) && document[key].is_object(); };
    return holdsObject("world") && holdsObject("roles") &&
           std::all_of(document["roles"].begin(), document["roles"].end(), std::mem_fn(&Json::is_object));
}

// A missing file starts an empty save, but a damaged one throws, so that it is not overwritten.
// Parsing itself does not throw: bad text gives a discarded value, which fails the shape test.
Json readSave(const Path& file) {
    if (!std::filesystem::exists(file)) return {{"world", Json::object()}, {"roles", Json::object()}};
    Json document = Json::parse(readFile(file).value_or(""), nullptr, false);
    if (!hasTheShapeOfASave(document)) {
        throw ArchiveError(file.string() + " is damaged; mend it, or move it away to start afresh");
    }
    return document;
}

}  // namespace

Store::Store(Path file) : file_(std::move(file)), document_(std::make_unique<Json>(readSave(file_))) {}

Store::~Store() = default;

void Store::load(const std::string& path, Section section) {
    // A section not in the document keeps its present value and is still registered for saving.
    if (const Json::json_pointer place(path); document_->contains(place)) {
        Archive archive(document_->at(place), Archive::Mode::Load, file_.string() + ": " + path);
        section.transfer(archive, section.value);
    }
    sections_.emplace(path, std::move(section));
}

void Store::save() {
    for (auto& [path, section] : sections_) {
        Json now;
        Archive archive(now, Archive::Mode::Save);
        section.transfer(archive, section.value);

        Json& before = (*document_)[Json::json_pointer(path)];
        if (before == now) continue;
        before = std::move(now);
        unsaved_ = true;
    }
    if (!unsaved_) return;
    // After a failed write unsaved_ stays true, so the next save tries again even if nothing has
    // changed since.
    unsaved_ = !writeFileAtomically(file_, document_->dump(1, ' ', false, Json::error_handler_t::replace));
    if (unsaved_) log::fault("Cannot write {}", file_.string());
}

}  // namespace velmoran::server
