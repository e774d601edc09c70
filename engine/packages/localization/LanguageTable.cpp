/*
 * Turns the localisation JSON into a list of languages and one row of texts per term, stopping at
 * the first fault with the path where it lies. Each row has one slot per language in list order,
 * so the index that find returns is the one text expects. Lookups never change the table.
 */
#include "engine/packages/localization/LanguageTable.h"

#include "engine/packages/json/Json.h"

#include <algorithm>

namespace engine::localization {
namespace {

// Folds only the ASCII letters A to Z, byte by byte and whatever the locale; accented letters must
// match exactly. Comparing the sizes first also keeps std::equal from reading past the end of b.
bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Reads one file; the first fault found is the error.
class Reader {
  public:
    explicit Reader(std::string_view what) : _what(what) {}
    // An empty path stands for the document itself and is left out of the message; otherwise the
    // form is source, path, fault.
    Result<LanguageTable> failure(const std::string& path, const std::string& fault) const {
        return Result<LanguageTable>::failure(_what + ": " + (path.empty() ? fault : path + ": " + fault));
    }

  private:
    std::string _what;
};

std::string termPath(const std::string& term) {
    // Dumping the term as a JSON string quotes it and escapes quotes and control characters, so
    // the path reads terms["Mission Complete"] whatever the term contains.
    return "terms[" + json::Value(term).dump() + "]";
}

} // namespace

// The result is a view into the argument's characters and must not outlive them. The cut is made
// at the first separator, so "zh-Hant-TW" gives "zh".
std::string_view withoutRegion(std::string_view language) {
    if (const auto paren = language.find(" ("); paren != std::string_view::npos && language.ends_with(")"))
        return language.substr(0, paren);
    // A separator in first position is not a cut, since that would leave an empty language.
    if (const auto cut = language.find_first_of("-_"); cut != std::string_view::npos && cut > 0)
        return language.substr(0, cut);
    return language;
}

Result<LanguageTable> LanguageTable::read(std::string_view text, std::string_view what) {
    const Reader r(what);
    auto parsed = json::parse(text, what);
    // json::parse has already put the source name in front of this error, so it is passed on
    // without going through the reader, which would add the name again.
    if (!parsed) return Result<LanguageTable>::failure(parsed.error());
    const json::Value& root = *parsed;
    if (!root.is_object()) return r.failure("", json::expected("an object", root));

    LanguageTable table;
    const auto languages = root.find("languages");
    if (languages == root.end()) return r.failure("languages", "missing");
    if (!languages->is_array() || languages->empty())
        return r.failure("languages", json::expected("a list of at least one language", *languages));
    for (std::size_t i = 0; i < languages->size(); ++i) {
        const json::Value& entry = (*languages)[i];
        const std::string path = "languages[" + std::to_string(i) + "]";
        if (!entry.is_object()) return r.failure(path, json::expected("an object", entry));
        Language language;
        for (const auto& [key, value] : entry.items()) {
            if (key == "name" || key == "code") {
                if (!value.is_string() || value.get_ref<const std::string&>().empty())
                    return r.failure(path + "." + key, json::expected("a non-empty string", value));
                (key == "name" ? language.name : language.code) = value.get<std::string>();
            } else if (key == "enabled") {
                if (!value.is_boolean())
                    return r.failure(path + ".enabled", json::expected("true or false", value));
                language.enabled = value.get<bool>();
            } else {
                // Unknown fields are faults, so a misspelt "enabled" is reported instead of
                // silently leaving the language switched on.
                return r.failure(path + "." + key, "unknown field (expected name, code, enabled)");
            }
        }
        // Empty strings were refused in the loop above, so an empty name or code here means that
        // the field was absent.
        if (language.name.empty()) return r.failure(path + ".name", "missing");
        if (language.code.empty()) return r.failure(path + ".code", "missing");
        // The comparison ignores case because find does: with "en" already listed, an entry with
        // the code "EN" could not be told apart from it.
        for (const Language& other : table._languages)
            if (sameNoCase(other.code, language.code) || sameNoCase(other.name, language.name))
                return r.failure(path,
                                 "language '" + language.name + "' (" + language.code + ") is listed twice");
        table._languages.push_back(std::move(language));
    }

    const auto terms = root.find("terms");
    if (terms == root.end()) return r.failure("terms", "missing");
    if (!terms->is_object()) return r.failure("terms", json::expected("an object", *terms));
    for (const auto& [term, texts] : terms->items()) {
        const std::string path = termPath(term);
        if (!texts.is_object())
            return r.failure(path, json::expected("an object of texts by language code", texts));
        // The row starts with an empty text for every language, and languages the term does not
        // mention stay that way. This needs the complete language list, so languages are read
        // before terms whatever their order in the file.
        std::vector<std::string> row(table._languages.size());
        for (const auto& [code, value] : texts.items()) {
            // Codes must match exactly here, unlike in find: a text under "EN" is a fault when the
            // language is listed as "en".
            const auto it = std::find_if(table._languages.begin(), table._languages.end(),
                                         [&](const Language& l) { return l.code == code; });
            if (it == table._languages.end())
                return r.failure(path + "." + code, "no language has the code '" + code + "'");
            if (!value.is_string()) return r.failure(path + "." + code, json::expected("a string", value));
            // An empty text is accepted but counts as absent later, because text returns nullptr
            // for it.
            row[static_cast<std::size_t>(it - table._languages.begin())] = value.get<std::string>();
        }
        table._terms.emplace(term, std::move(row));
    }
    // Checked last, so a fault inside languages or terms is reported ahead of an unknown top-level
    // field.
    for (const auto& [key, value] : root.items())
        if (key != "languages" && key != "terms")
            return r.failure(key, "unknown field (expected languages, terms)");
    return Result<LanguageTable>::success(std::move(table));
}

// The pointer refers into the table and is valid only until the table is replaced or destroyed. A
// language index out of range gives nullptr, like a missing text.
const std::string* LanguageTable::text(std::string_view term, std::size_t language) const {
    const auto it = _terms.find(std::string(term));
    if (it == _terms.end() || language >= it->second.size() || it->second[language].empty()) return nullptr;
    return &it->second[language];
}

std::optional<std::size_t> LanguageTable::find(std::string_view query, bool allowRegionless,
                                               bool skipDisabled) const {
    auto matches = [&](bool regionless) -> std::optional<std::size_t> {
        // The region is dropped from both sides, so "en-GB" also matches a language listed as
        // "en-US". When several match, the one listed first wins.
        const std::string_view q = regionless ? withoutRegion(query) : query;
        for (std::size_t i = 0; i < _languages.size(); ++i) {
            const Language& l = _languages[i];
            if (skipDisabled && !l.enabled) continue;
            const std::string_view name = regionless ? withoutRegion(l.name) : std::string_view(l.name);
            const std::string_view code = regionless ? withoutRegion(l.code) : std::string_view(l.code);
            if (sameNoCase(q, name) || sameNoCase(q, code)) return i;
        }
        return std::nullopt;
    };
    if (query.empty()) return std::nullopt;
    // The whole list is tried exactly before regions are ignored. With "en" listed before "en-GB",
    // the query "en-GB" therefore still finds the second one.
    if (auto exact = matches(false)) return exact;
    if (allowRegionless) return matches(true);
    return std::nullopt;
}

std::vector<std::string> LanguageTable::terms() const {
    std::vector<std::string> out;
    out.reserve(_terms.size());
    for (const auto& [term, texts] : _terms)
        out.push_back(term);
    // The hash map has no defined order; sorting makes the result the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace engine::localization
