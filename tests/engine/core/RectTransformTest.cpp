/*
 * Checks how a UI rectangle is placed from its anchors, pivot, anchored position and size delta,
 * and that it follows its parent when that is resized. The fixture builds an 800 by 600 root, and
 * child() hangs rectangles under it. The tests then read the result in the parent's space, around
 * the object's own pivot, or as world corners. Positions can also be set directly, which feeds
 * back into the anchored position, and templates keep their layout values when they are copied.
 */
#include "engine/core/RectTransform.h"
#include "support/TestRuntime.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

namespace {

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-3f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

class RectTransforms : public testing_support::RuntimeTest {
  protected:
    // A root the size of a screen, its pivot in the middle, as a canvas sets it up.
    RectTransform* canvas = [] {
        // The base fixture is constructed before this initialiser runs. No pivot is set, so the
        // centre is what createUi gives; the expected values below rely on it, with the root
        // spanning -400 to 400 and -300 to 300.
        RectTransform* r = GameObject::createUi("canvas")->rectTransform();
        r->setSizeDelta({800, 600});
        return r;
    }();

    RectTransform* child(RectTransform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                         glm::vec2 anchored, glm::vec2 sizeDelta) {
        RectTransform* r = GameObject::createUi("child")->rectTransform();
        // The parent comes first, since the anchors are fractions of its rectangle.
        r->setParent(parent, false);
        r->setAnchors(anchorMin, anchorMax);
        r->setPivot(pivot);
        r->setAnchoredPosition(anchored);
        r->setSizeDelta(sizeDelta);
        return r;
    }
};

TEST_F(RectTransforms, LayOutInTheParentRectangleAtTwoSizes) {
    const struct {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        // Size is the anchor span times the parent size, plus sizeDelta. The pivot sits at the
        // point between the anchors given by the pivot fraction, moved by the anchored position.
        // For the margins row at 800 wide: width 800 - 20 = 780, pivot at 0, so x = -0.5 * 780 =
        // -390. For the upper right row: 400 - 10 - 100 = 290.
        Rect at800x600, at400x300; // rectInParent() at each canvas size
    } cases[] = {
        {"stretched over the whole parent",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-400, -300, 800, 600},
         {-200, -150, 400, 300}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-390, -280, 780, 560},
         {-190, -130, 380, 260}},
        {"pinned to the lower left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {-390, -280, 100, 50},
         {-190, -130, 100, 50}},
        {"pinned to the upper right corner by its own",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {290, 230, 100, 50},
         {90, 80, 100, 50}},
        {"a bar stretched along the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 80},
         {-400, 220, 800, 80},
         {-200, 70, 400, 80}},
        {"centred with an off-centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {0, 0},
         {200, 100},
         {-50, -75, 200, 100},
         {-50, -75, 200, 100}},
    };
    // Kept so that the same objects, not fresh ones, are measured again after the resize.
    std::vector<RectTransform*> made;
    for (const auto& c : cases)
        made.push_back(child(canvas, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta));
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        expectRect(made[i]->rectInParent(), cases[i].at800x600);
        // rect() is the same rectangle around the pivot.
        const Rect own = made[i]->rect();
        // For the off-centre row, 0.25 of the 200 width lies left of the pivot, so x is -50.
        EXPECT_NEAR(own.x, -cases[i].pivot.x * own.width, 1e-3f);
        EXPECT_NEAR(own.width, cases[i].at800x600.width, 1e-3f);
    }
    // Nothing on the children is touched after this; their rectangles must follow the new parent
    // size by themselves.
    canvas->setSizeDelta({400, 300});
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        expectRect(made[i]->rectInParent(), cases[i].at400x300);
        EXPECT_EQ(made[i]->anchoredPosition(), cases[i].anchored) << "resizing the parent keeps the offsets";
    }
}

