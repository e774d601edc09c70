/*
 * Parses an NRBF stream into flat tables of objects, values and class layouts that are linked by
 * index. Parser reads the header, then records until MessageEnd. An object with values reserves a
 * run of slots and goes on a stack of open objects; the main loop fills the innermost one first,
 * so nesting needs no recursion. References may point forward, so they are collected and resolved
 * after the last record. Counts are checked against limits and the bytes left before memory is set
 * aside for them. The first error stops the parse and is returned as text.
 */
#include "game/KestrowUtility/NrbfReader.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "game/KestrowUtility/Utf8.h"

namespace KestrowUtility::Nrbf {

namespace {

// 42 becomes 0x2a. A 64-bit value needs at most 19 characters with the terminator, so the buffer
// is large enough.
std::string hexOffset(std::size_t offset) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%zx", offset);
    return buffer;
}

std::string quoted(std::string_view s) {
    // Names come from the stream: keep messages printable and short.
    std::string out = "'";
    // The limit counts input bytes, not output: 200 unprintable bytes become 800 characters, as
    // each turns into four.
    for (std::size_t i = 0; i < s.size() && i < 200; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
    }
    if (s.size() > 200) out += "...";
    return out + "'";
}

// Good for one run, because run() moves the finished stream or the error out. The string views
// kept in the result and in the maps point into the input, which the parser does not own.
class Parser {
  public:
    explicit Parser(std::span<const uint8_t> in) : _in(in) {}

    engine::Result<ReadStream> run() {
        if (!parse()) return engine::Result<ReadStream>::failure(std::move(_error));
        return engine::Result<ReadStream>::success(std::move(_stream));
    }

  private:
    // An object whose values are still being read. It is named by index, not by pointer, because
    // the object vector grows while the frame is open.
    struct Frame {
        uint32_t object;
        uint32_t next; // index of the next value to read
    };
    struct PendingReference {
        // Slot in _stream.values that receives the object's index once the id is resolved.
        uint32_t value;
        int32_t id = 0;
        // Where the MemberReference record began, for the error message.
        std::size_t offset;
    };

    // ---- errors ---------------------------------------------------------------------------------

    bool fail(std::size_t offset, const std::string& message) {
        // Keeps the first message, and returns false so that callers can write `return fail(...)`.
        if (_error.empty()) _error = "offset " + hexOffset(offset) + ": " + message;
        return false;
    }
    bool truncated(const char* what) {
        return fail(_pos, std::string("the stream ends in the middle of ") + what + " (" +
                              std::to_string(_in.size()) + " bytes in all)");
    }
    // Cannot wrap below zero, because _pos is advanced after a check that the bytes are there. New
    // reads have to keep to that.
    std::size_t remaining() const { return _in.size() - _pos; }

    // ---- primitive reads --------------------------------------------------------------------------

