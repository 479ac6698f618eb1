#include "engine/canvas.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/sdl.h"

namespace velmoran {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

constexpr size_t kBatchQuads = 8192;
/// The renderer maps textures without perspective, so a turned quad is cut into this many cells a side.
constexpr int kPerspectiveCells = 6;

Color vertexColor(const Brush& brush) {
    const Color color = brush.color.a == 255 ? brush.color : brush.color.premultiplied();
    return brush.glows ? color.withAlpha(0) : color;
}

/// A side of a quad, from `near` to `far`, that shows the texture from `nearUv` to `farUv`.
struct Span {
    float near;
    float far;
    float nearUv;
    float farUv;

    /// Keeps only the part that shows the texture between `low` and `high`; false when nothing of it does.
    bool keepShowing(float low, float high) {
        if (nearUv >= low && nearUv <= high && farUv >= low && farUv <= high) return true;
        if (nearUv == farUv) return false;
        const float enters = (low - nearUv) / (farUv - nearUv);
        const float leaves = (high - nearUv) / (farUv - nearUv);
        const float from = std::max(0.0f, std::min(enters, leaves));
        const float to = std::min(1.0f, std::max(enters, leaves));
        if (from >= to) return false;
        *this = {std::lerp(near, far, from), std::lerp(near, far, to), std::lerp(nearUv, farUv, from),
                 std::lerp(nearUv, farUv, to)};
        return true;
    }
};

/// Narrows a quad to the part that shows the texture's solid part: all around it lie only clear texels, which change
/// no pixel. False when the quad shows nothing of that part.
bool narrowToSolid(const Texture& texture, Rect& where, Rect& uv) {
    const Rect& solid = texture.solidPart();
    if (solid == kWholeTexture) return true;
    // The quad's bottom shows the texture's lower rows, which are the far ones from its top left.
    Span across{where.left(), where.right(), uv.left(), uv.right()};
    Span up{where.bottom(), where.top(), uv.top(), uv.bottom()};
    if (!across.keepShowing(solid.left(), solid.right()) || !up.keepShowing(solid.bottom(), solid.top())) {
        return false;
    }
    where = {{across.near, up.near}, {across.far - across.near, up.far - up.near}};
    uv = {{across.nearUv, up.farUv}, {across.farUv - across.nearUv, up.nearUv - up.farUv}};
    return true;
}

Rect cellOf(const Rect& whole, int column, int row) {
    return {whole.at(Point{column, row} / kPerspectiveCells), whole.size * (1.0f / kPerspectiveCells)};
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer), vertices_(kBatchQuads * 4) {
    for (int first = 0; first < std::ssize(vertices_); first += 4) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + corner);
    }
    SDL_SetRenderDrawBlendMode(renderer_, premultipliedBlend());
}

void Canvas::drawQuad(const Brush& brush, const Texture& texture, const Rect& where, const Rect& uv) {
    if (brush.color.a == 0) return;
    if (!brush.transform.isAffine()) return addTurnedQuad(brush, &texture, where, uv);
    Rect shown = where;
    Rect part = uv;
    if (narrowToSolid(texture, shown, part)) addQuad(brush, &texture, shown, part);
}

void Canvas::fill(const Brush& brush, const Rect& where) {
    if (brush.color.a != 0) addQuad(brush, nullptr, where, {});
}

void Canvas::drawQuad(const Texture& texture, const std::array<Vertex, 4>& corners) {
    std::ranges::copy(corners, claimQuad(&texture));
}

void Canvas::addQuad(const Brush& brush, const Texture* texture, const Rect& where, const Rect& uv) {
    const Transform transform = brush.transform;
    const Color color = vertexColor(brush);
    Vertex* corner = claimQuad(texture);
    // The renderer drops a whole batch for one fraction that rounding has put outside the texture.
    const auto inside = [](float fraction) { return std::clamp(fraction, 0.0f, 1.0f); };
    const Point near{inside(uv.left()), inside(uv.bottom())};
    const Point far{inside(uv.right()), inside(uv.top())};
    // A texture's rows run downwards, so the quad's bottom shows the far edge.
    corner[0] = {transform * Point{where.left(), where.bottom()}, color, {near.x, far.y}};
    corner[1] = {transform * Point{where.right(), where.bottom()}, color, far};
    corner[2] = {transform * Point{where.left(), where.top()}, color, near};
    corner[3] = {transform * Point{where.right(), where.top()}, color, {far.x, near.y}};
}

void Canvas::addTurnedQuad(const Brush& brush, const Texture* texture, const Rect& where, const Rect& uv) {
    for (int row = 0; row < kPerspectiveCells; ++row) {
        for (int column = 0; column < kPerspectiveCells; ++column) {
            addQuad(brush, texture, cellOf(where, column, row), cellOf(uv, column, kPerspectiveCells - 1 - row));
        }
    }
}

Vertex* Canvas::claimQuad(const Texture* texture) {
    if (texture != batchTexture_ || batchQuads_ == kBatchQuads) flush();
    batchTexture_ = texture;
    return &vertices_[4 * batchQuads_++];
}

bool Canvas::sees(const Brush& brush, const Rect& where) const {
    return target_.clip.intersects(brush.transform.boundsOf(where));
}

void Canvas::mixLayer(const Texture& layer, Mix mix) {
    const SDL_BlendFactor kept =
        mix == Mix::KeepInside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    flush();
    SDL_SetTextureBlendMode(layer.handle(),
                            blendMode(mix == Mix::Over ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO, kept));
    addQuad({}, &layer, {{}, target_.size}, {{0, 1}, {1, -1}});
    flush();
    SDL_SetTextureBlendMode(layer.handle(), premultipliedBlend());
}

std::shared_ptr<Texture> Canvas::spareLayer() {
    for (const auto& layer : layers_) {
        if (layer.use_count() == 1 && layer->pixelSize() == target_.size) return layer;
    }
    std::erase_if(layers_, [](const auto& layer) { return layer.use_count() == 1; });
    const auto [width, height] = target_.size;
    return layers_.emplace_back(std::make_shared<Texture>(renderer_, int(width), int(height), 1, Texture::Use::Target));
}

void Canvas::beginFrame(Size pixels, const Rect& viewport) {
    switchTo({nullptr, pixels, viewport});
    clear(kBlack);
}

void Canvas::switchTo(const Target& target) {
    flush();
    target_ = target;
    SDL_SetRenderTarget(renderer_, target.texture ? target.texture->handle() : nullptr);
    // The window's rows run the other way than a texture's, which SDL overlooks unless the clip changes.
    SDL_RenderSetClipRect(renderer_, nullptr);
    setClip(target.clip);
}

void Canvas::setClip(const Rect& clip) {
    flush();
    target_.clip = clip;
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect area{pixel(clip.left()), pixel(clip.bottom()), pixel(clip.right()) - pixel(clip.left()),
                        pixel(clip.top()) - pixel(clip.bottom())};
    // SDL takes a clip of no size for no clip at all.
    if (SDL_RectEmpty(&area)) target_.clip.size = {};
    SDL_RenderSetClipRect(renderer_, &area);
}

void Canvas::clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void Canvas::flush() {
    const int quads = static_cast<int>(std::exchange(batchQuads_, 0));
    if (quads == 0) return;
    SDL_RenderGeometry(renderer_, batchTexture_ ? batchTexture_->handle() : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(vertices_.data()), quads * 4, indices_.data(), quads * 6);
}

}  // namespace velmoran
