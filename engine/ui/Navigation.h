#pragma once
// Keyboard and gamepad focus moves: from one button to the nearest one in a direction, over plain
// screen rectangles (pixels, y down), so the rule can be read and tested apart from the widgets.
//
// A candidate must lie ahead (its centre past the current centre in that direction). Candidates in
// line with the current one (overlapping it across the direction: the same row for left and right,
// the same column for up and down) come first, the nearest of them winning; only when none is in
// line does the nearest other one win, with sideways distance counting double. So in a grid the
// arrows step along rows and columns, a disabled button in between is stepped over, and at the
// edge of a grid nothing happens (no wrap-around).
#include "engine/render/UiTypes.h"

#include <span>

namespace engine::ui {

enum class MoveDirection { LEFT, RIGHT, UP, DOWN };

// The index in `candidates` to move to from `from`, or -1. `skip` (the current one, if it is among
// the candidates) is never chosen.
int findNeighbour(const render::Rect& from, std::span<const render::Rect> candidates, MoveDirection direction,
                  int skip = -1);

} // namespace engine::ui