    bool readU8(uint8_t& v, const char* what) {
        if (remaining() < 1) return truncated(what);
        v = _in[_pos++];
        return true;
    }
    // Builds the value from the least significant byte up, whatever the byte order of the machine:
    // 01 02 00 00 gives 0x201, or 513. `bytes` must be at most 8, and _pos stays put on failure.
    bool readLe(uint64_t& v, std::size_t bytes, const char* what) {
        if (remaining() < bytes) return truncated(what);
        v = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            v |= static_cast<uint64_t>(_in[_pos + i]) << (8 * i);
        _pos += bytes;
        return true;
    }
    bool readI32(int32_t& v, const char* what) {
        uint64_t bits = 0;
        if (!readLe(bits, 4, what)) return false;
        // Going through uint32_t keeps the bit pattern, so FF FF FF FF becomes -1.
        v = static_cast<int32_t>(static_cast<uint32_t>(bits));
        return true;
    }
    // A LengthPrefixedString: 7-bit variable-length byte count (at most 5 bytes, at most
    // 2^31 - 1), then that many bytes of UTF-8.
    bool readString(std::string_view& out, const char* what) {
        const std::size_t start = _pos;
        uint32_t length = 0;
        // Each byte carries seven bits, lowest group first, and a set top bit means another byte
        // follows: 0xAC 0x02 is 44 + 2 * 128 = 300.
        for (int shift = 0;; shift += 7) {
            uint8_t b = 0;
            if (!readU8(b, what)) return false;
            // The fifth byte supplies bits 28 to 30, so just its low three bits may be set. The
            // mask also covers the continuation bit, which ends the loop here and keeps the shift
            // below 32.
            if (shift == 28 && (b & 0xf8) != 0)
                return fail(start, std::string("the length of ") + what + " is not a valid 31-bit count");
            length |= static_cast<uint32_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) break;
        }
        // Tested before the view is made, which could otherwise reach past the end of the input.
        if (length > remaining())
            return fail(start, std::string("the stream ends in the middle of ") + what + ": it claims " +
                                   std::to_string(length) + " bytes, only " + std::to_string(remaining()) +
                                   " remain");
        out = std::string_view(reinterpret_cast<const char*>(_in.data() + _pos), length);
        if (!isValidUtf8(out)) return fail(start, std::string(what) + " is not valid UTF-8");
        _pos += length;
        return true;
    }

    // ---- header, libraries -------------------------------------------------------------------------

    bool parseHeader() {
        // The header takes 17 bytes: the record type and four 32-bit integers. The header id is
        // read to get past it and is not checked; the root id is looked up at the end of parse(),
        // when the objects are known.
        if (_in.empty()) return fail(0, "the stream is empty");
        if (_in[0] != static_cast<uint8_t>(RecordType::SERIALIZED_STREAM_HEADER))
            return fail(0, "not an NRBF stream: it starts with byte " + hexOffset(_in[0]) +
                               " instead of a SerializedStreamHeader (0x0)");
        _pos = 1;
        int32_t headerId = 0, major = 0, minor = 0;
        if (!readI32(_rootId, "the stream header") || !readI32(headerId, "the stream header") ||
            !readI32(major, "the stream header") || !readI32(minor, "the stream header"))
            return false;
        if (major != 1 || minor != 0)
            return fail(0, "unsupported stream version " + std::to_string(major) + "." +
                               std::to_string(minor) + " (only 1.0 exists)");
        return true;
    }

    // Library ids have a map of their own, so they do not clash with object ids of the same value.
    bool parseLibrary(std::size_t offset) {
        int32_t id = 0;
        std::string_view name;
        if (!readI32(id, "a BinaryLibrary record") || !readString(name, "a library name")) return false;
        if (_libraries.size() >= kMaxLibraries)
            return fail(offset, "more than " + std::to_string(kMaxLibraries) + " libraries");
        if (!_libraries.emplace(id, name).second)
            return fail(offset, "library id " + std::to_string(id) + " is defined twice");
        return true;
    }

    // A library has to come before the class that names it; there is no later pass for libraries
    // as there is for object references.
    bool checkLibrary(int32_t id, std::size_t offset, std::string_view className) {
        if (_libraries.count(id) == 0)
            return fail(offset, "class " + quoted(className) + " names library id " + std::to_string(id) +
                                    ", which has not been defined before");
        return true;
    }

    // ---- type information -----------------------------------------------------------------------

    bool readBinaryType(BinaryType& type) {
        const std::size_t at = _pos;
        uint8_t b = 0;
        if (!readU8(b, "a member type list")) return false;
        // Tested before the cast, so that later switches see one of the eight named types.
        if (b > static_cast<uint8_t>(BinaryType::PRIMITIVE_ARRAY))
            return fail(at, "invalid BinaryTypeEnum value " + std::to_string(b));
        type = static_cast<BinaryType>(b);
        return true;
    }

