/*
 * Keeps listeners as shared records, each either bound to a target with a function pointer or
 * holding a callable, and runs them in order.
 */
#include "engine/ui/ClickEvent.h"

namespace engine::ui {

void ClickEvent::add(Object* target, Call call, Argument argument) {
    auto l = std::make_shared<Listener>();
    l->target = target;
    l->call = call;
    l->argument = std::move(argument);
    // Lets invoke tell a listener whose target is gone, which it skips, from a plain callable.
    l->bound = true;
    _listeners.push_back(std::move(l));
}

void ClickEvent::copyFrom(const ClickEvent& other) {
    _listeners.clear();
    for (const auto& l : other._listeners)
        _listeners.push_back(std::make_shared<Listener>(*l));
}

void ClickEvent::addListener(std::function<void()> callable) {
    if (!callable) return;
    auto l = std::make_shared<Listener>();
    l->callable = std::move(callable);
    _listeners.push_back(std::move(l));
}

void ClickEvent::invoke() const {
    const std::size_t count = _listeners.size();
    // The size is read again on each pass because a listener may have emptied the list.
    for (std::size_t i = 0; i < count && i < _listeners.size(); ++i) {
        const std::shared_ptr<Listener> l = _listeners[i];
        if (!l->bound) {
            if (l->callable) l->callable();
        } else if (Object* target = l->target.get()) {
            l->call(*target, l->argument);
        }
    }
}

} // namespace engine::ui
