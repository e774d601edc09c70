/*
 * Steps through the first start's questions by polling: update() waits while a dialog is open,
 * opens the language dialog once if it is pending, then switches on afterConsent and sets
 * _released, after which it does nothing. start() calls update() itself, so with nothing to ask
 * the release happens at once.
 */
#include "game/Laneweaver/FirstStartDialogs.h"

#include "game/Assets/Source/UI/Master/UiMaster.h"
#include "game/Global/Custom2.h"

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

namespace Laneweaver {

using Assets::Source::UI::Master::UiMaster;

void FirstStartDialogs::start() {
    if (engine::GameObject* dialog = privacyDialog.get();
        dialog && !engine::Prefs::hasKey(UiMaster::PRIVACY_KEY))
        dialog->setActive(true);
    _languagePending = engine::Prefs::getInt(Custom2::FIRST_TIME_KEY) == 0;
    update();
}

void FirstStartDialogs::update() {
    if (_released) return;
    const auto open = [](const engine::Handle<engine::GameObject>& g) { return g && g->activeSelf(); };
    if (open(privacyDialog)) return;
    if (_languagePending) {
        _languagePending = false;
        // Stored before the dialog is answered, so quitting with it open does not bring the
        // question back.
        engine::Prefs::setInt(Custom2::FIRST_TIME_KEY, Custom2::FLAG_SET);
        if (engine::GameObject* dialog = languageDialog.get()) dialog->setActive(true);
    }
    // The key is tested as well as the dialogs: a privacy dialog closed without AcceptPrivacy()
    // releases nothing.
    if (open(languageDialog) || !engine::Prefs::hasKey(UiMaster::PRIVACY_KEY)) return;
    _released = true;
    if (engine::GameObject* next = afterConsent.get()) next->setActive(true);
}

void FirstStartDialogs::AcceptPrivacy() {
    engine::Prefs::setInt(UiMaster::PRIVACY_KEY, UiMaster::FLAG_SET);
    if (engine::GameObject* dialog = privacyDialog.get()) dialog->setActive(false);
}

void FirstStartDialogs::VisitWeb() {
    if (!privacyURL.empty()) engine::Application::openURL(privacyURL);
}

} // namespace Laneweaver
