// The lifecycle hooks of components and the update list.
#include "engine/core/Hierarchy.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstddef>

namespace engine {

using detail::componentHandles;
using detail::notListed;
using detail::subtree;

namespace {
bool earlier(const Component* a, const Component* b) {
    return a->creationOrder() < b->creationOrder();
}
} // namespace

void Runtime::componentAttached(Component& c) {
    CurrentScope scope(*this);
    // Every component made may wait in the start queue at once (a pool made now whose objects first
    // come out together later), so the queue's room follows the objects made: it grows here, while
    // they are made, and not in the frame they start.
    if (const std::size_t live = ObjectRegistry::liveCount(); _startQueue.capacity() < live)
        _startQueue.reserve(2 * live);
    GameObject& g = *c._gameObject;
    if (g.isTemplate() || !g._activeInHierarchy) return;
    if (_batchDepth > 0) {
        if (!c._lifecycleQueued) {
            c._lifecycleQueued = true;
            _lifecycleQueue.emplace_back(&c);
        }
        return;
    }
    callAwakeAndEnable(c);
}

void Runtime::activationChanged(GameObject& root) {
    CurrentScope scope(*this);
    auto objects = _objectLists.take();
    subtree(root, *objects);
    auto turnedOn = _objectHandleLists.take();
    auto turnedOff = _objectHandleLists.take();
    for (GameObject* g : *objects) {
        bool parentActive = g->_parent ? g->_parent->_activeInHierarchy : true;
        bool now = g->_activeSelf && parentActive && !g->isTemplate() && !g->_destroying;
        if (now == g->_activeInHierarchy) continue;
        g->_activeInHierarchy = now;
        (now ? *turnedOn : *turnedOff).emplace_back(g);
    }
    for (auto& h : *turnedOff) {
        GameObject* g = h.get();
        if (!g) continue;
        auto components = _componentHandleLists.take();
        componentHandles(*g, *components);
        for (auto& ch : *components) {
            Component* c = ch.get();
            if (!c) continue;
            _routines->stopAll(*c);
            callDisable(*c);
        }
    }
    for (auto& h : *turnedOn) {
        GameObject* g = h.get();
        if (!g) continue;
        if (_batchDepth > 0) {
            for (const auto& c : g->components())
                if (!c->_lifecycleQueued) {
                    c->_lifecycleQueued = true;
                    _lifecycleQueue.emplace_back(c.get());
                }
        } else {
            bringToLife(*g);
        }
    }
}

void Runtime::bringToLife(GameObject& g) {
    auto components = _componentHandleLists.take();
    componentHandles(g, *components);
    for (auto& ch : *components) {
        Component* c = ch.get();
        if (!c || !g._activeInHierarchy) continue;
        callAwakeAndEnable(*c);
    }
}

void Runtime::flushLifecycle() {
    CurrentScope scope(*this);
    while (!_lifecycleQueue.empty()) {
        auto queue = _componentHandleLists.take();
        queue->swap(_lifecycleQueue);
        for (auto& h : *queue) {
            Component* c = h.get();
            if (!c) continue;
            c->_lifecycleQueued = false;
            if (c->_gameObject->_activeInHierarchy) callAwakeAndEnable(*c);
        }
    }
}

void Runtime::callAwakeAndEnable(Component& c) {
    Handle<Component> self(&c);
    if (!c._awoken) {
        c._awoken = true;
        enlist(c);
        c.awake();
        if (!self) return;
    }
    if (c._enabled && !c._running && c._gameObject->_activeInHierarchy) {
        c._running = true;
        c.onEnable();
        if (!self) return;
        queueStart(c);
    }
}

void Runtime::callDisable(Component& c) {
    if (!c._running) return;
    c._running = false;
    c.onDisable();
}

void Runtime::componentEnabledChanged(Component& c) {
    CurrentScope scope(*this);
    if (!c._awoken || c._destroying) return;
    if (c._enabled && !c._running && c._gameObject->_activeInHierarchy) {
        c._running = true;
        Handle<Component> self(&c);
        c.onEnable();
        if (self) queueStart(c);
    } else if (!c._enabled) {
        callDisable(c);
    }
}

void Runtime::queueStart(Component& c) {
    if (c._started || c._startQueued || c._running == false) return;
    c._startQueued = true;
    _startQueue.emplace_back(&c);
}

void Runtime::runStarts() {
    // The components queued before this pass start now; those queued by their starts wait for the
    // next frame. The queue is walked in place (by index, as starts may add to it) and the walked
    // part dropped afterwards, so it keeps its room: a pool's cars coming out for the first time
    // all at once grow it once, and no list lent for the walk has to grow as well.
    const std::size_t n = _startQueue.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _startQueue[i].get();
        if (!c) continue;
        c->_startQueued = false;
        if (c->_started || !c->_running) continue; // a disabled one is queued again when enabled
        c->_started = true;
        c->start();
    }
    _startQueue.erase(_startQueue.begin(), _startQueue.begin() + std::ptrdiff_t(n));
}

