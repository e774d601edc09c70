#pragma once

// The building blocks of MS-NRBF, the stream format of .NET's BinaryFormatter, in which the save
// files are kept. Only what the save files need is written; the reader knows every record type
// so that it can name the ones it refuses.

#include <cstddef>
#include <cstdint>
#include <string>

namespace KestrowUtility::Nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// How a member (or an array element) is typed in a class record.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0, // not a primitive (the member has another BinaryType)
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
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
