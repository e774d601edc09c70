/*
 * Builds the privacy and quit windows, both hidden, and returns their buttons. Only the No button
 * is given an action here, hiding its window; Read, Accept and Quit are left for the caller to
 * connect.
 */
#include "content/dialogs/MenuWindows.h"

namespace content::dialogs {

namespace kit = content::ui::widgets;

PrivacyWindow buildPrivacyWindow() {
    PrivacyWindow out;
    // Order 520 + 20 = 540 puts it over the language window (520) and that window's message (530).
    out.window = window("PrivacyWindow", {780, 400}, INNER_WINDOW_ORDER + 20, "Privacy Policy");
    engine::GameObject* p = out.window.panel;
    line(p, "PrivacyText", {0.5f, 1}, {0, -84}, {700, 150},
         "Laneweaver shows ads from our partners, who may use data about this\n"
         "computer to choose them. Please read our privacy terms and accept\n"
         "them to play.",
         21, pal::white);
    out.readTerms = button(p, "PrivacyTermsButton", {0.5f, 0}, {-150, 30}, {260, 64}, "Read", false);
    out.accept = button(p, "PrivacyAcceptButton", {0.5f, 0}, {150, 30}, {260, 64}, "Accept", true, 26);
    // No control is listed, so none gets a CancelClicks; the focus starts on Accept.
    finish(out.window, {}, nullptr, out.accept);
    return out;
}

QuitWindow buildQuitWindow() {
    QuitWindow out;
    out.window = window("QuitWindow", {620, 280}, WINDOW_ORDER, "Quit the game?");
    engine::GameObject* p = out.window.panel;
    out.stay = closeButton(out.window, "QuitNoButton", {0.5f, 0}, {-130, 34}, {220, 64}, "No", false);
    out.quit = kit::button(p, "QuitYesButton", {0.5f, 0}, {130, 34}, {220, 64}, content::ui::BUTTON::DANGER,
                           "Quit", 24);
    finish(out.window, {out.stay, out.quit}, out.stay, out.stay);
    return out;
}

} // namespace content::dialogs
