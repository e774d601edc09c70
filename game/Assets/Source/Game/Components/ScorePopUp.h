#pragma once
// The race screen's flash of points for each close overtake: "+<points>" shows at a random spot near
// the middle of the screen, drifts away and fades out within a second while the pass sound plays,
// and the label hides itself two seconds after the last overtake. One per race screen, first wins.
//
// The component sits on an interface object of its own; the label (scoreTextElement) is a child
// object, so that switching the label off and on never switches this component off.
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/ISingleton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/References.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Assets::Source::Game::Components {

class ScorePopUp final : public Utilities::CustomMono, public Utilities::ISingleton {
    LW_COMPONENT(ScorePopUp)

  public:
    static inline Utilities::SceneInstance<ScorePopUp> instance;
    static constexpr float SHOW_SECONDS = 2.0f;
    static constexpr float MOVE_SECONDS = 1.0f;
    static constexpr float START_ALPHA = 0.65f;

    engine::Handle<engine::AudioSource> carPassSoundEffect;
    engine::Handle<engine::ui::Text> scoreTextElement;
    engine::Handle<engine::RectTransform> scoreTextRect; // taken from the label at start

    bool IsVisible() const { return _isVisible; }
    int32_t Score() const { return _score; }

    // Shows `score` (a pop-up still showing starts over).
    void receiveScoreCommand(int32_t score);

    void singleton() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void writeLabel();

    float _delayTime = SHOW_SECONDS;
    bool _isVisible = false;
    int32_t _score = 0;
};

} // namespace Assets::Source::Game::Components
