/*
 * Each trigger callback appends one Contact to a vector the test owns, then runs the matching hook
 * if one is set, so probes sharing a vector build a single list in call order. Tests make the
 * expected list with entered() and exited() and compare by value, and the stream operator makes a
 * mismatch readable. The probe holds a bare pointer to the vector, which must outlive it.
 */
#pragma once
// A test component that records the trigger calls its object receives, and the record it writes.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct Contact {
    std::string receiver;
    bool enter;
    std::string other;
    bool operator==(const Contact&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Contact& c) {
    return os << c.receiver << (c.enter ? " enter " : " exit ") << c.other;
}

inline Contact entered(std::string receiver, std::string other) {
    return {std::move(receiver), true, std::move(other)};
}
inline Contact exited(std::string receiver, std::string other) {
    return {std::move(receiver), false, std::move(other)};
}

// Records the trigger calls its object receives; optional hooks run after recording.
class TriggerProbe final : public engine::Component, public engine::TriggerListener {
    LW_COMPONENT(TriggerProbe)

  public:
    explicit TriggerProbe(std::vector<Contact>* log = nullptr, std::string label = {})
        : _log(log), _label(std::move(label)) {}
    std::function<void(engine::Collider*)> onEnter;
    std::function<void(engine::Collider*)> onExit;

  protected:
    void onTriggerEnter(engine::Collider* other) override {
        record(true, other);
        if (onEnter) onEnter(other);
    }
    void onTriggerExit(engine::Collider* other) override {
        record(false, other);
        if (onExit) onExit(other);
    }

  private:
    void record(bool entered, engine::Collider* other) {
        // With no log the callbacks still run their hooks, so a probe can serve as a plain
        // callback.
        if (!_log) return;
        // The label, when given, stands in for the object's name.
        std::string who = _label.empty() ? gameObject()->name() : _label;
        _log->push_back({who, entered, other ? other->gameObject()->name() : std::string("<null>")});
    }
    std::vector<Contact>* _log;
    std::string _label;
};

} // namespace testing_support
