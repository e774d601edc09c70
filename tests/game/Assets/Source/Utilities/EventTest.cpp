/*
 * Exercises the event type from subscription to call: a handler is given as a template argument,
 * with a target if it is a member function, and joins a list that the event's owner runs through
 * when it raises the event. The recorders of a test append to one shared list, from which the
 * order of calls is read. Other tests cover the log line of an unheard event, list changes made
 * during a raise, allocations and use from another thread. The last ones tie subscriptions to the
 * life of scene components.
 */
#include "game/Assets/Source/Utilities/Event.h"
#include "game/Assets/Source/Utilities/IMessaging.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Assets::Source::Utilities::Event;
using Assets::Source::Utilities::IMessaging;
using Assets::Source::Utilities::NoListeners;
using engine::LogLevel;

// The owner of the events under test: the only class allowed to raise them.
struct Station {
    // Args is deduced from the event alone: type_identity_t keeps the values out of the deduction,
    // so an argument of a slightly different type is converted instead of making the call
    // ambiguous.
    template <class... Args>
    static void raise(const Event<Station, Args...>& event, std::type_identity_t<Args>... args) {
        event.raise(args...);
    }
};

// Records every call as "<name>:<value>".
struct Recorder {
    std::string name;
    // Points to a list shared by the recorders of a test, so calls to different targets land in
    // one sequence.
    std::vector<std::string>* calls;
    void onScore(std::int32_t value) { calls->push_back(name + ":" + std::to_string(value)); }
    // Same signature as onScore, so a test can tell handlers apart by method alone.
    void onOther(std::int32_t value) { calls->push_back(name + "-other:" + std::to_string(value)); }
};

// Free and static handlers have no target to record into, so they share this list; it outlives a
// test and must be cleared before use.
std::vector<std::string> freeCalls;
void freeHandler(std::int32_t value) {
    freeCalls.push_back("free:" + std::to_string(value));
}
struct StaticHolder {
    static void handler(std::int32_t value) { freeCalls.push_back("static:" + std::to_string(value)); }
};

// The handler lists belong to a runtime: each test has one of its own.
class EventTest : public ::testing::Test {
  protected:
    EventTest() { engine::Log::setConsoleEnabled(false); }
    engine::LogCapture log;
    // Declared ahead of the recorders and the event, so it is destroyed after them.
    engine::Runtime runtime;
    std::vector<std::string> calls;
    Recorder a{"a", &calls};
    Recorder b{"b", &calls};
    Event<Station, std::int32_t> onScore{"onScore", NoListeners::Level::WARNING};
};

