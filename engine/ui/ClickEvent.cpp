#include "engine/ui/ClickEvent.h"

namespace engine::ui {

void ClickEvent::add(Object* target, Call call, Argument argument) {
    Listener l;
    l.target = target;
    l.call = call;
    l.argument = std::move(argument);
    l.bound = true;
    _listeners.push_back(std::move(l));
}

void ClickEvent::addListener(std::function<void()> callable) {
    if (!callable) return;
    Listener l;
    l.callable = std::move(callable);
    _listeners.push_back(std::move(l));
}

void ClickEvent::invoke() const {
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count && i < _listeners.size(); ++i) {
        // A copy: a listener may add or remove listeners while it runs.
        const Listener l = _listeners[i];
        if (!l.bound) {
            if (l.callable) l.callable();
        } else if (Object* target = l.target.get()) {
            l.call(*target, l.argument);
        }
    }
}

} // namespace engine::ui
