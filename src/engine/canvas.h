#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/fault.h"
#include "engine/texture.h"
#include "engine/transform.h"

namespace velmoran {

/// How a node's own space reaches the pixels, and the colour that all it draws is multiplied by.
struct Brush {
    Transform transform;
    Color color = kWhite;
    /// Adds its light to what lies beneath instead of covering it.
    bool glows = false;
};

struct Vertex {
    /// In pixels from the top left.
    Point position;
    /// Premultiplied.
    Color color;
    Point uv;
};

/// Gathers what the nodes draw into as few calls of the renderer as their textures allow.
class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);

    /// `uv` is the part of the texture, in fractions from its top left; a negative side mirrors it.
    void drawQuad(const Brush& brush, const Texture& texture, const Rect& where, const Rect& uv = kWholeTexture);
    void fill(const Brush& brush, const Rect& where);
    /// Four corners: bottom left, bottom right, top left, top right.
    void drawQuad(const Texture& texture, const std::array<Vertex, 4>& corners);

    /// Whether anything of `where` can be seen through the present clip.
    bool sees(const Brush& brush, const Rect& where) const;
    /// The pixels of a design unit in the window, for drawing text sharply.
    float density() const { return density_; }
    void setDensity(float density) { density_ = density; }

    /// Runs `paint` with all that lies outside `where` cut off. Clips nest.
    void clipped(const Brush& brush, const Rect& where, auto&& paint) {
        const Rect outer = target_.clip;
        setClip(outer.intersection(brush.transform.boundsOf(where)));
        if (!target_.clip.size.empty()) guarded(paint);
        setClip(outer);
    }

    /// Runs `paint` on a clear sheet that lies exactly over the present target, and gives that sheet.
    std::shared_ptr<const Texture> paintLayer(auto&& paint) {
        const std::shared_ptr<Texture> layer = spareLayer();
        paintOn({layer.get(), target_.size, target_.clip}, paint);
        return layer;
    }
    enum class Mix { Over, KeepInside, KeepOutside };
    /// Lays a sheet from `paintLayer` over the present target, or keeps of the target only what the sheet covers.
    void mixLayer(const Texture& layer, Mix mix);

    /// Runs `paint` on a texture of the caller's, cleared first.
    void paintOn(const Texture& texture, auto&& paint) {
        paintOn({&texture, texture.pixelSize(), {{}, texture.pixelSize()}}, paint);
    }

    /// Clears the window to black; only `viewport` is drawn to.
    void beginFrame(Size pixels, const Rect& viewport);
    void flush();

private:
    struct Target {
        /// Null for the window.
        const Texture* texture = nullptr;
        Size size;
        Rect clip;
    };

    void paintOn(const Target& target, auto&& paint) {
        const Target outer = target_;
        switchTo(target);
        clear(kTransparent);
        guarded(paint);
        switchTo(outer);
    }
    void switchTo(const Target& target);
    void setClip(const Rect& clip);
    void clear(Color color);
    void addQuad(const Brush& brush, const Texture* texture, const Rect& where, const Rect& uv);
    void addTurnedQuad(const Brush& brush, const Texture* texture, const Rect& where, const Rect& uv);
    Vertex* claimQuad(const Texture* texture);
    std::shared_ptr<Texture> spareLayer();

    SDL_Renderer* renderer_;
    Target target_;
    float density_ = 1;
    const Texture* batchTexture_ = nullptr;
    size_t batchQuads_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<std::shared_ptr<Texture>> layers_;
};

}  // namespace velmoran
