/*
 * Turns a profile or cars record into stream bytes and back, and ties those bytes to files. Saving
 * runs checkSavable, then serialize, then a size check, and touches the disk after these have
 * passed. Loading reads the file under the same size limit, parses it into a generic ReadStream
 * and has SaveCodec build the record from that. The class holds no state; errors travel up as
 * text, with context put in front on the way. Overloads on the record type choose the checks, the
 * decoder and the name used in messages.
 */
#include "game/KestrowUtility/DataSerializer.h"

#include <string>

#include "game/KestrowUtility/NrbfReader.h"
#include "game/KestrowUtility/SaveCodec.h"
#include "game/KestrowUtility/SaveFile.h"
#include "game/KestrowUtility/Utf8.h"

namespace KestrowUtility {

using Assets::Source::DataControl::Components::CarsDataObject;
using Assets::Source::DataControl::Components::ProfileDataObject;

namespace {

// Refuses what would make a file our own reader rejects.
engine::Result<void> checkSavable(const ProfileDataObject&) {
    // Nothing in a profile is checked; this overload lets fileBytes call checkSavable for either
    // record.
    return engine::Result<void>::success();
}

// An absent array or module and a null name pass. The array limit is the reader's own: 65536
// entries are accepted and 65537 refused, because parseArray would reject such a file on the next
// load.
engine::Result<void> checkSavable(const CarsDataObject& cars) {
    const auto tooLong = [](const char* member, std::size_t size) {
        return engine::Result<void>::failure(std::string(member) + " has " + std::to_string(size) +
                                             " entries; a save file holds at most " +
                                             std::to_string(Nrbf::kMaxArrayLength));
    };
    if (cars.carsSpecifications && cars.carsSpecifications->size() > Nrbf::kMaxArrayLength)
        return tooLong("carsSpecifications", cars.carsSpecifications->size());
    if (cars.wheelsSpecifications && cars.wheelsSpecifications->size() > Nrbf::kMaxArrayLength)
        return tooLong("wheelsSpecifications", cars.wheelsSpecifications->size());
    if (cars.paintsSpecification && cars.paintsSpecification->size() > Nrbf::kMaxArrayLength)
        return tooLong("paintsSpecification", cars.paintsSpecification->size());
    if (const auto& m = cars.vehicleCreationModule) {
        const std::pair<const char*, const std::optional<std::string>*> names[] = {
            {"bodyResourceName", &m->bodyResourceName},
            {"wheelResourceName", &m->wheelResourceName},
            {"paintResourceName", &m->paintResourceName},
        };
        // `*value` asks whether the name is set, `**value` is its text. One name that is not UTF-8
        // would make the parser's readString refuse the whole file.
        for (const auto& [member, value] : names)
            if (*value && !isValidUtf8(**value))
                return engine::Result<void>::failure(std::string("vehicleCreationModule.") + member +
                                                     " is not valid UTF-8");
    }
    return engine::Result<void>::success();
}

// The pointer is a tag that selects the overload by type; callers pass null and it is not
// dereferenced.
const char* recordName(const ProfileDataObject*) {
    return "ProfileDataObject";
}
const char* recordName(const CarsDataObject*) {
    return "CarsDataObject";
}

// Chosen by the same null tag, so deserialize stays one template although SaveCodec has a function
// for each record.
auto decode(const Nrbf::ReadStream& stream, const ProfileDataObject*) {
    return SaveCodec::decodeProfile(stream);
}
auto decode(const Nrbf::ReadStream& stream, const CarsDataObject*) {
    return SaveCodec::decodeCars(stream);
}

} // namespace

template <SaveRecord T> std::vector<uint8_t> DataSerializer::serialize(const T& objectToWrite) {
    return SaveCodec::encode(objectToWrite);
}

template <SaveRecord T>
engine::Result<std::optional<T>> DataSerializer::deserialize(std::span<const uint8_t> bytes) {
    using R = engine::Result<std::optional<T>>;
    // The parsed stream holds views into `bytes`, so decoding has to finish while that memory is
    // alive.
    engine::Result<Nrbf::ReadStream> stream = Nrbf::parseStream(bytes);
    // Both messages start with "not a valid" because ReadFromBinaryFile puts the path and " is "
    // in front of them.
    if (!stream) return R::failure("not a valid NRBF stream: " + stream.error());
    R record = decode(*stream, static_cast<const T*>(nullptr));
    if (!record)
        return R::failure(std::string("not a valid ") + recordName(static_cast<const T*>(nullptr)) +
                          " stream: " + record.error());
    std::string warning;
    if (stream->trailingBytes > 0)
        warning = std::to_string(stream->trailingBytes) + " byte(s) after the end of the stream (ignored)";
    return R::success(std::move(record).value(), std::move(warning));
}

template <SaveRecord T>
engine::Result<std::vector<uint8_t>> DataSerializer::fileBytes(const std::filesystem::path& filePath,
                                                               const T& objectToWrite) {
    using R = engine::Result<std::vector<uint8_t>>;
    if (engine::Result<void> savable = checkSavable(objectToWrite); !savable)
        return R::failure("cannot save '" + filePath.string() + "': " + savable.error());
    std::vector<uint8_t> bytes = serialize(objectToWrite);
    // The same bound the parser puts on its input: 4194304 bytes pass, one more is refused.
    if (bytes.size() > Nrbf::kMaxStreamBytes)
        return R::failure("cannot save '" + filePath.string() + "': the stream would be " +
                          std::to_string(bytes.size()) + " bytes, more than a save file may have");
    return R::success(std::move(bytes));
}

template <SaveRecord T>
engine::Result<void> DataSerializer::WriteToBinaryFile(const std::filesystem::path& filePath,
                                                       const T& objectToWrite, bool append) {
    // The bytes are complete before SaveFile is called, so a failure here leaves the disk
    // untouched.
    const engine::Result<std::vector<uint8_t>> bytes = fileBytes(filePath, objectToWrite);
    if (!bytes) return engine::Result<void>::failure(bytes.error());
    // After an append to an existing save, ReadFromBinaryFile still returns the first stream,
    // since parsing stops at its MessageEnd; the added bytes count as trailing.
    return append ? SaveFile::append(filePath, *bytes) : SaveFile::replace(filePath, *bytes);
}

template <SaveRecord T>
engine::Result<std::optional<T>> DataSerializer::ReadFromBinaryFile(const std::filesystem::path& filePath) {
    using R = engine::Result<std::optional<T>>;
    engine::Result<std::vector<uint8_t>> bytes = SaveFile::read(filePath, Nrbf::kMaxStreamBytes);
    if (!bytes) return R::failure(bytes.error());
    R record = deserialize<T>(*bytes);
    if (!record) return R::failure(SaveFile::quoted(filePath) + " is " + record.error());
    // Rebuilds the result because the path has to go in front of the warning.
    if (!record.warning().empty())
        return R::success(std::move(record).value(), SaveFile::quoted(filePath) + ": " + record.warning());
    return record;
}

// The templates are defined in this source file, so other files can link against them just for the
// types instantiated here.
#define KESTROW_SAVE_RECORD(T)                                                                               \
    template engine::Result<void> DataSerializer::WriteToBinaryFile<T>(const std::filesystem::path&,         \
                                                                       const T&, bool);                      \
    template engine::Result<std::optional<T>> DataSerializer::ReadFromBinaryFile<T>(                         \
        const std::filesystem::path&);                                                                       \
    template engine::Result<std::vector<uint8_t>> DataSerializer::fileBytes<T>(const std::filesystem::path&, \
                                                                               const T&);                    \
    template std::vector<uint8_t> DataSerializer::serialize<T>(const T&);                                    \
    template engine::Result<std::optional<T>> DataSerializer::deserialize<T>(std::span<const uint8_t>);

// A further record type needs a line here, a place in the SaveRecord concept, and overloads of
// checkSavable, recordName and decode.
KESTROW_SAVE_RECORD(ProfileDataObject)
KESTROW_SAVE_RECORD(CarsDataObject)

#undef KESTROW_SAVE_RECORD

} // namespace KestrowUtility
