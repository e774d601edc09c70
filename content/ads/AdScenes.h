#pragma once
// Where the ad, rating, store-link and version-check components sit in the game's scenes:
// - every scene: the ad manager (its one kept object, made by the first scene of the run that finds
//   none) — so the ad service is initialised however the run starts, also with --scene;
// - "loadingMenu": an interstitial (placement 2, OnEnableScript) while the menu loads, once the
//   player has accepted the privacy terms (the first start shows no ad before them);
// - "menu": the rating question (RatingManager, the rating window and its RateUsDialog), the
//   version check (MDownload), the Rate control and the link notice;
// - "garage": the banner at its start (showAtStart), the Rate, More games and other-game controls
//   and the link notice;
// - "race": the link notice (for the game-over panel's Rate); the race itself shows no ad.
// The addresses come from content/WebAddresses.h.
namespace content::ads {

void ensureAdManager();
void addLoadingMenuAds();
void addMenuServices();
void addGarageServices();
void addRaceServices();

// The notice a screen shows when a web page cannot be opened (Laneweaver::LinkNotice).
void addLinkNotice();

} // namespace content::ads
