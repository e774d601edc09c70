// What the widgets put in the frame's interface list: images (plain, sliced with borders in
// proportion to the canvas, filled), texts (font size, style and effect at the canvas's scale,
// alignment), buttons tinted by their state, and the order (parents first, later on top).
#include "tests/engine/ui/UiFixture.h"

#include "engine/render/AtlasPacker.h"
#include "engine/render/Pictures.h"

namespace {

using engine::render::FrameList;
using engine::render::UiDraw;
namespace ui = engine::ui;

// Each test builds widgets under a canvas, runs frames with step() and then reads the image and
// text lists handed to rendering. Those lists hold screen pixels and final colours, so the
// expected numbers already include the canvas scale, the tint and the alpha. The fixture fills the
// interface atlas with two pictures before any widget asks for one. Tests index the lists by
// position, which works because draw order follows the hierarchy and the canvases' sorting order.
// A change to a widget shows up in the lists only after another step().
class WidgetDraw : public testing_support::UiTest {
  protected:
    // Only "panel" gets borders: 24 on each side of a 64 pixel picture leaves a 16 pixel middle to
    // stretch. The build result is checked with EXPECT because the fatal ASSERT macros return from
    // the function and cannot be used in a constructor.
    WidgetDraw() {
        engine::render::AtlasPacker packer;
        packer.add("panel", engine::render::pictures::roundedRect(64, 64, 20));
        packer.add("dot", engine::render::pictures::disc(32));
        engine::Status built =
            ui::Interface::current().sprites().build(packer, {{"panel", {24, 24, 24, 24}}});
        EXPECT_TRUE(built) << built.error();
        makeCanvas();
    }
    // Gives a reference, not a snapshot, so call it again after a step() instead of holding on to
    // entries from an earlier frame.
    const FrameList& frame() { return runtime.service<engine::render::Rendering>().frame(); }
};

TEST_F(WidgetDraw, ImagesOfEveryKind) {
    // The canvas was made while the screen was 1280 x 720, so this also needs the scale to be
    // worked out again for the new backend. The width decides here: 1024 / 1280 = 0.8, while the
    // height ratio would be above 1.
    setScreen(1024, 768); // a canvas scale of 0.8
    ui::Image* panel = image(root(), "Panel", {0, 0}, {500, 300});
    panel->setSprite({"panel"});
    panel->type = ui::ImageType::SLICED;
    panel->setColor({0, 0, 0, 0.5f});
    ui::Image* timer = image(root(), "Timer", {0, 0}, {100, 100});
    timer->setSprite({"dot"});
    timer->type = ui::ImageType::FILLED;
    timer->fillMethod = ui::FillMethod::RADIAL_360;
    timer->fillOrigin = ui::FillOrigin::TOP;
    // The value is clamped when it is set, so the getter shows 1 before any frame has run.
    timer->setFillAmount(1.7f); // clamped
    EXPECT_EQ(timer->fillAmount(), 1.0f);
    timer->setFillAmount(0.25f);
    ui::Image* empty = image(root(), "Empty", {0, 0}, {10, 10});
    empty->type = ui::ImageType::FILLED;
    empty->setFillAmount(0.0f);
    ui::Image* gone = image(root(), "Invisible", {0, 0}, {10, 10});
    gone->setAlpha(0.0f);
    step();

    ASSERT_EQ(frame().uiImages.size(), 2u); // nothing for an empty fill or an invisible image
    const auto& p = frame().uiImages[0];
    EXPECT_EQ(p.type, ui::ImageType::SLICED);
    EXPECT_EQ(p.border.left, 24.0f);
    // The border stays in picture pixels and the scale travels beside it: 24 x 0.8 draws a border
    // of 19.2 pixels. The rectangle is already scaled, 500 x 0.8 = 400.
    EXPECT_FLOAT_EQ(p.borderScale, 0.8f);
    EXPECT_FLOAT_EQ(p.rect.width, 400.0f);
    EXPECT_EQ(p.color, glm::vec4(0, 0, 0, 0.5f));
    ASSERT_NE(p.region, nullptr);
    EXPECT_EQ(p.region->width, 64);
    const auto& t = frame().uiImages[1];
    EXPECT_EQ(t.fillMethod, ui::FillMethod::RADIAL_360);
    EXPECT_EQ(t.fillOrigin, ui::FillOrigin::TOP);
    EXPECT_EQ(t.fillAmount, 0.25f);
    EXPECT_TRUE(t.clockwise);
    EXPECT_EQ(frame().uiAtlas, ui::Interface::current().sprites().atlas());
}

TEST_F(WidgetDraw, IconsCanKeepTheirAspect) {
    ui::Image* icon = image(root(), "Icon", {0, 0}, {200, 100}); // a wide slot
    icon->setSprite({"dot"});                                    // a square picture
    icon->preserveAspect = true;
    step();
    ASSERT_EQ(frame().uiImages.size(), 1u);
    const auto& r = frame().uiImages[0].rect;
    EXPECT_FLOAT_EQ(r.width, 100.0f);
    EXPECT_FLOAT_EQ(r.height, 100.0f);
    // The picture is fitted to the shorter side and centred: it starts at 590, not at the slot's
    // left edge of 540.
    EXPECT_FLOAT_EQ(r.x, 640.0f - 50.0f);
}

TEST_F(WidgetDraw, CopiesOfATemplateAreWidgetsOfTheirOwn) {
    // A slot button template: a button tinting its child's image, with a label written once.
    auto* slot = engine::GameObject::createUiTemplate("Slot");
    slot->rectTransform()->setSizeDelta({100, 100});
    auto* face = engine::GameObject::createUiTemplate("Face");
    face->transform()->setParent(slot->transform(), false);
    face->rectTransform()->setSizeDelta({100, 100});
    auto* faceImage = face->addComponent<ui::Image>();
    auto* b = slot->addComponent<ui::Button>();
    // This reference crosses from the button to a child object. Instantiating must point it at the
    // copy's own child, or pressing a copy would tint the template.
    b->targetGraphic = faceImage;
    b->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // With no fade the pressed tint is complete after the single frame that pressAt runs.
    b->colors.fadeDuration = 0;
    auto* text = face->addComponent<ui::Text>();
    text->setText("Slot");
    ASSERT_EQ(text->textWrites(), 1u);

    engine::GameObject* copy = engine::instantiate(*slot, root()->transform());
    step();
    auto* copiedButton = copy->getComponent<ui::Button>();
    auto* copiedImage = copy->transform()->getChild(0)->gameObject()->getComponent<ui::Image>();
    EXPECT_EQ(copiedButton->targetGraphic.get(), copiedImage);
    // The copy takes over the text but not the count of writes, which starts again at 0.
    EXPECT_EQ(copy->getComponentInChildren<ui::Text>()->textWrites(), 0u);
    EXPECT_EQ(copy->getComponentInChildren<ui::Text>()->text(), "Slot");
    pressAt({640, 360});
    EXPECT_EQ(copiedImage->tint(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(faceImage->tint(), glm::vec4(1));
    release();
}

TEST_F(WidgetDraw, AnUnknownPictureIsAPlainQuadWithOneError) {
    ui::Image* icon = image(root(), "Icon", {0, 0}, {64, 64});
    icon->setSprite({"icon_nowhere"});
    // Three frames draw the same missing picture, so an error logged per frame would give a count
    // of 3.
    step(3);
    ASSERT_EQ(frame().uiImages.size(), 1u);
    EXPECT_EQ(frame().uiImages[0].region, nullptr);
    EXPECT_EQ(
        log.count(
            engine::LogLevel::ERROR,
            "Image 'Icon': the picture 'icon_nowhere' is not in the interface atlas; drawn as a plain quad"),
        1u);
}

TEST_F(WidgetDraw, TextsAtTheCanvasScale) {
    setScreen(1920, 1080); // scale 1.5
    auto* label = place(root(), "Score", {0.5f, 1}, {0, -10}, {400, 60})->addComponent<ui::Text>();
    label->setText("<b>+400</b>");
    label->fontSize = 32;
    label->fontStyle = ui::FontStyle::BOLD;
    label->alignment = ui::TextAnchor::MIDDLE_RIGHT;
    label->effect = ui::TextEffect::OUTLINE;
    label->effectDistance = 2;
    label->setColor({1, 0.9f, 0.1f, 0.5f});
    step();
    // Without fonts the text expectations cannot be checked, so the test is skipped instead of
    // failing on such a machine.
    if (!runtime.service<engine::render::Rendering>().fonts()) GTEST_SKIP() << "DejaVu Sans is not installed";
    ASSERT_EQ(frame().uiTexts.size(), 1u);
    const auto& d = frame().uiTexts[0];
    // The markup tags reach the draw list as written; they are not stripped at this stage.
    EXPECT_EQ(d.block.text, "<b>+400</b>");
    EXPECT_FLOAT_EQ(d.block.style.size, 48.0f);
    EXPECT_TRUE(d.block.style.bold);
    EXPECT_EQ(d.block.horizontal, engine::render::HorizontalAlign::RIGHT);
    EXPECT_EQ(d.block.vertical, engine::render::VerticalAlign::MIDDLE);
    EXPECT_EQ(d.effect, ui::TextEffect::OUTLINE);
    EXPECT_FLOAT_EQ(d.effectDistance, 3.0f);
    // 0.8 is the effect colour's own alpha, left at its default here, and 0.5 is the text's.
    EXPECT_FLOAT_EQ(d.effectColor.a, 0.8f * 0.5f); // the outline fades with the text
    // The pivot is at the top centre, 10 canvas pixels below the screen's top edge: 10 x 1.5 = 15.
    EXPECT_FLOAT_EQ(d.block.rect.y, 15.0f);
    EXPECT_FLOAT_EQ(d.block.rect.width, 600.0f);
}

TEST_F(WidgetDraw, TextWritesAreCounted) {
    auto* label = place(root(), "Speed", {0.5f, 0}, {0, 40}, {200, 50})->addComponent<ui::Text>("0");
    // Text given to the constructor is not counted as a write.
    EXPECT_EQ(label->textWrites(), 0u);
    label->setText("120");
    label->setText("120"); // every call counts: only the caller knows whether it changed
    label->setColor(ui::Colors::red);
    EXPECT_EQ(label->text(), "120");
    EXPECT_EQ(label->textWrites(), 2u);
    EXPECT_EQ(label->colorWrites(), 1u);
    // Drawing writes nothing.
    step(3);
    EXPECT_EQ(label->textWrites(), 2u);
    EXPECT_EQ(label->colorWrites(), 1u);
}

TEST_F(WidgetDraw, ParentsFirstLaterOnTopAndCanvasesBySortingOrder) {
    ui::Image* back = image(root(), "Back", {0, 0}, {300, 300});
    image(back->gameObject(), "Child", {0, 0}, {100, 100})->setColor(ui::Colors::red);
    image(root(), "Front", {0, 0}, {50, 50})->setColor(ui::Colors::green);
    // An overlay canvas made first but sorted above.
    auto* overlayObject = engine::GameObject::createUi("Overlay");
    // Added directly and not through makeCanvas(), which would make root() point at this canvas.
    auto* overlay = overlayObject->addComponent<ui::Canvas>();
    overlay->sortingOrder = 5;
    image(overlayObject, "Veil", {0, 0}, {20, 20})->setColor({0, 0, 1, 1});
    step();
    ASSERT_EQ(frame().uiImages.size(), 4u);
    EXPECT_EQ(frame().uiImages[0].color, ui::Colors::white);
    EXPECT_EQ(frame().uiImages[1].color, ui::Colors::red);
    EXPECT_EQ(frame().uiImages[2].color, ui::Colors::green);
    EXPECT_EQ(frame().uiImages[3].color, glm::vec4(0, 0, 1, 1));
    // Clicks reach the overlay first.
    EXPECT_EQ(ui::EventSystem::current().raycast({640, 360}),
              overlay->gameObject()->transform()->getChild(0)->gameObject());
    overlay->sortingOrder = -1;
    step();
    EXPECT_EQ(frame().uiImages[0].color, glm::vec4(0, 0, 1, 1));
}

TEST_F(WidgetDraw, ButtonsTintTheirImageByState) {
    ui::Button* b = button(root(), "Wheel", {0, 0}, {120, 120});
    b->colors.normalColor = ui::Colors::white;
    b->colors.highlightedColor = ui::Colors::white;
    b->colors.pressedColor = {0.75f, 0.75f, 0.75f, 1};
    b->colors.disabledColor = {0.75f, 0.75f, 0.75f, 0.5f};
    b->colors.colorMultiplier = 1;
    b->colors.fadeDuration = 0;
    auto* img = b->getComponent<ui::Image>();
    img->setColor(ui::Colors::green); // the game's own colour stays; the tint multiplies it
    step();
    EXPECT_EQ(frame().uiImages[0].color, ui::Colors::green);
    pressAt({640, 360});
    // The tint multiplies channel by channel: green 1 x 0.75 = 0.75, while red and blue stay 0.
    EXPECT_EQ(frame().uiImages[0].color, glm::vec4(0, 0.75f, 0, 1));
    release();
    b->setInteractable(false);
    step();
    EXPECT_EQ(frame().uiImages[0].color, glm::vec4(0, 0.75f, 0, 0.5f));
    EXPECT_EQ(img->color(), ui::Colors::green);

    // With a fade, the tint moves over the fade time (unscaled, so a paused game fades too).
    b->setInteractable(true);
    b->colors.fadeDuration = 0.1f;
    // Ten frames outlast the 0.1 s fade, which takes 6, so the next fade starts from full alpha.
    step(10);
    engine::Time::setTimeScale(0);
    b->setInteractable(false);
    step(3); // 3 / 60 s of 0.1 s: half way
    // Alpha goes from 1 to 0.5 in 6 frames, about 0.083 a frame, so the tolerance of 0.03 would
    // catch a fade that is one frame early or late.
    EXPECT_NEAR(frame().uiImages[0].color.a, 0.75f, 0.03f);
    step(6);
    EXPECT_FLOAT_EQ(frame().uiImages[0].color.a, 0.5f);
    // The time scale is static and not part of this fixture, so it is put back to keep the pause
    // from reaching beyond this test.
    engine::Time::setTimeScale(1);
}

} // namespace

namespace {

// The focus frame shows on the control selected at the start from the very first frame; the mouse
// over another control gives that one a fainter frame; a press of the mouse ends the focus frame
// until a panel shows it again (or the keys move the focus).
TEST_F(WidgetDraw, TheFocusFrameShowsFromTheFirstFrameAndTheMouseHighlightsWhatItIsOver) {
    auto& ui = ui::Interface::current();
    auto count = [&](glm::vec4 color) {
        int n = 0;
        for (const auto& d : frame().uiImages)
            n += d.color == color ? 1 : 0;
        return n;
    };
    ui::Button* first = button(root(), "First", {-200, 0}, {160, 60});
    ui::Button* second = button(root(), "Second", {200, 0}, {160, 60});
    ui.events().setSelectedGameObject(first->gameObject());
    step();
    EXPECT_EQ(count(ui.focusColor), 4); // four bars: this test's atlas has no frame picture
    EXPECT_EQ(count(ui.hoverColor), 0);
    // The mouse over the other button: its own, fainter frame.
    const engine::render::Rect over = onScreen(second->gameObject());
    moveTo({over.center().x, 720 - over.center().y});
    step();
    EXPECT_EQ(count(ui.focusColor), 4);
    EXPECT_EQ(count(ui.hoverColor), 4);
    // A press ends the focus frame; the highlight stays while the mouse is over a control.
    pressAt({over.center().x, 720 - over.center().y});
    release();
    EXPECT_EQ(count(ui.focusColor), 0);
    EXPECT_EQ(count(ui.hoverColor), 4);
    second->setInteractable(false);
    step();
    EXPECT_EQ(count(ui.hoverColor), 0); // nothing to press there
    ui.events().setSelectedGameObject(first->gameObject());
    ui.events().showFocusFrame();
    step();
    EXPECT_EQ(count(ui.focusColor), 4);
}

} // namespace
