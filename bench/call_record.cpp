/*
 * Keeps the renderer calls made while a record is on, and makes them again on request. Each
 * __wrap_ function passes its arguments to Wrapped, which appends them to the current record, and
 * then forwards to the matching __real_ function and returns its result. Two statics are shared by
 * all of them: the record that is on, and the renderer last noted. replay() uses the __real_
 * functions directly, so playing a record back adds nothing to any record.
 */
#include "call_record.h"

#include <algorithm>
#include <cstring>

// The linker sends the game's calls of these to the __wrap_ functions, and __real_ reaches SDL's own: the linker
// chooses those names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_SDL_SetRenderTarget(SDL_Renderer*, SDL_Texture*);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_SetTextureBlendMode(SDL_Texture*, SDL_BlendMode);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_UpdateTexture(SDL_Texture*, const SDL_Rect*, const void*, int);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace velmoran {

// Returns the pointer by reference, because start() and stop() switch recording by assigning
// through it. While it is null the wrapped calls still reach SDL, but are not kept.
CallRecord*& recording() {
    static CallRecord* record = nullptr;
    return record;
}

/// Adds the calls to the record that is on, and reaches the renderer it was recorded on.
struct Wrapped {
    // Belongs to no single record and is not reset by start(), so replay() uses the renderer noted
    // last, whichever record was on. It stays null until a wrapped call brings one.
    static SDL_Renderer*& renderer() {
        static SDL_Renderer* renderer = nullptr;
        return renderer;
    }

    static void keep(SDL_Renderer* on, CallRecord::Call call) {
        // SDL_SetTextureBlendMode has no renderer and passes null here, which must not wipe the
        // one already known.
        if (on) renderer() = on;
        if (CallRecord* record = recording()) record->calls_.push_back(call);
    }

    static void keepGeometry(SDL_Renderer* on, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                             const int* indices, int indexCount) {
        CallRecord* record = recording();
        if (!record) return;
        renderer() = on;
        // The sizes before copying are where this call's data will begin: after a first call with
        // 4 vertices and 6 indices, the next gets `first` 4 and `firstIndex` 6. Offsets stay right
        // when the vectors grow and move their storage, where pointers would dangle.
        record->calls_.push_back({.kind = CallRecord::Kind::Geometry,
                                  .texture = texture,
                                  .first = record->vertices_.size(),
                                  .count = count,
                                  .firstIndex = record->indices_.size(),
                                  .indexCount = indices ? indexCount : 0});
        // The caller may refill its arrays for the next call, so the contents are copied now.
        // Index values stay as given, since they count from the call's own first vertex.
        record->vertices_.insert(record->vertices_.end(), vertices, vertices + count);
        if (indices) record->indices_.insert(record->indices_.end(), indices, indices + indexCount);
    }

    static void keepUpdate(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
        CallRecord* record = recording();
        if (!record) return;
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        // To SDL a null rectangle means the whole texture. Spelling it out gives the number of
        // rows to copy, and lets replay() pass a rectangle in either case.
        const SDL_Rect area = rect ? *rect : SDL_Rect{0, 0, width, height};
        const auto* bytes = static_cast<const unsigned char*>(pixels);
        record->calls_.push_back({.kind = CallRecord::Kind::Update,
                                  .texture = texture,
                                  .rect = area,
                                  .first = record->pixels_.size(),
                                  .pitch = pitch});
        // Rows are copied at the caller's pitch, padding included, because replay() hands the same
        // pitch back: 16 rows at a pitch of 64 take 1024 bytes.
        record->pixels_.insert(record->pixels_.end(), bytes, bytes + size_t(pitch) * area.h);
    }
};

// Clearing keeps the vectors' capacity, so recording frame after frame into one record soon needs
// few allocations. If another record was on, it keeps its calls but gets no more.
void CallRecord::start() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    pixels_.clear();
    recording() = this;
}

