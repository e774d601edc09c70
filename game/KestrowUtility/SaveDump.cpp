/*
 * Turns save data into JSON text in two stages: a record is first built into a tree of Node
 * values, then emit() walks that tree and lays it out. Raw bytes take a longer path:
 * dumpSaveData() parses them into a graph, picks the decoder by the class name of the root, and
 * hands the decoded record to the dumpJson() overload for its type. dumpSaveFile() adds the file
 * reading and puts the path in front of messages. The parsed graph holds views into the byte
 * buffer, so that buffer must live until decoding is done.
 */
#include "game/KestrowUtility/SaveDump.h"

#include <optional>
#include <utility>
#include <vector>

#include "game/KestrowUtility/NrbfReader.h"
#include "game/KestrowUtility/SaveCodec.h"
#include "game/KestrowUtility/SaveFile.h"
#include "game/KestrowUtility/Utf8.h"

namespace KestrowUtility {

using Assets::Source::DataControl::Components::CarsDataObject;
using Assets::Source::DataControl::Components::ProfileDataObject;

namespace {

// A JSON value: a finished scalar, an object (keys, each with its item) or an array (items).
struct Node {
    enum class Kind { SCALAR, OBJECT, ARRAY };
    Kind kind = Kind::SCALAR;
    // Finished JSON text, quotes and escapes included; emit() copies it out unchanged, so raw text
    // must go through quote() first.
    std::string scalar;
    // Parallel to items for an object: keys[i] names items[i]. Stays empty for an array, so add()
    // is for objects only, and array items are pushed straight into items.
    std::vector<std::string> keys;
    std::vector<Node> items;

