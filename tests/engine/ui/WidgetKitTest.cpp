// The widget kit: what each piece is made of and where its parts sit, the styles landing on the
// widgets, and the pieces answering the pointer (or letting it through) as they should.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/WidgetKit.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;
namespace kit = engine::ui::kit;
using engine::GameObject;
using engine::render::Rect;

// Builds pieces through the kit's functions on a fresh canvas for each test, then checks the
// objects and components they leave behind and the rectangles they cover. Rectangles are read
// through onScreen, which refreshes the canvases first and measures y down from the top. Pointer
// input counts y up from the bottom, so a click on a measured rectangle must flip y against the
// 720-pixel screen height.
class WidgetKit : public testing_support::UiTest {
  protected:
    // root() dereferences the fixture's canvas pointer, which is null until makeCanvas has run, so
    // this has to come before any test body places a widget.
    WidgetKit() { makeCanvas(); }
    // The path is looked up from the parent and must name an existing object, because the result
    // of find is dereferenced at once.
    Rect rectOf(const GameObject* parent, const char* path) {
        return onScreen(parent->transform()->find(path)->gameObject());
    }
    // The sides are compared one by one with non-fatal checks, so a mismatch reports each side
    // that differs and tolerates float rounding.
    static void expectSame(const Rect& a, const Rect& b) {
        EXPECT_FLOAT_EQ(a.x, b.x);
        EXPECT_FLOAT_EQ(a.y, b.y);
        EXPECT_FLOAT_EQ(a.width, b.width);
        EXPECT_FLOAT_EQ(a.height, b.height);
    }
};

TEST_F(WidgetKit, AButtonIsItsStyledFaceItsStatesAndItsCaption) {
    kit::ButtonStyle style;
    // The fields are the picture name, colour, image type and border scale. The test itself puts
    // no such picture in the atlas; the checks below only read back the name the image holds.
    style.face = {"face", {0.2f, 0.7f, 0.3f, 1.0f}, ui::ImageType::SLICED, 0.7f};
    style.caption.size = 28;
    style.caption.color = {1, 1, 0, 1};
    style.caption.bold = true;
    style.caption.alignment = ui::TextAnchor::MIDDLE_CENTER;
    style.caption.effect = ui::TextEffect::OUTLINE;
    style.caption.effectDistance = 1.5f;
    style.states.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    style.states.fadeDuration = 0.0f;
    ui::Button* b = kit::button(root(), "Go", {0.5f, 0.5f}, {0, 0}, {200, 60}, "Drive", style);
    int clicks = 0;
    b->onClick.addListener([&clicks] { ++clicks; });

    EXPECT_EQ(b->gameObject()->name(), "Go");
    const auto* face = b->gameObject()->getComponent<ui::Image>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->sprite().name, "face");
    EXPECT_EQ(face->color(), style.face.color);
    EXPECT_EQ(face->type, ui::ImageType::SLICED);
    EXPECT_EQ(face->borderScale, 0.7f);
    EXPECT_EQ(b->colors, style.states);
    const ui::Text* caption = kit::caption(b);
    // Fatal, unlike most checks here, because the lines below dereference the caption.
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->gameObject()->name(), "Label");
    EXPECT_EQ(caption->text(), "Drive");
    EXPECT_EQ(caption->fontSize, 28);
    EXPECT_EQ(caption->color(), style.caption.color);
    EXPECT_EQ(caption->fontStyle, ui::FontStyle::BOLD);
    EXPECT_EQ(caption->alignment, ui::TextAnchor::MIDDLE_CENTER);
    EXPECT_EQ(caption->effect, ui::TextEffect::OUTLINE);
    EXPECT_EQ(caption->effectDistance, 1.5f);
    expectSame(onScreen(caption->gameObject()), onScreen(b->gameObject())); // the caption covers the button

    // The caption lets the pointer through to the button, whose face takes it.
    clickAt({640, 360});
    // The button is centred on the 1280 by 720 screen, so {640, 360} is its middle whichever way y
    // is counted. clickAt steps one frame for the press and one for the release, and the pair must
    // count as one click.
    EXPECT_EQ(clicks, 1);
    // A plain button is made without a label, and kit::caption answers null for it, so callers
    // must be ready for null.
    EXPECT_EQ(kit::caption(kit::plainButton(root(), "Slot", {0, 0}, {0, 0}, {80, 80}, {}, {})), nullptr);
}

