/*
 * Builds a graph of class objects and arrays and serializes it to bytes. The add methods append
 * objects to a WriteGraph, and writeStream() hands the finished graph to a StreamWriter, which
 * starts from object 0 as the root. Referenced objects go through a queue and become top-level
 * records, while inline objects and new strings are written in the middle of their owner's values.
 * Object, string and library ids come from one counter.
 */
#include "game/KestrowUtility/NrbfWriter.h"

#include <cassert>
#include <deque>
#include <unordered_map>

namespace KestrowUtility::Nrbf {

// The schema is kept by address, so it must outlive the graph. Growing _values can move earlier
// values, so hold on to the returned index rather than to references.
uint32_t WriteGraph::add(const ClassSchema& schema, bool isArray, uint32_t count) {
    Object o;
    o.schema = &schema;
    o.isArray = isArray;
    o.firstValue = static_cast<uint32_t>(_values.size());
    o.valueCount = count;
    _values.resize(_values.size() + count);
    _objects.push_back(o);
    return static_cast<uint32_t>(_objects.size() - 1);
}

// Values are written without names, in slot order, so slot n must hold member n of the schema.
uint32_t WriteGraph::addClass(const ClassSchema& schema) {
    return add(schema, false, static_cast<uint32_t>(schema.members.size()));
}

uint32_t WriteGraph::addArray(const ClassSchema& element, uint32_t length) {
    return add(element, true, length);
}

namespace {

class StreamWriter {
  public:
    StreamWriter(const WriteGraph& graph, std::string_view libraryName)
        : _graph(graph), _libraryName(libraryName), _objectIds(graph.objects().size(), 0) {}

    std::vector<uint8_t> run() {
        std::size_t values = 0;
        for (const WriteGraph::Object& o : _graph.objects())
            values += o.valueCount;
        _out.reserve(512 + 32 * _graph.objects().size() + 4 * values); // enough for most graphs
        // The header names the root, so its id is fixed first. Element 0 must exist, which is why
        // the graph may not be empty.
        _objectIds[0] = _nextId++;
        u8(RecordType::SERIALIZED_STREAM_HEADER);
        i32(_objectIds[0]); // root id
        i32(-1);            // header id
        i32(1);             // major version
        i32(0);             // minor version
        _queue.push_back(0);
        // writeObject() may add to the queue, so the loop ends only when no referenced object is
        // left unwritten.
        while (!_queue.empty()) {
            uint32_t next = _queue.front();
            _queue.pop_front();
            writeObject(next);
        }
        u8(RecordType::MESSAGE_END);
        return std::move(_out);
    }

  private:
    void u8(uint8_t v) { _out.push_back(v); }
    void u8(RecordType v) { _out.push_back(static_cast<uint8_t>(v)); }
    void i32(int32_t v) { le(static_cast<uint32_t>(v), 4); }
    // Lowest byte first: le(300, 4) appends 2c 01 00 00. The buffer limits `bytes` to 8.
    void le(uint64_t v, std::size_t bytes) {
        uint8_t buffer[8];
        for (std::size_t i = 0; i < bytes; ++i)
            buffer[i] = static_cast<uint8_t>(v >> (8 * i));
        _out.insert(_out.end(), buffer, buffer + bytes);
    }
    // A LengthPrefixedString: the UTF-8 byte count as a 7-bit variable-length integer, then the bytes.
    void string(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            // The cast keeps the low seven bits plus the continuation mark, so a length of 300 is
            // written as ac 02.
            _out.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        _out.push_back(static_cast<uint8_t>(n));
        _out.insert(_out.end(), s.begin(), s.end());
    }

    void ensureLibrary() {
        if (_libraryId != 0) return;
        _libraryId = _nextId++;
        u8(RecordType::BINARY_LIBRARY);
        i32(_libraryId);
        string(_libraryName);
    }