    static Node text(std::string s) {
        Node n;
        n.scalar = std::move(s);
        return n;
    }
    static Node null() { return text("null"); }
    static Node boolean(bool v) { return text(v ? "true" : "false"); }
    static Node number(long long v) { return text(std::to_string(v)); }
    static Node string(std::string_view utf8) { return text(quote(utf8)); }
    // Adds "$type" at once, which puts it ahead of the members added later and means that an
    // object is never empty.
    static Node object(std::string_view type) {
        Node n;
        n.kind = Kind::OBJECT;
        n.add("$type", string(type));
        return n;
    }
    static Node array() {
        Node n;
        n.kind = Kind::ARRAY;
        return n;
    }
    Node& add(std::string key, Node value) {
        keys.push_back(std::move(key));
        items.push_back(std::move(value));
        return *this;
    }
    static std::string quote(std::string_view utf8) {
        std::string s = "\"";
        appendEscapedUtf16(s, utf8);
        s += '"';
        return s;
    }
};

// Looks at direct children only, and counts a container as non-scalar even when it is empty. A car
// catalogue whose module and three lists are null therefore fits on one line, while one with an
// empty list is spread out, with that list written as [].
bool isFlat(const Node& n) {
    for (const Node& item : n.items)
        if (item.kind != Node::Kind::SCALAR) return false;
    return true;
}

// A container of scalars (or an empty one) goes on one line, ", " between items and ": " after
// keys; any other container puts each child on its own line, two spaces deeper.
void emit(const Node& n, std::string& out, std::size_t indent) {
    if (n.kind == Node::Kind::SCALAR) {
        out += n.scalar;
        return;
    }
    const bool isArray = n.kind == Node::Kind::ARRAY;
    const bool flat = isFlat(n);
    out += isArray ? '[' : '{';
    for (std::size_t i = 0; i < n.items.size(); ++i) {
        if (i > 0) out += flat ? ", " : ",";
        if (!flat) {
            out += '\n';
            out.append(indent + 2, ' ');
        }
        if (!isArray) {
            out += Node::quote(n.keys[i]);
            out += ": ";
        }
        // The child gets the indent of its own line, so its closing bracket lines up with its key.
        // In the car catalogue, a non-empty list at indent 2 puts its items at 4 spaces and its
        // bracket back at 2.
        emit(n.items[i], out, indent + 2);
    }
    if (!flat && !n.items.empty()) {
        out += '\n';
        out.append(indent, ' ');
    }
    out += isArray ? ']' : '}';
}

std::string finish(const Node& root) {
    std::string out;
    emit(root, out, 0);
    out += '\n';
    return out;
}

Node optionalString(const std::optional<std::string>& s) {
    return s ? Node::string(*s) : Node::null();
}

// Keeps a missing list apart from an empty one: std::nullopt gives null, a vector without elements
// gives []. itemNode is called once per element, in order, and returns the Node for it.
template <typename T, typename F> Node arrayNode(const std::optional<std::vector<T>>& items, F&& itemNode) {
    if (!items) return Node::null();
    Node n = Node::array();
    n.items.reserve(items->size());
    for (const T& item : *items)
        n.items.push_back(itemNode(item));
    return n;
}

template <typename Item> Node shopItemNode(std::string_view type, const Item& item) {
    Node n = Node::object(type);
    n.add("isUnlocked", Node::boolean(item.isUnlocked)).add("price", Node::number(item.price));
    return n;
}

// The order of the add() calls is the order of the members in the text, so a reordered call
// changes the dump even though the JSON would mean the same.
Node carsNode(const CarsDataObject& cars) {
    using Assets::Source::DataControl::CarsData::Components::CarSpecifications;
    using Assets::Source::DataControl::CarsData::Components::PaintSpecifications;
    using Assets::Source::DataControl::CarsData::Components::WheelSpecifications;
    Node root = Node::object(SaveCodec::kCarsDataObject);
    if (const auto& m = cars.vehicleCreationModule) {
        Node module = Node::object(SaveCodec::kVehicleCreatorModule);
        module.add("bodyResourceName", optionalString(m->bodyResourceName))
            .add("wheelResourceName", optionalString(m->wheelResourceName))
            .add("paintResourceName", optionalString(m->paintResourceName))
            .add("speed", Node::number(m->speed))
            .add("handling", Node::number(m->handling))
            .add("braking", Node::number(m->braking));
        root.add("vehicleCreationModule", std::move(module));
    } else {
        // The key is written even without a module, so the root has the same keys whatever the
        // record holds.
        root.add("vehicleCreationModule", Node::null());
    }
    root.add("carsSpecifications", arrayNode(cars.carsSpecifications, [](const CarSpecifications& c) {
                 Node n = Node::object(SaveCodec::kCarSpecifications);
                 n.add("speed", Node::number(c.speed))
                     .add("handling", Node::number(c.handling))
                     .add("braking", Node::number(c.braking))
                     .add("isUnlocked", Node::boolean(c.isUnlocked))
                     .add("price", Node::number(c.price))
                     .add("speedDefaultVal", Node::number(c.speedDefaultVal))
                     .add("speedLimitVal", Node::number(c.speedLimitVal))
                     .add("handlingDefaultVal", Node::number(c.handlingDefaultVal))
                     .add("handlingLimitVal", Node::number(c.handlingLimitVal))
                     .add("brakingDefaultVal", Node::number(c.brakingDefaultVal))
                     .add("brakingLimitVal", Node::number(c.brakingLimitVal));
                 return n;
             }));
    root.add("wheelsSpecifications", arrayNode(cars.wheelsSpecifications, [](const WheelSpecifications& w) {
                 return shopItemNode(SaveCodec::kWheelSpecifications, w);
             }));
    root.add("paintsSpecification", arrayNode(cars.paintsSpecification, [](const PaintSpecifications& p) {
                 return shopItemNode(SaveCodec::kPaintSpecifications, p);
             }));
    return root;
}

// Adds the class name to a decoding error, and otherwise lets T select the dumpJson() overload.
// The warning is attached to a success only; on failure it is dropped.
template <typename T>
engine::Result<std::string> dumpRecord(engine::Result<std::optional<T>> record, const char* className,
                                       std::string warning) {
    if (!record)
        return engine::Result<std::string>::failure(std::string("not a valid ") + className +
                                                    " stream: " + record.error());
    const std::optional<T>& value = *record;
    return engine::Result<std::string>::success(value ? dumpJson(*value) : std::string("null\n"),
                                                std::move(warning));
}

} // namespace

std::string dumpJson(const ProfileDataObject& profile) {
    Node root = Node::object(SaveCodec::kProfileDataObject);
    root.add("cash", Node::number(profile.cash))
        .add("highestScoreOneWay", Node::number(profile.highestScoreOneWay))
        .add("highestScoreTwoWays", Node::number(profile.highestScoreTwoWays));
    return finish(root);
}

std::string dumpJson(const CarsDataObject& cars) {
    return finish(carsNode(cars));
}

engine::Result<std::string> dumpSaveData(std::span<const uint8_t> bytes) {
    engine::Result<Nrbf::ReadStream> stream = Nrbf::parseStream(bytes);
    if (!stream) return engine::Result<std::string>::failure("not a valid NRBF stream: " + stream.error());
    std::string warning;
    if (stream->trailingBytes > 0)
        warning = std::to_string(stream->trailingBytes) + " byte(s) after the end of the stream (ignored)";
    // The game refuses a file whose root is null ("the file holds no profile"), and so does the dump.
    if (!stream->root)
        return engine::Result<std::string>::failure(
            "not a save file: its root object is null, so it holds no profile and no car catalogue");
    // Full names are compared, namespace included, and the match decides which decoder runs. A
    // null root has been turned away above, so an empty name is taken to mean a string or an
    // array.
    const std::string_view root = SaveCodec::rootClassName(*stream);
    if (root == SaveCodec::kProfileDataObject)
        return dumpRecord(SaveCodec::decodeProfile(*stream), "ProfileDataObject", std::move(warning));
    if (root == SaveCodec::kCarsDataObject)
        return dumpRecord(SaveCodec::decodeCars(*stream), "CarsDataObject", std::move(warning));
    std::string what = root.empty() ? "not a class instance" : "a '" + std::string(root) + "'";
    return engine::Result<std::string>::failure("not a save file: its root object is " + what +
                                                ", neither a '" + std::string(SaveCodec::kProfileDataObject) +
                                                "' nor a '" + std::string(SaveCodec::kCarsDataObject) + "'");
}

engine::Result<std::string> dumpSaveFile(const std::filesystem::path& path) {
    engine::Result<std::vector<uint8_t>> bytes = SaveFile::read(path, Nrbf::kMaxStreamBytes);
    // The message from read() already names the path, so it is passed on as it is.
    if (!bytes) return engine::Result<std::string>::failure(bytes.error());
    engine::Result<std::string> dump = dumpSaveData(*bytes);
    // Relies on the messages of dumpSaveData() starting with "not", so that path and message join
    // into one sentence: 'CarsData.dat' is not a valid NRBF stream, and so on.
    if (!dump) return engine::Result<std::string>::failure(SaveFile::quoted(path) + " is " + dump.error());
    if (!dump.warning().empty())
        return engine::Result<std::string>::success(std::move(dump).value(),
                                                    SaveFile::quoted(path) + ": " + dump.warning());
    return dump;
}

} // namespace KestrowUtility