    bool readPrimitiveType(PrimitiveType& type, bool forArray) {
        const std::size_t at = _pos;
        uint8_t b = 0;
        if (!readU8(b, "a primitive type")) return false;
        // Code 4 is a gap in the enumeration. What passes has a fixed size or is a Decimal or a
        // Char, and readPrimitiveValue relies on that.
        const bool valid = b >= 1 && b <= 16 && b != 4;
        // Null and String are primitive type codes for method calls; no member or array has them.
        if (!valid)
            return fail(at, "invalid PrimitiveTypeEnum value " + std::to_string(b) +
                                (forArray ? " for array elements" : " for a member"));
        type = static_cast<PrimitiveType>(b);
        return true;
    }

    // The extra type information that follows the BinaryTypeEnum bytes.
    bool readAdditionalInfo(MemberInfo& m, bool forArray) {
        // How much is read depends on the type, and a wrong amount would shift the reads that
        // follow. Strings, objects and arrays of either carry nothing extra.
        switch (m.type) {
        case BinaryType::PRIMITIVE:
        case BinaryType::PRIMITIVE_ARRAY:
            return readPrimitiveType(m.primitive, forArray);
        case BinaryType::SYSTEM_CLASS:
            return readString(m.className, "a system class name");
        case BinaryType::CLASS: {
            const std::size_t at = _pos;
            int32_t libraryId = 0;
            if (!readString(m.className, "a class name") || !readI32(libraryId, "a ClassTypeInfo"))
                return false;
            return checkLibrary(libraryId, at, m.className);
        }
        default:
            return true;
        }
    }

    // ---- objects --------------------------------------------------------------------------------

    bool registerObject(int32_t id, std::size_t offset, uint32_t index) {
        if (id == 0) return fail(offset, "object id 0 is not valid");
        // try_emplace leaves an existing entry alone, so on a duplicate `it` leads to the first
        // object with the id. That object is already in _stream.objects, because addObject appends
        // it right after registering it.
        auto [it, isNew] = _objectById.try_emplace(id, index);
        if (!isNew)
            return fail(offset, "object id " + std::to_string(id) + " is used twice (first at offset " +
                                    hexOffset(_stream.objects[it->second].offset) + ")");
        return true;
    }

    // Appends an object whose `count` values are read next; counts were checked by the caller
    // against the remaining bytes.
    bool addObject(ReadObject o, uint32_t& index) {
        if (_stream.objects.size() >= kMaxObjects)
            return fail(o.offset, "more than " + std::to_string(kMaxObjects) + " objects");
        if (_stream.values.size() + o.valueCount > kMaxValues)
            return fail(o.offset, "more than " + std::to_string(kMaxValues) + " member values and elements");
        index = static_cast<uint32_t>(_stream.objects.size());
        // The values of one object lie side by side from firstValue on. If a class has slots 0 to
        // 2 and its second member is an array of two, the array gets slots 3 and 4, and the third
        // member is still read into slot 2 afterwards.
        o.firstValue = static_cast<uint32_t>(_stream.values.size());
        if (!registerObject(o.id, o.offset, index)) return false;
        _stream.values.resize(_stream.values.size() + o.valueCount);
        _stream.objects.push_back(o);
        // An object without values, such as an empty array, gets no frame, as there is nothing
        // left to read for it.
        if (o.valueCount > 0) {
            // A frame is removed on the call after its last value, so a parent counts towards the
            // depth even while its last member is being read.
            if (_stack.size() >= kMaxNesting)
                return fail(o.offset,
                            "objects are nested more than " + std::to_string(kMaxNesting) + " deep");
            _stack.push_back({index, 0});
        }
        return true;
    }

