#pragma once
// Where something sits in a rectangle: the nine anchor points of a text in its box or of a layout
// group's children in the group.
namespace engine::ui {

enum class TextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

// 0 at the left, 0.5 in the middle, 1 at the right.
inline float horizontalFraction(TextAnchor a) {
    return float(static_cast<int>(a) % 3) * 0.5f;
}
// 0 at the top, 0.5 in the middle, 1 at the bottom.
inline float verticalFraction(TextAnchor a) {
    return float(static_cast<int>(a) / 3) * 0.5f;
}

} // namespace engine::ui
