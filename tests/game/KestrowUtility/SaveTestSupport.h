#pragma once

// Shared helpers of the save-file tests: the fixtures kept in the repository, scratch folders, a
// small builder for hand-made NRBF streams, and the BinaryFormatter peer (mono peer.exe), built
// on first use from the shared folder beside the repository when that and Mono are there.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "support/TempDir.h"

namespace SaveTest {

std::filesystem::path peerSourceDir();   // shared/tools/nrbf-peer (may be absent)
std::filesystem::path fixturesDir();     // tests/game/KestrowUtility/fixtures: the peer's streams
std::filesystem::path variantsDir();     // fixtures/variants: other versions of the classes
std::vector<std::string> fixtureNames(); // every NAME.dat in fixturesDir(), sorted
std::vector<std::string> variantNames(); // every NAME.dat in variantsDir(), sorted

std::vector<uint8_t> readBytes(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
void writeText(const std::filesystem::path& path, std::string_view text);

// A fresh folder, removed again with everything in it, that can list what it holds.
class ScratchDir : public testing_support::TempDir {
  public:
    std::vector<std::string> entries() const; // names in the folder, sorted
};

// Appends NRBF building blocks; enough to write any stream by hand, well formed or not.
class StreamBuilder {
  public:
    struct Member {
        std::string name;
        uint8_t binaryType;         // 0 Primitive, 1 String, 4 Class, ...
        uint8_t primitive = 0;      // for Primitive: 1 Boolean, 8 Int32, 14 UInt16, ...
        std::string className = {}; // for Class
        int32_t libraryId = 2;      // for Class
    };

    StreamBuilder& u8(uint8_t v);
    StreamBuilder& u16(uint16_t v);
    StreamBuilder& i32(int32_t v);
    StreamBuilder& str(std::string_view s); // LengthPrefixedString
    StreamBuilder& raw(const std::vector<uint8_t>& bytes);

    StreamBuilder& header(int32_t rootId = 1, int32_t major = 1, int32_t minor = 0);
    StreamBuilder& library(int32_t id = 2, std::string_view name = kGameData);
    StreamBuilder& classRecord(int32_t id, std::string_view name, const std::vector<Member>& members,
                               int32_t libraryId = 2);
    StreamBuilder& classWithId(int32_t id, int32_t metadataId);
    StreamBuilder& string(int32_t id, std::string_view text);
    StreamBuilder& reference(int32_t id);
    StreamBuilder& null();
    StreamBuilder& structArray(int32_t id, int32_t length, std::string_view elementClass,
                               int32_t libraryId = 2);
    StreamBuilder& end();

    // The ProfileDataObject class record, values to follow.
    StreamBuilder& profileClass(int32_t id = 1);
    // A whole ProfileData.dat stream.
    static std::vector<uint8_t> profile(int32_t cash, int32_t oneWay, int32_t twoWays);

    std::vector<uint8_t> bytes;

    static constexpr std::string_view kGameData =
        "GameData, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
};

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The BinaryFormatter peer. available() is false when Mono is not installed, the peer's source is
// not beside the repository, or it does not build; reason() then says why.
class Peer {
  public:
    static const Peer& get();
    bool available() const { return _available; }
    const std::string& reason() const { return _reason; }
    CommandResult run(const std::vector<std::string>& args) const;

  private:
    Peer();
    bool _available = false;
    std::string _reason;
    std::filesystem::path _exe;
};

#define REQUIRE_PEER()                                                                                       \
    do {                                                                                                     \
        if (!::SaveTest::Peer::get().available()) GTEST_SKIP() << ::SaveTest::Peer::get().reason();          \
    } while (0)

} // namespace SaveTest
