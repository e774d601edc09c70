/*
 * Checks the localization service: reading a language table, matching a requested language,
 * looking up texts with fallbacks, and keeping labels in step with the language. Most tests load a
 * small table and then ask the runtime's service; some build a second service to act as a later
 * launch. The language comes from the stored choice, else from the system's variables, else from
 * the first in the table, so the fixture clears those variables. The last tests read the game's
 * own data file.
 */
#include "support/TestRuntime.h"

#include "engine/packages/localization/Localization.h"
#include "engine/packages/localization/Localize.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

using engine::GameObject;
using engine::LogLevel;
using engine::localization::Localization;
using engine::localization::Localize;
using testing::HasSubstr;

namespace {

// The gaps are deliberate and the tests lean on them: "Garage" has no German text and an empty
// French one, "Pause" has only German, and Portuguese is listed but switched off. English stands
// first, which makes it the fallback language.
const char* kTable = R"json({
  "languages": [
    {"name": "English", "code": "en"},
    {"name": "German (Germany)", "code": "de-DE"},
    {"name": "French", "code": "fr"},
    {"name": "Portuguese", "code": "pt", "enabled": false}
  ],
  "terms": {
    "Mission Complete": {"en": "Mission Complete", "de-DE": "Mission erfüllt", "fr": "Mission accomplie"},
    "Garage": {"en": "Garage", "fr": ""},
    "Pause": {"de-DE": "Pause"}
  }
})json";

// Restores an environment variable at the end of a test.
class EnvironmentVariable {
  public:
    // Keeps the name's pointer and not a copy, so the name must outlive this object, as a string
    // literal does. The value is copied because a later setenv or unsetenv may invalidate what
    // getenv returned.
    explicit EnvironmentVariable(const char* name) : _name(name) {
        if (const char* v = std::getenv(name)) _old = v;
    }
    // A variable that was not set is removed again; one that was set but empty is put back as
    // empty.
    ~EnvironmentVariable() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

  private:
    const char* _name;
    // Empty when the variable was not set at the start.
    std::optional<std::string> _old;
};

class Localizing : public testing_support::RuntimeTest {
  protected:
    // Members are initialised before this body runs, so the three guards have saved the old values
    // before they are removed here.
    Localizing() {
        // No system language gets in the way unless a test sets one.
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"})
            ::unsetenv(v);
    }
    // ASSERT_TRUE leaves only this helper on failure: the failure is recorded, but the calling
    // test carries on.
    void load(const char* text = kTable) { ASSERT_TRUE(loc.loadText(text, "test table")); }
    // Makes a Text on a new object and ties it to the term; the engine's setTerm gives it the
    // Localize component that a test can fetch later.
    engine::ui::Text* label(const std::string& term) {
        auto* text = GameObject::create("label")->addComponent<engine::ui::Text>();
        engine::localization::setTerm(text, term);
        return text;
    }

    EnvironmentVariable lcAll{"LC_ALL"}, lcMessages{"LC_MESSAGES"}, lang{"LANG"};
    // The service of the fixture's runtime, the one the labels follow; a Localization built inside
    // a test is separate from it.
    Localization& loc = runtime.service<Localization>();
};

TEST_F(Localizing, HasLanguageMatchesNamesAndCodesAlsoWithoutTheRegion) {
    load();
    // One query with its two switches and the expected answer.
    struct Case {
        const char* query;
        bool allowRegionless;
        bool skipDisabled;
        bool expected;
    };
    // Letter case is ignored, and "_" works like "-". With allowRegionless, the region is dropped
    // when matching: "en-GB" finds "en", "de-AT" finds "de-DE", and "English (Canada)" finds
    // "English". Without it "en-GB" and "German" find nothing, while the full "german (germany)"
    // still does. Portuguese is found only when disabled languages are not skipped, and an empty
    // query finds nothing.
    for (const Case& c :
         {Case{"English", true, true, true}, Case{"en", true, true, true}, Case{"en-GB", true, true, true},
          Case{"en_US", true, true, true}, Case{"en-GB", false, true, false},
          Case{"English (Canada)", true, true, true}, Case{"German", true, true, true},
          Case{"German", false, true, false}, Case{"de", true, true, true}, Case{"de-AT", true, true, true},
          Case{"german (germany)", false, true, true}, Case{"FR", true, true, true},
          Case{"Portuguese", true, true, false}, Case{"Portuguese", true, false, true},
          Case{"Italian", true, true, false}, Case{"", true, true, false}})
        EXPECT_EQ(loc.hasLanguage(c.query, c.allowRegionless, true, c.skipDisabled), c.expected)
            << c.query << " regionless=" << c.allowRegionless << " skipDisabled=" << c.skipDisabled;
}