void CallRecord::stop() {
    // If another record has started since, that one stays on.
    if (recording() == this) recording() = nullptr;
}

size_t CallRecord::drawCalls() const {
    return std::ranges::count(calls_, Kind::Geometry, &Call::kind);
}

// Can be repeated, as it changes nothing in the record. The calls hold bare texture pointers, so
// the textures must still exist, and the results of the calls are ignored.
void CallRecord::replay() const {
    SDL_Renderer* renderer = Wrapped::renderer();
    for (const Call& call : calls_) {
        switch (call.kind) {
            case Kind::Target: __real_SDL_SetRenderTarget(renderer, call.texture); break;
            case Kind::Clip: __real_SDL_RenderSetClipRect(renderer, &call.rect); break;
            case Kind::NoClip: __real_SDL_RenderSetClipRect(renderer, nullptr); break;
            case Kind::DrawColor:
                __real_SDL_SetRenderDrawColor(renderer, call.color[0], call.color[1], call.color[2], call.color[3]);
                break;
            case Kind::Clear: __real_SDL_RenderClear(renderer); break;
            case Kind::Geometry:
                // Offsets become pointers only here, when the vectors no longer grow. An index
                // count of 0 stands for a null index array, with which SDL takes the vertices in
                // their order.
                __real_SDL_RenderGeometry(renderer, call.texture, vertices_.data() + call.first, call.count,
                                          call.indexCount ? indices_.data() + call.firstIndex : nullptr,
                                          call.indexCount);
                break;
            case Kind::TextureBlend: __real_SDL_SetTextureBlendMode(call.texture, call.blend); break;
            case Kind::DrawBlend: __real_SDL_SetRenderDrawBlendMode(renderer, call.blend); break;
            case Kind::Update:
                __real_SDL_UpdateTexture(call.texture, &call.rect, pixels_.data() + call.first, call.pitch);
                break;
        }
    }
}

}  // namespace velmoran

using velmoran::CallRecord;
using velmoran::Wrapped;

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

int __wrap_SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    Wrapped::keep(renderer, {.kind = CallRecord::Kind::Target, .texture = texture});
    return __real_SDL_SetRenderTarget(renderer, texture);
}

int __wrap_SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    // A null rectangle turns clipping off, which no stored rectangle could express, so it gets a
    // kind of its own. Otherwise the rectangle is copied, since the caller's may be gone by the
    // replay.
    Wrapped::keep(renderer, {.kind = rect ? CallRecord::Kind::Clip : CallRecord::Kind::NoClip,
                             .rect = rect ? *rect : SDL_Rect{}});
    return __real_SDL_RenderSetClipRect(renderer, rect);
}

int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    Wrapped::keep(renderer, {.kind = CallRecord::Kind::DrawColor, .color = {r, g, b, a}});
    return __real_SDL_SetRenderDrawColor(renderer, r, g, b, a);
}

int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
    Wrapped::keep(renderer, {.kind = CallRecord::Kind::Clear});
    return __real_SDL_RenderClear(renderer);
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                              const int* indices, int indexCount) {
    Wrapped::keepGeometry(renderer, texture, vertices, count, indices, indexCount);
    return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, indexCount);
}

int __wrap_SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blend) {
    Wrapped::keep(nullptr, {.kind = CallRecord::Kind::TextureBlend, .texture = texture, .blend = blend});
    return __real_SDL_SetTextureBlendMode(texture, blend);
}

int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blend) {
    Wrapped::keep(renderer, {.kind = CallRecord::Kind::DrawBlend, .blend = blend});
    return __real_SDL_SetRenderDrawBlendMode(renderer, blend);
}

int __wrap_SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    Wrapped::keepUpdate(texture, rect, pixels, pitch);
    return __real_SDL_UpdateTexture(texture, rect, pixels, pitch);
}
}
// NOLINTEND(bugprone-reserved-identifier)
