#pragma once
// Class-level (static) events: a multicast list of handlers that outlives scenes.
//
// An owner class declares its events as static members and raises them through a private
// operation of its own; only the owner can call raise(). A handler is a bound method (target object
// plus member function) or a free / static function. Raising calls every handler synchronously, in
// subscription order, with the arguments, and each handler finishes before the next one starts.
//
// The static member names the event; its handler list belongs to the current runtime (a run-wide
// slot, engine/core/Slots.h), so it survives scene changes, ends with the runtime, and a new
// runtime starts with nobody listening. With no runtime a raise finds no listeners and a subscribe
// is refused with an error line.
//
// Subscribing and unsubscribing build a new list and swap it in (copy on write), so a raise that is
// under way finishes with the list it started with: a handler added during a raise is first called
// by the next raise, and one removed during a raise is still called by the raise in progress.
// A handler bound to an engine object (a component) remembers the object's handle: once that
// object is destroyed the handler is skipped with one error line naming the event, never called
// through a dangling pointer. Raising looks the list up by the index the event got when it was
// made, copies one shared pointer and calls plain function pointers: it allocates nothing. Events
// belong to the main thread (debug builds report a subscribe, unsubscribe or raise from another
// thread, naming the event).
//
//     class RaceMaster {
//         static inline Event<RaceMaster> onAccident{"onAccident", NoListeners::Level::WARNING};
//         void raiseAccident() { onAccident.raise(); }
//     };
//     RaceMaster::onAccident.subscribe<&Hud::showCrash>(this);
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Slots.h"
#include "engine/core/Threads.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Assets::Source::Utilities {

// What a raise that finds no listener logs: one fixed line at a fixed level, or nothing.
class NoListeners {
  public:
    enum class Level { WARNING, INFO, SILENT };

    // "No listeners found for event '<eventName>'".
    static NoListeners standard(std::string_view eventName, Level level) {
        return NoListeners("No listeners found for event '" + std::string(eventName) + "'", level);
    }
    // "No Listeners found for event '<eventName>'", the wording a few events use.
    static NoListeners capitalL(std::string_view eventName, Level level) {
        return NoListeners("No Listeners found for event '" + std::string(eventName) + "'", level);
    }
    // Any other line, taken as given.
    static NoListeners exactly(std::string text, Level level) { return NoListeners(std::move(text), level); }

    const std::string& text() const { return _text; }
    Level level() const { return _level; }

    void report() const {
        switch (_level) {
        case Level::WARNING:
            engine::Log::warning(_text);
            break;
        case Level::INFO:
            engine::Log::info(_text);
            break;
        case Level::SILENT:
            break;
        }
    }

  private:
    NoListeners(std::string text, Level level) : _text(std::move(text)), _level(level) {}
    std::string _text;
    Level _level;
};

namespace detail {
// The class a pointer to member belongs to; no `type` for anything else, so the member-function
// overloads of subscribe/unsubscribe drop out for free functions.
template <class M> struct MemberOf {};
template <class R, class C> struct MemberOf<R C::*> { using type = C; };
template <auto Method> using MemberClass = typename MemberOf<decltype(Method)>::type;
} // namespace detail

