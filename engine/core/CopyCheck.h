#pragma once
// Debug builds: after a hierarchy is copied, finds the references of the copy that still point into
// the original and logs each as an error naming the component's class, the copy's object path, the
// field where it is known and what it points at. A copy of a template then never keeps a
// reference into the template silently, whatever its copy constructor and reference list say.
//
// "Into the original" means into the storage of one of the copied objects, their transforms or
// their components. Anything else a copy may keep: a material or mesh it shares, a data container,
// an object outside the copied hierarchy (the scene, another template, the parent of a copied
// subtree).
//
// What the copy holds is found three ways, so that the reference list (visitReferences) is not the
// only witness:
// - handles: every Handle made while a component is cloned tells the check where it lives (the
//   census, see Object.h), whether it sits in the component itself, in a struct it holds or in a
//   container it owns; the check reads each one that is still alive once the copy is remapped;
// - raw pointers: the component's own storage (its size comes with LW_COMPONENT) is read word by
//   word; a word that holds an address inside a copied object, the same word the original holds at
//   that place, is a pointer the copy took over from the original (comparing with the original
//   keeps stale bytes in padding, which nobody copies, from reading as pointers);
// - the reference list itself: a listed reference that still points into the original had a target
//   that could not be copied (a component that lacks LW_COMPONENT), and is named by its label.
// Not found: a raw pointer inside a container or a heap block the component owns (hold handles in
// containers), a raw pointer the copy constructor sets anew to a place in the original, and
// whatever the copy shares with the original through a shared pointer.
//
// Runtime::copy drives it; release builds compile none of it (LW_COPY_CHECK, Object.h).
#include "engine/core/Object.h"

#if LW_COPY_CHECK

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace engine::detail {

// The live handles made while the components of one copy were cloned, with the copy each belongs to.
class HandleCensus {
  public:
    static constexpr std::uint32_t noOwner = UINT32_MAX;
    struct Entry {
        const void* handle;
        std::uint32_t owner; // index of the copied component whose cloning made it
    };
    // Handles made from now on belong to copy `owner` (noOwner: they are not recorded).
    void setOwner(std::uint32_t owner) { _owner = owner; }
    void made(const void* handle) {
        if (_owner != noOwner) _entries.push_back({handle, _owner});
    }
    void gone(const void* handle);
    const std::vector<Entry>& entries() const { return _entries; }
    void clear() {
        _entries.clear();
        _owner = noOwner;
    }

  private:
    std::vector<Entry> _entries;
    std::uint32_t _owner = noOwner;
};

class CopyCheck {
  public:
    // Starts the census. A copy made while another one clones its components is left unchecked:
    // every call below then does nothing.
    void begin(const GameObject& original);
    // Every object of the original, before its components are cloned.
    void addSource(const GameObject& object);
    // Brackets the cloning of `original`, whose copy (if `made`) is copy number `index` in copy order.
    void beginClone(std::size_t index);
    void endClone(const Component& original, bool made);
    // Once the references are remapped: logs every reference of `copies` still pointing into the
    // original, ends the census and returns how many it found.
    int finish(const GameObject& copyRoot, const std::vector<Component*>& copies);
    void clear();

  private:
    struct Range {
        std::uintptr_t begin, end; // the storage of a copied object
        const Object* object;
    };
    const Range* sourceAt(std::uintptr_t address) const;
    bool listed(const void* field) const;
    void report(const Component& copy, const GameObject& copyRoot, const std::string& what,
                std::uintptr_t target);

    HandleCensus _census;
    bool _active = false;
    const GameObject* _original = nullptr;
    std::vector<Range> _sources;              // sorted by begin once the components are cloned
    std::vector<const Component*> _originals; // of each copy, in copy order
    std::vector<const void*> _listed;         // the engine-object fields the reference lists reach, sorted
    int _found = 0;
    friend class CheckVisitor;
};

} // namespace engine::detail

#endif
