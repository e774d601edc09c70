/*
 * Translates the type codes of an NRBF stream into names for messages and into byte sizes. The
 * functions keep no changing state and accept codes outside the enums, answering with a fallback
 * text or 0, so a byte just read from a file can be passed on unchecked.
 */
#include "game/KestrowUtility/NrbfFormat.h"

#include <cstdio>

namespace KestrowUtility::Nrbf {

std::string describeRecordType(uint8_t type) {
    // Indexed by the record code, so the order must match RecordType from 0 to 17. Codes 21 and 22
    // lie beyond a gap and are matched separately below.
    static const char* const names[] = {
        "SerializedStreamHeader",
        "ClassWithId",
        "SystemClassWithMembers",
        "ClassWithMembers",
        "SystemClassWithMembersAndTypes",
        "ClassWithMembersAndTypes",
        "BinaryObjectString",
        "BinaryArray",
        "MemberPrimitiveTyped",
        "MemberReference",
        "ObjectNull",
        "MessageEnd",
        "BinaryLibrary",
        "ObjectNullMultiple256",
        "ObjectNullMultiple",
        "ArraySinglePrimitive",
        "ArraySingleObject",
        "ArraySingleString",
    };
    const char* name = nullptr;
    // The table has 18 entries: 17 gives "ArraySingleString", while 18 to 20 end up as unknown.
    if (type < sizeof(names) / sizeof(names[0]))
        name = names[type];
    else if (type == static_cast<uint8_t>(RecordType::METHOD_CALL))
        name = "MethodCall";
    else if (type == static_cast<uint8_t>(RecordType::METHOD_RETURN))
        name = "MethodReturn";
    // The longest text, "SystemClassWithMembersAndTypes (4)", has 34 characters; snprintf would
    // cut off a longer one at 63.
    char buffer[64];
    if (name)
        std::snprintf(buffer, sizeof buffer, "%s (%u)", name, static_cast<unsigned>(type));
    else
        std::snprintf(buffer, sizeof buffer, "unknown record type 0x%02x", static_cast<unsigned>(type));
    return buffer;
}

const char* primitiveTypeName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::BOOLEAN:
        return "Boolean";
    case PrimitiveType::BYTE:
        return "Byte";
    case PrimitiveType::CHAR:
        return "Char";
    case PrimitiveType::DECIMAL:
        return "Decimal";
    case PrimitiveType::DOUBLE:
        return "Double";
    case PrimitiveType::INT16:
        return "Int16";
    case PrimitiveType::INT32:
        return "Int32";
    case PrimitiveType::INT64:
        return "Int64";
    case PrimitiveType::SBYTE:
        return "SByte";
    case PrimitiveType::SINGLE:
        return "Single";
    case PrimitiveType::TIME_SPAN:
        return "TimeSpan";
    case PrimitiveType::DATE_TIME:
        return "DateTime";
    case PrimitiveType::UINT16:
        return "UInt16";
    case PrimitiveType::UINT32:
        return "UInt32";
    case PrimitiveType::UINT64:
        return "UInt64";
    case PrimitiveType::NULL_VALUE:
        return "Null";
    case PrimitiveType::STRING:
        return "String";
    // There is no default label, so compilers that check enum switches can report a forgotten
    // enumerator. A code without one, such as 4, skips the switch and gets the same text.
    case PrimitiveType::NONE:
        break;
    }
    return "(not a primitive)";
}

std::size_t fixedPrimitiveSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::BOOLEAN:
    case PrimitiveType::BYTE:
    case PrimitiveType::SBYTE:
        return 1;
    case PrimitiveType::INT16:
    case PrimitiveType::UINT16:
        return 2;
    case PrimitiveType::INT32:
    case PrimitiveType::UINT32:
    case PrimitiveType::SINGLE:
        return 4;
    case PrimitiveType::INT64:
    case PrimitiveType::UINT64:
    case PrimitiveType::DOUBLE:
    case PrimitiveType::TIME_SPAN:
    case PrimitiveType::DATE_TIME:
        return 8;
    // 0 means "no fixed size", not "empty", so test for it before multiplying by an element count.
    // Ten Int32 values take 10 * 4 = 40 bytes.
    default:
        return 0;
    }
}

} // namespace KestrowUtility::Nrbf
