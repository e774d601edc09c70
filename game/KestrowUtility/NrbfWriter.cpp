#include "game/KestrowUtility/NrbfWriter.h"

#include <cassert>
#include <deque>
#include <unordered_map>

namespace KestrowUtility::Nrbf {

uint32_t WriteGraph::add(const ClassSchema& schema, bool isArray, uint32_t count) {
    Object o;
    o.schema = &schema;
    o.isArray = isArray;
    o.firstValue = static_cast<uint32_t>(values_.size());
    o.valueCount = count;
    values_.resize(values_.size() + count);
    objects_.push_back(o);
    return static_cast<uint32_t>(objects_.size() - 1);
}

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
        : graph_(graph), libraryName_(libraryName), objectIds_(graph.objects().size(), 0) {}

    std::vector<uint8_t> run() {
        std::size_t values = 0;
        for (const WriteGraph::Object& o : graph_.objects())
            values += o.valueCount;
        out_.reserve(512 + 32 * graph_.objects().size() + 4 * values); // enough for most graphs
        objectIds_[0] = nextId_++;
        u8(RecordType::SerializedStreamHeader);
        i32(objectIds_[0]); // root id
        i32(-1);            // header id
        i32(1);             // major version
        i32(0);             // minor version
        queue_.push_back(0);
        while (!queue_.empty()) {
            uint32_t next = queue_.front();
            queue_.pop_front();
            writeObject(next);
        }
        u8(RecordType::MessageEnd);
        return std::move(out_);
    }

  private:
    void u8(uint8_t v) { out_.push_back(v); }
    void u8(RecordType v) { out_.push_back(static_cast<uint8_t>(v)); }
    void i32(int32_t v) { le(static_cast<uint32_t>(v), 4); }
    void le(uint64_t v, std::size_t bytes) {
        uint8_t buffer[8];
        for (std::size_t i = 0; i < bytes; ++i)
            buffer[i] = static_cast<uint8_t>(v >> (8 * i));
        out_.insert(out_.end(), buffer, buffer + bytes);
    }
    // A LengthPrefixedString: the UTF-8 byte count as a 7-bit variable-length integer, then the bytes.
    void string(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            out_.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        out_.push_back(static_cast<uint8_t>(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }

    void ensureLibrary() {
        if (libraryId_ != 0) return;
        libraryId_ = nextId_++;
        u8(RecordType::BinaryLibrary);
        i32(libraryId_);
        string(libraryName_);
    }

    void writeObject(uint32_t index) {
        const WriteGraph::Object& o = graph_.objects()[index];
        const int32_t id = objectIds_[index];
        ensureLibrary();
        if (o.isArray) {
            u8(RecordType::BinaryArray);
            i32(id);
            u8(static_cast<uint8_t>(BinaryArrayType::Single));
            i32(1); // rank
            i32(static_cast<int32_t>(o.valueCount));
            u8(static_cast<uint8_t>(BinaryType::Class));
            string(o.schema->name);
            i32(libraryId_);
        } else {
            writeClassHeader(*o.schema, id);
        }
        for (const WriteGraph::Value& v : graph_.valuesOf(o))
            writeValue(v);
    }

    void writeClassHeader(const ClassSchema& schema, int32_t id) {
        for (const auto& [known, metadataId] : metadata_) {
            if (known == &schema) {
                u8(RecordType::ClassWithId);
                i32(id);
                i32(metadataId);
                return;
            }
        }
        metadata_.emplace_back(&schema, id);
        u8(RecordType::ClassWithMembersAndTypes);
        i32(id);
        string(schema.name);
        i32(static_cast<int32_t>(schema.members.size()));
        for (const MemberSchema& m : schema.members)
            string(m.name);
        for (const MemberSchema& m : schema.members)
            u8(static_cast<uint8_t>(m.type));
        for (const MemberSchema& m : schema.members) {
            switch (m.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                u8(static_cast<uint8_t>(m.primitive));
                break;
            case BinaryType::SystemClass:
                string(m.className);
                break;
            case BinaryType::Class:
                string(m.className);
                i32(libraryId_);
                break;
            default:
                break;
            }
        }
        i32(libraryId_);
    }

    void writeValue(const WriteGraph::Value& v) {
        using Kind = WriteGraph::Value::Kind;
        switch (v.kind) {
        case Kind::Primitive:
            assert(fixedPrimitiveSize(v.primitive) != 0);
            le(v.bits, fixedPrimitiveSize(v.primitive));
            break;
        case Kind::Null:
            u8(RecordType::ObjectNull);
            break;
        case Kind::String: {
            auto [it, isNew] = strings_.try_emplace(v.text, nextId_);
            if (isNew) {
                ++nextId_;
                u8(RecordType::BinaryObjectString);
                i32(it->second);
                string(v.text);
            } else {
                u8(RecordType::MemberReference);
                i32(it->second);
            }
            break;
        }
        case Kind::Reference:
            if (objectIds_[v.object] == 0) {
                objectIds_[v.object] = nextId_++;
                queue_.push_back(v.object);
            }
            u8(RecordType::MemberReference);
            i32(objectIds_[v.object]);
            break;
        case Kind::Inline:
            objectIds_[v.object] = -(nextId_++);
            writeObject(v.object);
            break;
        }
    }

    const WriteGraph& graph_;
    std::string_view libraryName_;
    std::vector<int32_t> objectIds_; // 0 until the object has an id
    std::deque<uint32_t> queue_;
    std::vector<std::pair<const ClassSchema*, int32_t>> metadata_;
    std::unordered_map<std::string_view, int32_t> strings_;
    int32_t nextId_ = 1;
    int32_t libraryId_ = 0;
    std::vector<uint8_t> out_;
};

} // namespace

std::vector<uint8_t> writeStream(const WriteGraph& graph, std::string_view libraryName) {
    assert(!graph.objects().empty());
    return StreamWriter(graph, libraryName).run();
}

} // namespace KestrowUtility::Nrbf