TEST_F(RectTransforms, NestedRectanglesFollowTheRootAndMapToTheWorld) {
    RectTransform* panel = child(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
    RectTransform* button = child(panel, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 40});
    // The panel is 700 by 500, so its right edge is at 350 and its bottom at -250. The button's
    // lower right corner is pinned there, which puts its left side at 350 - 80 = 270.
    expectRect(button->rectInParent(), {270, -250, 80, 40});
    canvas->setSizeDelta({1000, 600});
    // Widening the root by 200 moves the panel's right edge from 350 to 450, and the button moves
    // with it by 100.
    expectRect(button->rectInParent(), {370, -250, 80, 40});

    // The canvas placed and scaled in the world carries the corners along.
    canvas->transform()->setPosition({5, 0, 0});
    canvas->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
    const auto corners = button->worldCorners();
    // Corners run from lower left through upper left and upper right to lower right. The left side
    // is 5 + 370 * 0.01 = 8.7 and the top is (-250 + 40) * 0.01 = -2.1.
    expectNear(corners[0], {5 + 3.7f, -2.5f, 0});
    expectNear(corners[1], {5 + 3.7f, -2.1f, 0});
    expectNear(corners[2], {5 + 4.5f, -2.1f, 0});
    expectNear(corners[3], {5 + 4.5f, -2.5f, 0});
}

TEST_F(RectTransforms, SettingThePositionMovesTheAnchoredPosition) {
    RectTransform* r = child(canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {100, 100});
    // Local position is measured from the parent's pivot: the lower left corner at (-400, -300)
    // plus the offset (50, 50).
    expectNear(r->localPosition(), {-350, -250, 0});
    r->setLocalPosition({-300, -200, 4});
    // The setter works back from the anchor: -300 - (-400) = 100 across and -200 - (-300) = 100
    // up.
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(100, 100));
    r->translate({10, 0, 0});
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(110, 100));
    EXPECT_FLOAT_EQ(r->localPosition().z, 4.0f) << "z is left alone by the layout";
    canvas->setSizeDelta({200, 200});
    // The corner is now at (-100, -100), so the stored offset (110, 100) gives (10, 0). The offset
    // is what persists, and the local position is derived from it.
    expectNear(r->localPosition(), {10, 0, 4});
}

TEST_F(RectTransforms, AreChosenWhenTheObjectIsMadeAndKeptByCopies) {
    // A plain object has no RectTransform, so rectTransform() returns null and callers must check
    // for it.
    EXPECT_EQ(GameObject::create("plain")->rectTransform(), nullptr);
    EXPECT_NE(canvas->gameObject()->getComponent<RectTransform>(), nullptr);

    GameObject* tpl = GameObject::createTemplate("Popup", engine::TransformKind::RECT);
    tpl->rectTransform()->setAnchors({0, 0}, {1, 0});
    tpl->rectTransform()->setPivot({0.5f, 0});
    tpl->rectTransform()->setSizeDelta({-40, 60});
    tpl->rectTransform()->setAnchoredPosition({0, 10});
    GameObject* label = GameObject::createUiTemplate("Label");
    // The label must be under the template before instantiate runs, as the copy takes its children
    // along.
    label->transform()->setParent(tpl->transform(), false);
    label->rectTransform()->setAnchors({0, 0}, {1, 1});
    label->rectTransform()->setSizeDelta({0, 0});

    GameObject* copy = engine::instantiate(*tpl, canvas);
    RectTransform* r = copy->rectTransform();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sizeDelta(), glm::vec2(-40, 60));
    // Width is 800 - 40 = 760, centred on x = 0. The bottom is 10 above the root's lower edge,
    // -300 + 10 = -290.
    expectRect(r->rectInParent(), {-380, -290, 760, 60}); // laid out in the canvas it was put under
    RectTransform* copiedLabel = copy->transform()->getChild(0)->gameObject()->rectTransform();
    ASSERT_NE(copiedLabel, nullptr);
    // The label fills the 760 by 60 copy and its pivot was left at the centre, hence -380 and -30.
    expectRect(copiedLabel->rect(), {-380, -30, 760, 60});
}

} // namespace
