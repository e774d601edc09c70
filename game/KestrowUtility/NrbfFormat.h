#pragma once

// The building blocks of MS-NRBF, the stream format of .NET's BinaryFormatter, in which the save
// files are kept. Only what the save files need is written; the reader knows every record type
// so that it can name the ones it refuses.

#include <cstddef>
#include <cstdint>
#include <string>

namespace KestrowUtility::Nrbf {

enum class RecordType : uint8_t {
    SERIALIZED_STREAM_HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS = 2,
    CLASS_WITH_MEMBERS = 3,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    BINARY_OBJECT_STRING = 6,
    BINARY_ARRAY = 7,
    MEMBER_PRIMITIVE_TYPED = 8,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    OBJECT_NULL_MULTIPLE256 = 13,
    OBJECT_NULL_MULTIPLE = 14,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_OBJECT = 16,
    ARRAY_SINGLE_STRING = 17,
    METHOD_CALL = 21,
    METHOD_RETURN = 22,
};

// How a member (or an array element) is typed in a class record.
enum class BinaryType : uint8_t {
    PRIMITIVE = 0,
    STRING = 1,
    OBJECT = 2,
    SYSTEM_CLASS = 3,
    CLASS = 4,
    OBJECT_ARRAY = 5,
    STRING_ARRAY = 6,
    PRIMITIVE_ARRAY = 7,
};

enum class PrimitiveType : uint8_t {
    NONE = 0, // not a primitive (the member has another BinaryType)
    BOOLEAN = 1,
    BYTE = 2,
    CHAR = 3,
    DECIMAL = 5,
    DOUBLE = 6,
    INT16 = 7,
    INT32 = 8,
    INT64 = 9,
    SBYTE = 10,
    SINGLE = 11,
    TIME_SPAN = 12,
    DATE_TIME = 13,
    UINT16 = 14,
    UINT32 = 15,
    UINT64 = 16,
    NULL_VALUE = 17,
    STRING = 18,
};

enum class BinaryArrayType : uint8_t {
    SINGLE = 0,
    JAGGED = 1,
    RECTANGULAR = 2,
    SINGLE_OFFSET = 3,
    JAGGED_OFFSET = 4,
    RECTANGULAR_OFFSET = 5,
};

// Limits that keep a hostile stream from costing more than a few tens of megabytes. A real save
// is a few kilobytes; the largest the game could produce (65536 cars) stays well inside them.
inline constexpr std::size_t kMaxStreamBytes = 4u << 20;
inline constexpr std::size_t kMaxArrayLength = 65536;
inline constexpr std::size_t kMaxMembers = 1024;          // of one class
inline constexpr std::size_t kMaxClassMembers = 1u << 16; // of all classes of a stream together
inline constexpr std::size_t kMaxObjects = 1u << 18;
inline constexpr std::size_t kMaxValues = 1u << 21; // member values and array elements
inline constexpr std::size_t kMaxNesting = 32;      // objects written inside objects
inline constexpr std::size_t kMaxLibraries = 256;

// "ClassWithMembersAndTypes (5)" for messages; unknown bytes give "unknown record type 0x2a".
std::string describeRecordType(uint8_t type);
const char* primitiveTypeName(PrimitiveType type);
// Bytes of a primitive that has a fixed size; 0 for Char and Decimal (variable) and for values
// that are not primitives a member can have.
std::size_t fixedPrimitiveSize(PrimitiveType type);

} // namespace KestrowUtility::Nrbf