TEST_F(EventTest, CallsHandlersInSubscriptionOrderWithTheArgumentAndLogsNothing) {
    // b goes first, so an order by name or by place in memory would not pass for the order of
    // subscription.
    onScore.subscribe<&Recorder::onScore>(&b);
    onScore.subscribe<&Recorder::onScore>(&a);
    Station::raise(onScore, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:7", "a:7"}));
    EXPECT_TRUE(log.lines().empty());
    // Raising uses up nothing: both handlers are still listed afterwards.
    EXPECT_EQ(onScore.listenerCount(), 2u);
}

TEST_F(EventTest, AHandlerAddedTwiceIsCalledTwice) {
    onScore.subscribe<&Recorder::onScore>(&a);
    onScore.subscribe<&Recorder::onScore>(&a);
    Station::raise(onScore, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:1"}));
}

TEST_F(EventTest, FreeAndStaticFunctionsAreHandlersToo) {
    freeCalls.clear();
    onScore.subscribe<&freeHandler>();
    onScore.subscribe<&StaticHolder::handler>();
    Station::raise(onScore, 3);
    // Without a target the function alone identifies the handler; the static one stays and still
    // receives the 4.
    onScore.unsubscribe<&freeHandler>();
    Station::raise(onScore, 4);
    EXPECT_EQ(freeCalls, (std::vector<std::string>{"free:3", "static:3", "static:4"}));
}

// One notice and what it should log. With expectedLines at 0 the level and the text are not looked
// at.
struct NoListenerCase {
    const char* label;
    NoListeners notice;
    int expectedLines;
    LogLevel level;
    const char* text;
};

// Has no runtime: an event that nobody has subscribed to can be raised without one.
TEST(EventNoListenersTest, LogsItsLineAtItsLevelOrNothing) {
    engine::Log::setConsoleEnabled(false);
    const std::vector<NoListenerCase> cases{
        {"warning", NoListeners::standard("onAccident", NoListeners::Level::WARNING), 1, LogLevel::WARNING,
         "No listeners found for event 'onAccident'"},
        {"info", NoListeners::standard("onOvertake", NoListeners::Level::INFO), 1, LogLevel::INFO,
         "No listeners found for event 'onOvertake'"},
        {"capital L", NoListeners::capitalL("onPaintSelect", NoListeners::Level::WARNING), 1,
         LogLevel::WARNING, "No Listeners found for event 'onPaintSelect'"},
        {"exact text", NoListeners::exactly("Nobody hears the horn", NoListeners::Level::INFO), 1,
         LogLevel::INFO, "Nobody hears the horn"},
        {"silent", NoListeners::standard("onTick", NoListeners::Level::SILENT), 0, LogLevel::INFO, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new capture for each case, so the line count is not carried over from the case before.
        engine::LogCapture log;
        // The event is named "event" on purpose of contrast: the expected lines bear the name
        // given to the notice, not this one.
        Event<Station> event{"event", c.notice};
        Station::raise(event);
        ASSERT_EQ(log.lines().size(), static_cast<std::size_t>(c.expectedLines));
        if (c.expectedLines == 1) {
            EXPECT_TRUE(log.has(c.level, c.text));
        }
    }
}

TEST_F(EventTest, ReportsNoListenersAgainOnceTheLastHandlerLeaves) {
    onScore.subscribe<&Recorder::onScore>(&a);
    Station::raise(onScore, 1);
    EXPECT_TRUE(log.lines().empty());
    onScore.unsubscribe<&Recorder::onScore>(&a);
    EXPECT_FALSE(onScore.hasListeners());
    Station::raise(onScore, 2);
    // The event was built from a bare level, so its line is the standard text with the event's own
    // name.
    EXPECT_EQ(log.count(LogLevel::WARNING, "No listeners found for event 'onScore'"), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));
}

TEST_F(EventTest, UnsubscribeRemovesOnlyTheLastEqualHandler) {
    onScore.subscribe<&Recorder::onScore>(&a);
    onScore.subscribe<&Recorder::onScore>(&b);
    onScore.subscribe<&Recorder::onScore>(&a);
    // The list is a, b, a at this point; the second a goes and a, b is left.
    onScore.unsubscribe<&Recorder::onScore>(&a);
    Station::raise(onScore, 5);
    // Removing the first occurrence instead would give b before a.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "b:5"}));
}

TEST_F(EventTest, UnsubscribeWithoutAnEqualHandlerChangesNothing) {
    // Shares the method with a but is another target: a handler is equal only if both target and
    // method match.
    Recorder c{"c", &calls};
    onScore.subscribe<&Recorder::onScore>(&a);
    onScore.subscribe<&Recorder::onScore>(&b);
    onScore.unsubscribe<&Recorder::onScore>(&c); // same method, other target
    onScore.unsubscribe<&Recorder::onOther>(&a); // same target, other method
    onScore.unsubscribe<&freeHandler>();
    Station::raise(onScore, 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:6", "b:6"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(EventTest, ANullTargetIsRefusedWithAnError) {
    // A member function needs an object to run on, so the missing target is refused here and never
    // reaches the list.
    onScore.subscribe<&Recorder::onScore>(nullptr);
    EXPECT_FALSE(onScore.hasListeners());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::ERROR);
}

#ifndef NDEBUG
// Compiled only where NDEBUG is not defined.
TEST_F(EventTest, UseFromAnotherThreadIsReportedNamingTheEvent) {
    std::thread worker([this] {
        onScore.subscribe<&Recorder::onScore>(&a);
        Station::raise(onScore, 1);
    });
    // The thread must have finished before the log is read and before the fixture it uses goes
    // away.
    worker.join();
    EXPECT_EQ(log.countContaining(LogLevel::ERROR,
                                  "subscribe of event 'onScore' was called from a thread other "
                                  "than the main thread"),
              1u);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "raise of event 'onScore' was called"), 1u);
}
#endif

// Subscribes or unsubscribes another handler from inside a raise.
struct Meddler {
    Event<Station, std::int32_t>* event;
    Recorder* other;
    bool add;
    std::vector<std::string>* calls;
    void onScore(std::int32_t value) {
        // Recorded before the list is touched, so the meddler's own entry comes first.
        calls->push_back("meddler:" + std::to_string(value));
        if (add)
            event->subscribe<&Recorder::onScore>(other);
        else
            event->unsubscribe<&Recorder::onScore>(other);
    }
};