void Runtime::runUpdates() {
    mergePendingUpdates();
    const std::size_t n = _updateList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _updateList[i];
        if (!c || !c->_running || !c->_started) continue;
        c->update();
        // Still in its place (an update that destroyed its component took it off the list).
        if (_updateList[i] == c && c->_noUpdate) delist(*c);
    }
}

// --- update list ---

void Runtime::enlist(Component& c) {
    if (c._updateIndex != notListed || c._noUpdate || dynamic_cast<Transform*>(&c)) return;
    c._updateIndex = notListed - 1; // pending
    _pendingUpdates.push_back(&c);
}

void Runtime::mergePendingUpdates() {
    if (_pendingUpdates.empty()) return;
    auto adds = _updateBuffers.take();
    adds->swap(_pendingUpdates);
    std::erase(*adds, nullptr);
    if (adds->empty()) return;
    std::sort(adds->begin(), adds->end(), earlier);
    std::uint64_t last = 0;
    for (auto it = _updateList.rbegin(); it != _updateList.rend(); ++it)
        if (*it) {
            last = (*it)->_creationOrder;
            break;
        }
    if (adds->front()->_creationOrder > last) {
        for (Component* c : *adds) {
            c->_updateIndex = _updateList.size();
            _updateList.push_back(c);
        }
        return;
    }
    // Copies of old templates or late-activated objects: keep creation order by merging.
    std::erase(_updateList, nullptr);
    // The two buffers take turns as the list: both get the same room, with plenty to spare, so the
    // list's small ups and downs around its peak never grow either of them again.
    const std::size_t need = _updateList.size() + adds->size();
    if (_mergeBuffer.capacity() < need || _updateList.capacity() < need) {
        _updateList.reserve(2 * need);
        _mergeBuffer.reserve(2 * need);
    }
    _mergeBuffer.clear();
    std::merge(_updateList.begin(), _updateList.end(), adds->begin(), adds->end(),
               std::back_inserter(_mergeBuffer), earlier);
    _updateList.swap(_mergeBuffer);
    for (std::size_t i = 0; i < _updateList.size(); ++i)
        _updateList[i]->_updateIndex = i;
    _updateListHoles = false;
}

void Runtime::delist(Component& c) {
    if (c._updateIndex == notListed) return;
    if (c._updateIndex == notListed - 1) {
        std::replace(_pendingUpdates.begin(), _pendingUpdates.end(), &c, static_cast<Component*>(nullptr));
    } else if (c._updateIndex < _updateList.size() && _updateList[c._updateIndex] == &c) {
        _updateList[c._updateIndex] = nullptr;
        _updateListHoles = true;
    }
    c._updateIndex = notListed;
}

void Runtime::compactUpdateList() {
    if (!_updateListHoles) return;
    std::erase(_updateList, nullptr);
    for (std::size_t i = 0; i < _updateList.size(); ++i)
        _updateList[i]->_updateIndex = i;
    _updateListHoles = false;
}

} // namespace engine
