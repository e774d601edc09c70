/*
 * Gathers what the enabled components want drawn into one reused frame list and hands it to the
 * backend. render applies changed settings, fills the list, draws it and takes the waiting
 * screenshots; endOfFrame must follow to write those to disk and tidy the member lists. The list
 * holds raw pointers into meshes, materials and fonts, so it has to be cleared before their owners
 * go. When a frame is not drawn because nobody asked for it, particles and contributors are still
 * advanced.
 */
#include "engine/render/Rendering.h"

#include "engine/core/Ending.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Axes.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldMatrix.h"

#include <cmath>
#include <fmt/format.h>

namespace engine::render {

// Starts with a backend that draws nothing, so the other methods can use the pointer without a
// null check.
Rendering::Rendering() : _backend(std::make_unique<NullBackend>()) {}

bool Rendering::processEvent(const SDL_Event& event) {
    const bool before = _backend->fullscreen();
    const bool used = _backend->processEvent(event);
    // The observer is called only on a real change of mode, so an event that is used without
    // switching, such as a resize, does not reach it.
    if (_backend->fullscreen() != before && _windowModeObserver) _windowModeObserver(_backend->fullscreen());
    return used;
}

// Compares the state before and after, as the backend may refuse; a refused or repeated request
// does not reach the observer.
void Rendering::setFullscreen(bool fullscreen) {
    const bool before = _backend->fullscreen();
    _backend->setFullscreen(fullscreen);
    if (_backend->fullscreen() != before && _windowModeObserver) _windowModeObserver(_backend->fullscreen());
}

Rendering::~Rendering() = default;

// Null puts the NullBackend back. Both markers go to -1, meaning nothing seen yet, so that the
// next applyFrameSettings passes the current quality and vertical sync to the new backend.
void Rendering::setBackend(std::unique_ptr<RenderBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
    _seenQualityChanges = -1;
    _seenVSync = -1;
}

// Only queues the request: render takes the picture and endOfFrame writes it. Factors below 1
// become 1.
void Rendering::captureScreenshot(std::filesystem::path path, int sizeFactor) {
    Capture c;
    c.path = std::move(path);
    c.sizeFactor = std::max(sizeFactor, 1);
    _captures.push_back(std::move(c));
}

// Works at once, outside the queue, from the frame list as it stands. The meshes it points to must
// therefore still exist; after sceneUnloaded the list is empty.
Status Rendering::saveLastFrame(const std::filesystem::path& path) {
    auto image = _backend->capture(_frame, 1);
    if (!image)
        return Status::failure(fmt::format("Screenshot '{}' not written: {}", path.string(), image.error()));
    Status written = writePng(path, *image);
    if (written) Log::info(fmt::format("Screenshot written to '{}'", path.string()));
    return written;
}

// The first camera tagged MainCamera wins over an earlier untagged one; with no tag the first in
// the list is used, and with no cameras the result is null.
Camera* Rendering::mainCamera() const {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    const_cast<Members<Camera>&>(_cameras).forEach([&](Camera& c) {
        if (!first) first = &c;
        if (!tagged && c.compareTag("MainCamera")) tagged = &c;
    });
    return tagged ? tagged : first;
}

// Walks to the end so that the last entry wins. The reference points into that component, or to
// the default when there is none, so use it before the component can go.
const Environment& Rendering::environment() const {
    const RenderSettings* last = nullptr;
    const_cast<Members<RenderSettings>&>(_settings).forEach([&](RenderSettings& s) { last = &s; });
    return last ? last->environment : _defaultEnvironment;
}

// The files are tried once only. After a failure, later calls return the stored error without
// touching the disk again.
Status Rendering::loadFonts() {
    if (!_fontsTried) {
        _fontsTried = true;
        auto loaded = loadDejaVuSans(_fontFolder);
        if (loaded)
            _fonts = std::move(loaded.value());
        else
            _fontError = loaded.error();
    }
    return _fonts.regular ? Status::success() : Status::failure(_fontError);
}

// Logs a failure only when this call makes the first attempt, so a missing font does not fill the
// log every frame. Null means no text can be drawn.
const FontSet* Rendering::fonts() {
    if (!_fontsTried)
        if (Status s = loadFonts(); !s) Log::error(s.message());
    return _fonts.regular ? &_fonts : nullptr;
}

void Rendering::applyFrameSettings() {
    // Compares a count of changes, not the level, and calls the backend only when it has moved,
    // because a new level may re-create the frame buffers.
    if (Application::qualityLevelChanges() != _seenQualityChanges) {
        _seenQualityChanges = Application::qualityLevelChanges();
        _backend->setQualityLevel(Application::qualityLevel(), Application::qualityExpensiveChangesApplied());
    }
    if (Application::vSyncCount() != _seenVSync) {
        _seenVSync = Application::vSyncCount();
        _backend->setVSyncCount(_seenVSync);
    }
}

// Rebuilds the list from nothing. It is more than a copy: particles are simulated by the frame's
// delta time on the way.
void Rendering::fillFrame() {
    FrameList& f = _frame;
    f.clear();
    f.environment = environment();
    const float drawDistance = _backend->quality().drawDistance;
    if (Camera* cam = mainCamera()) {
        Transform* t = cam->transform();
        f.hasCamera = true;
        f.camera.view = cam->worldToCameraMatrix();
        f.camera.position = t->position();
        f.camera.nearPlane = cam->nearClipPlane;
        // The nearer limit counts: a far clip of 1000 with a draw distance of 400 gives 400. An
        // overridden projection is taken unchanged, so there only this stored value is limited.
        f.camera.farPlane = std::min(cam->farClipPlane, drawDistance);
        f.camera.projection =
            cam->hasProjectionOverride()
                ? cam->projectionMatrix()
                : perspective(cam->fieldOfView, cam->aspect(), cam->nearClipPlane, f.camera.farPlane);
    }

    // Room for every member at once, so a frame with more drawables than any before (cars coming
    // out of a pool) does not grow the lists.
    f.items.reserve(_meshes.slots());
    f.shadows.reserve(_meshes.slots());
    _meshes.forEach([&](MeshRenderer& r) {
        if (!r.mesh || !r.sharedMaterial) return;
        glm::mat4 world = worldMatrix(*r.transform());
        // Raw pointers without ownership: the mesh and material must outlive this list.
        f.items.push_back({r.mesh.get(), r.sharedMaterial.get(), world});
        if (!r.castsBlobShadow) return;
        const Bounds& b = r.mesh->bounds();
        glm::vec3 scale = r.transform()->lossyScale();
        glm::vec2 size = r.shadowSize;
        // If either side is not set, both are worked out from the mesh's bounds plus 15 percent: a
        // mesh 2 wide and 4 long at scale 1 gets 2.3 x 4.6. Negative scales mirror the mesh, so
        // their absolute value is used.
        if (size.x <= 0.0f || size.y <= 0.0f)
            size =
                glm::vec2((b.max.x - b.min.x) * std::abs(scale.x), (b.max.z - b.min.z) * std::abs(scale.z)) *
                1.15f;
        // The centre of the bounds' underside, moved into the world.
        glm::vec3 foot = glm::vec3(world * glm::vec4(b.center().x, b.min.y, b.center().z, 1.0f));
        glm::vec3 forward = r.transform()->forward();
        // Angle from +Z towards +X: forward (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
        float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        f.shadows.push_back({foot, size, yaw, r.shadowOpacity});
    });

    _lines.forEach([&](LineRenderer& l) {
        // A line needs two points to have a segment.
        if (l.positionCount() < 2) return;
        LineDraw d;
        d.startWidth = l.startWidth;
        d.endWidth = l.endWidth;
        d.startColor = l.startColor;
        d.endColor = l.endColor;
        d.worldSpace = l.useWorldSpace;
        d.loop = l.loop;
        // World-space points are already in place; only local ones need the object's matrix.
        if (!l.useWorldSpace) d.transform = worldMatrix(*l.transform());
        f.addLine(l.positions().data(), l.positions().size(), d);
    });

    const float dt = Time::deltaTime();
    _particles.forEach([&](ParticleSystem& p) {
        p.simulate(dt);
        ParticleDraw d;
        // All systems share one particle array, and each draw names its slice. With 100 particles
        // present and 30 appended, first is 100 and count 30, so first must be read before
        // appending.
        d.first = std::uint32_t(f.particles.size());
        p.appendTo(f.particles);
        d.count = std::uint32_t(f.particles.size()) - d.first;
        d.additive = p.additive;
        if (d.count) f.particleDraws.push_back(d);
    });

    // The fonts are fetched only once some text exists, so a scene without any does not load them
    // here.
    if (!_texts.empty()) {
        const FontSet* fontSet = fonts();
        _texts.forEach([&](TextMesh& t) {
            if (!fontSet || t.text().empty()) return;
            Text3DDraw d;
            d.block.text = t.text();
            d.block.style = {t.bold, t.color, float(std::max(t.fontSize, 1))};
            d.block.horizontal = t.horizontal;
            d.block.vertical = t.vertical;
            d.block.richText = t.richText;
            d.fonts = fontSet;
            // A character size of 1 makes each font pixel 0.1 units, so 32 pixels come to 3.2
            // units.
            d.unitsPerPixel = t.characterSize * 0.1f;
            d.world = worldMatrix(*t.transform());
            f.texts.push_back(d);
        });
    }

    // Contributors come last and so find the components' entries already in the list.
    _contributors.forEach([&](FrameContributor& c) { c.contribute(f, *_backend); });
}

// Stands in for fillFrame in frames that are skipped, so effects keep their pace and do not resume
// where they stopped.
void Rendering::advanceUndrawn() {
    const float dt = Time::deltaTime();
    _particles.forEach([&](ParticleSystem& p) { p.simulate(dt); });
    _contributors.forEach([](FrameContributor& c) { c.advanceUndrawn(); });
}

bool Rendering::capturesWaiting() const {
    for (const Capture& c : _captures)
        if (!c.taken) return true;
    return false;
}

// Draws whatever the drawing mode says and even while the game is ending. It leaves the draw
// request and the queued captures for render.
void Rendering::drawNow() {
    applyFrameSettings();
    fillFrame();
    _backend->draw(_frame);
    _framesSinceDrawn = 0;
}

void Rendering::render() {
    // A game that is ending draws no more: on a software GL a frame can take longer than the whole
    // rest of the way out.
    if (ending::requested()) return;
    applyFrameSettings();
    // In this mode nothing is advanced either, and queued captures stay waiting.
    if (_drawing == DRAWING::NEVER) {
        ++_framesSinceDrawn;
        return;
    }
    // A waiting screenshot counts as a request, otherwise it would never be taken in this mode.
    if (_drawing == DRAWING::WHEN_ASKED && !_drawRequested && !capturesWaiting()) {
        advanceUndrawn();
        ++_framesSinceDrawn;
        return;
    }
    _drawRequested = false;
    _framesSinceDrawn = 0;
    fillFrame();
    _backend->draw(_frame);
    for (Capture& c : _captures) {
        if (c.taken) continue;
        // Marked before the result is known, so a failed capture is not tried again; endOfFrame
        // reports its error.
        c.taken = true;
        auto image = _backend->capture(_frame, c.sizeFactor);
        if (image)
            c.image = std::move(image.value());
        else
            c.error = image.error();
    }
}

void Rendering::endOfFrame() {
    // Captures asked for after this frame's render step wait for the next frame.
    std::size_t kept = 0;
    // Writes the taken captures and moves the waiting ones to the front in order. For taken,
    // waiting, taken, waiting, entries 1 and 3 move to 0 and 1, and the list is cut to 2.
    for (std::size_t i = 0; i < _captures.size(); ++i) {
        Capture& c = _captures[i];
        if (!c.taken) {
            if (kept != i) _captures[kept] = std::move(c);
            ++kept;
            continue;
        }
        Status written = c.error.empty() ? writePng(c.path, c.image) : Status::failure(c.error);
        if (written)
            Log::info(fmt::format("Screenshot written to '{}'", c.path.string()));
        else
            Log::error(fmt::format("Screenshot '{}' not written: {}", c.path.string(), written.error()));
    }
    _captures.resize(kept);
    // Done here because none of the walks over these lists is under way at this point.
    _meshes.compact();
    _cameras.compact();
    _lines.compact();
    _particles.compact();
    _texts.compact();
    _settings.compact();
    _contributors.compact();
}

void Rendering::sceneUnloaded() {
    // The list points into the unloaded scene's meshes and texts.
    _frame.clear();
}

// Drops captures that are still queued without writing them, and empties the frame list so that it
// keeps no pointers to meshes or fonts.
void Rendering::shutdown() {
    _meshes.clear();
    _cameras.clear();
    _lines.clear();
    _particles.clear();
    _texts.clear();
    _settings.clear();
    _contributors.clear();
    _captures.clear();
    _frame.clear();
}

} // namespace engine::render
