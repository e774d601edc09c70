#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
std::uint64_t nextCreationOrder = 1;
}

Component::Component() : creationOrder_(nextCreationOrder++) {}

Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), creationOrder_(nextCreationOrder++) {}

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::compareTag(std::string_view t) const {
    return gameObject_ && gameObject_->compareTag(t);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_ && Runtime::exists()) Runtime::current().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

std::uint64_t Component::startRoutine(Routine routine) {
    return startRoutine(std::string(), std::move(routine));
}

std::uint64_t Component::startRoutine(std::string name, Routine routine) {
    return Runtime::current().routines().start(*this, std::move(name), std::move(routine));
}

void Component::stopRoutine(std::string_view name) {
    if (Runtime::exists()) Runtime::current().routines().stop(*this, name);
}

void Component::stopRoutine(std::uint64_t id) {
    if (Runtime::exists()) Runtime::current().routines().stop(*this, id);
}

void Component::stopAllRoutines() {
    if (Runtime::exists()) Runtime::current().routines().stopAll(*this);
}

} // namespace engine
