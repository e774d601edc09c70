/*
 * Connects a component to its surroundings: lookups go to the owning GameObject, enable changes
 * and routines go to a Runtime, and reference checks run through a visitor. A component attached
 * to nothing still answers, with a null transform, an empty tag or false. Routine calls then fall
 * back to the current runtime, if one exists.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Threads.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {
namespace {
std::uint64_t nextCreationOrder = 1;
}

Component::Component() : _creationOrder(nextCreationOrder++) {}

// Only the Object part and the two settings carry over. The owner and lifecycle flags keep their
// defaults, and the copy draws its own number: with the counter at 9, a copy of component 5
// becomes 9.
Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _noUpdate(other._noUpdate),
      _creationOrder(nextCreationOrder++) {}

Component::~Component() = default;

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

const std::string& Component::tag() const {
    // Static because a reference is returned; a local string would be gone by the time the caller
    // read it.
    static const std::string none;
    return _gameObject ? _gameObject->tag() : none;
}

bool Component::compareTag(std::string_view t) const {
    return _gameObject && _gameObject->compareTag(t);
}

void Component::setEnabled(bool enabled) {
    LW_MAIN_THREAD_ONLY("Component::setEnabled");
    if (_enabled == enabled) return;
    // Stored before the runtime is told, so isActiveAndEnabled() already gives the new answer
    // during that call.
    _enabled = enabled;
    if (Runtime* r = _gameObject ? _gameObject->runtime() : nullptr) r->componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy();
}

std::uint64_t Component::startRoutine(Routine routine) {
    return startRoutine(std::string(), std::move(routine));
}

// The runtime of the component's object (or the current one while it is not attached).
static Runtime* runtimeOf(const Component& c) {
    if (c.gameObject()) return c.gameObject()->runtime();
    return Runtime::exists() ? &Runtime::current() : nullptr;
}

std::uint64_t Component::startRoutine(std::string name, Routine routine) {
    LW_MAIN_THREAD_ONLY("Component::startRoutine");
    Runtime* r = runtimeOf(*this);
    if (!r) {
        Log::warning("Routine '" + name + "' could not be started: the component is in no runtime");
        return 0;
    }
    Runtime::CurrentScope scope(*r); // the routine runs to its first wait on its runtime's clock
    return r->routines().start(*this, std::move(name), std::move(routine));
}

void Component::stopRoutine(std::string_view name) {
    if (Runtime* r = runtimeOf(*this)) r->routines().stop(*this, name);
}

void Component::stopRoutine(std::uint64_t id) {
    if (Runtime* r = runtimeOf(*this)) r->routines().stop(*this, id);
}

void Component::stopAllRoutines() {
    if (Runtime* r = runtimeOf(*this)) r->routines().stopAll(*this);
}

int Component::reportNullReferences() {
    NullReportVisitor v;
    visitReferences(v);
    return v.reported();
}

void NullReportVisitor::visitPlain(bool present, const char* label) {
    // A null label marks a reference that may be empty: it is neither logged nor counted.
    if (present || !label) return;
    ++_reported;
    Log::error(std::string(label) + " is null");
}

std::string className(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : mangled;
    // The demangler allocates its result with malloc, so it is freed here, after `out` has copied
    // it. On failure the pointer is null, which free accepts.
    std::free(readable);
    return out;
}

} // namespace engine