    void writeObject(uint32_t index) {
        const WriteGraph::Object& o = _graph.objects()[index];
        const int32_t id = _objectIds[index];
        // Must come before the record type byte: the library is a record of its own, and its id is
        // needed below.
        ensureLibrary();
        if (o.isArray) {
            u8(RecordType::BINARY_ARRAY);
            i32(id);
            u8(static_cast<uint8_t>(BinaryArrayType::SINGLE));
            i32(1); // rank
            i32(static_cast<int32_t>(o.valueCount));
            u8(static_cast<uint8_t>(BinaryType::CLASS));
            string(o.schema->name);
            i32(_libraryId);
        } else {
            writeClassHeader(*o.schema, id);
        }
        for (const WriteGraph::Value& v : _graph.valuesOf(o))
            writeValue(v);
    }

    void writeClassHeader(const ClassSchema& schema, int32_t id) {
        // Schemas are matched by address, so two equal schemas at different addresses each get a
        // full record.
        for (const auto& [known, metadataId] : _metadata) {
            if (known == &schema) {
                u8(RecordType::CLASS_WITH_ID);
                i32(id);
                i32(metadataId);
                return;
            }
        }
        // Registered before the values are written, so an inline object of the same schema can
        // already use the short form.
        _metadata.emplace_back(&schema, id);
        u8(RecordType::CLASS_WITH_MEMBERS_AND_TYPES);
        i32(id);
        string(schema.name);
        i32(static_cast<int32_t>(schema.members.size()));
        for (const MemberSchema& m : schema.members)
            string(m.name);
        for (const MemberSchema& m : schema.members)
            u8(static_cast<uint8_t>(m.type));
        for (const MemberSchema& m : schema.members) {
            switch (m.type) {
            case BinaryType::PRIMITIVE:
            case BinaryType::PRIMITIVE_ARRAY:
                u8(static_cast<uint8_t>(m.primitive));
                break;
            case BinaryType::SYSTEM_CLASS:
                string(m.className);
                break;
            case BinaryType::CLASS:
                string(m.className);
                i32(_libraryId);
                break;
            default:
                break;
            }
        }
        i32(_libraryId);
    }

    void writeValue(const WriteGraph::Value& v) {
        using Kind = WriteGraph::Value::Kind;
        switch (v.kind) {
        case Kind::PRIMITIVE:
            assert(fixedPrimitiveSize(v.primitive) != 0);
            le(v.bits, fixedPrimitiveSize(v.primitive));
            break;
        case Kind::NULL_VALUE:
            u8(RecordType::OBJECT_NULL);
            break;
        case Kind::STRING: {
            // The id is used up only if the text is new. The first "abc" takes 9 bytes, and each
            // repeat is a 5-byte reference.
            auto [it, isNew] = _strings.try_emplace(v.text, _nextId);
            if (isNew) {
                ++_nextId;
                u8(RecordType::BINARY_OBJECT_STRING);
                i32(it->second);
                string(v.text);
            } else {
                u8(RecordType::MEMBER_REFERENCE);
                i32(it->second);
            }
            break;
        }
        case Kind::REFERENCE:
            // Only an object without an id is queued, so each is queued at most once and cycles
            // come to an end.
            if (_objectIds[v.object] == 0) {
                _objectIds[v.object] = _nextId++;
                _queue.push_back(v.object);
            }
            u8(RecordType::MEMBER_REFERENCE);
            i32(_objectIds[v.object]);
            break;
        case Kind::INLINE:
            // Inline objects take a negative id from the same counter: with _nextId at 5 the id is
            // -5 and the next one is 6. It is set first because writeObject() reads it. Any
            // earlier id is overwritten, so an object belongs inline in one place only.
            _objectIds[v.object] = -(_nextId++);
            writeObject(v.object);
            break;
        }
    }

    const WriteGraph& _graph;
    std::string_view _libraryName;
    std::vector<int32_t> _objectIds; // 0 until the object has an id
    std::deque<uint32_t> _queue;
    std::vector<std::pair<const ClassSchema*, int32_t>> _metadata;
    std::unordered_map<std::string_view, int32_t> _strings;
    // Starts at 1 because 0 means "no id yet" in _objectIds and _libraryId.
    int32_t _nextId = 1;
    int32_t _libraryId = 0;
    std::vector<uint8_t> _out;
};

} // namespace

std::vector<uint8_t> writeStream(const WriteGraph& graph, std::string_view libraryName) {
    assert(!graph.objects().empty());
    return StreamWriter(graph, libraryName).run();
}

} // namespace KestrowUtility::Nrbf
