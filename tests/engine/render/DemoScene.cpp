/*
 * Builds the resources of a fixed test scene once and then describes a picture of it as a list of
 * draws. build must succeed before fill runs, because fill takes raw pointers to the meshes,
 * materials and atlas and looks regions up by the names packed there. The frame therefore depends
 * on the scene object, which has to stay alive and in place while the frame is rendered. World
 * draws are added first and interface draws after them, with each backing picture ahead of what
 * sits on it.
 */
#include "tests/engine/render/DemoScene.h"

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Pictures.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace testing_support {

using namespace engine::render;

engine::Status DemoScene::build() {
    auto f = loadDejaVuSans();
    // A failure returns at once, so the members assigned further down stay empty and fill must not
    // be called.
    if (!f) return engine::Status::failure(f.error());
    fonts = std::move(f.value());
    AtlasPacker packer;
    packer.add("panel", pictures::roundedRect(32, 32, 10));
    packer.add("disc", pictures::disc(64));
    packer.add("button", pictures::roundedRect(48, 48, 14));
    auto a = UiAtlas::create(packer);
    if (!a) return engine::Status::failure(a.error());
    atlas = std::move(a.value());

    ground = MeshBuilder("Ground").plane(60, 60, {0.42f, 0.55f, 0.36f, 1}).build();
    box = MeshBuilder("Box").box({2.0f, 1.5f, 3.0f}).build();
    groundMaterial = std::make_shared<Material>("Ground");
    boxMaterial = std::make_shared<Material>("Box", glm::vec4(1.0f, 0.45f, 0.1f, 1.0f));
    linePoints = {{-4.0f, 0.2f, 1.0f}, {-3.2f, 1.6f, 3.0f}, {-3.8f, 3.2f, 5.0f}};
    return engine::Status::success();
}

void DemoScene::fill(float aspect) {
    frame.clear();
    glm::vec3 eye{0.0f, 3.2f, -6.5f};
    // lookRotation gets a direction, not a target point: the difference is (0, -2.6, 9), forward
    // along +z and slightly down.
    glm::quat look = engine::math::lookRotation(glm::vec3(0.0f, 0.6f, 2.5f) - eye);
    frame.hasCamera = true;
    frame.camera = CameraView::perspective(eye, look, 60.0f, aspect, 0.3f, 200.0f);
    frame.environment = Environment{};
    frame.environment.fogStart = 20.0f;
    frame.environment.fogEnd = 60.0f;

    frame.items.push_back({ground.get(), groundMaterial.get(), glm::mat4(1.0f)});
    // The rotation applies first, so the box turns about its own origin before it moves. The
    // height 0.75 is half of the box's 1.5, which rests a box centred on its origin on the plane
    // at y = 0.
    glm::mat4 boxWorld = glm::translate(glm::mat4(1.0f), {0.0f, 0.75f, 2.5f}) *
                         glm::mat4_cast(engine::math::euler(0.0f, 20.0f, 0.0f));
    frame.items.push_back({box.get(), boxMaterial.get(), boxWorld});
    // Repeats the box's x, z and 20 degree turn by hand, so moving the box means changing this
    // line too.
    frame.shadows.push_back({{0.0f, 0.0f, 2.5f}, {3.2f, 4.4f}, 20.0f, 0.75f});

    LineDraw line;
    line.startWidth = 0.25f;
    line.endWidth = 0.08f;
    line.startColor = {1.0f, 0.9f, 0.1f, 1.0f};
    line.endColor = {1.0f, 0.6f, 0.0f, 1.0f};
    frame.addLine(linePoints.data(), linePoints.size(), line);

    Text3DDraw text;
    text.block.text = "+ 400";
    text.fonts = &fonts;
    text.block.style.size = 48.0f;
    text.block.style.color = {1.0f, 1.0f, 1.0f, 1.0f};
    text.block.style.bold = true;
    text.unitsPerPixel = 0.03f;
    // Reusing the camera's rotation keeps the text parallel to the picture plane, so it is seen
    // without slant.
    text.world = glm::translate(glm::mat4(1.0f), {3.0f, 2.6f, 4.0f}) * glm::mat4_cast(look);
    frame.texts.push_back(text);

    // A ring of sparks above the box.
    ParticleDraw sparks;
    // All particles share one array and a draw names a range in it, so the start is noted before
    // the sparks are appended and the count is taken after.
    sparks.first = std::uint32_t(frame.particles.size());
    for (int i = 0; i < 24; ++i) {
        // Spreads 24 sparks over one full turn. For i = 6 the angle is a quarter turn, which puts
        // the spark at about (0, 2.2, 3.7).
        float a = float(i) / 24.0f * 6.2831853f;
        frame.particles.push_back(
            {{1.2f * std::cos(a), 2.4f + 0.2f * std::sin(3.0f * a), 2.5f + 1.2f * std::sin(a)},
             0.35f,
             {1.0f, 0.7f, 0.2f, 0.9f}});
    }
    sparks.count = std::uint32_t(frame.particles.size()) - sparks.first;
    sparks.additive = true;
    frame.particleDraws.push_back(sparks);

    // The interface.
    frame.uiAtlas = atlas.get();
    UiImageDraw panelImage;
    panelImage.rect = panel;
    panelImage.color = {0.05f, 0.07f, 0.12f, 0.78f};
    panelImage.region = atlas->find("panel");
    panelImage.type = ImageType::SLICED;
    // The border exceeds the picture's corner radius, 12 against 10 here and 16 against 14 for the
    // button, so the curves stay out of the stretched middle.
    panelImage.border = {12, 12, 12, 12};
    frame.addUiImage(panelImage);

    UiImageDraw track = panelImage;
    track.rect = radial;
    track.region = atlas->find("disc");
    track.type = ImageType::SIMPLE;
    track.color = {1.0f, 1.0f, 1.0f, 0.15f};
    frame.addUiImage(track);
    // Copies the track's rectangle and region so the two discs coincide. An amount of 0.65 covers
    // 234 degrees clockwise from the top, leaving the faint track visible in the rest.
    UiImageDraw fill = track;
    fill.type = ImageType::FILLED;
    fill.fillMethod = FillMethod::RADIAL_360;
    fill.fillOrigin = FillOrigin::TOP;
    fill.clockwise = true;
    fill.fillAmount = 0.65f;
    fill.color = {0.15f, 0.85f, 0.3f, 1.0f};
    frame.addUiImage(fill);

    UiTextDraw score;
    // The inner tags override the block's size of 20 for the number only.
    score.block.text = "<b>Score</b>\n<color=#ffd000><size=30>1200</size></color>";
    score.fonts = &fonts;
    score.block.style.size = 20.0f;
    score.block.rect = label;
    score.effect = TextEffect::OUTLINE;
    frame.addUiText(score);

    UiImageDraw buttonImage = panelImage;
    buttonImage.rect = button;
    buttonImage.region = atlas->find("button");
    buttonImage.border = {16, 16, 16, 16};
    buttonImage.color = {0.1f, 0.75f, 0.25f, 1.0f};
    frame.addUiImage(buttonImage);
    UiTextDraw go;
    go.block.text = "<b>GO</b>";
    go.fonts = &fonts;
    go.block.style.size = 22.0f;
    go.block.rect = button;
    go.block.horizontal = HorizontalAlign::CENTER;
    go.block.vertical = VerticalAlign::MIDDLE;
    go.effect = TextEffect::SHADOW;
    frame.addUiText(go);
}

} // namespace testing_support
