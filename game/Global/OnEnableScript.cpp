/*
 * Sends one interstitial request per enable and keeps no state.
 */
#include "game/Global/OnEnableScript.h"

#include "engine/packages/ads/Advertising.h"

void OnEnableScript::onEnable() {
    engine::ads::service().showInterstitial(PLACEMENT);
}