// `Owner` is the class allowed to raise; `Args` are the payload handlers receive.
template <class Owner, class... Args> class Event {
  public:
    using Trampoline = void (*)(void*, Args...);
    // A bound handler: two words, compared as such. Free functions have no target; their
    // trampoline alone tells them apart.
    struct Handler {
        void* target = nullptr;
        Trampoline call = nullptr;
        // The registry identity of an engine-object target; 0 for other targets.
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool operator==(const Handler&) const = default;
    };

    Event(std::string_view eventName, NoListeners::Level level)
        : _name(eventName), _noListeners(NoListeners::standard(eventName, level)) {}
    Event(std::string_view eventName, NoListeners noListeners)
        : _name(eventName), _noListeners(std::move(noListeners)) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends `Method` bound to `target`; a handler added twice is called twice.
    template <auto Method> void subscribe(detail::MemberClass<Method>* target) {
        if (!target) {
            engine::Log::error("A handler without a target object cannot subscribe to an event; ignored");
            return;
        }
        add(bind<Method>(target));
    }
    // Removes the last occurrence of `Method` bound to `target`; nothing when there is none.
    template <auto Method> void unsubscribe(detail::MemberClass<Method>* target) {
        if (target) remove(bind<Method>(target));
    }
    // Free functions and static member functions.
    template <auto Function> void subscribe() { add(Handler{nullptr, &callFunction<Function>}); }
    template <auto Function> void unsubscribe() { remove(Handler{nullptr, &callFunction<Function>}); }

    // In the current runtime.
    bool hasListeners() const { return listenerCount() > 0; }
    std::size_t listenerCount() const {
        const std::shared_ptr<const List>* handlers = current();
        return handlers && *handlers ? (*handlers)->size() : 0;
    }
    const NoListeners& noListeners() const { return _noListeners; }
    const std::string& name() const { return _name; }

  private:
    friend Owner;
    using List = std::vector<Handler>;

    // Calls every handler in subscription order, or reports that nobody listens.
    void raise(Args... args) const {
        checkThread("raise");
        const std::shared_ptr<const List>* handlers = current();
        if (!handlers || !*handlers) {
            _noListeners.report();
            return;
        }
        const std::shared_ptr<const List> list = *handlers; // the list this raise works through
        for (const Handler& handler : *list) {
            if (gone(handler)) {
                engine::Log::error("A handler of event '" + _name +
                                   "' belongs to a destroyed object and was skipped; it should unsubscribe "
                                   "when it is disabled");
                continue;
            }
            handler.call(handler.target, args...);
        }
    }

    template <auto Method> static Handler bind(detail::MemberClass<Method>* target) {
        using Target = detail::MemberClass<Method>;
        Handler h{const_cast<void*>(static_cast<const void*>(target)), &callMember<Method>};
        if constexpr (std::is_base_of_v<engine::Object, Target>) {
            h.slot = target->slot();
            h.generation = target->generation();
        }
        return h;
    }
    template <auto Method> static void callMember(void* target, Args... args) {
        std::invoke(Method, static_cast<detail::MemberClass<Method>*>(target), std::forward<Args>(args)...);
    }
    template <auto Function> static void callFunction(void*, Args... args) {
        std::invoke(Function, std::forward<Args>(args)...);
    }

    void checkThread([[maybe_unused]] const char* what) const {
#ifndef NDEBUG
        if (!engine::isMainThread())
            engine::detail::reportOffMainThread(std::string(what) + " of event '" + _name + "'");
#endif
    }
    static bool gone(const Handler& h) {
        return h.slot != 0 && !engine::ObjectRegistry::lookup(h.slot, h.generation);
    }
    // The current runtime's list (null while nobody listens), or nullptr with no runtime.
    const std::shared_ptr<const List>* current() const {
        engine::Runtime* r = engine::Runtime::currentOrNull();
        return r ? r->slots().find(_handlers) : nullptr;
    }
    // `list` without the handlers of destroyed objects (every change builds a new list anyway, so
    // they are dropped there and the raise stays free of work).
    static std::shared_ptr<List> livingCopy(const std::shared_ptr<const List>& list) {
        auto next = std::make_shared<List>();
        if (list)
            for (const Handler& h : *list)
                if (!gone(h)) next->push_back(h);
        return next;
    }
    void add(Handler handler) {
        checkThread("subscribe");
        engine::Runtime* r = engine::Runtime::currentOrNull();
        if (!r) {
            engine::Log::error("A handler cannot subscribe to event '" + _name +
                               "' while no engine runs (make an engine::Runtime first); ignored");
            return;
        }
        std::shared_ptr<const List>& handlers = r->slots().get(_handlers);
        auto next = livingCopy(handlers);
        next->push_back(handler);
        handlers = std::move(next);
    }
    void remove(Handler handler) {
        checkThread("unsubscribe");
        engine::Runtime* r = engine::Runtime::currentOrNull();
        std::shared_ptr<const List>* handlers = r ? r->slots().find(_handlers) : nullptr;
        if (!handlers || !*handlers) return;
        auto next = livingCopy(*handlers);
        for (auto it = next->rbegin(); it != next->rend(); ++it) {
            if (!(*it == handler)) continue;
            next->erase(std::next(it).base());
            break;
        }
        *handlers = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
    }

    const engine::SlotKey<std::shared_ptr<const List>> _handlers; // the list, in each runtime
    const std::string _name;
    const NoListeners _noListeners;
};

} // namespace Assets::Source::Utilities
