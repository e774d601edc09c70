/*
 * Turns the profile and cars records into NRBF streams and back, with one set of schema tables
 * steering both directions. Encoding builds a WriteGraph whose values are set by schema position
 * and hands it to writeStream. Decoding starts from an already parsed ReadStream; a Decoder finds
 * members by name but hands them over in schema order, so reader and writer index the same
 * positions. A failed check stores a message in the Decoder and returns false up to decodeRoot,
 * which drops the partly filled record and returns the message instead. decodeRoot checks the
 * class names found in the stream only once the record has been mapped.
 */
#include "game/KestrowUtility/SaveCodec.h"

#include <array>
#include <string>

#include "game/KestrowUtility/NrbfWriter.h"

namespace KestrowUtility::SaveCodec {

using namespace Assets::Source::DataControl::Components;
using Assets::Source::DataControl::CarsData::Components::CarSpecifications;
using Assets::Source::DataControl::CarsData::Components::PaintSpecifications;
using Assets::Source::DataControl::CarsData::Components::WheelSpecifications;
using Assets::Source::Vehicles::Components::VehicleCreatorModule;
using Nrbf::BinaryType;
using Nrbf::ClassSchema;
using Nrbf::MemberSchema;
using Nrbf::PrimitiveType;
using Value = Nrbf::WriteGraph::Value;

namespace {

// ---- the classes, members in declaration order (the order BinaryFormatter writes them) ------------

constexpr MemberSchema int32(std::string_view name) {
    return {name, BinaryType::PRIMITIVE, PrimitiveType::INT32, {}};
}
constexpr MemberSchema uint16(std::string_view name) {
    return {name, BinaryType::PRIMITIVE, PrimitiveType::UINT16, {}};
}
constexpr MemberSchema boolean(std::string_view name) {
    return {name, BinaryType::PRIMITIVE, PrimitiveType::BOOLEAN, {}};
}
constexpr MemberSchema string(std::string_view name) {
    return {name, BinaryType::STRING, PrimitiveType::NONE, {}};
}
// className is the type as the stream declares it, with "[]" for arrays. Decoder::match() compares
// it in full, so the suffix counts.
constexpr MemberSchema object(std::string_view name, std::string_view className) {
    return {name, BinaryType::CLASS, PrimitiveType::NONE, className};
}

// Positions are a contract: encode() writes and Decoder::decode() reads cash at 0,
// highestScoreOneWay at 1 and highestScoreTwoWays at 2. Inserting or moving an entry means
// changing both, and the pointer array that decode() passes to members() must have one slot per
// entry.
constexpr std::array kProfileMembers{int32("cash"), int32("highestScoreOneWay"),
                                     int32("highestScoreTwoWays")};

// The "[]" names serve as declared member types only. An array record names its element class
// without the suffix, so Decoder::array() compares that with the plain class name.
constexpr std::string_view kCarSpecificationsArray =
    "Assets.Source.DataControl.CarsData.Components.CarSpecifications[]";
constexpr std::string_view kWheelSpecificationsArray =
    "Assets.Source.DataControl.CarsData.Components.WheelSpecifications[]";
constexpr std::string_view kPaintSpecificationsArray =
    "Assets.Source.DataControl.CarsData.Components.PaintSpecifications[]";

constexpr std::array kCarsMembers{
    object("vehicleCreationModule", kVehicleCreatorModule),
    object("carsSpecifications", kCarSpecificationsArray),
    object("wheelsSpecifications", kWheelSpecificationsArray),
    object("paintsSpecification", kPaintSpecificationsArray),
};

// Positions 0 to 2 are the strings and 3 to 5 the numbers; encode() and Decoder::module() both
// rely on this split.
constexpr std::array kModuleMembers{
    string("bodyResourceName"), string("wheelResourceName"), string("paintResourceName"), uint16("speed"),
    uint16("handling"),         uint16("braking"),
};

// isUnlocked, at position 3, is the one boolean among the uint16 members. addCars() and the car
// overload of element() each treat that position apart, so it must move in all three places
// together.
constexpr std::array kCarMembers{
    uint16("speed"),
    uint16("handling"),
    uint16("braking"),
    boolean("isUnlocked"),
    uint16("price"),
    uint16("speedDefaultVal"),
    uint16("speedLimitVal"),
    uint16("handlingDefaultVal"),
    uint16("handlingLimitVal"),
    uint16("brakingDefaultVal"),
    uint16("brakingLimitVal"),
};

// Wheels and paints have the same two members, so they share this table and the template code;
// only the class name in their schemas differs.
constexpr std::array kShopItemMembers{boolean("isUnlocked"), uint16("price")};

// Each schema is a single object with a fixed address. Decoder::match() recognises a schema by
// that address, so pass these objects themselves, not copies.
const ClassSchema kProfileClass{kProfileDataObject, kProfileMembers};
const ClassSchema kCarsClass{kCarsDataObject, kCarsMembers};
const ClassSchema kModuleClass{kVehicleCreatorModule, kModuleMembers};
const ClassSchema kCarClass{kCarSpecifications, kCarMembers};
const ClassSchema kWheelClass{kWheelSpecifications, kShopItemMembers};
const ClassSchema kPaintClass{kPaintSpecifications, kShopItemMembers};

// ---- writing ----------------------------------------------------------------------------------

template <typename Item>
Value addShopItems(Nrbf::WriteGraph& graph, const ClassSchema& schema,
                   const std::optional<std::vector<Item>>& items) {
    // A missing list is written as null, while an empty one becomes an array of length 0, so the
    // difference survives a round trip.
    if (!items) return Value::null();
    const uint32_t array = graph.addArray(schema, static_cast<uint32_t>(items->size()));
    for (uint32_t i = 0; i < items->size(); ++i) {
        const Item& item = (*items)[i];
        // Each element is an object of its own, because a struct in the graph may be used only
        // once. The array's slot i then refers to it as inlined, which makes the writer put it
        // inside the array rather than queue it.
        const uint32_t element = graph.addClass(schema);
        graph.value(element, 0) = Value::boolean(item.isUnlocked);
        graph.value(element, 1) = Value::uint16(item.price);
        graph.value(array, i) = Value::inlined(element);
    }
    return Value::reference(array);
}

Value addCars(Nrbf::WriteGraph& graph, const std::optional<std::vector<CarSpecifications>>& cars) {
    if (!cars) return Value::null();
    const uint32_t array = graph.addArray(kCarClass, static_cast<uint32_t>(cars->size()));
    for (uint32_t i = 0; i < cars->size(); ++i) {
        const CarSpecifications& car = (*cars)[i];
        const uint32_t element = graph.addClass(kCarClass);
        // Listed in the order of kCarMembers, so that one loop can fill all the slots. The 0 at
        // position 3 only holds the place of isUnlocked.
        const uint16_t fields[] = {car.speed,
                                   car.handling,
                                   car.braking,
                                   0,
                                   car.price,
                                   car.speedDefaultVal,
                                   car.speedLimitVal,
                                   car.handlingDefaultVal,
                                   car.handlingLimitVal,
                                   car.brakingDefaultVal,
                                   car.brakingLimitVal};
        for (uint32_t m = 0; m < kCarMembers.size(); ++m)
            graph.value(element, m) = Value::uint16(fields[m]);
        // This must come after the loop, which has just stored a uint16 in this slot; the schema
        // declares the member as a boolean, and value and schema have to agree.
        graph.value(element, 3) = Value::boolean(car.isUnlocked);
        graph.value(array, i) = Value::inlined(element);
    }
    return Value::reference(array);
}

// ---- reading ----------------------------------------------------------------------------------

using Nrbf::ReadObject;
using Nrbf::ReadStream;
using Nrbf::ReadValue;

// The phrases carry their article because describe() puts them straight into a sentence.
const char* kindName(ReadObject::Kind kind) {
    switch (kind) {
    case ReadObject::Kind::CLASS:
        return "a class instance";
    case ReadObject::Kind::STRING:
        return "a string";
    case ReadObject::Kind::ARRAY:
        return "an array";
    }
    return "an object";
}

// Keeps what follows the last dot, to shorten messages:
// "Assets.Source.Vehicles.Components.VehicleCreatorModule" gives "VehicleCreatorModule". A name
// without a dot is kept whole.
std::string shortName(std::string_view fullName) {
    const std::size_t dot = fullName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

// Names the object being decoded in messages, e.g. "CarsDataObject.carsSpecifications[3]";
// the text is only put together when there is an error to report.
struct Where {
    // A borrowed view: the string behind it must outlive the Where. array() keeps its path in a
    // local string for the whole loop for this reason.
    std::string_view path;
    // npos means that the object is not an array element, and text() then leaves out the brackets.
    std::size_t index = std::string::npos;
    std::string text() const {
        std::string t(path);
        if (index != std::string::npos) {
            t += '[';
            t += std::to_string(index);
            t += ']';
        }
        return t;
    }
};

class Decoder {
  public:
    // There is one Match for each layout of the stream, created here and never added to later, so
    // the index pointers returned by match() stay valid for the life of the Decoder. The stream is
    // held by reference and must outlive it.
    explicit Decoder(const ReadStream& stream) : _s(stream), _matches(stream.layouts.size()) {}

    const std::string& error() const { return _error; }

    bool decode(uint32_t object, ProfileDataObject& out) {
        const ReadValue* v[3];
        if (!members(object, kProfileClass, v, Where{"the profile"})) return false;
        // Going through uint32_t keeps the low 32 bits and restores the sign: -1 is held as
        // 0xFFFFFFFF and comes back as -1. A member absent from the stream has zero bits and gives
        // 0.
        out.cash = static_cast<int32_t>(static_cast<uint32_t>(v[0]->bits));
        out.highestScoreOneWay = static_cast<int32_t>(static_cast<uint32_t>(v[1]->bits));
        out.highestScoreTwoWays = static_cast<int32_t>(static_cast<uint32_t>(v[2]->bits));
        return true;
    }

    bool decode(uint32_t object, CarsDataObject& out) {
        const ReadValue* v[4];
        if (!members(object, kCarsClass, v, Where{"the cars data"})) return false;
        // The chain stops at the first member that fails, leaving the later ones unread. The
        // record is then only partly filled and must not be used.
        return module(*v[0], out.vehicleCreationModule) &&
               array(*v[1], kCarClass, "carsSpecifications", out.carsSpecifications) &&
               array(*v[2], kWheelClass, "wheelsSpecifications", out.wheelsSpecifications) &&
               array(*v[3], kPaintClass, "paintsSpecification", out.paintsSpecification);
    }

  private:
    bool fail(std::string message) {
        // The first message is kept, as it is the one closest to the cause. Returning false lets a
        // check end with "return fail(...)".
        if (_error.empty()) _error = std::move(message);
        return false;
    }

    // Builds text such as "object id 7 (a class instance of 'X')". The layout is looked up for
    // class instances only, since its name is used for no other kind.
    std::string describe(const ReadObject& o) const {
        std::string text = "object id " + std::to_string(o.id) + " (" + kindName(o.kind);
        if (o.kind == ReadObject::Kind::CLASS) text += " of '" + std::string(_s.layoutOf(o).name) + "'";
        return text + ")";
    }

    // Checks that `object` is an instance of `schema` whose members of the schema's names have the
    // expected types, and points out[i] at the value of the schema's member i (at a null value when
    // the stream lacks it).
    bool members(uint32_t objectIndex, const ClassSchema& schema, const ReadValue** out, const Where& what) {
        // The caller's array must have room for one pointer per schema member. The pointers lead
        // into the stream's own values, so nothing is copied and they hold only as long as the
        // stream does.
        const ReadObject& o = _s.objects[objectIndex];
        if (o.kind != ReadObject::Kind::CLASS || _s.layoutOf(o).name != schema.name)
            return fail(what.text() + " must be a '" + std::string(schema.name) + "', but " + describe(o) +
                        " was found");
        const std::vector<uint32_t>* index = match(o.layout, schema);
        if (!index) return false;
        const std::span<const ReadValue> values = _s.valuesOf(o);
        static const ReadValue absent{}; // a null value, and 0 read as a primitive
        // The index translates schema position into stream position. With an index of {1, 0},
        // out[0] points at the object's second value and out[1] at its first.
        for (std::size_t i = 0; i < schema.members.size(); ++i)
            out[i] = (*index)[i] == kAbsent ? &absent : &values[(*index)[i]];
        return true;
    }

    // Maps the members of a layout onto the schema once per layout; later objects of the same
    // class (ClassWithId records) reuse the mapping. As BinaryFormatter does, members are matched
    // by name: a member the schema does not know is skipped, and a schema member the stream lacks
    // reads as its default (0, false, null). A member that is there must have its declared type.
    const std::vector<uint32_t>* match(uint32_t layoutIndex, const ClassSchema& schema) {
        // An entry is marked with its schema only after a full match, so a hit here means that the
        // types were checked already. For an array of 100 cars sharing one layout, the comparison
        // by name runs once.
        Match& m = _matches[layoutIndex];
        if (m.schema == &schema) return &m.index;
        const Nrbf::ClassLayout& layout = _s.layouts[layoutIndex];
        const std::string className = shortName(schema.name);
        // Every schema member starts out as absent; those still unmarked after the loop are the
        // ones the stream lacks.
        std::vector<uint32_t> index(schema.members.size(), kAbsent);
        for (uint32_t i = 0; i < layout.members.size(); ++i) {
            const Nrbf::MemberInfo& member = layout.members[i];
            std::size_t k = 0;
            while (k < schema.members.size() && schema.members[k].name != member.name)
                ++k;
            if (k == schema.members.size()) continue; // unknown: its value is skipped
            // A filled slot means that an earlier member had the same name. Without this test the
            // later one would silently replace it.
            if (index[k] != kAbsent) {
                fail("class " + className + " in the stream has the member '" + std::string(member.name) +
                     "' twice");
                return nullptr;
            }
            const MemberSchema& expected = schema.members[k];
            // The primitive type is compared for primitives only and the class name for class
            // members only, since those fields say nothing about the other kinds.
            const bool sameType =
                member.type == expected.type &&
                (expected.type != BinaryType::PRIMITIVE || member.primitive == expected.primitive) &&
                (expected.type != BinaryType::CLASS || member.className == expected.className);
            if (!sameType) {
                fail("member " + className + "." + std::string(member.name) + " is declared as " +
                     typeName(member.type, member.primitive, member.className) + " instead of " +
                     typeName(expected.type, expected.primitive, expected.className));
                return nullptr;
            }
            // Stores the position in the stream, not in the schema. If a stream lists price before
            // isUnlocked, a shop item's index becomes {1, 0}.
            index[k] = i;
        }
        m.schema = &schema;
        m.index = std::move(index);
        return &m.index;
    }

    // Spells a type for the mismatch messages. The same function serves the found and the expected
    // type, so the two read alike.
    static std::string typeName(BinaryType type, PrimitiveType primitive, std::string_view className) {
        switch (type) {
        case BinaryType::PRIMITIVE:
            return Nrbf::primitiveTypeName(primitive);
        case BinaryType::STRING:
            return "String";
        case BinaryType::OBJECT:
            return "Object";
        case BinaryType::SYSTEM_CLASS:
            return "system class '" + std::string(className) + "'";
        case BinaryType::CLASS:
            return "class '" + std::string(className) + "'";
        case BinaryType::OBJECT_ARRAY:
            return "Object[]";
        case BinaryType::STRING_ARRAY:
            return "String[]";
        case BinaryType::PRIMITIVE_ARRAY:
            return std::string(Nrbf::primitiveTypeName(primitive)) + "[]";
        }
        return "?";
    }

    // A null leaves the optional empty, whereas an empty string in the stream gives an optional
    // holding "". The member parameter is used for the message only.
    bool text(const ReadValue& v, const char* member, std::optional<std::string>& out) {
        if (v.kind == ReadValue::Kind::NULL_VALUE) {
            out.reset();
            return true;
        }
        const ReadObject& o = _s.objects[v.object];
        if (v.kind != ReadValue::Kind::OBJECT || o.kind != ReadObject::Kind::STRING)
            return fail(std::string("VehicleCreatorModule.") + member + " must be a string, but " +
                        describe(o) + " was found");
        out.emplace(o.text);
        return true;
    }

    bool module(const ReadValue& v, std::optional<VehicleCreatorModule>& out) {
        if (v.kind == ReadValue::Kind::NULL_VALUE) {
            out.reset();
            return true;
        }
        const ReadValue* m[6];
        // A null module has returned by now, so v.object is taken as the index of the module's
        // object. m has one slot for each of the six entries of kModuleMembers.
        if (!members(v.object, kModuleClass, m, Where{"CarsDataObject.vehicleCreationModule"})) return false;
        // The module is created before its strings are read. If one of them fails, it stays behind
        // half filled, and the false result is what tells the caller to discard it.
        VehicleCreatorModule& module = out.emplace();
        module.speed = static_cast<uint16_t>(m[3]->bits);
        module.handling = static_cast<uint16_t>(m[4]->bits);
        module.braking = static_cast<uint16_t>(m[5]->bits);
        return text(*m[0], "bodyResourceName", module.bodyResourceName) &&
               text(*m[1], "wheelResourceName", module.wheelResourceName) &&
               text(*m[2], "paintResourceName", module.paintResourceName);
    }

    // For cars, overload resolution prefers this function to the template below; wheels and paints
    // take the template.
    bool element(uint32_t object, const Where& what, CarSpecifications& car) {
        const ReadValue* m[11];
        if (!members(object, kCarClass, m, what)) return false;
        // Targets in the order of kCarMembers. The null pointer at position 3 makes the loop skip
        // isUnlocked, which is not a uint16 and is set on its own afterwards.
        uint16_t* fields[] = {&car.speed,
                              &car.handling,
                              &car.braking,
                              nullptr,
                              &car.price,
                              &car.speedDefaultVal,
                              &car.speedLimitVal,
                              &car.handlingDefaultVal,
                              &car.handlingLimitVal,
                              &car.brakingDefaultVal,
                              &car.brakingLimitVal};
        for (std::size_t i = 0; i < 11; ++i)
            if (fields[i]) *fields[i] = static_cast<uint16_t>(m[i]->bits);
        car.isUnlocked = m[3]->bits != 0;
        return true;
    }

    // Reads wheels and paints alike; the schemaOf() overload chosen by the item's type decides
    // which class name the object must have. A third kind of item needs its own overload.
    template <typename Item> bool element(uint32_t object, const Where& what, Item& item) {
        const ReadValue* m[2];
        if (!members(object, schemaOf(item), m, what)) return false;
        item.isUnlocked = m[0]->bits != 0;
        item.price = static_cast<uint16_t>(m[1]->bits);
        return true;
    }
    static const ClassSchema& schemaOf(const WheelSpecifications&) { return kWheelClass; }
    static const ClassSchema& schemaOf(const PaintSpecifications&) { return kPaintClass; }

    template <typename Item>
    bool array(const ReadValue& v, const ClassSchema& elementClass, const char* member,
               std::optional<std::vector<Item>>& out) {
        // Null and an array of length 0 stay distinct here: the first empties the optional, the
        // second leaves it holding an empty vector.
        if (v.kind == ReadValue::Kind::NULL_VALUE) {
            out.reset();
            return true;
        }
        const ReadObject& a = _s.objects[v.object];
        const std::string where = std::string("CarsDataObject.") + member;
        if (a.kind != ReadObject::Kind::ARRAY)
            return fail(where + " must be an array, but " + describe(a) + " was found");
        // The element type is checked on the array record itself, so a wrong array is refused even
        // when it has no elements.
        if (a.element.type != BinaryType::CLASS || a.element.className != elementClass.name)
            return fail(where + " must be an array of '" + std::string(elementClass.name) +
                        "', but object id " + std::to_string(a.id) + " is an array of " +
                        typeName(a.element.type, a.element.primitive, a.element.className));
        std::vector<Item>& items = out.emplace();
        // The vector gets its full size at once, so each element is decoded in place and items[i]
        // matches slot i of the stream's array.
        items.resize(a.valueCount);
        const std::span<const ReadValue> elements = _s.valuesOf(a);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // Holds only a view and a number, so a large array costs no string building unless an
            // element fails. Element 3 of the cars would be reported as
            // "CarsDataObject.carsSpecifications[3]".
            const Where what{where, i};
            if (elements[i].kind != ReadValue::Kind::OBJECT)
                return fail(what.text() + " is null; struct array elements cannot be");
            if (!element(elements[i].object, what, items[i])) return false;
        }
        return true;
    }

    // Marks a schema member that has no counterpart in the layout.
    static constexpr uint32_t kAbsent = UINT32_MAX;

    // The cached result for one layout: index[k] is the stream position of schema member k, or
    // kAbsent. A null schema means that the layout has not been matched yet.
    struct Match {
        const ClassSchema* schema = nullptr;
        std::vector<uint32_t> index;
    };

    const ReadStream& _s;
    std::vector<Match> _matches;
    std::string _error;
};

// The six save-data classes and their arrays: the only classes a save stream may name.
bool isSaveClass(std::string_view name) {
    // One suffix is removed, so "X[]" is judged as "X". An array of arrays, "X[][]", still ends in
    // "[]" after that and matches none of the names.
    if (name.ends_with("[]")) name.remove_suffix(2);
    for (std::string_view known : {kProfileDataObject, kCarsDataObject, kVehicleCreatorModule,
                                   kCarSpecifications, kWheelSpecifications, kPaintSpecifications})
        if (name == known) return true;
    return false;
}

// BinaryFormatter binds every class a stream names, a skipped member's declared class included,
// and refuses the stream when one is not a save-data class; so do we, so that both read the
// same files.
std::string foreignClass(const ReadStream& stream) {
    // Every refusal has some text, so an empty result can stand for "nothing foreign found".
    const auto refuse = [](std::string_view what, std::string_view name) {
        return std::string(what) + " '" + std::string(name) + "', which is not a save-data class";
    };
    for (const Nrbf::ClassLayout& layout : stream.layouts) {
        if (!isSaveClass(layout.name)) return refuse("the stream holds an object of class", layout.name);
        for (const Nrbf::MemberInfo& member : layout.members)
            if (member.type == BinaryType::CLASS && !isSaveClass(member.className))
                return refuse("member " + shortName(layout.name) + "." + std::string(member.name) +
                                  " is declared as class",
                              member.className);
    }
    for (const ReadObject& o : stream.objects)
        if (o.kind == ReadObject::Kind::ARRAY && o.element.type == BinaryType::CLASS &&
            !isSaveClass(o.element.className))
            return refuse("array id " + std::to_string(o.id) + " holds elements of class",
                          o.element.className);
    return {};
}

template <typename T> engine::Result<std::optional<T>> decodeRoot(const ReadStream& stream) {
    using R = engine::Result<std::optional<T>>;
    // Stays empty when the stream's root is null, and that counts as success, not as an error.
    std::optional<T> record;
    if (stream.root) {
        // The record is created in place and filled directly. On failure it goes out of scope
        // here, so the caller gets the message and never a partial record.
        Decoder decoder(stream);
        if (!decoder.decode(*stream.root, record.emplace())) return R::failure(decoder.error());
    }
    // Runs after decoding, so a wrong root or a mistyped member is reported first, in terms of the
    // record. It also covers objects that the record does not reach, such as the value of a
    // skipped member.
    if (std::string foreign = foreignClass(stream); !foreign.empty()) return R::failure(std::move(foreign));
    return R::success(std::move(record));
}

} // namespace

std::vector<uint8_t> encode(const ProfileDataObject& profile) {
    Nrbf::WriteGraph graph;
    // The root must be the first object added, because the writer starts from object 0.
    const uint32_t root = graph.addClass(kProfileClass);
    graph.value(root, 0) = Value::int32(profile.cash);
    graph.value(root, 1) = Value::int32(profile.highestScoreOneWay);
    graph.value(root, 2) = Value::int32(profile.highestScoreTwoWays);
    return Nrbf::writeStream(graph, kLibraryName);
}

std::vector<uint8_t> encode(const CarsDataObject& cars) {
    Nrbf::WriteGraph graph;
    const std::size_t carCount = cars.carsSpecifications ? cars.carsSpecifications->size() : 0;
    const std::size_t itemCount = (cars.wheelsSpecifications ? cars.wheelsSpecifications->size() : 0) +
                                  (cars.paintsSpecification ? cars.paintsSpecification->size() : 0);
    // The counts are exact when everything is present: 5 objects for the root, the module and
    // three arrays, and 10 values for the root's 4 and the module's 6. A car adds 11 members and
    // its array slot, a shop item 2 and its slot. With 2 cars and 3 items that makes 10 objects
    // and 43 values.
    graph.reserve(5 + carCount + itemCount, 10 + 12 * carCount + 3 * itemCount);
    const uint32_t root = graph.addClass(kCarsClass);
    Value module = Value::null();
    if (const auto& m = cars.vehicleCreationModule) {
        const uint32_t object = graph.addClass(kModuleClass);
        graph.value(object, 0) = Value::string(m->bodyResourceName);
        graph.value(object, 1) = Value::string(m->wheelResourceName);
        graph.value(object, 2) = Value::string(m->paintResourceName);
        graph.value(object, 3) = Value::uint16(m->speed);
        graph.value(object, 4) = Value::uint16(m->handling);
        graph.value(object, 5) = Value::uint16(m->braking);
        module = Value::reference(object);
    }
    graph.value(root, 0) = module;
    // The right side of an assignment is evaluated first, so addCars() has finished adding objects
    // before value() returns its reference. A reference taken earlier could be left dangling when
    // the value vector grows.
    graph.value(root, 1) = addCars(graph, cars.carsSpecifications);
    graph.value(root, 2) = addShopItems(graph, kWheelClass, cars.wheelsSpecifications);
    graph.value(root, 3) = addShopItems(graph, kPaintClass, cars.paintsSpecification);
    return Nrbf::writeStream(graph, kLibraryName);
}

// A root of another class is an error here. Callers that do not know which record a stream holds
// can ask rootClassName() first.
engine::Result<std::optional<ProfileDataObject>> decodeProfile(const ReadStream& stream) {
    return decodeRoot<ProfileDataObject>(stream);
}

engine::Result<std::optional<CarsDataObject>> decodeCars(const ReadStream& stream) {
    return decodeRoot<CarsDataObject>(stream);
}

std::string_view rootClassName(const ReadStream& stream) {
    // A null root gives the same empty name as a string or array root, so a caller that must tell
    // them apart has to test stream.root itself.
    if (!stream.root) return {};
    const ReadObject& root = stream.objects[*stream.root];
    return root.kind == ReadObject::Kind::CLASS ? stream.layoutOf(root).name : std::string_view{};
}

} // namespace KestrowUtility::SaveCodec
