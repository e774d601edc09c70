// The Rendering service with its components, through the null backend: what each component puts
// into the frame, membership with enabling, the main camera, shared materials, particles, quality
// and captures without a renderer.
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Rendering.h"
#include "engine/render/TextMesh.h"

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace engine::render;

// Builds small scenes of game objects, steps the runtime and compares what the components put into
// the service's FrameList with what was set on them. Tests reach that list through frame(), so a
// change to a component shows there only after the next step(). The helpers make boxes that share
// one mesh and cameras that differ by their tag. Later tests put in another backend, either to
// count drawn frames or to have a window whose mode can change.
class RenderingService : public testing_support::RuntimeTest {
  protected:
    Rendering& rendering() { return runtime.service<Rendering>(); }
    const FrameList& frame() { return rendering().frame(); }
    // Each box uses the same mesh, so draw items from different boxes are told apart by their
    // material or world matrix. The returned renderer belongs to its game object; tests hold it
    // only as a plain pointer.
    MeshRenderer* addBox(const char* name, glm::vec3 at, std::shared_ptr<Material> material) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform()->setPosition(at);
        return g->addComponent<MeshRenderer>(box, std::move(material));
    }
    engine::GameObject* addCamera(const char* tag) {
        engine::GameObject* g = engine::GameObject::create("Camera");
        g->setTag(tag);
        g->addComponent<Camera>();
        return g;
    }
    // Kept by the fixture as well as by the renderers, so a test can compare a draw item's mesh
    // pointer with it.
    std::shared_ptr<Mesh> box = MeshBuilder("Box").box(glm::vec3(1.0f)).build();
};

TEST_F(RenderingService, MeshRenderersJoinWhileEnabledAndActive) {
    auto material = std::make_shared<Material>("Grey");
    MeshRenderer* a = addBox("a", {1, 2, 3}, material);
    addBox("b", {0, 0, 5}, material);
    step();
    ASSERT_EQ(frame().items.size(), 2u);
    EXPECT_EQ(frame().items[0].mesh, box.get());
    // Column 3 of a glm matrix holds the translation, so this compares the object's position as it
    // arrived in the frame.
    EXPECT_EQ(glm::vec3(frame().items[0].world[3]), glm::vec3(1, 2, 3));

    // Disabling the component and deactivating its object are tried one after the other. The first
    // is undone before the second, so each fall from two items to one has a single cause.
    a->setEnabled(false);
    step();
    EXPECT_EQ(frame().items.size(), 1u);
    a->setEnabled(true);
    a->gameObject()->setActive(false);
    step();
    EXPECT_EQ(frame().items.size(), 1u);
    // Active again before it is destroyed; otherwise the single item counted below would prove
    // nothing about destroy().
    a->gameObject()->setActive(true);
    engine::destroy(a->gameObject());
    step(2);
    EXPECT_EQ(frame().items.size(), 1u);
}

TEST_F(RenderingService, ASharedMaterialIsOneObjectAndMaterialMakesAnOwnCopy) {
    auto paint = std::make_shared<Material>("Paint", glm::vec4(1, 0, 0, 1));
    MeshRenderer* a = addBox("a", {}, paint);
    MeshRenderer* b = addBox("b", {}, paint);
    a->sharedMaterial->setColor({0, 0, 1, 1});
    EXPECT_EQ(b->sharedMaterial->color(), glm::vec4(0, 0, 1, 1));

    // The first call to material() parts b from the shared paint. a still draws with paint, which
    // is why the two draw items end with different material pointers.
    const auto& own = b->material();
    own->setColor({0, 1, 0, 1});
    EXPECT_NE(own.get(), paint.get());
    EXPECT_EQ(b->material().get(), own.get()); // the same copy from then on
    // The paint keeps the blue set through a, so the green given to b's copy did not reach it.
    EXPECT_EQ(paint->color(), glm::vec4(0, 0, 1, 1));
    step();
    EXPECT_EQ(frame().items[0].material, paint.get());
    EXPECT_EQ(frame().items[1].material, own.get());
}

