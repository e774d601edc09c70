#include "engine/audio/ClipLibrary.h"

#include "engine/core/Ending.h"
#include "engine/core/Runtime.h"
#include "engine/core/Service.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace engine {
namespace {

using Made = std::shared_ptr<const ClipSamples>;

struct Entry {
    std::string name;
    ClipLibrary::Generator generator;
    Made made;                             // kept for the run (not for tracks)
    std::weak_ptr<const ClipSamples> held; // a track's samples, while someone holds them
    std::shared_future<Made> pending;      // valid while (or after) a worker makes it
    bool track = false;
};

// The library of a run: a service of the outermost runtime.
class State final : public Service {
  public:
    static constexpr ServiceOrder order{}; // no phase: reached by calls only
    std::vector<Entry> entries;
    std::vector<std::future<void>> workers;
    // Set when the run ends: workers drop the clip in hand (its generator sees stopRequested()) and
    // skip the rest, so a short run does not wait at its end for music nobody will hear.
    std::shared_ptr<std::atomic<bool>> stopping = std::make_shared<std::atomic<bool>>(false);

    ~State() override {
        stopping->store(true);
        for (auto& w : workers)
            if (w.valid()) w.wait();
    }
};

// The library in use, or nullptr while no runtime exists.
State* state() {
    Runtime* r = Runtime::processServices();
    return r ? &r->service<State>() : nullptr;
}

// On a worker thread, the flag of the library whose clips it makes, so that a generator asking
// stopRequested() learns that its run is ending (a worker cannot look up the runtime).
thread_local const std::atomic<bool>* workerStopping = nullptr;

Entry* find(std::string_view name) {
    State* s = state();
    if (!s) return nullptr;
    for (Entry& e : s->entries)
        if (e.name == name) return &e;
    return nullptr;
}

// Runs a generator; may run on a worker thread, so it logs nothing (load() checks the result).
Made run(const ClipLibrary::Generator& generator) {
    return std::make_shared<const ClipSamples>(generator ? generator() : ClipSamples{});
}

// What was made for the entry and is still there, without making anything.
Made alreadyMade(const Entry& e) {
    if (e.made) return e.made;
    if (e.track) return e.held.lock();
    return nullptr;
}

Made keep(Entry& e, Made made) {
    if (e.track)
        e.held = made;
    else
        e.made = made;
    return made;
}

Made make(Entry& e) {
    if (Made m = alreadyMade(e)) return m;
    if (e.pending.valid()) {
        // Waited for in slices, so that a game told to end is not held here by a clip it will not
        // play: the clip is then left to its worker, and nothing is made.
        while (e.pending.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            if (ending::requested()) return std::make_shared<const ClipSamples>();
        Made m = e.pending.get();
        e.pending = {}; // the future would hold a track's samples for ever
        return keep(e, std::move(m));
    }
    if (ending::requested()) return std::make_shared<const ClipSamples>();
    return keep(e, run(e.generator));
}

bool ready(const Entry& e) {
    return e.pending.valid() && e.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void ClipLibrary::define(std::string name, Generator generator, bool track) {
    State* s = state();
    if (!s) return detail::reportNoRuntime("Defining sound clip '" + name + "'");
    if (Entry* e = find(name)) {
        if (e->pending.valid()) e->pending.wait();
        *e = Entry{std::move(name), std::move(generator), nullptr, {}, {}, track};
        return;
    }
    s->entries.push_back(Entry{std::move(name), std::move(generator), nullptr, {}, {}, track});
}

bool ClipLibrary::has(std::string_view name) {
    return find(name) != nullptr;
}

std::vector<std::string> ClipLibrary::names() {
    std::vector<std::string> out;
    if (const State* s = state())
        for (const Entry& e : s->entries)
            out.push_back(e.name);
    return out;
}

Result<AudioClip> ClipLibrary::load(std::string_view name) {
    Entry* e = find(name);
    if (!e)
        return Result<AudioClip>::failure("Sound clip '" + std::string(name) +
                                          "' is not defined: no sound of that name exists in the game");
    Made data = make(*e);
    if (data->samples.empty() && ending::requested())
        return Result<AudioClip>::failure("Sound clip '" + e->name + "' was not made: the game is ending");
    if (std::string fault = clipSamplesFault(*data); !fault.empty())
        return Result<AudioClip>::failure("Sound clip '" + e->name + "' " + fault);
    if (data->samples.empty())
        return Result<AudioClip>::failure("Sound clip '" + e->name +
                                          "' could not be made: it has no samples");
    return Result<AudioClip>::success(AudioClip(e->name).withData(std::move(data)));
}

Result<AudioClip> ClipLibrary::resolve(const AudioClip& clip) {
    if (clip.isLoaded()) return Result<AudioClip>::success(clip);
    if (clip.name.empty())
        return Result<AudioClip>::failure("No sound clip was given (the clip has no name)");
    return load(clip.name);
}

bool ClipLibrary::fillIfMade(AudioClip& clip) {
    Entry* e = find(clip.name);
    if (!e || (!alreadyMade(*e) && !ready(*e))) return false;
    Made data = make(*e);
    if (!clipSamplesFault(*data).empty() || data->samples.empty()) return false;
    clip.setData(std::move(data));
    return true;
}

void ClipLibrary::prepare(std::span<const std::string> names) {
    struct Job {
        Generator generator;
        std::promise<Made> done;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    for (const std::string& name : names) {
        Entry* e = find(name);
        if (!e || alreadyMade(*e) || e->pending.valid()) continue;
        Job job{e->generator, {}};
        e->pending = job.done.get_future().share();
        jobs->push_back(std::move(job));
    }
    if (jobs->empty()) return;
    State& s = *state(); // there are jobs, so there is a library
    s.workers.push_back(std::async(std::launch::async, [jobs, stopping = s.stopping] {
        // Below the main thread, so making clips never takes a frame's time from the game.
        (void)setpriority(PRIO_PROCESS, pid_t(gettid()), 10);
        workerStopping = stopping.get();
        for (Job& job : *jobs)
            job.done.set_value(stopping->load() || ending::requested() ? std::make_shared<const ClipSamples>()
                                                                       : run(job.generator));
    }));
}

void ClipLibrary::finishPreparing() {
    State* s = state();
    if (!s) return;
    for (auto& w : s->workers)
        if (w.valid()) w.wait();
    s->workers.clear();
}

bool ClipLibrary::isMade(std::string_view name) {
    const Entry* e = find(name);
    if (!e) return false;
    if (e->made || (e->track && !e->held.expired())) return true;
    return ready(*e);
}

bool ClipLibrary::isUnderWay(std::string_view name) {
    const Entry* e = find(name);
    return e && e->pending.valid() && !ready(*e);
}

bool ClipLibrary::isTrack(std::string_view name) {
    const Entry* e = find(name);
    return e && e->track;
}

void ClipLibrary::requestStop() {
    ending::request();
}

bool ClipLibrary::stopRequested() {
    return ending::requested() || (workerStopping && workerStopping->load());
}

void ClipLibrary::resumeForTests() {
    ending::resetForTests();
}

} // namespace engine