    // Reads a class definition together with the first object of that class; later objects reuse
    // the definition through parseClassWithId. The member values are left to readNextValue.
    bool parseClassWithMembersAndTypes(std::size_t offset, uint32_t& index) {
        ReadObject o;
        o.kind = ReadObject::Kind::CLASS;
        o.offset = offset;
        ClassLayout layout;
        int32_t count = 0;
        if (!readI32(o.id, "a ClassWithMembersAndTypes record") || !readString(layout.name, "a class name") ||
            !readI32(count, "a member count"))
            return false;
        if (count < 0 || static_cast<std::size_t>(count) > kMaxMembers)
            return fail(offset, "class " + quoted(layout.name) + " claims " + std::to_string(count) +
                                    " members (at most " + std::to_string(kMaxMembers) + ")");
        // Each member needs at least a name length byte, a type byte and a value byte.
        if (static_cast<std::size_t>(count) * 3 > remaining())
            return fail(offset, "the stream ends before the " + std::to_string(count) + " members of class " +
                                    quoted(layout.name) + " (only " + std::to_string(remaining()) +
                                    " bytes left)");
        // Bounds the layouts together: 64 classes of 1024 members reach 65536, and one member more
        // is refused. It has to precede the resize below.
        _classMembers += static_cast<std::size_t>(count);
        if (_classMembers > kMaxClassMembers)
            return fail(offset, "the classes of the stream declare more than " +
                                    std::to_string(kMaxClassMembers) + " members in all");
        layout.members.resize(static_cast<std::size_t>(count));
        // The stream holds the names of the members first, then their type bytes, then the extra
        // information, so three passes are needed; merging them would read the wrong bytes.
        for (MemberInfo& m : layout.members)
            if (!readString(m.name, "a member name")) return false;
        for (MemberInfo& m : layout.members)
            if (!readBinaryType(m.type)) return false;
        for (MemberInfo& m : layout.members)
            if (!readAdditionalInfo(m, false)) return false;
        const std::size_t libraryAt = _pos;
        if (!readI32(layout.libraryId, "a ClassWithMembersAndTypes record") ||
            !checkLibrary(layout.libraryId, libraryAt, layout.name))
            return false;
        // A value takes at least one byte, so with fewer bytes than members the object cannot be
        // complete.
        if (remaining() < static_cast<std::size_t>(count)) return truncated("the member values");
        o.layout = static_cast<uint32_t>(_stream.layouts.size());
        o.valueCount = static_cast<uint32_t>(count);
        // The id of the first object also names the class metadata. o.layout is the index that the
        // push_back below gives the layout, so nothing may be added to layouts in between.
        if (!_metadataById.emplace(o.id, o.layout).second)
            return fail(offset, "object id " + std::to_string(o.id) + " is used twice");
        _stream.layouts.push_back(std::move(layout));
        return addObject(o, index);
    }

    bool parseClassWithId(std::size_t offset, uint32_t& index) {
        ReadObject o;
        o.kind = ReadObject::Kind::CLASS;
        o.offset = offset;
        int32_t metadataId = 0;
        if (!readI32(o.id, "a ClassWithId record") || !readI32(metadataId, "a ClassWithId record"))
            return false;
        // The map holds ids of ClassWithMembersAndTypes records. Naming an object that was itself
        // written as ClassWithId is refused, even though its class is known.
        const auto it = _metadataById.find(metadataId);
        if (it == _metadataById.end())
            return fail(offset, "ClassWithId refers to the class metadata of object id " +
                                    std::to_string(metadataId) + ", which has not been written before");
        o.layout = it->second;
        o.valueCount = static_cast<uint32_t>(_stream.layouts[o.layout].members.size());
        // A record of nine bytes can ask for up to 1024 values, so the count is held against the
        // bytes left here too.
        if (remaining() < o.valueCount) return truncated("the member values");
        return addObject(o, index);
    }

    bool parseString(std::size_t offset, uint32_t& index) {
        ReadObject o;
        o.kind = ReadObject::Kind::STRING;
        o.offset = offset;
        if (!readI32(o.id, "a BinaryObjectString record") || !readString(o.text, "a string")) return false;
        return addObject(o, index);
    }