TEST_F(WidgetKit, APriceHasItsCoinBeforeOrAfterTheAmount) {
    kit::PriceStyle style;
    style.coin = {"coin"};
    style.coinScale = 1.0f;
    style.gapScale = 0.5f;
    style.amount.size = 20;
    style.amount.color = {1, 0.84f, 0.25f, 1};

    // In a table: the amount right-aligned in the rectangle, the coin at its right end.
    GameObject* cell = kit::node(root(), "Reward", {0, 1}, {100, -100}, {220, 40});
    // The returned text is the amount; the coin is reached by its object name.
    const ui::Text* after = kit::price(cell, "750", style, kit::PriceLayout::COIN_AFTER);
    EXPECT_EQ(after->text(), "750");
    EXPECT_EQ(after->color(), style.amount.color);
    const Rect box = onScreen(cell), coin = rectOf(cell, "Coin"), amount = rectOf(cell, "Amount");
    EXPECT_EQ(box.width, 220.0f) << "the rectangle keeps its size";
    // Both coin and gap follow the amount's font size: 20 * 1.0 gives a 20-pixel coin and 20 * 0.5
    // a 10-pixel gap.
    EXPECT_FLOAT_EQ(coin.width, 20.0f);
    EXPECT_FLOAT_EQ(coin.x + coin.width, box.x + box.width);
    EXPECT_FLOAT_EQ(amount.x, box.x);
    // The amount takes what the coin and gap leave of the cell: 220 - 20 - 10 = 190 pixels.
    EXPECT_FLOAT_EQ(amount.x + amount.width, coin.x - 10.0f);

    // On a slot: the coin first, then the amount; the rectangle is sized to about both.
    GameObject* tag = kit::node(root(), "Price", {0.5f, 0}, {0, 20}, {100, 30});
    kit::price(tag, "1500", style, kit::PriceLayout::COIN_BEFORE);
    const Rect fitted = onScreen(tag), first = rectOf(tag, "Coin"), then = rectOf(tag, "Amount");
    // The width is estimated from the character count, at 0.7 of the font size each: 4 * 20 * 0.7
    // = 56, plus 20 for the coin and 10 for the gap, makes 86 in place of the 100 given to the
    // node.
    EXPECT_FLOAT_EQ(fitted.width, 20.0f + 10.0f + 4 * 20.0f * 0.7f);
    // The node's pivot is at 0.5 across, so shrinking it from 100 to 86 takes 7 pixels off either
    // side.
    EXPECT_FLOAT_EQ(fitted.center().x, 640.0f) << "still centred where it was placed";
    EXPECT_FLOAT_EQ(first.x, fitted.x);
    EXPECT_FLOAT_EQ(then.x, first.x + 30.0f);
    EXPECT_FLOAT_EQ(then.x + then.width, fitted.x + fitted.width);
    // Neither part is a raycast target, so a price laid over a control does not take its presses.
    for (const char* part : {"Coin", "Amount"})
        EXPECT_FALSE(tag->transform()->find(part)->gameObject()->getComponent<ui::Graphic>()->raycastTarget)
            << part;
}

TEST_F(WidgetKit, ABarsFillSitsInsetInItsTrack) {
    struct Case {
        float height, inset;
    };
    // These cases fit an inset of a quarter of the height, capped at the style's 3: 8 / 4 = 2, 12
    // / 4 = 3, and 40 / 4 = 10 is held to 3. A thin bar thus keeps a visible fill.
    for (const Case c : {Case{8, 2}, Case{12, 3}, Case{40, 3}}) {
        SCOPED_TRACE(c.height);
        kit::BarStyle style{{"track", {1, 1, 1, 0.14f}, ui::ImageType::SLICED}, 3.0f};
        ui::Image* fill = kit::bar(root(), "Bar", {0.5f, 0.5f}, {0, 0}, {300, c.height}, {0, 1, 0, 1}, style);
        // kit::bar returns the fill, the part a caller keeps changing; the track is its parent.
        GameObject* track = fill->transform()->parent()->gameObject();
        EXPECT_EQ(fill->gameObject()->name(), "Fill");
        EXPECT_EQ(fill->type, ui::ImageType::FILLED);
        EXPECT_EQ(fill->fillMethod, ui::FillMethod::HORIZONTAL);
        EXPECT_EQ(fill->fillOrigin, ui::FillOrigin::LEFT);
        EXPECT_EQ(track->getComponent<ui::Image>()->sprite().name, "track");
        const Rect outer = onScreen(track), inner = onScreen(fill->gameObject());
        EXPECT_FLOAT_EQ(inner.x - outer.x, c.inset);
        // The inset is taken off at top and bottom, leaving fills 4, 6 and 34 pixels high.
        EXPECT_FLOAT_EQ(inner.height, c.height - 2 * c.inset);
        EXPECT_FALSE(fill->raycastTarget);
        EXPECT_FALSE(track->getComponent<ui::Image>()->raycastTarget);
        // Each pass makes its bar under the same name at the same place, so the old track goes
        // before the next is built.
        engine::destroyImmediate(track);
    }
}

