#pragma once

// Writes an object graph as an MS-NRBF stream, byte for byte as BinaryFormatter would write it:
//   - one id counter starting at 1 serves objects and the library; the root takes 1;
//   - the BinaryLibrary record goes just before the first record that names it;
//   - a referenced object takes the next id when its MemberReference is written, and the objects
//     are written after the root in the order they were first referenced (a queue);
//   - a struct (inline object) takes the next id negated and is written where it is used;
//   - a class's member names and types are written once, by its first record; later records of
//     the class are ClassWithId records pointing at that first one;
//   - strings are shared by value: the first occurrence of a value is a BinaryObjectString with
//     the next id, each later equal string a MemberReference to it. (BinaryFormatter shares by
//     object identity; in the C# game equal names are interned literals, so sharing equal values
//     gives the same bytes. The empty string is shared like any other.)

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/KestrowUtility/NrbfFormat.h"

namespace KestrowUtility::Nrbf {

// A member as declared by a class: its name and how it is typed. className is needed for Class
// members only (the full type name, "[]" appended for arrays).
struct MemberSchema {
    std::string_view name;
    BinaryType type = BinaryType::PRIMITIVE;
    PrimitiveType primitive = PrimitiveType::NONE;
    std::string_view className;
};

// A class of the library the stream is written for.
struct ClassSchema {
    std::string_view name;
    std::span<const MemberSchema> members;
};

// The graph to write. Objects hold their values in one shared vector; object 0 is the root.
class WriteGraph {
  public:
    struct Value {
        enum class Kind : uint8_t { PRIMITIVE, STRING, NULL_VALUE, REFERENCE, INLINE };
        Kind kind = Kind::NULL_VALUE;
        PrimitiveType primitive = PrimitiveType::NONE;
        uint64_t bits = 0;     // Primitive: the value's little-endian bytes, zero-extended
        std::string_view text; // String: UTF-8, must outlive the write
        uint32_t object = 0;   // Reference, Inline: index of the object

        static Value boolean(bool v) { return {Kind::PRIMITIVE, PrimitiveType::BOOLEAN, v ? 1u : 0u, {}, 0}; }
        static Value uint16(uint16_t v) { return {Kind::PRIMITIVE, PrimitiveType::UINT16, v, {}, 0}; }
        static Value int32(int32_t v) {
            return {Kind::PRIMITIVE, PrimitiveType::INT32, static_cast<uint32_t>(v), {}, 0};
        }
        static Value string(std::string_view v) { return {Kind::STRING, PrimitiveType::NONE, 0, v, 0}; }
        static Value string(const std::optional<std::string>& v) {
            return v ? string(std::string_view(*v)) : null();
        }
        static Value null() { return {}; }
        static Value reference(uint32_t object) {
            return {Kind::REFERENCE, PrimitiveType::NONE, 0, {}, object};
        }
        static Value inlined(uint32_t object) { return {Kind::INLINE, PrimitiveType::NONE, 0, {}, object}; }
    };

    struct Object {
        const ClassSchema* schema = nullptr; // the class, or the element class of an array
        bool isArray = false;                // a single-dimensional array of schema's structs
        uint32_t firstValue = 0;
        uint32_t valueCount = 0;
    };

    // Adds a class instance; its members are then set in schema order with value().
    uint32_t addClass(const ClassSchema& schema);
    // Adds an array of `length` elements, each of them an inline struct of class `element`.
    uint32_t addArray(const ClassSchema& element, uint32_t length);

    // Room for `objects` objects holding `values` values in all, to spare reallocations.
    void reserve(std::size_t objects, std::size_t values) {
        _objects.reserve(objects);
        _values.reserve(values);
    }

    Value& value(uint32_t object, uint32_t index) { return _values[_objects[object].firstValue + index]; }

    const std::vector<Object>& objects() const { return _objects; }
    std::span<const Value> valuesOf(const Object& o) const {
        return std::span<const Value>(_values).subspan(o.firstValue, o.valueCount);
    }

  private:
    uint32_t add(const ClassSchema& schema, bool isArray, uint32_t count);
    std::vector<Object> _objects;
    std::vector<Value> _values;
};

// Writes the graph rooted at object 0, every class credited to the one library `libraryName`.
// The graph must be well formed (values match the schema; Inline values only for structs, each
// struct used once) — it is built by our own code, not read from anywhere.
std::vector<uint8_t> writeStream(const WriteGraph& graph, std::string_view libraryName);

} // namespace KestrowUtility::Nrbf
