#pragma once
// A score label in the 3D scene: "+ <value>" on the object's 3D text, facing along the main
// camera's view, gone four seconds after it was given its value. The newest label replaces any
// older one still registered.
#include "game/Assets/Source/Utilities/ClassState.h"
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Routine.h"
#include "engine/render/TextMesh.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Source::Game::Components {

class ScoreText final : public Utilities::CustomMono {
    LW_COMPONENT(ScoreText)

  public:
    static constexpr float LIFE_SECONDS = 4.0f;

    // The newest label, or nullptr once it is gone.
    static ScoreText* textMeshInstance() { return _textMeshInstance.get(); }

    // Shows the value's text form (the game's number formatting), with the 3D text's font size
    // raised by `fontSize`.
    void initializeText(int32_t text, int32_t fontSize);
    void initializeText(float text, int32_t fontSize);
    void initializeText(std::string_view text, int32_t fontSize);

    const std::string& Text() const { return _text; }

    void visitReferences(engine::ReferenceVisitor& v) override { v(_textMesh); }

  protected:
    void awake() override;

  private:
    engine::Routine destroyLater();

    static inline Utilities::SceneInstance<ScoreText> _textMeshInstance;
    std::string _text;
    engine::Handle<engine::render::TextMesh> _textMesh;
};

} // namespace Assets::Source::Game::Components
