#pragma once
// One skid mark of the player car: a short two-point line trailing behind a rear wheel, shown
// while the car brakes or slides toward this mark's side. Its length follows the road speed
// (smoothed); the show, linger and ready logic lives in SkidMarks. Runs every frame for as long as
// it exists, race on or not, and does nothing while no input master exists.
//
// The line renderer sits on the same object; the mark's node carries the line (its space is set on
// the car model, in the node's own space).
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/render/LineRenderer.h"

#include <memory>

namespace Assets::Source::Vehicles::Components {

class SkidMarks;

// What a copy of a skid mark takes, whole. The side's type is reached as SkidMarksObject::SKID_SIDE.
struct SkidMarksObjectSettings {
    enum class SKID_SIDE { LEFT = 0, RIGHT = 1 };

    SKID_SIDE skidMarkSide = SKID_SIDE::LEFT;
    float minimalSideSpeed = 0.4f;
    float appearanceDelay = 12.0f;  // length smoothing time, in frame times
    float lengthDenominator = 3.0f; // road speed / this = target length
};

class SkidMarksObject : public Utilities::CustomMono, public SkidMarksObjectSettings {
    LW_COMPONENT(SkidMarksObject)

  public:
    SkidMarksObject();
    // A copy takes the settings and starts without mark logic (made again at its own start).
    SkidMarksObject(const SkidMarksObject& other);
    ~SkidMarksObject() override;

    bool _isBraking = false;
    // The mark logic; empty before start.
    std::unique_ptr<SkidMarks> skidMarks;

    float currentLength() const { return _currentLength; }
    float targetLength() const { return _targetLength; }
    engine::render::LineRenderer* lineRenderer() const { return _lineRenderer.get(); }

    void visitReferences(engine::ReferenceVisitor& v) override { v(_lineRenderer); }

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override;
    void update() override;

  private:
    float _currentLength = 0.0f;
    float _lengthVelocity = 0.0f;
    float _speedFactorValue = 0.0f;
    float _targetLength = 0.0f;
    engine::Handle<engine::render::LineRenderer> _lineRenderer;
};

} // namespace Assets::Source::Vehicles::Components