TEST_F(RenderingService, TheMainCameraIsTheOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    engine::GameObject* other = addCamera("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    step();
    EXPECT_TRUE(frame().hasCamera); // an untagged camera still draws when it is the only one
    engine::GameObject* main = addCamera("MainCamera");
    main->transform()->setPosition({0, 5, -10});
    EXPECT_EQ(Camera::main(), main->getComponent<Camera>());
    step();
    // The tagged camera wins although the untagged one was added first and is still active.
    EXPECT_EQ(frame().camera.position, glm::vec3(0, 5, -10));
    main->setActive(false);
    // No step lies between the deactivation and this check: main() must follow the active state at
    // once, unlike the frame's camera.
    EXPECT_EQ(Camera::main(), nullptr);
    other->setActive(false);
    step();
    EXPECT_FALSE(frame().hasCamera);
}

TEST_F(RenderingService, AReplacedProjectionIsUsedAsGiven) {
    Camera* cam = addCamera("MainCamera")->getComponent<Camera>();
    // Multiplying on the right flips x in view space, before the projection is applied.
    glm::mat4 mirrored = cam->projectionMatrix() * glm::scale(glm::mat4(1.0f), {-1, 1, 1});
    cam->setProjectionMatrix(mirrored);
    cam->fieldOfView = 30.0f; // later changes are not applied over the replacement
    step();
    EXPECT_EQ(frame().camera.projection, mirrored);
    cam->resetProjectionMatrix();
    step();
    // From here the camera's own fields count again, including the 30 degree field of view set
    // while the replacement was in force.
    EXPECT_NE(frame().camera.projection, mirrored);
}

TEST_F(RenderingService, TheFarPlaneStopsAtTheQualityDrawDistance) {
    Camera* cam = addCamera("MainCamera")->getComponent<Camera>();
    // Farther than either level tested here draws, so the far plane in the frame must be the
    // level's draw distance and not this value.
    cam->farClipPlane = 5000.0f;
    engine::Application::setQualityLevel(0);
    step();
    EXPECT_EQ(frame().camera.farPlane, qualitySettings(0).drawDistance);
    // The level is set through Application, so this checks that a step carries it to the backend
    // as well as to the camera.
    EXPECT_EQ(rendering().backend().quality().msaaSamples, qualitySettings(0).msaaSamples);
    engine::Application::setQualityLevel(5);
    step();
    EXPECT_EQ(frame().camera.farPlane, qualitySettings(5).drawDistance);
}

TEST_F(RenderingService, LinesInLocalSpaceCarryTheirObjectsPlacement) {
    engine::GameObject* g = engine::GameObject::create("Skid");
    g->transform()->setPosition({2, 0, 0});
    auto* line = g->addComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 0.075f;
    // Index 1 is valid without a call to setPositionCount(): a new line already has two points.
    // The refused index 5 does not lengthen it, so the draw below still counts 2.
    line->setPosition(1, {0.3f, 0, -4});
    line->setPosition(5, {1, 1, 1}); // past the end: ignored with a warning
    EXPECT_TRUE(log.countContaining(engine::LogLevel::WARNING, "point 5 does not exist"));
    step();
    ASSERT_EQ(frame().lines.size(), 1u);
    const LineDraw& d = frame().lines[0];
    EXPECT_FALSE(d.worldSpace);
    EXPECT_EQ(d.pointCount, 2u);
    // A draw finds its points in the frame's linePoints through firstPoint, so its second point is
    // at firstPoint + 1. It is stored in local space, as it was set.
    EXPECT_EQ(frame().linePoints[d.firstPoint + 1], glm::vec3(0.3f, 0, -4));
    // The draw's transform does the placing: x 0.3 plus the object's 2 gives 2.3.
    EXPECT_EQ(glm::vec3(d.transform * glm::vec4(frame().linePoints[d.firstPoint + 1], 1)),
              glm::vec3(2.3f, 0, -4));
    line->setEnabled(false); // hiding a line is disabling it
    step();
    EXPECT_TRUE(frame().lines.empty());
}

TEST_F(RenderingService, ParticlesStartStopAndLiveOutTheirLife) {
    engine::GameObject* g = engine::GameObject::create("Streaks");
    g->setActive(false); // set up before it awakes, as a scene file would
    auto* p = g->addComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->emissionRate = 60.0f;
    p->startLifetime = 0.5f;
    g->setActive(true);
    step(10);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 0);
    p->play();
    EXPECT_TRUE(p->isPlaying());
    step(30); // half a second at 60 per second: about 30 emitted, none expired yet or a few
    EXPECT_GT(p->particleCount(), 20);
    EXPECT_EQ(frame().particleDraws.size(), 1u);
    // This system is the only one in the scene, so the frame's particle count must equal its own.
    EXPECT_EQ(int(frame().particles.size()), p->particleCount());
    p->stop();
    EXPECT_FALSE(p->isPlaying());
    step(1);
    EXPECT_GT(p->particleCount(), 0); // those in flight stay
    // With the single step before, 41 steps at 60 per second are about 0.68 s, longer than the 0.5
    // s lifetime, so even the last particle emitted before stop() has expired.
    step(40);
    EXPECT_EQ(p->particleCount(), 0);
    // A system with no live particles adds no draw at all, not an empty one.
    EXPECT_TRUE(frame().particleDraws.empty());
}

