#include "game/KestrowUtility/NrbfReader.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "game/KestrowUtility/Utf8.h"

namespace KestrowUtility::Nrbf {

namespace {

std::string hexOffset(std::size_t offset) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%zx", offset);
    return buffer;
}

std::string quoted(std::string_view s) {
    // Names come from the stream: keep messages printable and short.
    std::string out = "'";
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

class Parser {
  public:
    explicit Parser(std::span<const uint8_t> in) : in_(in) {}

    Result<ReadStream> run() {
        if (!parse()) return Result<ReadStream>::failure(std::move(error_));
        return Result<ReadStream>::success(std::move(stream_));
    }

  private:
    struct Frame {
        uint32_t object;
        uint32_t next; // index of the next value to read
    };
    struct PendingReference {
        uint32_t value;
        int32_t id = 0;
        std::size_t offset;
    };

    // ---- errors ---------------------------------------------------------------------------------

    bool fail(std::size_t offset, const std::string& message) {
        if (error_.empty()) error_ = "offset " + hexOffset(offset) + ": " + message;
        return false;
    }
    bool truncated(const char* what) {
        return fail(pos_, std::string("the stream ends in the middle of ") + what + " (" +
                              std::to_string(in_.size()) + " bytes in all)");
    }
    std::size_t remaining() const { return in_.size() - pos_; }

    // ---- primitive reads --------------------------------------------------------------------------

    bool readU8(uint8_t& v, const char* what) {
        if (remaining() < 1) return truncated(what);
        v = in_[pos_++];
        return true;
    }
    bool readLe(uint64_t& v, std::size_t bytes, const char* what) {
        if (remaining() < bytes) return truncated(what);
        v = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            v |= static_cast<uint64_t>(in_[pos_ + i]) << (8 * i);
        pos_ += bytes;
        return true;
    }
    bool readI32(int32_t& v, const char* what) {
        uint64_t bits = 0;
        if (!readLe(bits, 4, what)) return false;
        v = static_cast<int32_t>(static_cast<uint32_t>(bits));
        return true;
    }
    // A LengthPrefixedString: 7-bit variable-length byte count (at most 5 bytes, at most
    // 2^31 - 1), then that many bytes of UTF-8.
    bool readString(std::string_view& out, const char* what) {
        const std::size_t start = pos_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = 0;
            if (!readU8(b, what)) return false;
            if (shift == 28 && (b & 0xf8) != 0)
                return fail(start, std::string("the length of ") + what + " is not a valid 31-bit count");
            length |= static_cast<uint32_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > remaining())
            return fail(start, std::string("the stream ends in the middle of ") + what + ": it claims " +
                                   std::to_string(length) + " bytes, only " + std::to_string(remaining()) +
                                   " remain");
        out = std::string_view(reinterpret_cast<const char*>(in_.data() + pos_), length);
        if (!isValidUtf8(out)) return fail(start, std::string(what) + " is not valid UTF-8");
        pos_ += length;
        return true;
    }

    // ---- header, libraries -------------------------------------------------------------------------

    bool parseHeader() {
        if (in_.empty()) return fail(0, "the stream is empty");
        if (in_[0] != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            return fail(0, "not an NRBF stream: it starts with byte " + hexOffset(in_[0]) +
                               " instead of a SerializedStreamHeader (0x0)");
        pos_ = 1;
        int32_t headerId = 0, major = 0, minor = 0;
        if (!readI32(rootId_, "the stream header") || !readI32(headerId, "the stream header") ||
            !readI32(major, "the stream header") || !readI32(minor, "the stream header"))
            return false;
        if (major != 1 || minor != 0)
            return fail(0, "unsupported stream version " + std::to_string(major) + "." +
                               std::to_string(minor) + " (only 1.0 exists)");
        return true;
    }

    bool parseLibrary(std::size_t offset) {
        int32_t id = 0;
        std::string_view name;
        if (!readI32(id, "a BinaryLibrary record") || !readString(name, "a library name")) return false;
        if (libraries_.size() >= kMaxLibraries)
            return fail(offset, "more than " + std::to_string(kMaxLibraries) + " libraries");
        if (!libraries_.emplace(id, name).second)
            return fail(offset, "library id " + std::to_string(id) + " is defined twice");
        return true;
    }

    bool checkLibrary(int32_t id, std::size_t offset, std::string_view className) {
        if (libraries_.count(id) == 0)
            return fail(offset, "class " + quoted(className) + " names library id " + std::to_string(id) +
                                    ", which has not been defined before");
        return true;
    }

    // ---- type information -----------------------------------------------------------------------

    bool readBinaryType(BinaryType& type) {
        const std::size_t at = pos_;
        uint8_t b = 0;
        if (!readU8(b, "a member type list")) return false;
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            return fail(at, "invalid BinaryTypeEnum value " + std::to_string(b));
        type = static_cast<BinaryType>(b);
        return true;
    }

    bool readPrimitiveType(PrimitiveType& type, bool forArray) {
        const std::size_t at = pos_;
        uint8_t b = 0;
        if (!readU8(b, "a primitive type")) return false;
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
        switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return readPrimitiveType(m.primitive, forArray);
        case BinaryType::SystemClass:
            return readString(m.className, "a system class name");
        case BinaryType::Class: {
            const std::size_t at = pos_;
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
        auto [it, isNew] = objectById_.try_emplace(id, index);
        if (!isNew)
            return fail(offset, "object id " + std::to_string(id) + " is used twice (first at offset " +
                                    hexOffset(stream_.objects[it->second].offset) + ")");
        return true;
    }

    // Appends an object whose `count` values are read next; counts were checked by the caller
    // against the remaining bytes.
    bool addObject(ReadObject o, uint32_t& index) {
        if (stream_.objects.size() >= kMaxObjects)
            return fail(o.offset, "more than " + std::to_string(kMaxObjects) + " objects");
        if (stream_.values.size() + o.valueCount > kMaxValues)
            return fail(o.offset, "more than " + std::to_string(kMaxValues) + " member values and elements");
        index = static_cast<uint32_t>(stream_.objects.size());
        o.firstValue = static_cast<uint32_t>(stream_.values.size());
        if (!registerObject(o.id, o.offset, index)) return false;
        stream_.values.resize(stream_.values.size() + o.valueCount);
        stream_.objects.push_back(o);
        if (o.valueCount > 0) {
            if (stack_.size() >= kMaxNesting)
                return fail(o.offset,
                            "objects are nested more than " + std::to_string(kMaxNesting) + " deep");
            stack_.push_back({index, 0});
        }
        return true;
    }

    bool parseClassWithMembersAndTypes(std::size_t offset, uint32_t& index) {
        ReadObject o;
        o.kind = ReadObject::Kind::Class;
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
        classMembers_ += static_cast<std::size_t>(count);
        if (classMembers_ > kMaxClassMembers)
            return fail(offset, "the classes of the stream declare more than " +
                                    std::to_string(kMaxClassMembers) + " members in all");
        layout.members.resize(static_cast<std::size_t>(count));
        for (MemberInfo& m : layout.members)
            if (!readString(m.name, "a member name")) return false;
        for (MemberInfo& m : layout.members)
            if (!readBinaryType(m.type)) return false;
        for (MemberInfo& m : layout.members)
            if (!readAdditionalInfo(m, false)) return false;
        const std::size_t libraryAt = pos_;
        if (!readI32(layout.libraryId, "a ClassWithMembersAndTypes record") ||
            !checkLibrary(layout.libraryId, libraryAt, layout.name))
            return false;
        if (remaining() < static_cast<std::size_t>(count)) return truncated("the member values");
        o.layout = static_cast<uint32_t>(stream_.layouts.size());
        o.valueCount = static_cast<uint32_t>(count);
        if (!metadataById_.emplace(o.id, o.layout).second)
            return fail(offset, "object id " + std::to_string(o.id) + " is used twice");
        stream_.layouts.push_back(std::move(layout));
        return addObject(o, index);
    }

    bool parseClassWithId(std::size_t offset, uint32_t& index) {
        ReadObject o;
        o.kind = ReadObject::Kind::Class;
        o.offset = offset;
        int32_t metadataId = 0;
        if (!readI32(o.id, "a ClassWithId record") || !readI32(metadataId, "a ClassWithId record"))
            return false;
        const auto it = metadataById_.find(metadataId);
        if (it == metadataById_.end())
            return fail(offset, "ClassWithId refers to the class metadata of object id " +
                                    std::to_string(metadataId) + ", which has not been written before");
        o.layout = it->second;
        o.valueCount = static_cast<uint32_t>(stream_.layouts[o.layout].members.size());
        if (remaining() < o.valueCount) return truncated("the member values");
        return addObject(o, index);
    }

    bool parseString(std::size_t offset, uint32_t& index) {
        ReadObject o;
        o.kind = ReadObject::Kind::String;
        o.offset = offset;
        if (!readI32(o.id, "a BinaryObjectString record") || !readString(o.text, "a string")) return false;
        return addObject(o, index);
    }

    bool parseArray(std::size_t offset, uint32_t& index) {
        ReadObject o;
        o.kind = ReadObject::Kind::Array;
        o.offset = offset;
        uint8_t arrayType = 0;
        int32_t rank = 0, length = 0;
        if (!readI32(o.id, "a BinaryArray record") || !readU8(arrayType, "a BinaryArray record") ||
            !readI32(rank, "a BinaryArray record"))
            return false;
        if (arrayType != static_cast<uint8_t>(BinaryArrayType::Single) || rank != 1)
            return fail(offset, "unsupported array shape (BinaryArrayTypeEnum " + std::to_string(arrayType) +
                                    ", rank " + std::to_string(rank) +
                                    "): only single-dimensional arrays are read");
        if (!readI32(length, "a BinaryArray record") || !readBinaryType(o.element.type) ||
            !readAdditionalInfo(o.element, true))
            return false;
        std::size_t elementBytes = 1; // an element record is at least one byte
        if (o.element.type == BinaryType::Primitive && fixedPrimitiveSize(o.element.primitive) != 0)
            elementBytes = fixedPrimitiveSize(o.element.primitive);
        if (length < 0 || static_cast<std::size_t>(length) > kMaxArrayLength)
            return fail(offset, "array length " + std::to_string(length) + " is out of range (0.." +
                                    std::to_string(kMaxArrayLength) + ")");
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
        case RecordType::ClassWithMembersAndTypes:
            return parseClassWithMembersAndTypes(offset, index);
        case RecordType::ClassWithId:
            return parseClassWithId(offset, index);
        case RecordType::BinaryObjectString:
            return parseString(offset, index);
        case RecordType::BinaryArray:
            return parseArray(offset, index);
        default:
            return false;
        }
    }
    static bool isObjectRecord(uint8_t type) {
        switch (static_cast<RecordType>(type)) {
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::ClassWithId:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
            return true;
        default:
            return false;
        }
    }

    // ---- values ---------------------------------------------------------------------------------

    bool readPrimitiveValue(ReadValue& v, PrimitiveType type) {
        v.kind = ReadValue::Kind::Primitive;
        v.primitive = type;
        if (const std::size_t size = fixedPrimitiveSize(type))
            return readLe(v.bits, size, "a primitive value");
        if (type == PrimitiveType::Decimal) { // written as its text
            std::string_view text;
            return readString(text, "a Decimal value");
        }
        // Char: one UTF-8 encoded UTF-16 code unit.
        const std::size_t at = pos_;
        uint8_t lead = 0;
        if (!readU8(lead, "a Char value")) return false;
        std::size_t length = lead < 0x80 ? 1 : (lead & 0xe0) == 0xc0 ? 2 : (lead & 0xf0) == 0xe0 ? 3 : 0;
        if (length == 0) return fail(at, "invalid Char value");
        if (remaining() < length - 1) return truncated("a Char value");
        const std::string_view bytes(reinterpret_cast<const char*>(in_.data() + at), length);
        if (!isValidUtf8(bytes)) return fail(at, "invalid Char value");
        pos_ = at + length;
        return true;
    }

    // Reads the next value of the innermost open object.
    bool readNextValue() {
        Frame& frame = stack_.back();
        const ReadObject& owner = stream_.objects[frame.object];
        if (frame.next == owner.valueCount) {
            stack_.pop_back();
            return true;
        }
        const MemberInfo& type = owner.kind == ReadObject::Kind::Class
                                     ? stream_.layouts[owner.layout].members[frame.next]
                                     : owner.element;
        const uint32_t valueIndex = owner.firstValue + frame.next;
        const uint32_t ownerIndex = frame.object;
        ++frame.next; // `frame` and `owner` may dangle after this point
        if (type.type == BinaryType::Primitive)
            return readPrimitiveValue(stream_.values[valueIndex], type.primitive);
        for (;;) {
            const std::size_t offset = pos_;
            uint8_t record = 0;
            if (!readU8(record, "a member value")) return false;
            switch (static_cast<RecordType>(record)) {
            case RecordType::BinaryLibrary:
                if (!parseLibrary(offset)) return false;
                continue;
            case RecordType::ObjectNull:
                stream_.values[valueIndex] = ReadValue{};
                return true;
            case RecordType::MemberReference: {
                int32_t id = 0;
                if (!readI32(id, "a MemberReference record")) return false;
                stream_.values[valueIndex].kind = ReadValue::Kind::Object;
                pending_.push_back({valueIndex, id, offset});
                return true;
            }
            case RecordType::MessageEnd:
                return fail(offset, "MessageEnd inside object id " +
                                        std::to_string(stream_.objects[ownerIndex].id) +
                                        ", which still has values to come");
            default:
                break;
            }
            if (!isObjectRecord(record)) return unsupportedRecord(offset, record, "as a member value");
            uint32_t index = 0;
            if (!parseObjectRecord(record, offset, index)) return false;
            stream_.values[valueIndex].kind = ReadValue::Kind::Object;
            stream_.values[valueIndex].object = index;
            return true;
        }
    }

    // ---- the stream -------------------------------------------------------------------------------

    bool parse() {
        if (in_.size() > kMaxStreamBytes)
            return fail(0, "the stream is " + std::to_string(in_.size()) + " bytes, more than the " +
                               std::to_string(kMaxStreamBytes) + " a save stream may have");
        if (!parseHeader()) return false;
        // Room for a typical save at once; the vectors still grow for larger streams.
        const std::size_t expected = std::min<std::size_t>(in_.size(), 1u << 16);
        stream_.objects.reserve(expected / 24);
        stream_.values.reserve(expected / 4);
        objectById_.reserve(expected / 24);
        bool sawObject = false;
        bool nullRoot = false;
        for (;;) {
            if (!stack_.empty()) {
                if (!readNextValue()) return false;
                continue;
            }
            const std::size_t offset = pos_;
            uint8_t record = 0;
            if (remaining() == 0) return fail(pos_, "the stream ends without a MessageEnd record");
            if (!readU8(record, "a record")) return false;
            if (record == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            if (record == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                if (!parseLibrary(offset)) return false;
                continue;
            }
            if (record == static_cast<uint8_t>(RecordType::ObjectNull) && !sawObject) {
                // A null root: the stream of a null graph.
                sawObject = nullRoot = true;
                continue;
            }
            if (!isObjectRecord(record)) return unsupportedRecord(offset, record, "at the top level");
            uint32_t index = 0;
            if (!parseObjectRecord(record, offset, index)) return false;
            sawObject = true;
        }
        stream_.trailingBytes = remaining();

        for (const PendingReference& ref : pending_) {
            const auto it = objectById_.find(ref.id);
            if (it == objectById_.end())
                return fail(ref.offset, "MemberReference to object id " + std::to_string(ref.id) +
                                            ", which is not in the stream");
            stream_.values[ref.value].object = it->second;
        }
        if (!nullRoot) {
            const auto it = objectById_.find(rootId_);
            if (it == objectById_.end())
                return fail(1, "the header names root object id " + std::to_string(rootId_) +
                                   ", which is not in the stream");
            stream_.root = it->second;
        }
        return true;
    }

    std::span<const uint8_t> in_;
    std::size_t pos_ = 0;
    int32_t rootId_ = 0;
    ReadStream stream_;
    std::vector<Frame> stack_;
    std::vector<PendingReference> pending_;
    std::unordered_map<int32_t, uint32_t> objectById_;
    std::unordered_map<int32_t, uint32_t> metadataById_;
    std::unordered_map<int32_t, std::string_view> libraries_;
    std::size_t classMembers_ = 0;
    std::string error_;
};

} // namespace

Result<ReadStream> parseStream(std::span<const uint8_t> bytes) {
    return Parser(bytes).run();
}

} // namespace KestrowUtility::Nrbf