    bool parseArray(std::size_t offset, uint32_t& index) {
        ReadObject o;
        o.kind = ReadObject::Kind::ARRAY;
        o.offset = offset;
        uint8_t arrayType = 0;
        int32_t rank = 0, length = 0;
        if (!readI32(o.id, "a BinaryArray record") || !readU8(arrayType, "a BinaryArray record") ||
            !readI32(rank, "a BinaryArray record"))
            return false;
        // Checked before the length is read, because the record goes on differently for other
        // shapes.
        if (arrayType != static_cast<uint8_t>(BinaryArrayType::SINGLE) || rank != 1)
            return fail(offset, "unsupported array shape (BinaryArrayTypeEnum " + std::to_string(arrayType) +
                                    ", rank " + std::to_string(rank) +
                                    "): only single-dimensional arrays are read");
        if (!readI32(length, "a BinaryArray record") || !readBinaryType(o.element.type) ||
            !readAdditionalInfo(o.element, true))
            return false;
        std::size_t elementBytes = 1; // an element record is at least one byte
        if (o.element.type == BinaryType::PRIMITIVE && fixedPrimitiveSize(o.element.primitive) != 0)
            elementBytes = fixedPrimitiveSize(o.element.primitive);
        if (length < 0 || static_cast<std::size_t>(length) > kMaxArrayLength)
            return fail(offset, "array length " + std::to_string(length) + " is out of range (0.." +
                                    std::to_string(kMaxArrayLength) + ")");
        // Division rounds down to whole elements: with 10 bytes left, an Int32 array may have 10 /
        // 4 = 2 elements, and a length of 3 is refused. The range test above has ruled out a
        // negative length before this cast.
        if (static_cast<std::size_t>(length) > remaining() / elementBytes)
            return fail(offset, "the stream ends before the " + std::to_string(length) +
                                    " elements of array id " + std::to_string(o.id) + " (only " +
                                    std::to_string(remaining()) + " bytes left)");
        o.valueCount = static_cast<uint32_t>(length);
        return addObject(o, index);
    }

    bool unsupportedRecord(std::size_t offset, uint8_t type, const char* where) {
        return fail(offset, describeRecordType(type) + " " + where + " is not supported in a save stream");
    }

    // Parses an object record whose type byte was just read; returns false for other types.
    bool parseObjectRecord(uint8_t type, std::size_t offset, uint32_t& index) {
        switch (static_cast<RecordType>(type)) {
        case RecordType::CLASS_WITH_MEMBERS_AND_TYPES:
            return parseClassWithMembersAndTypes(offset, index);
        case RecordType::CLASS_WITH_ID:
            return parseClassWithId(offset, index);
        case RecordType::BINARY_OBJECT_STRING:
            return parseString(offset, index);
        case RecordType::BINARY_ARRAY:
            return parseArray(offset, index);
        default:
            return false;
        }
    }
    // Has to list the same types as parseObjectRecord, whose default case sets no message: a type
    // listed just here would fail the parse with an empty error.
    static bool isObjectRecord(uint8_t type) {
        switch (static_cast<RecordType>(type)) {
        case RecordType::CLASS_WITH_MEMBERS_AND_TYPES:
        case RecordType::CLASS_WITH_ID:
        case RecordType::BINARY_OBJECT_STRING:
        case RecordType::BINARY_ARRAY:
            return true;
        default:
            return false;
        }
    }

    // ---- values ---------------------------------------------------------------------------------