TEST_F(RenderingService, TextMeshesAndSceneSettingsReachTheFrame) {
    engine::GameObject* g = engine::GameObject::create("Score");
    auto* text = g->addComponent<TextMesh>();
    text->setText("+ 350");
    text->fontSize = 17;
    auto* settings = engine::GameObject::create("World")->addComponent<RenderSettings>();
    settings->environment.skyHorizon = {1, 0.5f, 0.2f};
    step();
    ASSERT_EQ(frame().texts.size(), 1u);
    EXPECT_EQ(frame().texts[0].block.text, "+ 350");
    EXPECT_EQ(frame().texts[0].block.style.size, 17.0f);
    EXPECT_EQ(frame().environment.skyHorizon, glm::vec3(1, 0.5f, 0.2f));
    settings->setEnabled(false);
    step();
    // With the only settings component disabled, the frame goes back to a default Environment
    // instead of keeping the last values.
    EXPECT_EQ(frame().environment.skyHorizon, Environment{}.skyHorizon);
}

TEST_F(RenderingService, ACaptureWithoutARendererLogsWhyAndWritesNothing) {
    auto path = tempDir / "shot.png";
    rendering().captureScreenshot(path, 2);
    step();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "shot.png' not written: nothing is rendered"), 1u);
    // A capture that fails is dropped after its one error, not kept for another try in later
    // frames.
    EXPECT_EQ(rendering().pendingCaptures(), 0u);
    engine::Status saved = rendering().saveLastFrame(path);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.message().find("nothing is rendered"), std::string::npos) << saved.message();
}

TEST_F(RenderingService, WhenAskedOnlyTheFramesOfAPictureAreDrawnAndTheOthersStillAdvance) {
    // The service takes ownership below; this plain pointer stays usable for reading the counter
    // as long as the backend is not replaced.
    auto* backend = new NullBackend();
    rendering().setBackend(std::unique_ptr<RenderBackend>(backend));
    addBox("Car", {0, 0, 5}, std::make_shared<Material>("Paint", glm::vec4(1.0f)));
    auto streaks = [](const char* name) {
        auto* p = engine::GameObject::create(name)->addComponent<ParticleSystem>();
        p->emissionRate = 60.0f;
        p->startLifetime = 2.0f;
        // Moving particles make the position comparison below depend on how far each one has been
        // advanced.
        p->startSpeed = 3.0f;
        return p;
    };
    // An effect's first half second, drawn in every frame.
    ParticleSystem* drawn = streaks("Drawn");
    step(30);
    ASSERT_EQ(backend->framesDrawn(), 30);
    std::vector<Particle> seen;
    // Copied out now, because the system is switched off next so that later frames hold only the
    // particles of the second one.
    drawn->appendTo(seen);
    ASSERT_GT(seen.size(), 20u);
    drawn->gameObject()->setActive(false);

    rendering().setDrawing(Rendering::DRAWING::WHEN_ASKED);
    EXPECT_TRUE(rendering().drawsPictures());
    // The same effect's first half second, drawn only in its last frame: the same particles.
    ParticleSystem* shown = streaks("Shown");
    // 29 undrawn steps and one drawn step make 30, the age at which the first system's particles
    // were copied.
    step(29);
    EXPECT_EQ(backend->framesDrawn(), 30) << "no picture asked for";
    EXPECT_EQ(rendering().framesSinceDrawn(), 29);
    rendering().drawNextFrame();
    step();
    EXPECT_EQ(backend->framesDrawn(), 31);
    EXPECT_EQ(rendering().framesSinceDrawn(), 0);
    ASSERT_EQ(frame().items.size(), 1u);
    ASSERT_EQ(frame().particles.size(), seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Compared exactly, so undrawn steps must advance the particles just as drawn ones do,
        // with the same random choices.
        EXPECT_EQ(frame().particles[i].position, seen[i].position) << i;
        EXPECT_EQ(frame().particles[i].color, seen[i].color) << i;
    }
    EXPECT_EQ(shown->particleCount(), int(seen.size()));
    step(2);
    EXPECT_EQ(backend->framesDrawn(), 31) << "asked for one frame only";
    // A capture asks for its frame too (the null backend cannot take it, and says so).
    rendering().captureScreenshot(tempDir / "shot.png");
    step();
    // No drawNextFrame() was called here; the pending capture alone raised the count from 31 to
    // 32.
    EXPECT_EQ(backend->framesDrawn(), 32);

    // Never: nothing is filled or drawn, and work done only for the picture may be skipped.
    rendering().setDrawing(Rendering::DRAWING::NEVER);
    EXPECT_FALSE(rendering().drawsPictures());
    // Under NEVER this request has no effect: the five steps below leave the count at 32.
    rendering().drawNextFrame();
    step(5);
    EXPECT_EQ(backend->framesDrawn(), 32);
    // drawNow() draws the present state at once (a picture after a frame that was not drawn).
    rendering().drawNow();
    // drawNow() works even under NEVER and needs no step. It also fills the frame, as the car's
    // item below shows.
    EXPECT_EQ(backend->framesDrawn(), 33);
    EXPECT_EQ(frame().items.size(), 1u);
}

