/*
 * Each hook appends one "label.hook" entry to a journal owned by the test, which then compares the
 * whole sequence or counts single entries. Recorders hold the journal by plain pointer and use it
 * unchecked, so it must be set before the first hook runs and still exist when the last one does.
 */
#pragma once
// A test component that records which hooks ran, in which order, into a shared journal.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace testing_support {

struct Journal {
    std::vector<std::string> entries;
    void add(const std::string& who, const char* hook) { entries.push_back(who + "." + hook); }
    // Matches whole entries, so "a.update" does not count "aa.update".
    std::size_t count(const std::string& entry) const {
        std::size_t n = 0;
        for (const auto& e : entries)
            n += (e == entry);
        return n;
    }
};

class LifecycleRecorder : public engine::Component {
    LW_COMPONENT(LifecycleRecorder)
  public:
    LifecycleRecorder() = default;
    LifecycleRecorder(Journal* j, std::string name) : journal(j), label(std::move(name)) {}
    Journal* journal = nullptr;
    std::string label;

  protected:
    void awake() override { journal->add(label, "awake"); }
    void onEnable() override { journal->add(label, "onEnable"); }
    void start() override { journal->add(label, "start"); }
    void update() override { journal->add(label, "update"); }
    void onDisable() override { journal->add(label, "onDisable"); }
    void onDestroy() override { journal->add(label, "onDestroy"); }
};

} // namespace testing_support
