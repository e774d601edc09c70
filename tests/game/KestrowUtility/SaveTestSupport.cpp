/*
 * Reads and writes whole files, lists the stored streams, appends NRBF records byte by byte and
 * runs the reference reader as a child process. The StreamBuilder methods grow one byte vector and
 * return the builder, so a test chains them in stream order; nothing checks that the result is
 * well formed. The first call of Peer::get builds the peer if needed, and the outcome, kept in
 * _available and _reason, holds for the rest of the process. Peer::run does not check it, so
 * callers go through REQUIRE_PEER first.
 */
#include "SaveTestSupport.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef LANEWEAVER_SHARED_DIR
#error "LANEWEAVER_SHARED_DIR must name the shared folder beside the repository"
#endif
#ifndef LANEWEAVER_TEST_SOURCE_DIR
#error "LANEWEAVER_TEST_SOURCE_DIR must name the tests folder of the repository"
#endif
#ifndef LANEWEAVER_TEST_BUILD_DIR
#error "LANEWEAVER_TEST_BUILD_DIR must name a folder of the build tree"
#endif

namespace SaveTest {

namespace fs = std::filesystem;

fs::path peerSourceDir() {
    return fs::path(LANEWEAVER_SHARED_DIR) / "tools" / "nrbf-peer";
}
fs::path fixturesDir() {
    return fs::path(LANEWEAVER_TEST_SOURCE_DIR) / "game" / "KestrowUtility" / "fixtures";
}
fs::path variantsDir() {
    return fixturesDir() / "variants";
}

namespace {

// Called while the test list is built, so it must not throw: a missing folder gives no names,
// and the tests that check the full set report it.
std::vector<std::string> streamsIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code overloads a missing folder sets ec and ends the loop at once, leaving
    // the list empty. The scan is not recursive, and the extension test passes over the .json
    // dumps beside the streams.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".dat") names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<std::string> fixtureNames() {
    return streamsIn(fixturesDir());
}
std::vector<std::string> variantNames() {
    return streamsIn(variantsDir());
}

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Throws rather than returning no bytes, so a missing file cannot pass for an empty one in a
    // comparison.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string readText(const fs::path& path) {
    const std::vector<uint8_t> bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeText(const fs::path& path, std::string_view text) {
    writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// ---- ScratchDir ---------------------------------------------------------------------------------

std::vector<std::string> ScratchDir::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// ---- StreamBuilder --------------------------------------------------------------------------------

StreamBuilder& StreamBuilder::u8(uint8_t v) {
    bytes.push_back(v);
    return *this;
}
StreamBuilder& StreamBuilder::u16(uint16_t v) {
    return u8(static_cast<uint8_t>(v)).u8(static_cast<uint8_t>(v >> 8));
}
StreamBuilder& StreamBuilder::i32(int32_t v) {
    // Unsigned, so that the shifts yield the two's complement bytes of negative values, low byte
    // first: -3 becomes FD FF FF FF.
    const auto u = static_cast<uint32_t>(v);
    return u8(static_cast<uint8_t>(u))
        .u8(static_cast<uint8_t>(u >> 8))
        .u8(static_cast<uint8_t>(u >> 16))
        .u8(static_cast<uint8_t>(u >> 24));
}
StreamBuilder& StreamBuilder::str(std::string_view s) {
    std::size_t n = s.size();
    // Each byte carries seven bits, low ones first, with the top bit set while more follow. For
    // 300 the first pass writes AC (300 | 0x80, cut to one byte) and leaves 2, so the prefix is AC
    // 02. An empty string gets the single byte 0.
    while (n >= 0x80) {
        u8(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    u8(static_cast<uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
}
StreamBuilder& StreamBuilder::raw(const std::vector<uint8_t>& b) {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
}
StreamBuilder& StreamBuilder::header(int32_t rootId, int32_t major, int32_t minor) {
    return u8(0).i32(rootId).i32(-1).i32(major).i32(minor);
}
StreamBuilder& StreamBuilder::library(int32_t id, std::string_view name) {
    return u8(12).i32(id).str(name);
}
StreamBuilder& StreamBuilder::classRecord(int32_t id, std::string_view name,
                                          const std::vector<Member>& members, int32_t libraryId) {
    // The format keeps member data in columns: all names, then all type bytes, then extra type
    // data for the kinds that have any. Members braking (0, 14) and wheelResourceName (1) thus
    // give two names, 00 01 and a single 0E. Values are not written here; the caller appends them
    // in member order after the library id.
    u8(5).i32(id).str(name).i32(static_cast<int32_t>(members.size()));
    for (const Member& m : members)
        str(m.name);
    for (const Member& m : members)
        u8(m.binaryType);
    for (const Member& m : members) {
        if (m.binaryType == 0 || m.binaryType == 7)
            u8(m.primitive);
        else if (m.binaryType == 3)
            str(m.className);
        else if (m.binaryType == 4)
            str(m.className).i32(m.libraryId);
    }
    return i32(libraryId);
}
// Reuses the names and types of the class record whose id is metadataId, so that record has to
// come earlier in the stream; only the values follow.
StreamBuilder& StreamBuilder::classWithId(int32_t id, int32_t metadataId) {
    return u8(1).i32(id).i32(metadataId);
}
StreamBuilder& StreamBuilder::string(int32_t id, std::string_view text) {
    return u8(6).i32(id).str(text);
}
StreamBuilder& StreamBuilder::reference(int32_t id) {
    return u8(9).i32(id);
}
StreamBuilder& StreamBuilder::null() {
    return u8(10);
}
// Writes the header of a one-dimensional array and no elements. For a well-formed stream the
// caller appends length of them, inline or by reference.
StreamBuilder& StreamBuilder::structArray(int32_t id, int32_t length, std::string_view elementClass,
                                          int32_t libraryId) {
    return u8(7).i32(id).u8(0).i32(1).i32(length).u8(4).str(elementClass).i32(libraryId);
}
StreamBuilder& StreamBuilder::end() {
    return u8(11);
}

StreamBuilder& StreamBuilder::profileClass(int32_t id) {
    return classRecord(id, "Assets.Source.DataControl.Components.ProfileDataObject",
                       {{"cash", 0, 8}, {"highestScoreOneWay", 0, 8}, {"highestScoreTwoWays", 0, 8}});
}

std::vector<uint8_t> StreamBuilder::profile(int32_t cash, int32_t oneWay, int32_t twoWays) {
    StreamBuilder b;
    b.header().library().profileClass().i32(cash).i32(oneWay).i32(twoWays).end();
    return b.bytes;
}

// ---- Peer -------------------------------------------------------------------------------------------

namespace {

// Single quotes stop the shell from interpreting the text but cannot contain one themselves, so
// each is written by closing, adding an escaped quote and reopening: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

bool onPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A process that did not exit normally gives -1, which no exit code can equal, so checks against 0
// fail.
int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

Peer::Peer() {
    if (!fs::exists(peerSourceDir() / "peer.cs")) {
        _reason = "the reference peer is not beside the repository (no " +
                  (peerSourceDir() / "peer.cs").string() + "); tests that run it are skipped";
        return;
    }
    if (!onPath("mcs") || !onPath("mono") || !onPath("make")) {
        _reason = "Mono not installed: the peer needs mcs, mono and make (apt-get install mono-mcs "
                  "mono-runtime); tests that run it are skipped";
        return;
    }
    // Build a copy under the build tree: the shared folder is read-only. Test processes run in
    // parallel, so the build happens under a lock, and only when the copied source is stale.
    const fs::path dir = fs::path(LANEWEAVER_TEST_BUILD_DIR) / "nrbf-peer";
    fs::create_directories(dir);
    const int lock = ::open((dir / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Waits while another test process holds the lock and builds; the freshness check below then
    // finds that process's result.
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        _reason = "cannot lock " + (dir / ".lock").string();
        if (lock >= 0) ::close(lock);
        return;
    }
    _exe = dir / "peer.exe";
    const fs::path source = peerSourceDir() / "peer.cs";
    // The existence checks come first because readBytes throws on a missing file. Contents are
    // compared, not file times.
    const bool fresh =
        fs::exists(_exe) && fs::exists(dir / "peer.cs") && readBytes(dir / "peer.cs") == readBytes(source);
    if (!fresh) {
        // Removed before peer.cs is copied: if the build then fails, the copy already equals the
        // source, but the missing program still makes the next process build again.
        fs::remove(_exe);
        for (const char* file : {"peer.cs", "Makefile"})
            fs::copy_file(peerSourceDir() / file, dir / file, fs::copy_options::overwrite_existing);
        const std::string command =
            "make -C " + shellQuote(dir.string()) + " >" + shellQuote((dir / "build.log").string()) + " 2>&1";
        if (exitCodeOf(std::system(command.c_str())) != 0 || !fs::exists(_exe))
            _reason = "the peer did not build; see " + (dir / "build.log").string();
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
    _available = _reason.empty();
}

const Peer& Peer::get() {
    static const Peer peer;
    return peer;
}

CommandResult Peer::run(const std::vector<std::string>& args) const {
    // Each call has its own folder, so tests running in parallel do not overwrite each other's
    // output. It is deleted on return, after both files have been read.
    ScratchDir scratch;
    std::string command = "mono " + shellQuote(_exe.string());
    for (const std::string& arg : args)
        command += " " + shellQuote(arg);
    command += " >" + shellQuote((scratch / "out").string()) + " 2>" + shellQuote((scratch / "err").string());
    CommandResult result;
    result.exitCode = exitCodeOf(std::system(command.c_str()));
    result.out = readText(scratch / "out");
    result.err = readText(scratch / "err");
    return result;
}

} // namespace SaveTest