    bool readPrimitiveValue(ReadValue& v, PrimitiveType type) {
        v.kind = ReadValue::Kind::PRIMITIVE;
        v.primitive = type;
        // Fixed-size values are kept as raw bits, so a Single or Double is still a bit pattern in
        // v.bits. Decimal and Char have size 0 and go on below, where they are checked and stepped
        // over without keeping their content.
        if (const std::size_t size = fixedPrimitiveSize(type))
            return readLe(v.bits, size, "a primitive value");
        if (type == PrimitiveType::DECIMAL) { // written as its text
            std::string_view text;
            return readString(text, "a Decimal value");
        }
        // Char: one UTF-8 encoded UTF-16 code unit.
        const std::size_t at = _pos;
        uint8_t lead = 0;
        if (!readU8(lead, "a Char value")) return false;
        // The lead byte gives the length: 0x41 one, 0xC3 two, 0xE2 three. A four-byte lead gives 0
        // and is refused, as such a character needs two UTF-16 units; so does a stray continuation
        // byte.
        std::size_t length = lead < 0x80 ? 1 : (lead & 0xe0) == 0xc0 ? 2 : (lead & 0xf0) == 0xe0 ? 3 : 0;
        if (length == 0) return fail(at, "invalid Char value");
        if (remaining() < length - 1) return truncated("a Char value");
        const std::string_view bytes(reinterpret_cast<const char*>(_in.data() + at), length);
        if (!isValidUtf8(bytes)) return fail(at, "invalid Char value");
        _pos = at + length;
        return true;
    }

    // Reads the next value of the innermost open object.
    bool readNextValue() {
        Frame& frame = _stack.back();
        const ReadObject& owner = _stream.objects[frame.object];
        // The object is complete and gets closed. This call consumes no input, and the loop in
        // parse() goes on with the object around it.
        if (frame.next == owner.valueCount) {
            _stack.pop_back();
            return true;
        }
        const MemberInfo& type = owner.kind == ReadObject::Kind::CLASS
                                     ? _stream.layouts[owner.layout].members[frame.next]
                                     : owner.element;
        const uint32_t valueIndex = owner.firstValue + frame.next;
        const uint32_t ownerIndex = frame.object;
        ++frame.next; // `frame` and `owner` may dangle after this point
        // Primitive members stand in the stream without a record byte, the others begin with one.
        // The declared type decides just that; the kind of record found is not compared with it
        // here.
        if (type.type == BinaryType::PRIMITIVE)
            return readPrimitiveValue(_stream.values[valueIndex], type.primitive);
        // Loops because BinaryLibrary records may stand in front of the value's own record, and
        // they fill no slot.
        for (;;) {
            const std::size_t offset = _pos;
            uint8_t record = 0;
            if (!readU8(record, "a member value")) return false;
            switch (static_cast<RecordType>(record)) {
            case RecordType::BINARY_LIBRARY:
                if (!parseLibrary(offset)) return false;
                continue;
            case RecordType::OBJECT_NULL:
                _stream.values[valueIndex] = ReadValue{};
                return true;
            case RecordType::MEMBER_REFERENCE: {
                int32_t id = 0;
                if (!readI32(id, "a MemberReference record")) return false;
                // Marked as an object now; the index follows at the end of parse(), since the id
                // may belong to an object further on in the stream.
                _stream.values[valueIndex].kind = ReadValue::Kind::OBJECT;
                _pending.push_back({valueIndex, id, offset});
                return true;
            }
            case RecordType::MESSAGE_END:
                return fail(offset, "MessageEnd inside object id " +
                                        std::to_string(_stream.objects[ownerIndex].id) +
                                        ", which still has values to come");
            default:
                break;
            }
            if (!isObjectRecord(record)) return unsupportedRecord(offset, record, "as a member value");
            uint32_t index = 0;
            if (!parseObjectRecord(record, offset, index)) return false;
            _stream.values[valueIndex].kind = ReadValue::Kind::OBJECT;
            // If the nested object has values, they are still unread. Its frame is then on top of
            // the stack, so the next calls fill it before they come back to this owner.
            _stream.values[valueIndex].object = index;
            return true;
        }
    }

    // ---- the stream -------------------------------------------------------------------------------

