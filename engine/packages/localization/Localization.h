#pragma once
// The localisation service: the current language and the texts of terms in it.
//
// - The data comes from one file (setSource(), normally content/data/localization.json), read the
//   first time anything is asked ("initialising itself if needed"). A file that cannot be read or
//   is malformed is one error line naming the file and the place; the game then shows every term
//   as it is written instead of failing.
// - The current language is kept in the preference store under "CurrentLanguage" and comes back
//   at the next launch; without it the system language (LC_ALL, LC_MESSAGES, LANG) is taken when
//   the data has it, else the first language of the data.
// - text(term): the term's text in the current language, else in the first language, else the
//   term itself. A term the data lacks is logged once (a warning), as is a text missing in a language.
// - Localize components (engine/packages/localization/Localize.h) join the service while enabled and
//   are rewritten when the language changes.
#include "engine/core/Result.h"
#include "engine/core/Service.h"
#include "engine/packages/localization/LanguageTable.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine::localization {

class Localize;

class Localization : public Service {
  public:
    static constexpr ServiceOrder order{}; // no phase: reached by calls only
    static constexpr const char* kLanguageKey = "CurrentLanguage";

    // Where the data is read from on first use (does not read it yet).
    void setSource(std::filesystem::path file);
    // Reads the data now, replacing what was loaded. On failure the table is empty (terms show as
    // written) and the error is logged and returned.
    Status load(const std::filesystem::path& file);
    // The same from text already in memory; `what` names it in messages.
    Status loadText(std::string_view text, std::string_view what);

    // Whether the data has a language of this name or code: the match may ignore the region part,
    // reads the data if it was not yet read, and skips languages switched off in the data.
    bool hasLanguage(std::string_view language, bool allowRegionless = true, bool initialize = true,
                     bool skipDisabled = true);
    // Makes the language current (same matching as hasLanguage), stores it, and rewrites every
    // enabled Localize. False, and nothing changes, when the data lacks it.
    bool setCurrentLanguage(std::string_view language);
    // Name and code of the current language; empty while no data is loaded.
    std::string currentLanguage();
    std::string currentLanguageCode();
    // How many times the current language was changed: texts a component writes itself (rich text
    // built from several terms) are written again when it moves.
    std::uint64_t languageChanges() const { return _languageChanges; }

    // The term's text in the current language (see above).
    std::string text(std::string_view term);
    const LanguageTable& table() {
        ensureLoaded();
        return _table;
    }

    // Localize components, while enabled.
    void join(Localize& member);
    void leave(Localize& member);

  private:
    void ensureLoaded();
    void chooseStartLanguage();
    void refreshAll();

    std::filesystem::path _source;
    std::string _sourceName; // the data's name in messages
    bool _loaded = false;
    bool _failed = false;
    LanguageTable _table;
    std::size_t _current = 0;
    std::set<std::string> _reported; // terms (and term/language pairs) already logged as missing
    Members<Localize> _members;
    bool _refreshing = false;
    std::uint64_t _languageChanges = 0;
};

// The runtime's localisation service.
Localization& service();

} // namespace engine::localization
