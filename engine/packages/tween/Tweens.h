#pragma once
// The ready-made tweens, and how to make more.
//
//     engine::tween::scaleTo(button, {1.3f, 1.3f}, 0.15f);          // z scale goes to 0
//     engine::tween::moveAnchored(rect, {0.0f, 0.0f, 0.0f}, 0.3f);   // any rectangle transform
//     engine::tween::moveAnchored(label->rectTransform(), {x, y}, 1.0f); // the interface's, in 2D
//     engine::tween::alphaTo(text, 0.0f, 1.0f).pingPong();           // blinks endlessly
//
// Plugging in a widget: a tween drives a value through an Adapter<V> (two plain functions, see
// TweenService.h) bound to the object by handle. moveAnchored() works on any component type that has
// `glm::vec3 anchoredPosition3D() const` and `void setAnchoredPosition3D(glm::vec3)`; alphaTo() on any
// that has `glm::vec4 color() const` and `void setColor(glm::vec4)` (the interface text does today;
// images and rectangle transforms only need those two members). For another value, write the two
// functions and call TweenService::tween() with them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/packages/tween/TweenService.h"

namespace engine::tween {

inline TweenService& service() {
    return Runtime::current().service<TweenService>();
}

namespace adapters {
inline glm::vec3 localScale(Object& o) {
    return static_cast<Transform&>(o).localScale();
}
inline void setLocalScale(Object& o, glm::vec3 s) {
    static_cast<Transform&>(o).setLocalScale(s);
}
inline constexpr Adapter<glm::vec3> scale{&localScale, &setLocalScale};

template <class Rect> glm::vec3 anchoredPosition(Object& o) {
    return static_cast<Rect&>(o).anchoredPosition3D();
}
template <class Rect> void setAnchoredPosition(Object& o, glm::vec3 p) {
    static_cast<Rect&>(o).setAnchoredPosition3D(p);
}
template <class Rect>
constexpr Adapter<glm::vec3> anchored{&anchoredPosition<Rect>, &setAnchoredPosition<Rect>};

template <class Graphic> float alpha(Object& o) {
    return static_cast<Graphic&>(o).color().a;
}
template <class Graphic> void setAlpha(Object& o, float a) {
    auto& g = static_cast<Graphic&>(o);
    glm::vec4 c = g.color();
    c.a = a;
    g.setColor(c);
}
template <class Graphic> constexpr Adapter<float> opacity{&alpha<Graphic>, &setAlpha<Graphic>};

inline glm::vec2 anchoredPosition2D(Object& o) {
    return static_cast<RectTransform&>(o).anchoredPosition();
}
inline void setAnchoredPosition2D(Object& o, glm::vec2 p) {
    static_cast<RectTransform&>(o).setAnchoredPosition(p);
}
inline constexpr Adapter<glm::vec2> anchored2D{&anchoredPosition2D, &setAnchoredPosition2D};
} // namespace adapters

// Scales `object` to (x, y, 0) over `seconds`: the two-component scale of the interface, whose z
// becomes 0.
inline Tween scaleTo(GameObject* object, glm::vec2 xy, float seconds) {
    return service().tween(object ? object->transform() : nullptr, adapters::scale, glm::vec3(xy, 0.0f),
                           seconds);
}
// Scales `object` to a full 3D scale.
inline Tween scaleTo(GameObject* object, glm::vec3 scale, float seconds) {
    return service().tween(object ? object->transform() : nullptr, adapters::scale, scale, seconds);
}

// Slides a rectangle transform to an anchored position.
template <class Rect> Tween moveAnchored(Rect* rect, glm::vec3 to, float seconds) {
    return service().tween(rect, adapters::anchored<Rect>, to, seconds);
}

// Slides an interface rectangle to the anchored position `to` over `seconds` of game time (a score
// pop-up drifting away).
inline Tween moveAnchored(RectTransform* rect, glm::vec2 to, float seconds) {
    return service().tween(rect, adapters::anchored2D, to, seconds);
}

// Fades the alpha of an element's colour (an image's or a text's).
template <class Graphic> Tween alphaTo(Graphic* element, float to, float seconds) {
    return service().tween(element, adapters::opacity<Graphic>, to, seconds);
}

} // namespace engine::tween
