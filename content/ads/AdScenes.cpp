/*
 * Adds the ad, rating, link and version-check objects to a scene that is already partly built.
 * Each scene function creates its own objects, copies the addresses from webAddresses() into the
 * components that open or fetch them, and then looks up existing objects by name to attach
 * buttons. The order matters: the looked-up objects must exist before the call, and a missing one
 * means its buttons are silently left out, while what was created before the lookup stays.
 */
#include "content/ads/AdScenes.h"

#include "content/WebAddresses.h"
#include "content/dialogs/Dialogs.h"
#include "content/ui/Palette.h"
#include "content/ui/Styles.h"
#include "content/windows/RatingWindow.h"

#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"
#include "game/Global/AdManager.h"
#include "game/Global/Custom2.h"
#include "game/Global/InitAds.h"
#include "game/Global/MDownload.h"
#include "game/Global/OnEnableScript.h"
#include "game/Global/RateUsDialog.h"
#include "game/Global/RatingManager.h"
#include "game/Global/showAtStart.h"
#include "game/Laneweaver/LinkNotice.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/WidgetKit.h"

namespace content::ads {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
namespace kit = engine::ui::kit;
namespace palette = content::ui::palette;

// Over the menus' windows (the privacy terms have a link too), under the rating question and the ads.
constexpr int NOTICE_ORDER = 650;
constexpr const char* PRIVACY_KEY = "privacy";
// The stored number has to match exactly; another non-zero value does not count as acceptance.
constexpr int FLAG_SET = 6676;

// The scene's scene operations get the store page of their Rate control.
void setRatingPage() {
    // A scene without this object, or whose object lacks the component, is left as it is and no
    // error is reported.
    if (GameObject* g = engine::findObject("ScenesMaster"))
        if (auto* scenes = g->getComponent<Assets::Source::Game::Scenes::ScenesMaster>())
            scenes->ratingURL = webAddresses().ratingPage;
}

} // namespace

void ensureAdManager() {
    // Makes repeated calls harmless once an instance is registered, so every scene can call this.
    if (AdManager::Instance) return;
    GameObject* manager = GameObject::create("AdManager");
    manager->addComponent<AdManager>();
    manager->addComponent<InitAds>();
}

void addLoadingMenuAds() {
    if (engine::Prefs::getInt(PRIVACY_KEY) != FLAG_SET) return;
    GameObject::create("LoadingInterstitial")->addComponent<OnEnableScript>();
}

void addLinkNotice() {
    GameObject* root = kit::canvas("LinkNoticeCanvas", NOTICE_ORDER);
    // The component sits on the holder and the visible box is its child, so the box can be
    // switched off while the component's own object stays active.
    GameObject* holder = kit::node(root, "LinkNotice", {0.5f, 0}, {0, 46}, {800, 72});
    auto* notice = holder->addComponent<Laneweaver::LinkNotice>();
    GameObject* box = kit::node(holder, "Box", {0.5f, 0.5f}, {0, 0}, {800, 72});
    kit::decoration(box, {"ui_rounded", palette::dim, engine::ui::ImageType::SLICED});
    notice->box = box;
    // The label is 780 by 64 inside a box of 800 by 72, which leaves margins of 10 at the sides
    // and 4 above and below.
    notice->message = kit::label(kit::node(box, "Message", {0.5f, 0.5f}, {0, 0}, {780, 64}), "",
                                 content::ui::textStyle(17, palette::white, TextAnchor::MIDDLE_CENTER));
}

void addMenuServices() {
    const WebAddresses& web = webAddresses();
    const windows::RatingWindowParts rating = windows::createRatingWindow();
    // The component shares the dialog's object, so it lives as long as the window whose button
    // calls it.
    auto* rateUs = rating.dialog->gameObject()->addComponent<RateUsDialog>();
    rateUs->appPageFormat = web.appPage;
    rating.rate->onClick.addListener<&RateUsDialog::RateUs>(rateUs);
    GameObject::create("RatingManager")->addComponent<RatingManager>()->ratingWindow = rating.dialog;

    // The address is assigned after addComponent returns, so code that runs during the adding
    // cannot see it yet.
    GameObject::create("MDownload")->addComponent<MDownload>()->url = web.versionDocument;
    // This and the notice come before the lookups below, so a menu without its canvas still gets
    // both.
    setRatingPage();
    addLinkNotice();

    // Rate, a quiet control in the bottom-right corner.
    GameObject* canvas = engine::findObject("MenuCanvas");
    GameObject* scenesObject = engine::findObject("ScenesMaster");
    auto* scenes =
        scenesObject ? scenesObject->getComponent<Assets::Source::Game::Scenes::ScenesMaster>() : nullptr;
    if (!canvas || !scenes) return;
    engine::ui::Button* rate =
        dialogs::button(canvas, "MenuRateButton", {1, 0}, {-24, 20}, {190, 50}, "Rate Us", false, 20);
    // The handler runs on the component that setRatingPage gave its address to, as both look up
    // the same object name.
    rate->onClick.addListener<&Assets::Source::Game::Scenes::ScenesMaster::RateUs>(scenes);
}

void addGarageServices() {
    const WebAddresses& web = webAddresses();
    GameObject::create("GarageBanner")->addComponent<showAtStart>();
    setRatingPage();
    addLinkNotice();

    // The store links under the wheels and paints, on the garage page (they go with it when the
    // race's set-up opens).
    GameObject* page = engine::findObject("GaragePage");
    GameObject* locksObject = engine::findObject("Custom2");
    Custom2* locks = locksObject ? locksObject->getComponent<Custom2>() : nullptr;
    // Without the page or the component the store addresses are not assigned either; the banner
    // and the link notice are already in place.
    if (!page || !locks) return;
    // Custom2 keeps its own copy of the rating page, separate from the one setRatingPage gives to
    // ScenesMaster, so a change of address has to reach both.
    locks->ratingURL = web.ratingPage;
    locks->developerURL = web.developerPage;
    locks->anotherGameURL = web.anotherGamePage;
    // The size follows from the buttons with gaps of 12: across, 12 + 160 + 12 + 160 + 12 = 356;
    // down, 12 + 48 + 12 + 48 + 12 = 132. Resizing a button means recomputing the box.
    GameObject* box = kit::node(page, "StoreLinks", {1, 1}, {-24, -432}, {356, 132});
    kit::image(box, content::ui::panel(0.7f));
    engine::ui::Button* rate =
        dialogs::button(box, "GarageRateButton", {0, 1}, {12, -12}, {160, 48}, "Rate Us", false, 19);
    rate->onClick.addListener<&Custom2::RateUs>(locks);
    engine::ui::Button* more =
        dialogs::button(box, "MoreGamesButton", {1, 1}, {-12, -12}, {160, 48}, "More Games", false, 19);
    more->onClick.addListener<&Custom2::MoreGames>(locks);
    // The lower button spans both upper ones: 356 less two margins of 12 is 332.
    engine::ui::Button* other = dialogs::button(box, "AnotherGameButton", {0.5f, 0}, {0, 12}, {332, 48},
                                                "Play Harbour Run too", false, 19);
    other->onClick.addListener<&Custom2::OpenAnotherGame>(locks);
}

void addRaceServices() {
    // No button is made here; the race only needs the address in place for a control that uses
    // ScenesMaster.
    setRatingPage();
    addLinkNotice();
}

} // namespace content::ads