TEST_F(Localizing, TextsFallBackToTheFirstLanguageThenToTheTermAndEachGapIsLoggedOnce) {
    load();
    EXPECT_EQ(loc.currentLanguage(), "English");
    // The region is dropped to find French, and the service then reports the table's own name and
    // code, not the text that was asked for.
    ASSERT_TRUE(loc.setCurrentLanguage("fr-CA"));
    EXPECT_EQ(loc.currentLanguage(), "French");
    EXPECT_EQ(loc.currentLanguageCode(), "fr");
    EXPECT_EQ(loc.text("Mission Complete"), "Mission accomplie");
    // Nine lookups over three gaps must leave three warnings, one for each term.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loc.text("Garage"), "Garage");         // empty French text: English
        EXPECT_EQ(loc.text("Pause"), "Pause");           // no English either: the term
        EXPECT_EQ(loc.text("Best Score"), "Best Score"); // no such term: the term
    }
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Localization: term 'Garage' has no French text; the English text is shown"),
              1u);
    EXPECT_EQ(
        log.count(LogLevel::WARNING, "Localization: term 'Pause' has no French text; it is shown as written"),
        1u);
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Localization: no term 'Best Score' in test table; it is shown as written"),
              1u);
    // The total also shows that the successful lookup and the language change logged nothing.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(Localizing, AnUnknownLanguageChangesNothing) {
    load();
    ASSERT_TRUE(loc.setCurrentLanguage("de"));
    // Both refusals come after German was chosen, so a fall back to English would show up as a
    // change.
    EXPECT_FALSE(loc.setCurrentLanguage("Italian"));
    EXPECT_FALSE(loc.setCurrentLanguage("Portuguese")); // switched off in the data
    EXPECT_EQ(loc.currentLanguage(), "German (Germany)");
}

TEST_F(Localizing, LocalizeWritesTheTermAndRewritesItWhenTheLanguageChanges) {
    load();
    engine::ui::Text* shown = label("Mission Complete");
    engine::ui::Text* hidden = label("Mission Complete");
    EXPECT_EQ(shown->text(), "Mission Complete");
    // Switched off before the language changes, so this label misses the change and has to catch
    // up when it is switched on again.
    hidden->gameObject()->setActive(false);
    ASSERT_TRUE(loc.setCurrentLanguage("German"));
    EXPECT_EQ(shown->text(), "Mission erfüllt");
    EXPECT_EQ(hidden->text(), "Mission Complete") << "an inactive one waits";
    hidden->gameObject()->setActive(true);
    EXPECT_EQ(hidden->text(), "Mission erfüllt");

    // Counts writes to the text, which tells an unneeded rewrite of the same words from no write
    // at all.
    const auto writes = shown->textWrites();
    ASSERT_TRUE(loc.setCurrentLanguage("de-DE")); // the same language again
    EXPECT_EQ(shown->textWrites(), writes) << "written only when the text changes";
    // German has no text for "Garage", so the label shows the English one.
    shown->getComponent<Localize>()->setTerm("Garage");
    EXPECT_EQ(shown->text(), "Garage");
    // Changing the term reuses the label's Localize; a second one would compete for the same text.
    EXPECT_EQ(shown->gameObject()->getComponents<Localize>().size(), 1u);
}

TEST_F(Localizing, TheLanguageComesBackAtTheNextLaunch) {
    load();
    ASSERT_TRUE(loc.setCurrentLanguage("fr"));
    // The table's name is stored, not the "fr" that was passed in.
    EXPECT_EQ(engine::Prefs::getString(Localization::kLanguageKey), "French");
    // Shares only the stored preference with loc, so French can reach it in no other way; its
    // choice is made while the table loads.
    Localization next; // the next launch's service
    ASSERT_TRUE(next.loadText(kTable, "test table"));
    EXPECT_EQ(next.currentLanguage(), "French");
}