TEST_F(WidgetKit, LocksOutlinesIconButtonsAndTheBackdrop) {
    // A locked slot: the icon greyed, the lock in the top-right corner.
    GameObject* slot =
        kit::plainButton(root(), "Slot", {0.5f, 0.5f}, {0, 0}, {100, 150}, {}, {})->gameObject();
    ui::Image* icon = kit::image(kit::node(slot, "Icon", {0.5f, 1}, {0, -10}, {84, 84}), {"wheel"});
    kit::LockStyle lockStyle;
    lockStyle.lock = {"lock"};
    const ui::Image* lock = kit::lock(slot, icon, lockStyle);
    // kit::lock also recolours the icon it is handed, besides adding the lock image to the slot.
    EXPECT_EQ(icon->color(), lockStyle.iconTint);
    const Rect slotRect = onScreen(slot), lockRect = onScreen(lock->gameObject());
    EXPECT_EQ(lock->gameObject()->name(), "Lock");
    // The style sets no margin here, so the 4 pixels in from the right and down from the top are
    // the kit's default.
    EXPECT_FLOAT_EQ(lockRect.x + lockRect.width, slotRect.x + slotRect.width - 4.0f);
    EXPECT_FLOAT_EQ(lockRect.y, slotRect.y + 4.0f);

    // The chosen one's outline covers the control and lets the pointer through.
    const ui::Image* frame = kit::outline(slot, "Selected", {"frame"});
    expectSame(onScreen(frame->gameObject()), slotRect);
    EXPECT_FALSE(frame->raycastTarget);

    // A round button with and without its rim; its symbol keeps its aspect and takes no presses.
    kit::IconButtonStyle round;
    round.face = {"disc"};
    round.rim = {"ring"};
    round.symbolScale = 0.5f;
    ui::Button* pause =
        kit::iconButton(root(), "Pause", {1, 1}, {-20, -20}, 80, "pause", {1, 1, 1, 1}, round);
    // Only the rim is cleared and the rest of the style is reused. An empty rim means no "Rim"
    // object is made at all, while the button built earlier keeps its own.
    round.rim = {};
    ui::Button* plain =
        kit::iconButton(root(), "Plain", {1, 1}, {-20, -120}, 80, "pause", {1, 1, 1, 1}, round);
    EXPECT_NE(pause->transform()->find("Rim"), nullptr);
    EXPECT_EQ(plain->transform()->find("Rim"), nullptr);
    const auto* symbol = pause->transform()->find("Symbol")->gameObject()->getComponent<ui::Image>();
    EXPECT_TRUE(symbol->preserveAspect);
    EXPECT_FALSE(symbol->raycastTarget);
    // The symbol's size is the button's times symbolScale: 80 * 0.5 = 40.
    EXPECT_FLOAT_EQ(onScreen(symbol->gameObject()).width, 40.0f);

    // The backdrop covers the screen and takes the presses meant for what lies behind it.
    int behind = 0;
    pause->onClick.addListener([&behind] { ++behind; });
    // The window is a separate canvas, and its order of 10 is what must put its backdrop ahead of
    // the fixture's canvas when the pointer is hit-tested.
    GameObject* window = kit::canvas("Window", 10);
    EXPECT_EQ(window->getComponent<ui::Canvas>()->sortingOrder, 10);
    const ui::Image* backdrop = kit::backdrop(window, {0, 0, 0, 0.7f});
    EXPECT_EQ(backdrop->gameObject()->name(), "Backdrop");
    EXPECT_TRUE(backdrop->raycastTarget);
    const Rect p = onScreen(pause->gameObject());
    // The button spans 1180 to 1260 across and 20 to 100 down, so its centre {1220, 60} becomes
    // the pointer position {1220, 660}. The button is still active and interactable, so only the
    // backdrop keeps the count at zero.
    clickAt({p.center().x, 720.0f - p.center().y});
    EXPECT_EQ(behind, 0);
}

} // namespace
