#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace velmoran {

/// What an animation file holds; docs/formats.md describes it.
struct Animation {
    enum class Ease { Linear, In, Out, InOut, Hold };

    struct Piece {
        std::shared_ptr<const Texture> texture;
        Rect uv;
        /// Around the pivot.
        Rect box;
        bool glows = false;
    };

    struct Pose {
        Point position;
        float turn = 0;
        Point scale{1, 1};
        Color color = kWhite;
        int piece = -1;
    };

    struct Key {
        float at = 0;
        Pose pose;
        Ease ease = Ease::Linear;
    };

    struct Track {
        int parent = -1;
        int z = 0;
        /// In the order of time; never empty.
        std::vector<Key> keys;

        Pose poseAt(float frame) const;
    };

    struct Event {
        float at = 0;
        std::string name;
    };

    struct Timeline {
        float frames = 1;
        float fps = 30;
        bool loops = false;
        std::vector<Track> tracks;
        std::vector<size_t> drawOrder;
        std::vector<Event> events;
    };

    struct Movement {
        std::string name;
        bool mirrored = false;
        std::shared_ptr<const Timeline> timeline = std::make_shared<Timeline>();
    };

    Size size;
    std::vector<Piece> pieces;
    std::vector<Movement> movements;

    /// Empty when the text is no sound animation. Its pictures are looked for beside `file`.
    static std::optional<Animation> parse(std::string_view text, const Path& file);
};

/// Reads each animation file once.
class AnimationCache {
public:
    /// Never empty: a missing or broken file is logged once and gives an animation without movements.
    std::shared_ptr<const Animation> get(std::string_view file);
    /// Nodes keep the animations that they play.
    void forget(std::string_view file);
    void clear() { animations_.clear(); }
    /// Frees the animations that no node plays.
    void dropUnused();

    /// The time that every figure gives one frame, in milliseconds.
    double figureFrameDelay = 100;

private:
    std::map<std::string, std::shared_ptr<const Animation>, std::less<>> animations_;
};

}  // namespace velmoran