TEST_F(RenderingService, ASteadyFrameAllocatesNothing) {
    auto material = std::make_shared<Material>("Grey");
    for (int i = 0; i < 50; ++i)
        addBox("box", {float(i), 0, 10}, material)->castsBlobShadow = true;
    addCamera("MainCamera");
    engine::GameObject* g = engine::GameObject::create("Line");
    g->addComponent<LineRenderer>()->setPositionCount(5);
    g->addComponent<ParticleSystem>()->emissionRate = 100.0f;
    g->addComponent<TextMesh>()->setText("+ 400");
    // Lists and buffers may grow during these first steps; only what is allocated after the scope
    // opens is counted.
    step(60);
    testing_support::AllocationScope scope;
    step(60);
    EXPECT_EQ(scope.allocations(), 0u);
    // The counts show that the measured frames had real content, since an empty frame would pass
    // the allocation check too.
    EXPECT_EQ(frame().items.size(), 50u);
    EXPECT_EQ(frame().shadows.size(), 50u);
}

// A window whose mode can change, as the GL backend's can.
class WindowedBackend final : public RenderBackend {
  public:
    const char* name() const override { return "windowed"; }
    // The size follows the mode at the moment of the call, so an observer told too early would
    // read the old one.
    int width() const override { return _fullscreen ? 1920 : 1280; }
    int height() const override { return _fullscreen ? 1080 : 720; }
    void draw(const FrameList&) override {}
    engine::Result<engine::render::Image> capture(const FrameList&, int) override {
        return engine::Result<engine::render::Image>::failure("no capture");
    }
    void setQualityLevel(int, bool) override {}
    QualitySettings quality() const override { return qualitySettings(5); }
    void setFullscreen(bool on) override { _fullscreen = on; }
    bool fullscreen() const override { return _fullscreen; }
    // F11, as the window's device answers it.
    bool processEvent(const SDL_Event& e) override {
        // Only the press of F11 counts. For other events false is returned and the mode is left
        // alone.
        if (e.type != SDL_KEYDOWN || e.key.keysym.sym != SDLK_F11) return false;
        _fullscreen = !_fullscreen;
        return true;
    }

  private:
    bool _fullscreen = false;
};

TEST_F(RenderingService, EveryChangeOfTheWindowModeIsToldWithTheNewSize) {
    rendering().setBackend(std::make_unique<WindowedBackend>());
    std::vector<glm::ivec3> told; // mode, width, height
    rendering().setWindowModeObserver([&](bool fullscreen) {
        // The size is read inside the callback, so the backend must have switched before the
        // observer is called. The flag is stored as 1 or 0: going fullscreen records {1, 1920,
        // 1080}.
        told.push_back({fullscreen, rendering().backend().width(), rendering().backend().height()});
    });
    rendering().setFullscreen(true);
    rendering().setFullscreen(true); // already so: nothing to tell
    rendering().setFullscreen(false);
    EXPECT_EQ(told, (std::vector<glm::ivec3>{{1, 1920, 1080}, {0, 1280, 720}}));
    // F11 in the window's events is told the same way; other events are not.
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    other.key.keysym.sym = SDLK_a;
    EXPECT_TRUE(rendering().processEvent(f11));
    EXPECT_FALSE(rendering().processEvent(other));
    EXPECT_EQ(told, (std::vector<glm::ivec3>{{1, 1920, 1080}, {0, 1280, 720}, {1, 1920, 1080}}));
    // F11 left the window fullscreen, so this is a real change and adds the fourth entry.
    rendering().setFullscreen(false);
    ASSERT_EQ(told.size(), 4u);
    // The null backend of a headless run has no window and never changes.
    rendering().setBackend(std::make_unique<NullBackend>());
    rendering().setFullscreen(true);
    EXPECT_FALSE(rendering().fullscreen());
    // The observer was not removed when the backend was replaced, so an unchanged count shows that
    // a refused change is not told.
    EXPECT_EQ(told.size(), 4u);
}

} // namespace
