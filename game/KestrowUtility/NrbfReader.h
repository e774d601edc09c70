#pragma once

// Parses an MS-NRBF stream into a flat, bounded object graph. All input is treated as hostile:
// every length, count and id is checked against the bytes that remain and against the limits in
// NrbfFormat.h before anything is allocated, parsing is iterative (nesting uses an explicit,
// bounded stack), and every failure is an error message naming the offset where it was found.
//
// What it accepts: SerializedStreamHeader (version 1.0), BinaryLibrary, ClassWithMembersAndTypes,
// ClassWithId, BinaryObjectString, single-dimensional BinaryArray, MemberReference, ObjectNull
// and MessageEnd — everything BinaryFormatter writes for user classes and struct arrays. Every
// other record type is refused by name. Bytes after MessageEnd are left alone and counted.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/KestrowUtility/NrbfFormat.h"

namespace KestrowUtility::Nrbf {

// How a member or an array element is typed. className is set for Class and SystemClass.
struct MemberInfo {
    std::string_view name;
    BinaryType type = BinaryType::PRIMITIVE;
    PrimitiveType primitive = PrimitiveType::NONE;
    std::string_view className;
};

// The member names and types of a class, as written by its ClassWithMembersAndTypes record.
struct ClassLayout {
    std::string_view name;
    int32_t libraryId = 0;
    std::vector<MemberInfo> members;
};

struct ReadValue {
    enum class Kind : uint8_t { NULL_VALUE, PRIMITIVE, OBJECT };
    Kind kind = Kind::NULL_VALUE;
    PrimitiveType primitive = PrimitiveType::NONE;
    uint32_t object = 0; // Object: index into ReadStream::objects (references already resolved)
    uint64_t bits = 0;   // Primitive: little-endian value, zero-extended (0 for Char and Decimal,
                         // which are checked but not kept: no save member has those types)
};

struct ReadObject {
    enum class Kind : uint8_t { CLASS, STRING, ARRAY };
    Kind kind = Kind::CLASS;
    int32_t id = 0;
    std::size_t offset = 0; // of its record, for messages
    uint32_t layout = 0;    // Class: index into ReadStream::layouts
    MemberInfo element;     // Array: how the elements are typed
    std::string_view text;  // String: UTF-8 (validated), a view into the parsed bytes
    uint32_t firstValue = 0;
    uint32_t valueCount = 0;
};

// The parsed graph. Names and strings are views into the bytes given to parseStream(), which
// must therefore outlive it.
struct ReadStream {
    std::vector<ClassLayout> layouts;
    std::vector<ReadObject> objects;
    std::vector<ReadValue> values;
    std::optional<uint32_t> root;  // empty: the root is a null object
    std::size_t trailingBytes = 0; // after MessageEnd

    std::span<const ReadValue> valuesOf(const ReadObject& o) const {
        return std::span<const ReadValue>(values).subspan(o.firstValue, o.valueCount);
    }
    const ClassLayout& layoutOf(const ReadObject& o) const { return layouts[o.layout]; }
};

engine::Result<ReadStream> parseStream(std::span<const uint8_t> bytes);

} // namespace KestrowUtility::Nrbf
