/*
 * Asks the ad service for an interstitial on each world button's press, with one placement shared
 * by all three.
 */
#include "game/Global/CustomLocation.h"

#include "engine/packages/ads/Advertising.h"

void CustomLocation::CityHighWay() {
    engine::ads::service().showInterstitial(PLACEMENT);
}

void CustomLocation::IceLandHighWay() {
    engine::ads::service().showInterstitial(PLACEMENT);
}

void CustomLocation::DesertHighWay() {
    engine::ads::service().showInterstitial(PLACEMENT);
}
