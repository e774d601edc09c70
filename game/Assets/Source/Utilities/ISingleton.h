#pragma once
// Single-instance classes. Each one has a public static `instance` and registers itself through
// singleton(), the first thing it does when it is created (in awake, before anything else).
//
// Two rules, one helper each, so that every singleton() is one line:
// - first wins: while `instance` holds a live object, a newcomer's whole scene object is destroyed
//   at once (the engine calls it no more) and the newcomer stops; otherwise it registers.
// - last wins: the newcomer always takes the place.
// `instance` is an engine::Handle, which reads empty once its object has been destroyed, so a
// registration whose scene was unloaded counts as empty and the next scene's object registers
// normally. Registrations live in static storage for the whole run; scene changes leave them be.
// A duplicate is destroyed silently.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Assets::Source::Utilities {

class ISingleton {
  public:
    virtual ~ISingleton() = default;
    virtual void singleton() = 0;
};

// First wins. Returns true when `newcomer` is (now) the registered instance; false when a live
// instance was already there, in which case the newcomer's object has been destroyed at once and
// the caller must return without touching anything else.
template <class T> bool registerFirstWins(engine::Handle<T>& instance, T* newcomer) {
    if (!newcomer) return false;
    T* current = instance.get();
    if (current && current != newcomer) {
        engine::GameObject* owner = newcomer->gameObject();
        if (owner)
            engine::destroyImmediate(owner);
        else
            engine::destroyImmediate(newcomer);
        return false;
    }
    instance = engine::Handle<T>(newcomer);
    return true;
}

// Last wins: the newcomer always overwrites the registration.
template <class T> void registerLastWins(engine::Handle<T>& instance, T* newcomer) {
    instance = engine::Handle<T>(newcomer);
}
// The same for registrations of plain objects (not engine objects) held by pointer.
template <class T> void registerLastWins(T*& instance, T* newcomer) {
    instance = newcomer;
}

} // namespace Assets::Source::Utilities