TEST_F(Localizing, WithoutAStoredChoiceTheSystemLanguageIsTaken) {
    // A null lcAll stands for a variable that is not set.
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    // The encoding and the "@euro" part are ignored, and "de_AT" settles for "de-DE". LC_ALL wins
    // over LANG, even when it is "C", which names no language in the table and so gives English.
    // "pt_BR" also gives English, as Portuguese is switched off.
    for (const Case& c :
         {Case{nullptr, "fr_FR.UTF-8", "French"}, Case{nullptr, "de_AT@euro", "German (Germany)"},
          Case{"C", "fr_FR.UTF-8", "English"}, Case{nullptr, "pt_BR.UTF-8", "English"},
          Case{"fr_CH", "de_DE", "French"}}) {
        // Must also undo the value left by the case before, or "C" would still be in force for the
        // "pt_BR" case.
        if (c.lcAll)
            ::setenv("LC_ALL", c.lcAll, 1);
        else
            ::unsetenv("LC_ALL");
        ::setenv("LANG", c.lang, 1);
        // A new service for each case. The expected language changes between cases, so loading
        // must not store the language it picks, or the next case would read it back as a choice.
        Localization fresh;
        ASSERT_TRUE(fresh.loadText(kTable, "test table"));
        EXPECT_EQ(fresh.currentLanguage(), c.expected) << (c.lcAll ? c.lcAll : "-") << " " << c.lang;
    }
}

TEST_F(Localizing, AMalformedFileIsOneErrorNamingTheFileAndThePlaceAndTermsShowAsWritten) {
    const auto file = tempDir / "localization.json";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before load reads it.
    std::ofstream(file)
        << "{\n  \"languages\": [{\"name\": \"English\", \"code\": \"en\"}],\n  \"terms\": {\"A\": }\n}\n";
    engine::ui::Text* text = label("Mission Complete");
    const engine::Status status = loc.load(file);
    ASSERT_FALSE(status);
    EXPECT_THAT(status.error(), HasSubstr(file.string() + ": syntax error at line 3, column 18"));
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, file.string() + ": syntax error at line 3"), 1u);
    // Drops the lines logged so far, so that the final check covers only the lookups below.
    log.clear();
    EXPECT_EQ(text->text(), "Mission Complete");
    EXPECT_EQ(loc.text("Garage"), "Garage");
    EXPECT_FALSE(loc.hasLanguage("English"));
    EXPECT_TRUE(log.lines().empty()) << "the file's error is not repeated per term";
}

TEST_F(Localizing, StructuralFaultsNameTheirPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text has one fault, and the error gives the source name "t", the path to the faulty
    // place and what was found there. Codes are compared without regard to case, so "en" and "EN"
    // count as one language listed twice. A field that is not known is an error and is not
    // skipped.
    const Case cases[] = {
        {R"([])", "t: expected an object, found an array ([])"},
        {R"({"terms": {}})", "t: languages: missing"},
        {R"({"languages": [], "terms": {}})", "t: languages: expected a list of at least one language"},
        {R"({"languages": [{"name": "English"}], "terms": {}})", "t: languages[0].code: missing"},
        {R"({"languages": [{"name": "English", "code": 1}], "terms": {}})",
         "t: languages[0].code: expected a non-empty string, found a number (1)"},
        {R"({"languages": [{"name": "English", "code": "en"}, {"name": "Englisch", "code": "EN"}], "terms": {}})",
         "t: languages[1]: language 'Englisch' (EN) is listed twice"},
        {R"({"languages": [{"name": "English", "code": "en", "rtl": true}], "terms": {}})",
         "t: languages[0].rtl: unknown field"},
        {R"({"languages": [{"name": "English", "code": "en"}]})", "t: terms: missing"},
        {R"({"languages": [{"name": "English", "code": "en"}], "terms": {"Play": "Play"}})",
         R"(t: terms["Play"]: expected an object of texts by language code, found a string ("Play"))"},
        {R"({"languages": [{"name": "English", "code": "en"}], "terms": {"Play": {"de": "Spielen"}}})",
         R"(t: terms["Play"].de: no language has the code 'de')"},
        {R"({"languages": [{"name": "English", "code": "en"}], "terms": {"Play": {"en": 3}}})",
         R"(t: terms["Play"].en: expected a string, found a number (3))"},
    };
    for (const Case& c : cases) {
        // The same service is used for each text, so a failed load must not keep the next one from
        // being checked.
        const engine::Status status = loc.loadText(c.text, "t");
        ASSERT_FALSE(status) << c.text;
        EXPECT_THAT(status.error(), HasSubstr(c.error)) << c.text;
    }
}

