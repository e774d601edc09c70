#pragma once
// Driving math shared by the car, the gauges and the traffic: value mapping, speeds and engine
// turns. All in 32-bit floats unless said otherwise.
#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {
class RigidBody;
}

namespace KestrowUtility {

// What a wheel tells the gauges: its radius in metres and its turns per minute. Our engine has no
// wheel physics; the car code fills this in from its own wheel model.
struct WheelState {
    float radius = 0.0f;
    float rpm = 0.0f;
};

// A value a component can list among its public properties.
using PropertyValue = std::variant<bool, std::int32_t, float, double, std::string, glm::vec3>;

struct NamedProperty {
    std::string name;
    PropertyValue value;
};

// C++ has no reflection: a component whose public properties tools may read lists them here, in
// declaration order.
class IPropertySource {
  public:
    virtual ~IPropertySource() = default;
    virtual std::vector<NamedProperty> properties() const = 0;
};

class UtilityMethods {
  public:
    // Linear map of val_x from [val_x_min, val_x_max] onto [val_y_min, val_y_max]; not clamped.
    static float getMappedValue(float val_x, float val_x_min, float val_x_max, float val_y_min,
                                float val_y_max);
    // Where val_x lies in [val_x_min, val_x_max], as a fraction clamped to [0, 1].
    static float getMappedValue(float val_x, float val_x_min, float val_x_max);

    // Speed of the body: miles per hour when isMpH, kilometres per hour otherwise. 0 (and an error)
    // without a body.
    static float getCurrentSpeed(const engine::RigidBody* rBody, bool isMpH);
    // Speed of a wheel in km/h, rounded to a whole number (halves to the even one). The wheel's
    // circumference is taken as 6 radii, as the gauges were tuned with.
    static float getCurrentSpeed(const WheelState& wheelCollider);

    static float getCurrentRPM(const WheelState& wheelCollider);
    // Engine turns from the two driven wheels: their mean times the gear ratio.
    static float getCurrentRPM(const WheelState& leftWheelCollider, const WheelState& rightWheelCollider,
                               float gearRatio);

    // Turns per minute a wheel of that radius makes at `_currentSpeedKPh` (computed in double).
    static float calculateRealisticRPM(const WheelState& _wheel, float _currentSpeedKPh);
    // The same at the car's top speed.
    static float getMaximalRPM(const WheelState& _wheel, float _maximalSpeed);

    static float getCurveValue(const engine::AnimationCurve& _curve, float _t);

    // The values of type TValue among the public properties of gObj's TComponent, in declaration
    // order, each value once. Empty (and an error) when the object or the component is missing.
    template <class TComponent, class TValue>
    static std::vector<TValue> getSerializedProperties(const engine::GameObject* gObj);
};

template <class TComponent, class TValue>
std::vector<TValue> UtilityMethods::getSerializedProperties(const engine::GameObject* gObj) {
    static_assert(std::is_base_of_v<IPropertySource, TComponent>, "the component must list its properties");
    std::vector<TValue> values;
    const TComponent* component = gObj ? gObj->getComponent<TComponent>() : nullptr;
    if (!component) {
        engine::Log::error("No component to read properties from on '" +
                           (gObj ? gObj->name() : std::string("null")) + "'");
        return values;
    }
    for (const NamedProperty& property : component->properties()) {
        const TValue* value = std::get_if<TValue>(&property.value);
        if (value && std::find(values.begin(), values.end(), *value) == values.end())
            values.push_back(*value);
    }
    return values;
}

} // namespace KestrowUtility
