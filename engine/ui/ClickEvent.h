#pragma once
// What a button calls when it is clicked: a list of listeners the scene builder wires, called in
// the order they were added. A listener is a method of a component (optionally with one fixed
// argument, as "previous car" passes -1 and "next car" +1), or any callable. A component listener
// holds its target by handle: it is skipped once the target is destroyed, and copies of a template
// point it at the copy's component when the target lies inside the template.
//
//     button->onClick.addListener<&UiMaster::startGame>(uiMaster);
//     prevButton->onClick.addListener<&UiMaster::switchCar>(uiMaster, -1);
//     button->onClick.addListener([] { engine::Log::info("clicked"); });
#include "engine/core/Object.h"
#include "engine/core/References.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine::ui {

class ClickEvent {
  public:
    using Argument = std::variant<std::monostate, int, float, bool, std::string>;

    ClickEvent() = default;
    // A copy (of a template's button) has listeners of its own, so remapping them leaves the
    // original's alone.
    ClickEvent(const ClickEvent& other) { copyFrom(other); }
    ClickEvent& operator=(const ClickEvent& other) {
        if (this != &other) copyFrom(other);
        return *this;
    }

    template <auto Method, class Target> void addListener(Target* target) {
        add(target, &callMethod<Method, Target>, {});
    }
    template <auto Method, class Target, class A> void addListener(Target* target, A argument) {
        add(target, &callMethodWith<Method, Target, A>, Argument(stored(argument)));
    }
    void addListener(std::function<void()> callable);
    void removeAllListeners() { _listeners.clear(); }
    std::size_t listenerCount() const { return _listeners.size(); }

    // Calls every listener whose target is alive. Listeners added meanwhile wait for the next call.
    void invoke() const;

    // Component targets, for copies and reference reports.
    void visitReferences(ReferenceVisitor& v) {
        for (auto& l : _listeners)
            v(l->target);
    }

  private:
    using Call = void (*)(Object&, const Argument&);
    struct Listener {
        Handle<Object> target;
        Call call = nullptr;
        Argument argument;
        std::function<void()> callable;
        bool bound = false; // has a target (which may be gone by now)
    };

    void add(Object* target, Call call, Argument argument);
    void copyFrom(const ClickEvent& other);

    template <class A> static auto stored(A a) {
        if constexpr (std::is_convertible_v<A, std::string> && !std::is_arithmetic_v<A>)
            return std::string(a);
        else
            return a;
    }
    template <auto Method, class Target> static void callMethod(Object& o, const Argument&) {
        (static_cast<Target&>(o).*Method)();
    }
    template <auto Method, class Target, class A> static void callMethodWith(Object& o, const Argument& a) {
        using Stored = decltype(stored(std::declval<A>()));
        (static_cast<Target&>(o).*Method)(std::get<Stored>(a));
    }

    // Shared, so a listener running while the list changes (a listener may add or remove listeners)
    // stays alive until it returns.
    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace engine::ui
