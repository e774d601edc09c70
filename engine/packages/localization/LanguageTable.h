#pragma once
// The localisation data: the languages and, for every term, its text in each language. Read from a
// JSON file of this form (content/data/localization.json):
//
//     { "languages": [ { "name": "English", "code": "en" },
//                      { "name": "German", "code": "de", "enabled": true } ],
//       "terms": { "Mission Complete": { "en": "Mission Complete", "de": "Mission erfüllt" } } }
//
// The first language is the fallback: a term without a text in the current language shows its
// text in the first language. Language names and codes match ignoring case; a match may also ignore
// the region part ("en-GB" or "en_GB" matches "en", "English (Canada)" matches "English").
#include "engine/core/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::localization {

struct Language {
    std::string name; // "German"
    std::string code; // "de"
    bool enabled = true;
};

class LanguageTable {
  public:
    // `what` names the source in error messages (the file name).
    static Result<LanguageTable> read(std::string_view text, std::string_view what);

    const std::vector<Language>& languages() const { return _languages; }
    bool empty() const { return _languages.empty(); }
    bool hasTerm(std::string_view term) const { return _terms.find(std::string(term)) != _terms.end(); }
    std::size_t termCount() const { return _terms.size(); }
    // The term's text in the language of that index; nullptr when the term or that text is absent.
    const std::string* text(std::string_view term, std::size_t language) const;
    // The index of the language `query` names (by name or code), if any.
    std::optional<std::size_t> find(std::string_view query, bool allowRegionless, bool skipDisabled) const;
    // Every term, for checks of the data.
    std::vector<std::string> terms() const;

  private:
    std::vector<Language> _languages;
    // term -> text per language index (empty: no text in that language)
    std::unordered_map<std::string, std::vector<std::string>> _terms;
};

// "en-GB" -> "en", "pt_BR" -> "pt", "English (Canada)" -> "English"; anything else unchanged.
std::string_view withoutRegion(std::string_view language);

} // namespace engine::localization
