/*
 * Passes the component's start on to the shared ad service.
 */
#include "game/Global/showAtStart.h"

#include "engine/packages/ads/Advertising.h"

void showAtStart::start() {
    engine::ads::service().showBanner(PLACEMENT, engine::ads::BannerView::make(0));
}
