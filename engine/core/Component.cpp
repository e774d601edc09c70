#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {
namespace {
std::uint64_t nextCreationOrder = 1;
}

Component::Component() : _creationOrder(nextCreationOrder++) {}

Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _creationOrder(nextCreationOrder++) {}

Component::~Component() = default;

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

const std::string& Component::tag() const {
    static const std::string none;
    return _gameObject ? _gameObject->tag() : none;
}

bool Component::compareTag(std::string_view t) const {
    return _gameObject && _gameObject->compareTag(t);
}

void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject && Runtime::exists()) Runtime::current().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy();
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

int Component::reportNullReferences() {
    NullReportVisitor v;
    visitReferences(v);
    return v.reported();
}

void NullReportVisitor::visitPlain(bool present, const char* label) {
    if (present || !label) return;
    ++_reported;
    Log::error(std::string(label) + " is null");
}

std::string className(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return out;
}

} // namespace engine
