#pragma once
// References a component holds to engine objects it does not own (other objects, their
// transforms and components). Each component lists them once, in visitReferences(); the same list
// serves two jobs, so a field cannot be remembered for one and forgotten for the other:
// - copies of templates: a reference into the template is pointed at the matching part of the copy;
// - the "<label> is null" reports a component gives when a scene reference is missing.
//
//     void visitReferences(engine::ReferenceVisitor& v) override {
//         v(tilesParent, "Tiles Parent");
//         v(spawner, "Tiles Spawner");
//         v(optionalTarget); // no label: remapped, never reported
//     }
//
// Plain pointers to things that are not engine objects (data containers) may be listed too; they
// are reported when null and left alone by copies.
//
// A reference a list forgets keeps pointing into the template after a copy. Debug builds find
// such references after every copy, without relying on this list, and log them (CopyCheck.h).
#include "engine/core/Object.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Maps objects and components of an original hierarchy to their copies. A flat list, sorted once
// the copy is complete; the runtime keeps and reuses these, so a copy allocates no map nodes.
class CloneMap {
  public:
    void add(const Object& original, Object& copy) {
        _entries.push_back({key(original.slot(), original.generation()), &copy});
        _sorted = false;
    }
    // The copy of `original`, or nullptr when it is not part of the copied hierarchy.
    Object* find(const Object* original) const {
        if (!original) return nullptr;
        if (!_sorted) {
            std::sort(_entries.begin(), _entries.end(),
                      [](const Entry& a, const Entry& b) { return a.key < b.key; });
            _sorted = true;
        }
        const std::uint64_t k = key(original->slot(), original->generation());
        auto it = std::lower_bound(_entries.begin(), _entries.end(), k,
                                   [](const Entry& e, std::uint64_t value) { return e.key < value; });
        return it != _entries.end() && it->key == k ? it->copy : nullptr;
    }
    void clear() {
        _entries.clear();
        _sorted = true;
    }

  private:
    struct Entry {
        std::uint64_t key;
        Object* copy;
    };
    static std::uint64_t key(std::uint32_t slot, std::uint32_t generation) {
        return (std::uint64_t(slot) << 32) | generation;
    }
    mutable std::vector<Entry> _entries;
    mutable bool _sorted = true;
};

class ReferenceVisitor {
  public:
    virtual ~ReferenceVisitor() = default;

    template <class T> void operator()(Handle<T>& ref, const char* label = nullptr) {
#if LW_COPY_CHECK
        visitField(&ref);
#endif
        Object* now = ref.get();
        Object* next = visitObject(now, label);
        if (next != now) ref = Handle<T>(static_cast<T*>(next));
    }
    template <class T> void operator()(T*& ref, const char* label = nullptr) {
        if constexpr (std::is_base_of_v<Object, T>) {
#if LW_COPY_CHECK
            visitField(&ref);
#endif
            Object* now = ref;
            Object* next = visitObject(now, label);
            if (next != now) ref = static_cast<T*>(next);
        } else {
            visitPlain(ref != nullptr, label);
        }
    }
    template <class T> void operator()(std::vector<T>& refs, const char* label = nullptr) {
        for (T& ref : refs)
            (*this)(ref, label);
    }

  protected:
    // Returns the object the reference should point at from now on (the same one to keep it).
    virtual Object* visitObject(Object* current, const char* label) = 0;
    virtual void visitPlain(bool present, const char* label) = 0;
#if LW_COPY_CHECK
    // Where the reference to an engine object that visitObject gets next lives (the copy check
    // tells the listed fields from the ones a list forgot).
    virtual void visitField(const void*) {}
#endif
};

// Points references into a copied hierarchy at the copies.
class RemapVisitor final : public ReferenceVisitor {
  public:
    explicit RemapVisitor(const CloneMap& map) : _map(map) {}

  protected:
    Object* visitObject(Object* current, const char*) override {
        Object* copy = _map.find(current);
        return copy ? copy : current;
    }
    void visitPlain(bool, const char*) override {}

  private:
    const CloneMap& _map;
};

// Logs "<label> is null" at error level for each empty reference that has a label.
class NullReportVisitor final : public ReferenceVisitor {
  public:
    int reported() const { return _reported; }

  protected:
    Object* visitObject(Object* current, const char* label) override {
        visitPlain(current != nullptr, label);
        return current;
    }
    void visitPlain(bool present, const char* label) override;

  private:
    int _reported = 0;
};

} // namespace engine
