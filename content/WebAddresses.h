#pragma once
// The web addresses of the game: the store pages its controls open and the version document it
// fetches at start. They are settings with defaults: content/data/links.json holds the shipped
// values, `--links FILE` reads another file of the same form, and a field a file leaves out keeps
// its default below. Every address must be an http(s) address with a host, and the version
// document is fetched over https (plain http only from this machine, 127.0.0.1, ::1 or localhost,
// for tests), so its server is always checked. A faulty file is one line naming the file, the
// field and the value, and nothing is changed.
#include "engine/core/Result.h"

#include <filesystem>
#include <string>

namespace content {

struct WebAddresses {
    // The page the rate controls of the menus, the garage and the game-over panel open.
    std::string ratingPage = "https://play.google.com/store/apps/details?id=com.kestrow.laneweaver";
    // The store's page of an application; "{0}" stands for the identifier (the rating window's
    // Rate opens the page of this game).
    std::string appPage = "https://play.google.com/store/apps/details?id={0}";
    // The maker's page in the store, and the page of another game of the maker.
    std::string developerPage = "https://play.google.com/store/apps/developer?id=Kestrow";
    std::string anotherGamePage = "https://play.google.com/store/apps/details?id=com.kestrow.harbourrun";
    // The version document (MDownload). The shipped address names the maker's server under a
    // reserved test domain until a real one is set.
    std::string versionDocument = "https://kestrow.example/laneweaver/version.json";
};

inline constexpr const char* WEB_ADDRESSES_ASSET = "links.json";

// The addresses in use: the defaults until loadWebAddresses reads a file.
WebAddresses& webAddresses();

// Reads `file` into webAddresses() (fields it leaves out at their defaults).
engine::Status loadWebAddresses(const std::filesystem::path& file);

// Why `url` cannot be the version document's address, or empty when it can.
std::string versionDocumentRefusal(const std::string& url);

} // namespace content
