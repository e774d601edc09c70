#pragma once
// Single-instance classes. Each one has a public static `instance` and registers itself through
// singleton(), the first thing it does when it is created (in awake, before anything else).
//
// Two rules, one helper each, so that every singleton() is one line:
// - first wins: while `instance` holds a live object, a newcomer's whole scene object is destroyed
//   at once (the engine calls it no more) and the newcomer stops; otherwise it registers.
// - last wins: the newcomer always takes the place.
// `instance` is a SceneInstance (ClassState.h): a handle kept in the slots of the registered
// object's scene, which reads empty once its object has been destroyed and ends with that scene,
// so the next scene's object registers normally. The helpers take anything read with get() and
// written by assignment (an engine::Handle too). A duplicate is destroyed silently.
#include "game/Assets/Source/Utilities/ClassState.h"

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
template <class Instance, class T> bool registerFirstWins(Instance& instance, T* newcomer) {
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
    instance = newcomer;
    return true;
}

// Last wins: the newcomer always overwrites the registration.
template <class Instance, class T> void registerLastWins(Instance& instance, T* newcomer) {
    instance = newcomer;
}

} // namespace Assets::Source::Utilities
