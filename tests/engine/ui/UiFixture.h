#pragma once
// A headless runtime with an interface: a screen of a chosen size (the null rendering backend's),
// a canvas, helpers that place widgets the way a scene builder does, and pointer and key input
// through the input service's injection.
#include "support/TestRuntime.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

#include <memory>

namespace testing_support {

class UiTest : public RuntimeTest {
  protected:
    UiTest() {
        setScreen(1280, 720);
        input.setDeviceInput(false);
    }

    void setScreen(int width, int height) {
        runtime.service<engine::render::Rendering>().setBackend(
            std::make_unique<engine::render::NullBackend>(width, height));
    }

    engine::ui::Canvas* makeCanvas(const char* name = "Canvas") {
        auto* g = engine::GameObject::createUi(name);
        canvas = g->addComponent<engine::ui::Canvas>();
        return canvas;
    }

    // A rectangle under `parent` with both anchors and its pivot at `anchor`, its pivot
    // `position` from there, of `size` (canvas pixels).
    engine::GameObject* place(engine::GameObject* parent, const char* name, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size) {
        auto* g = engine::GameObject::createUi(name);
        g->transform()->setParent(parent->transform(), false);
        engine::RectTransform* r = g->rectTransform();
        r->setAnchors(anchor, anchor);
        r->setPivot(anchor);
        r->setSizeDelta(size);
        r->setAnchoredPosition(position);
        return g;
    }
    // An image at the middle of `parent`, `position` from its centre.
    engine::ui::Image* image(engine::GameObject* parent, const char* name, glm::vec2 position,
                             glm::vec2 size) {
        return place(parent, name, {0.5f, 0.5f}, position, size)->addComponent<engine::ui::Image>();
    }
    engine::ui::Button* button(engine::GameObject* parent, const char* name, glm::vec2 position,
                               glm::vec2 size) {
        return image(parent, name, position, size)->gameObject()->addComponent<engine::ui::Button>();
    }
    engine::GameObject* root() const { return canvas->gameObject(); }

    // Where a widget is on screen after a refresh (pixels, top-left origin).
    engine::render::Rect onScreen(engine::GameObject* g) {
        engine::ui::Interface::current().refreshCanvases();
        return canvas->screenRectOf(*g->rectTransform());
    }

    // Pointer positions are pixels from the bottom-left corner, y up.
    void moveTo(glm::vec2 p) { input.state().movePointer(p); }
    void pressAt(glm::vec2 p) {
        moveTo(p);
        input.state().pressMouse(engine::MouseButton::LEFT);
        step();
    }
    void release() {
        input.state().releaseMouse(engine::MouseButton::LEFT);
        step();
    }
    void clickAt(glm::vec2 p) {
        pressAt(p);
        release();
    }
    void tapKey(engine::Key key) {
        input.state().pressKey(key);
        step();
        input.state().releaseKey(key);
        step();
    }

    engine::Input& input = runtime.service<engine::Input>();
    engine::ui::Canvas* canvas = nullptr;
};

} // namespace testing_support
