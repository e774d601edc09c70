#include "game/Assets/Source/Game/Components/ScorePopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/packages/tween/Tweens.h"

#include <charconv>
#include <string_view>

namespace Assets::Source::Game::Components {

namespace {

// The label's place in its parent: the rectangle's anchored position, for the slide.
glm::vec2 anchoredPosition(engine::Object& o) {
    return static_cast<engine::RectTransform&>(o).anchoredPosition();
}
void setAnchoredPosition(engine::Object& o, glm::vec2 p) {
    static_cast<engine::RectTransform&>(o).setAnchoredPosition(p);
}
constexpr engine::tween::Adapter<glm::vec2> anchored{&anchoredPosition, &setAnchoredPosition};

} // namespace

void ScorePopUp::singleton() {
    Utilities::registerFirstWins(instance, this);
}

void ScorePopUp::awake() {
    singleton();
    if (instance.get() != this) return; // a second pop-up: its object is gone
    initializeCustomMono();
}

void ScorePopUp::visitReferences(engine::ReferenceVisitor& v) {
    v(carPassSoundEffect, "Car pass sound effect");
    v(scoreTextElement, "Score text element");
    v(scoreTextRect);
}

void ScorePopUp::start() {
    reportNullReferences();
    _isVisible = false;
    engine::GameObject* label = scoreTextElement ? scoreTextElement->gameObject() : nullptr;
    scoreTextRect = label ? label->rectTransform() : nullptr;
    // The tweens of a pop-up, made once and ended at once, so that the first pass of the race finds
    // the tween service and its records ready and allocates nothing.
    engine::tween::TweenService& tweens = engine::tween::service();
    if (engine::ui::Text* text = scoreTextElement.get()) engine::tween::alphaTo(text, text->color().a, 0.0f);
    if (engine::RectTransform* rect = scoreTextRect.get())
        tweens.tween(rect, anchored, rect->anchoredPosition(), 0.0f);
}

void ScorePopUp::update() {
    engine::ui::Text* text = scoreTextElement.get();
    engine::GameObject* label = text ? text->gameObject() : nullptr;
    if (label && label->activeSelf() != _isVisible) label->setActive(_isVisible);
    if (!_isVisible) return;
    writeLabel();
    _delayTime -= engine::Time::deltaTime();
    if (_delayTime <= 0.0f) _isVisible = false;
}

// "+<score>", written only when it differs from what the label shows.
void ScorePopUp::writeLabel() {
    engine::ui::Text* text = scoreTextElement.get();
    if (!text) return;
    char buffer[16] = {'+'};
    const auto [end, ec] = std::to_chars(buffer + 1, buffer + sizeof buffer, _score);
    const std::string_view wanted(buffer, ec == std::errc() ? static_cast<std::size_t>(end - buffer) : 1);
    if (text->text() != wanted) text->setText(std::string(wanted));
}

void ScorePopUp::receiveScoreCommand(int32_t score) {
    _score = score;
    _delayTime = SHOW_SECONDS;
    _isVisible = true;

    engine::ui::Text* text = scoreTextElement.get();
    engine::RectTransform* rect = scoreTextRect.get();
    engine::tween::TweenService& tweens = engine::tween::service();
    // Both draws of each position, always, so the run's random sequence does not depend on the
    // label being there.
    const glm::vec2 from{static_cast<float>(engine::Random::range(-50, 50)),
                         static_cast<float>(engine::Random::range(-30, 30))};
    const glm::vec2 to{static_cast<float>(engine::Random::range(-10, 50)),
                       static_cast<float>(engine::Random::range(-50, 100))};
    if (text) {
        tweens.cancelAll(text);
        glm::vec4 color = text->color();
        color.a = START_ALPHA;
        text->setColor(color);
        // Held near its start for the first half, then gone: readable for most of the second.
        engine::tween::alphaTo(text, 0.0f, MOVE_SECONDS).ease(engine::tween::Ease::IN_QUAD);
    }
    if (rect) {
        tweens.cancelAll(rect);
        rect->setAnchoredPosition(from);
        tweens.tween(rect, anchored, to, MOVE_SECONDS).ease(engine::tween::Ease::OUT_QUAD);
    }
    if (engine::AudioSource* sound = carPassSoundEffect.get()) sound->play();
}

} // namespace Assets::Source::Game::Components
