/*
 * Tests the spelling checker without any dialog: which dictionaries are found, how a language is
 * chosen, and how added words outlive a checker. The first test reads the dictionaries installed
 * on the system and so depends on the machine; the others use a temporary pair or a folder that
 * does not exist.
 */
#include "TinyDictionaries.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(SpellCheckerTest, TheDebianDictionariesOfTheEditionsAreInstalled)
{
    QStringList languages;
    for (const TDictionaryInfo& info : FindDictionaries(DefaultDictionaryDirs()))
        languages.append(info.language);
    for (const char* language : {"sv_SE", "da_DK", "lv_LV", "en_US"})
        EXPECT_TRUE(languages.contains(QLatin1String(language))) << language;
    const auto english = TSpellDictionary::Open({QStringLiteral("en_US"), QStringLiteral("/usr/share/hunspell/en_US.aff"),
                                                 QStringLiteral("/usr/share/hunspell/en_US.dic")});
    ASSERT_TRUE(english);
    EXPECT_TRUE(english->Check(QStringLiteral("patient")));
    EXPECT_FALSE(english->Check(QStringLiteral("pateint")));
    EXPECT_TRUE(english->Suggest(QStringLiteral("pateint")).contains(QStringLiteral("patient")));
    // The word contains a letter outside Latin-1. Open accepts UTF-8 and Latin-1 alone, so this
    // passes only if the UTF-8 path carries the word to Hunspell intact.
    const auto latvian = TSpellDictionary::Open({QStringLiteral("lv_LV"), QStringLiteral("/usr/share/hunspell/lv_LV.aff"),
                                                 QStringLiteral("/usr/share/hunspell/lv_LV.dic")});
    ASSERT_TRUE(latvian);
    EXPECT_TRUE(latvian->Check(QStringLiteral("ārsts")));
}

TEST(SpellCheckerTest, TheConfiguredLanguageWinsElseTheOneMissingTheFewestWords)
{
    TTinyDictionaries tiny;
    TSpellChecker unset(tiny.Settings());
    ASSERT_EQ(unset.Installed().size(), 2);
    // The Swedish list knows all four words and the English one none, so the count of missing
    // words is 0 against 4.
    EXPECT_EQ(unset.ChooseLanguage(QStringLiteral("Patienten mår bättre idag")), QStringLiteral("sv_XX"));
    EXPECT_EQ(unset.ChooseLanguage(QStringLiteral("the patient feels better")), QStringLiteral("en_XX"));
    EXPECT_EQ(unset.ChooseLanguage(QString()), QStringLiteral("en_XX")); // a tie goes to the first
    TSpellChecker configured(tiny.Settings(QStringLiteral("sv_XX")));
    // The setting outweighs the count: Swedish is kept although it lacks all four words.
    EXPECT_EQ(configured.ChooseLanguage(QStringLiteral("the patient feels better")), QStringLiteral("sv_XX"));
    // A configured language that is not installed is passed over and the count decides again:
    // English misses 0 of the two words, Swedish both.
    TSpellChecker missing(tiny.Settings(QStringLiteral("lv_LV")));
    EXPECT_EQ(missing.ChooseLanguage(QStringLiteral("the patient")), QStringLiteral("en_XX"));
    EXPECT_FALSE(missing.UseLanguage(QStringLiteral("lv_LV")));
}

TEST(SpellCheckerTest, AddedWordsPassAtOnceAndAreKeptInThePersonalList)
{
    TTinyDictionaries tiny;
    {
        TSpellChecker checker(tiny.Settings());
        ASSERT_TRUE(checker.UseLanguage(QStringLiteral("en_XX")));
        // Must fail first, or the pass after AddWord would prove nothing.
        EXPECT_FALSE(checker.Check(QStringLiteral("Lumbago")));
        checker.AddWord(QStringLiteral("Lumbago"));
        EXPECT_TRUE(checker.Check(QStringLiteral("Lumbago")));
        checker.SavePersonalWords();
        checker.SavePersonalWords(); // nothing new: nothing written twice
    }
    QFile file(tiny.PersonalWordsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Lumbago\n"));
    // A new checker shares nothing with the first but the file, so the word can only have come
    // from there.
    TSpellChecker later(tiny.Settings());
    ASSERT_TRUE(later.UseLanguage(QStringLiteral("en_XX")));
    EXPECT_TRUE(later.Check(QStringLiteral("Lumbago")));
}

TEST(SpellCheckerTest, WithoutDictionariesNothingIsChosen)
{
    TSpellSettings settings;
    settings.dictionaryDirs = {QStringLiteral("/nonexistent/hunspell")};
    TSpellChecker checker(settings);
    EXPECT_FALSE(checker.HasDictionary());
    EXPECT_TRUE(checker.ChooseLanguage(QStringLiteral("text")).isEmpty());
    // With no dictionary to judge by, a word counts as correct, so the text is not marked as full
    // of errors.
    EXPECT_TRUE(checker.Check(QStringLiteral("anything")));
}

} // namespace
} // namespace qor::test
