#include "engine/core/CopyCheck.h"

#if LW_COPY_CHECK

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/References.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine::detail {

constinit thread_local HandleCensus* activeHandleCensus = nullptr;

void noteHandleMade(HandleCensus& census, const void* handle) {
    census.made(handle);
}

void noteHandleGone(HandleCensus& census, const void* handle) {
    census.gone(handle);
}

void HandleCensus::gone(const void* handle) {
    // Mostly a temporary of the copy constructor that was just made: search from the back.
    for (std::size_t i = _entries.size(); i-- > 0;)
        if (_entries[i].handle == handle) {
            _entries[i] = _entries.back();
            _entries.pop_back();
            return;
        }
}

namespace {

std::uintptr_t addressOf(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

// "Root/Child/Grandchild".
std::string pathOf(const GameObject& g) {
    std::string path = g.name();
    for (const GameObject* p = g.parent(); p; p = p->parent())
        path.insert(0, p->name() + "/");
    return path;
}

// What a reference points at, for the message: the object, or a component and its object.
std::string describe(const Object& target, std::uintptr_t address) {
    if (auto* g = dynamic_cast<const GameObject*>(&target)) return "the object '" + pathOf(*g) + "'";
    const auto& c = static_cast<const Component&>(target);
    std::string text = className(c);
    if (address != addressOf(&c) && address != addressOf(dynamic_cast<const void*>(&c)))
        text = "a part of " + text; // a base class or a member inside it
    return text + " on '" + (c.gameObject() ? pathOf(*c.gameObject()) : std::string("no object")) + "'";
}

} // namespace

// Records where every listed engine-object reference of one component lives and reports the ones
// that still point into the original (their target was not copied).
class CheckVisitor final : public ReferenceVisitor {
  public:
    CheckVisitor(CopyCheck& check, const Component& copy, const GameObject& root)
        : _check(check), _copy(copy), _root(root) {}

  protected:
    void visitField(const void* field) override { _check._listed.push_back(field); }
    Object* visitObject(Object* current, const char* label) override {
        if (current && _check.sourceAt(addressOf(current))) {
            const std::string what = label ? "its reference \"" + std::string(label) + "\""
                                           : std::string("a reference its visitReferences lists");
            _check.report(_copy, _root, what + ", whose target was not copied", addressOf(current));
        }
        return current;
    }
    void visitPlain(bool, const char*) override {}

  private:
    CopyCheck& _check;
    const Component& _copy;
    const GameObject& _root;
};

void CopyCheck::begin(const GameObject& original) {
    if (activeHandleCensus) return; // a copy made while another one clones: left unchecked
    _original = &original;
    activeHandleCensus = &_census;
    _active = true;
}

void CopyCheck::beginClone(std::size_t index) {
    if (_active) _census.setOwner(static_cast<std::uint32_t>(index));
}

void CopyCheck::endClone(const Component& original, bool made) {
    if (!_active) return;
    _census.setOwner(HandleCensus::noOwner);
    if (made) _originals.push_back(&original);
}

void CopyCheck::addSource(const GameObject& object) {
    if (!_active) return;
    const auto start = addressOf(&object);
    _sources.push_back({start, start + sizeof(GameObject), &object});
    for (const auto& c : object.components()) {
        const auto begin = addressOf(dynamic_cast<const void*>(c.get()));
        _sources.push_back({begin, begin + c->objectSize(), c.get()});
    }
}

const CopyCheck::Range* CopyCheck::sourceAt(std::uintptr_t address) const {
    // The ranges do not overlap: the last one starting at or before `address` is the only candidate.
    auto it = std::upper_bound(_sources.begin(), _sources.end(), address,
                               [](std::uintptr_t a, const Range& r) { return a < r.begin; });
    if (it == _sources.begin()) return nullptr;
    --it;
    return address < it->end ? &*it : nullptr;
}

bool CopyCheck::listed(const void* field) const {
    return std::binary_search(_listed.begin(), _listed.end(), field);
}

void CopyCheck::report(const Component& copy, const GameObject& copyRoot, const std::string& what,
                       std::uintptr_t target) {
    ++_found;
    const Range* source = sourceAt(target);
    const std::string where = copy.gameObject() ? pathOf(*copy.gameObject()) : copyRoot.name();
    Log::error("Copy of '" + _original->name() + "': " + className(copy) + " on '" + where +
               "' still points into the original through " + what + ": " + describe(*source->object, target));
}

int CopyCheck::finish(const GameObject& copyRoot, const std::vector<Component*>& copies) {
    if (!_active) return 0;
    _found = 0;
    std::sort(_sources.begin(), _sources.end(),
              [](const Range& a, const Range& b) { return a.begin < b.begin; });

    // The reference lists: listed references whose target was not copied.
    for (Component* copy : copies) {
        CheckVisitor v(*this, *copy, copyRoot);
        copy->visitReferences(v); // the visitor keeps every target as it is
    }
    std::sort(_listed.begin(), _listed.end());

    // Every handle the cloning made and that still lives, listed or not.
    for (const HandleCensus::Entry& e : _census.entries()) {
        if (listed(e.handle)) continue;
        std::uint32_t bits[2];
        std::memcpy(bits, e.handle, sizeof bits); // Handle<T> is {slot, generation} for every T
        Object* target = ObjectRegistry::lookup(bits[0], bits[1]);
        if (!target || !sourceAt(addressOf(target))) continue;
        const Component& copy = *copies[e.owner];
        const auto start = addressOf(dynamic_cast<const void*>(&copy));
        const auto at = addressOf(e.handle);
        const std::string what =
            at >= start && at < start + copy.objectSize()
                ? "a handle at byte " + std::to_string(at - start) +
                      ", which its visitReferences does not list"
                : "a handle in a container or block it owns, which its visitReferences does not list";
        report(copy, copyRoot, what, addressOf(target));
    }

    // Raw pointers in each component's own storage, taken over from the original.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Component* copy = copies[i];
        const auto* bytes = static_cast<const unsigned char*>(dynamic_cast<const void*>(copy));
        const auto* before = static_cast<const unsigned char*>(dynamic_cast<const void*>(_originals[i]));
        const std::size_t size = copy->objectSize();
        for (std::size_t at = 0; at + sizeof(std::uintptr_t) <= size; at += alignof(void*)) {
            std::uintptr_t word, original;
            std::memcpy(&word, bytes + at, sizeof word);
            std::memcpy(&original, before + at, sizeof original);
            if (word != original || !sourceAt(word) || listed(bytes + at)) continue;
            report(*copy, copyRoot,
                   "a pointer at byte " + std::to_string(at) + ", which its visitReferences does not list",
                   word);
        }
    }
    activeHandleCensus = nullptr;
    _active = false;
    return _found;
}

void CopyCheck::clear() {
    if (_active) activeHandleCensus = nullptr; // a copy that ended before its check
    _active = false;
    _census.clear();
    _sources.clear();
    _originals.clear();
    _listed.clear();
    _original = nullptr;
    _found = 0;
}

} // namespace engine::detail

#endif
