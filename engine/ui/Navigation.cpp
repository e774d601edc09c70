/*
 * Makes one pass over the candidates, drops those not ahead, and keeps the best index, its cost
 * and whether it is in line; nothing is stored between calls.
 */
#include "engine/ui/Navigation.h"

#include <cmath>
#include <limits>

namespace engine::ui {

namespace {

// Do the spans [a0, a1) and [b0, b1) overlap by more than a hair?
bool overlaps(float a0, float a1, float b0, float b1) {
    // Rectangles that only touch do not count: spans 0 to 40 and 40 to 80 share 0 pixels.
    return std::min(a1, b1) - std::max(a0, b0) > 0.5f;
}

} // namespace

int findNeighbour(const render::Rect& from, std::span<const render::Rect> candidates, MoveDirection direction,
                  int skip) {
    const bool horizontal = direction == MoveDirection::LEFT || direction == MoveDirection::RIGHT;
    const float sign = direction == MoveDirection::RIGHT || direction == MoveDirection::DOWN ? 1.0f : -1.0f;
    const glm::vec2 origin = from.center();
    int best = -1;
    bool bestInLine = false;
    float bestCost = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (int(i) == skip) continue;
        const render::Rect& c = candidates[i];
        const glm::vec2 d = c.center() - origin;
        const float ahead = (horizontal ? d.x : d.y) * sign;
        if (ahead <= 0.5f) continue;
        const float sideways = std::abs(horizontal ? d.y : d.x);
        const bool inLine = horizontal ? overlaps(from.y, from.bottom(), c.y, c.bottom())
                                       : overlaps(from.x, from.right(), c.x, c.right());
        // An in-line candidate 100 ahead and 10 aside costs 100.1, so the offset only settles near
        // ties; out of line it costs 120.
        const float cost = inLine ? ahead + sideways * 0.01f : ahead + 2.0f * sideways;
        // Being in line beats any cost, and the strict comparison leaves an exact tie with the
        // lower index.
        if ((inLine && !bestInLine) || (inLine == bestInLine && cost < bestCost)) {
            best = int(i);
            bestInLine = inLine;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace engine::ui
