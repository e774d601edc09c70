/*
 * Fills in a floating score label and removes it after a delay. awake caches the 3D text that
 * initializeText writes to, so it has to run first. The number overloads format their value and
 * hand it to the string overload, which does the work and starts the timed removal.
 */
#include "game/Assets/Source/Game/Components/ScoreText.h"

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace Assets::Source::Game::Components {

void ScoreText::awake() {
    ScoreText* older = _textMeshInstance.get();
    if (older && older != this) engine::destroyImmediate(older->gameObject());
    _textMeshInstance = this;
    initializeCustomMono();
    _textMesh = getComponent<engine::render::TextMesh>();
}

void ScoreText::initializeText(int32_t text, int32_t fontSize) {
    initializeText(engine::formatInt(text), fontSize);
}

void ScoreText::initializeText(float text, int32_t fontSize) {
    initializeText(engine::formatFloat(text), fontSize);
}

void ScoreText::initializeText(std::string_view text, int32_t fontSize) {
    _text = "+ " + std::string(text);
    if (engine::render::TextMesh* mesh = _textMesh.get()) {
        mesh->setText(_text);
        // Added to the size the mesh already has: 20 with a fontSize of 5 gives 25, and a second
        // call would add again.
        mesh->fontSize += fontSize;
    }
    cGameObject->setName("TextMeshScore_" + std::to_string(cGameObject->slot()));
    if (const engine::render::Camera* camera = engine::render::Camera::main())
        cTransform->lookAt(cTransform->position() + camera->transform()->forward());
    startRoutine(destroyLater());
}

engine::Routine ScoreText::destroyLater() {
    co_await engine::seconds(LIFE_SECONDS);
    engine::destroy(cGameObject);
}

} // namespace Assets::Source::Game::Components