    bool parse() {
        if (_in.size() > kMaxStreamBytes)
            return fail(0, "the stream is " + std::to_string(_in.size()) + " bytes, more than the " +
                               std::to_string(kMaxStreamBytes) + " a save stream may have");
        if (!parseHeader()) return false;
        // Room for a typical save at once; the vectors still grow for larger streams.
        const std::size_t expected = std::min<std::size_t>(_in.size(), 1u << 16);
        // A stream of 2400 bytes reserves 100 objects and 600 values. The cap on `expected` holds
        // this first reservation to 2730 objects and 16384 values.
        _stream.objects.reserve(expected / 24);
        _stream.values.reserve(expected / 4);
        _objectById.reserve(expected / 24);
        bool sawObject = false;
        bool nullRoot = false;
        for (;;) {
            // While an object is open, the next bytes belong to its values and must not be taken
            // for a top-level record.
            if (!_stack.empty()) {
                if (!readNextValue()) return false;
                continue;
            }
            const std::size_t offset = _pos;
            uint8_t record = 0;
            // Gives a stream that stops between records a clearer message than readU8 would.
            if (remaining() == 0) return fail(_pos, "the stream ends without a MessageEnd record");
            if (!readU8(record, "a record")) return false;
            if (record == static_cast<uint8_t>(RecordType::MESSAGE_END)) break;
            if (record == static_cast<uint8_t>(RecordType::BINARY_LIBRARY)) {
                if (!parseLibrary(offset)) return false;
                continue;
            }
            // Accepted while no object or null has been seen; a second ObjectNull falls through to
            // the unsupported-record error.
            if (record == static_cast<uint8_t>(RecordType::OBJECT_NULL) && !sawObject) {
                // A null root: the stream of a null graph.
                sawObject = nullRoot = true;
                continue;
            }
            if (!isObjectRecord(record)) return unsupportedRecord(offset, record, "at the top level");
            // BinaryFormatter writes a null graph as one ObjectNull and nothing else: objects after it
            // (or a stray 0x0a before the root) make a stream that holds no root it could name.
            if (nullRoot)
                return fail(offset, "an object record follows a top-level ObjectNull; a stream with a null "
                                    "root holds no objects");
            uint32_t index = 0;
            if (!parseObjectRecord(record, offset, index)) return false;
            sawObject = true;
        }
        // _pos stands just after MessageEnd here.
        _stream.trailingBytes = remaining();

        // The id map is complete now, so forward and backward references resolve alike. Members
        // that refer to the same id get the same object index, which is how a shared string stays
        // one object.
        for (const PendingReference& ref : _pending) {
            const auto it = _objectById.find(ref.id);
            if (it == _objectById.end())
                return fail(ref.offset, "MemberReference to object id " + std::to_string(ref.id) +
                                            ", which is not in the stream");
            _stream.values[ref.value].object = it->second;
        }
        // With a null root the header's root id is not looked up and _stream.root keeps its
        // initial state. Otherwise the id has to belong to an object read above, so a stream
        // without objects fails here.
        if (!nullRoot) {
            const auto it = _objectById.find(_rootId);
            if (it == _objectById.end())
                return fail(1, "the header names root object id " + std::to_string(_rootId) +
                                   ", which is not in the stream");
            _stream.root = it->second;
        }
        return true;
    }

    std::span<const uint8_t> _in;
    std::size_t _pos = 0;
    int32_t _rootId = 0;
    ReadStream _stream;
    // Open objects, outermost first; parse() reads top-level records while it is empty.
    std::vector<Frame> _stack;
    std::vector<PendingReference> _pending;
    // Object id to index in _stream.objects.
    std::unordered_map<int32_t, uint32_t> _objectById;
    // Id of the first object of a class to index in _stream.layouts.
    std::unordered_map<int32_t, uint32_t> _metadataById;
    std::unordered_map<int32_t, std::string_view> _libraries;
    // Members declared so far by the layouts together, held to kMaxClassMembers.
    std::size_t _classMembers = 0;
    std::string _error;
};

} // namespace

// The result keeps views into `bytes`, so the caller has to keep that memory alive and unchanged
// while the result is in use.
engine::Result<ReadStream> parseStream(std::span<const uint8_t> bytes) {
    return Parser(bytes).run();
}

} // namespace KestrowUtility::Nrbf
