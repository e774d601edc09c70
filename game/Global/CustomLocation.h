#pragma once
// The world buttons' second listener (the location panel's choice is the first): each world chosen
// asks the ad service for an interstitial at placement 0.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

class CustomLocation : public engine::Component {
    LW_COMPONENT(CustomLocation)

  public:
    static constexpr int PLACEMENT = 0;

    // The three world buttons (not read by the operations).
    engine::Handle<engine::GameObject> cityButton;
    engine::Handle<engine::GameObject> iceLandButton;
    engine::Handle<engine::GameObject> desertButton;
    float scaleSpeed = 0.3f;

    void CityHighWay();
    void IceLandHighWay();
    void DesertHighWay();

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(cityButton);
        v(iceLandButton);
        v(desertButton);
    }
};
