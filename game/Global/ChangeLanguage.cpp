/*
 * The pressed button is read from the event system instead of being passed in. Buttons moves the
 * mark to it, OKButton stores the marked object's name, and onEnable turns that name back into an
 * object, so the three methods meet only in lastSelectedObj and the stored name.
 */
#include "game/Global/ChangeLanguage.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/packages/localization/Localization.h"
#include "engine/packages/tween/Tweens.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr glm::vec2 MARKED{1.3f, 1.3f};

} // namespace

void ChangeLanguage::onEnable() {
    const std::string last = engine::Prefs::getString(LAST_LANGUAGE_KEY);
    engine::Log::info(last);
    // An empty name skips the search; when no object is found, lastSelectedObj keeps what it held.
    if (engine::GameObject* button = last.empty() ? nullptr : engine::findObject(last)) {
        lastSelectedObj = button;
        engine::tween::scaleTo(button, MARKED, SCALE_SECONDS);
    }
}

void ChangeLanguage::Buttons(std::string language) {
    // This has to run before the next assignment, which overwrites the only handle to the old
    // button.
    if (engine::GameObject* before = lastSelectedObj.get())
        engine::tween::scaleTo(before, glm::vec2(1.0f), SCALE_SECONDS);
    lastSelectedObj = engine::ui::EventSystem::current().currentSelectedGameObject();
    if (engine::GameObject* now = lastSelectedObj.get()) engine::tween::scaleTo(now, MARKED, SCALE_SECONDS);
    auto& words = engine::localization::service();
    const bool has = words.hasLanguage(language);
    engine::Log::info("Language Name\t" + language);
    engine::Log::info(std::string("Has Language=\t") + (has ? "True" : "False"));
    if (!has) {
        if (engine::GameObject* dialog = languageNotSupportDialog.get()) dialog->setActive(true);
        return;
    }
    words.setCurrentLanguage(language);
    engine::Log::info(words.currentLanguage());
}

void ChangeLanguage::OKButton() {
    // With nothing marked the stored name is left alone, and the dialog still closes.
    if (engine::GameObject* marked = lastSelectedObj.get())
        engine::Prefs::setString(LAST_LANGUAGE_KEY, marked->name());
    gameObject()->setActive(false);
}