TEST_F(EventTest, AHandlerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
    Meddler meddler{&onScore, &b, true, &calls};
    onScore.subscribe<&Meddler::onScore>(&meddler);
    Station::raise(onScore, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler:1"}));
    // Were the meddler still listed, the next raise would subscribe b a second time. With it gone
    // the list is just b, and the 2 is recorded once.
    onScore.unsubscribe<&Meddler::onScore>(&meddler);
    Station::raise(onScore, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler:1", "b:2"}));
}

TEST_F(EventTest, AHandlerRemovedDuringARaiseIsStillCalledByThatRaise) {
    Meddler meddler{&onScore, &b, false, &calls};
    onScore.subscribe<&Meddler::onScore>(&meddler);
    onScore.subscribe<&Recorder::onScore>(&b);
    // This raise goes through the list as it stood when it began: the meddler removes b, yet b
    // still gets the 1. The second raise starts from the shortened list, where the meddler's
    // attempt to remove b again finds nothing.
    Station::raise(onScore, 1);
    Station::raise(onScore, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler:1", "b:1", "meddler:2"}));
}

TEST_F(EventTest, RaisingWithListenersAllocatesNothing) {
    {
        // The counter sees allocations: subscribing builds a new list.
        testing_support::AllocationScope count;
        onScore.subscribe<&Recorder::onScore>(&a);
        onScore.subscribe<&Recorder::onOther>(&b);
        EXPECT_GT(count.allocations(), 0u);
    }
    Event<Station, std::int32_t> quiet{"quiet", NoListeners::Level::WARNING};
    // Only adds up numbers: a Recorder builds strings and grows a vector, and those allocations
    // would be counted with the event's.
    struct Counter {
        int hits = 0;
        void onScore(std::int32_t value) { hits += value; }
    } first, second;
    quiet.subscribe<&Counter::onScore>(&first);
    quiet.subscribe<&Counter::onScore>(&second);
    // Opened after the subscriptions, so only the two raises are counted.
    testing_support::AllocationScope count;
    Station::raise(quiet, 2);
    Station::raise(quiet, 3);
    EXPECT_EQ(count.allocations(), 0u);
    // 2 + 3 from the two raises; the zero above therefore comes from raises that did reach both
    // handlers.
    EXPECT_EQ(first.hits, 5);
    EXPECT_EQ(second.hits, 5);
}

// A scene component that listens while enabled.
struct Beacon {
    static inline Event<Beacon, std::int32_t> onPulse{"onPulse", NoListeners::Level::SILENT};
    // Only the owner may raise the event, so the tests go through this function.
    static void pulse(std::int32_t value) { onPulse.raise(value); }
};

class PulseListener : public engine::Component, public IMessaging {
    LW_COMPONENT(PulseListener)

  public:
    int received = 0;
    void subscribe() override { Beacon::onPulse.subscribe<&PulseListener::onPulse>(this); }
    void unsubscribe() override { Beacon::onPulse.unsubscribe<&PulseListener::onPulse>(this); }

  protected:
    // Subscribing is paired with onDisable(), so each spell of being enabled adds one handler and
    // takes it away again.
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }

  private:
    void onPulse(std::int32_t value) { received += value; }
};

class EventListenerComponentTest : public testing_support::RuntimeTest {};

TEST_F(EventListenerComponentTest, DisablingAndEnablingAgainLeavesExactlyOneHandler) {
    engine::GameObject* go = engine::GameObject::create("listener");
    auto* listener = go->addComponent<PulseListener>();
    ASSERT_EQ(Beacon::onPulse.listenerCount(), 1u);

    // Each round switches off and on twice, once through the component and once through its
    // object. A missed unsubscribe would leave another handler behind each time, and the count
    // after the loop would exceed 1.
    for (int i = 0; i < 3; ++i) {
        listener->setEnabled(false);
        EXPECT_EQ(Beacon::onPulse.listenerCount(), 0u);
        listener->setEnabled(true);
        go->setActive(false);
        go->setActive(true);
    }
    step();
    EXPECT_EQ(Beacon::onPulse.listenerCount(), 1u);
    Beacon::pulse(4);
    // One handler receives the 4 once; a duplicate would make it 8.
    EXPECT_EQ(listener->received, 4);

    engine::destroy(go);
    step();
    // The component unsubscribes only in onDisable(), so destroying the object has to pass through
    // it.
    EXPECT_EQ(Beacon::onPulse.listenerCount(), 0u);
}

// Subscribes when it wakes and never leaves: the mistake the handle check catches.
class Forgetful : public engine::Component {
    LW_COMPONENT(Forgetful)

  public:
    int received = 0;
    void onPulse(std::int32_t value) { received += value; }

  protected:
    void awake() override { Beacon::onPulse.subscribe<&Forgetful::onPulse>(this); }
};

TEST_F(EventListenerComponentTest, AHandlerWhoseObjectWasDestroyedIsSkippedWithOneErrorLine) {
    engine::GameObject* gone = engine::GameObject::create("gone");
    // Subscribes before the survivor, so the dead handler comes first in the list and the raise
    // has to carry on past it.
    gone->addComponent<Forgetful>();
    engine::GameObject* kept = engine::GameObject::create("kept");
    auto* survivor = kept->addComponent<Forgetful>();
    engine::destroyImmediate(gone);
    step(); // the memory of the destroyed object is freed at the end of the frame

    // Cleared so that the counts below cover the pulse alone.
    log.clear();
    Beacon::pulse(3);
    EXPECT_EQ(survivor->received, 3);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "event 'onPulse'"), 1u);
    // The event itself is SILENT, which quiets only the notice about missing listeners, not this
    // error.
    EXPECT_EQ(log.lines().size(), 1u);

    // The next change of the list drops the dead handler for good.
    Beacon::onPulse.unsubscribe<&Forgetful::onPulse>(survivor);
    // Two handlers were listed and one was unsubscribed; the count is 0 and not 1 because the dead
    // one went with it.
    EXPECT_EQ(Beacon::onPulse.listenerCount(), 0u);
}

} // namespace