TEST_F(Localizing, AMissingFileOrNoSourceShowsTheTerms) {
    // Only names the file: a missing one is not reported until a text is asked for.
    loc.setSource(tempDir / "absent.json");
    EXPECT_EQ(loc.text("Play"), "Play"); // first use reads the file
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "absent.json: cannot be read"), 1u);
    // Built directly and given neither a source nor a text, so the lookup ends in a different
    // error but still gives the term.
    Localization unset;
    EXPECT_EQ(unset.text("Play"), "Play");
    EXPECT_TRUE(log.has(LogLevel::ERROR, "Localization: no data file was set; terms are shown as written"));
}

// The game's own data file.
class LocalizationData : public Localizing {
  protected:
    // Goes up four folders from this source file to the one that holds both tests and content, so
    // moving this file means changing the path. If the compiler was given a relative path, the
    // result depends on the working directory.
    const std::filesystem::path file =
        std::filesystem::path(__FILE__).parent_path() / "../../../../content/data/localization.json";
};

TEST_F(LocalizationData, EveryTermHasItsTextInEveryLanguage) {
    ASSERT_TRUE(loc.load(file));
    const auto& table = loc.table();
    ASSERT_GE(table.languages().size(), 3u);
    // The first language is the fallback for the others, so the order in the data file matters.
    EXPECT_EQ(table.languages()[0].name, "English");
    // Asks the table and not the service, whose fallback to English or to the term would hide a
    // missing text.
    for (const std::string& term : table.terms())
        for (std::size_t i = 0; i < table.languages().size(); ++i)
            EXPECT_NE(table.text(term, i), nullptr) << term << " in " << table.languages()[i].name;
}

TEST_F(LocalizationData, HoldsTheTermsTheGameSets) {
    ASSERT_TRUE(loc.load(file));
    // These are lookup keys as well as the English texts, so spelling, spaces and capitals must
    // match the data file exactly.
    const char* objectives[] = {"Reach At Destination Point in 1:45",
                                "Ride 2.5KM 2:10",
                                "Overtake 5 Cars in 1:30",
                                "Overtake 7 Cars in 2:15",
                                "Overtake 10 Cars in 3:45",
                                "Ride 3.5KM 4:10",
                                "Reach At Destination Point in 4:40",
                                "Reach At Destination Point in 4:30",
                                "Overtake 12 Cars in 3:50",
                                "Ride 4KM 4:10",
                                "Ride 5KM 4:30",
                                "Reach At Destination Point in 3:30",
                                "Reach At Destination Point in 4:15",
                                "Overtake 15 Cars in 6:15",
                                "Overtake 15 Cars in 4:45",
                                "Ride 5KM 4:15",
                                "Reach At Destination Point in 4:50",
                                "Reach At Destination Point in 5:15",
                                "Overtake 20 Cars in 5:45",
                                "Overtake 25 Cars in 6:55",
                                "Reach At Destination Point in 2:30",
                                "Ride 2.5KM 3:10",
                                "Overtake 5 Cars in 3:10",
                                "Overtake 7 Cars in 4:15",
                                "Overtake 10 Cars in 4:50",
                                "Mission Complete",
                                "Mission Failed"};
    for (const char* term : objectives) {
        // Needed beside the next check: text gives back the term itself when it is unknown, so
        // that check alone would pass for a missing term.
        EXPECT_TRUE(loc.table().hasTerm(term)) << term;
        EXPECT_EQ(loc.text(term), term) << "English shows the term as written";
    }
    ASSERT_TRUE(loc.setCurrentLanguage("German"));
    // The German differs from the term, so this cannot be met by a fallback.
    EXPECT_EQ(loc.text("Mission Failed"), "Mission gescheitert");
}

} // namespace
