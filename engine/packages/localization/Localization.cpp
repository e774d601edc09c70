/*
 * Turns terms into text in the current language and keeps joined components in step with it. Data
 * enters through load() or loadText(), called directly or on first use by ensureLoaded(), and ends
 * up in _table, with _current as an index into its languages. Replacing the table or switching the
 * language ends in refreshAll(), which has the joined Localize components rewrite themselves. A
 * failed read leaves an empty table and _failed set, so lookups hand the term back.
 */
#include "engine/packages/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/packages/localization/Localize.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::localization {

void Localization::setSource(std::filesystem::path file) {
    _source = std::move(file);
}

Status Localization::load(const std::filesystem::path& file) {
    _source = file;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Status s = Status::failure(file.string() + ": cannot be read (" + std::strerror(errno) +
                                   "); terms are shown as written");
        _loaded = true;
        _failed = true;
        _table = LanguageTable();
        _current = 0;
        Log::error(s.error());
        refreshAll();
        return s;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return loadText(text.str(), file.string());
}

Status Localization::loadText(std::string_view text, std::string_view what) {
    auto table = LanguageTable::read(text, what);
    // Set before refreshAll(), so a component that asks for text() during the refresh does not
    // start another load through ensureLoaded().
    _loaded = true;
    _sourceName = what;
    _reported.clear();
    if (!table) {
        _failed = true;
        _table = LanguageTable();
        _current = 0;
        Log::error(table.error() + "; terms are shown as written");
        refreshAll();
        return Status::failure(table.error());
    }
    _failed = false;
    _table = std::move(table).value();
    chooseStartLanguage();
    refreshAll();
    return Status::success();
}

// Tries just once: _loaded is set on failure too, so an unreadable file is not opened and logged
// again at every text() call. An explicit load() or loadText() still replaces the result.
void Localization::ensureLoaded() {
    if (_loaded) return;
    if (_source.empty()) {
        _loaded = true;
        _failed = true;
        Log::error("Localization: no data file was set; terms are shown as written");
        return;
    }
    (void)load(_source);
}

void Localization::chooseStartLanguage() {
    _current = 0;
    const std::string stored = Prefs::getString(kLanguageKey);
    if (auto i = _table.find(stored, true, true)) {
        _current = *i;
        return;
    }
    // The system's language, as the C library names it ("de_DE.UTF-8", "fr_FR@euro", "C"): the first
    // of these variables that is set decides, as it does for the C library.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = Application::getEnvironmentVariable(variable);
        if (!value || value->empty()) continue;
        // Encoding and modifier are cut off first: "de_DE.UTF-8" becomes "de_DE", which can match
        // "de" by ignoring the region. Without either mark find_first_of() gives npos and substr()
        // keeps the whole value.
        if (auto i = _table.find(value->substr(0, value->find_first_of(".@")), true, true)) {
            _current = *i;
            return;
        }
        // A variable that is set but matches nothing ends the search: with LC_ALL="fr_FR" and no
        // French in the data, LANG is not consulted.
        break;
    }
    for (std::size_t i = 0; i < _table.languages().size(); ++i)
        if (_table.languages()[i].enabled) {
            _current = i;
            return;
        }
}

bool Localization::hasLanguage(std::string_view language, bool allowRegionless, bool initialize,
                               bool skipDisabled) {
    if (initialize) ensureLoaded();
    return _table.find(language, allowRegionless, skipDisabled).has_value();
}

bool Localization::setCurrentLanguage(std::string_view language) {
    ensureLoaded();
    const auto i = _table.find(language, true, true);
    if (!i) return false;
    _current = *i;
    ++_languageChanges;
    Prefs::setString(kLanguageKey, _table.languages()[*i].name);
    refreshAll();
    return true;
}

std::string Localization::currentLanguage() {
    ensureLoaded();
    // _current is 0 for an empty table too, so indexing without this check would read past the
    // end.
    return _table.empty() ? std::string() : _table.languages()[_current].name;
}

std::string Localization::currentLanguageCode() {
    ensureLoaded();
    return _table.empty() ? std::string() : _table.languages()[_current].code;
}

std::string Localization::text(std::string_view term) {
    ensureLoaded();
    if (term.empty()) return {};
    if (const std::string* t = _table.text(term, _current)) return *t;
    if (_failed) return std::string(term); // the file's error has been logged once already
    if (!_table.hasTerm(term)) {
        if (_reported.insert(std::string(term)).second)
            Log::warning("Localization: no term '" + std::string(term) + "' in " + _sourceName +
                         "; it is shown as written");
        return std::string(term);
    }
    const Language& language = _table.languages()[_current];
    const std::string* fallback = _table.text(term, 0);
    // The line break and code keep this key apart from the bare term inserted above, so a missing
    // text is logged once per term and language.
    if (_reported.insert(std::string(term) + '\n' + language.code).second)
        Log::warning(
            "Localization: term '" + std::string(term) + "' has no " + language.name + " text; " +
            (fallback ? "the " + _table.languages()[0].name + " text is shown" : "it is shown as written"));
    return fallback ? *fallback : std::string(term);
}

void Localization::join(Localize& member) {
    _members.add(member);
}

void Localization::leave(Localize& member) {
    _members.remove(member);
    // A component may leave while refreshAll() is still walking the members; compaction then waits
    // for the end of that walk, where refreshAll() does it.
    if (!_refreshing) _members.compact();
}

void Localization::refreshAll() {
    _refreshing = true;
    _members.forEach([](Localize& l) { l.refresh(); });
    _refreshing = false;
    _members.compact();
}

Localization& service() {
    return Runtime::current().service<Localization>();
}

} // namespace engine::localization
