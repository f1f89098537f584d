#include "TinyDictionaries.h"

#include "KeywordEditor.h"
#include "KeywordTextEdit.h"

#include <QApplication>
#include <QFile>
#include <QTextBlock>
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
    EXPECT_EQ(unset.ChooseLanguage(QStringLiteral("Patienten mår bättre idag")), QStringLiteral("sv_XX"));
    EXPECT_EQ(unset.ChooseLanguage(QStringLiteral("the patient feels better")), QStringLiteral("en_XX"));
    EXPECT_EQ(unset.ChooseLanguage(QString()), QStringLiteral("en_XX")); // a tie goes to the first
    TSpellChecker configured(tiny.Settings(QStringLiteral("sv_XX")));
    EXPECT_EQ(configured.ChooseLanguage(QStringLiteral("the patient feels better")), QStringLiteral("sv_XX"));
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
        EXPECT_FALSE(checker.Check(QStringLiteral("Lumbago")));
        checker.AddWord(QStringLiteral("Lumbago"));
        EXPECT_TRUE(checker.Check(QStringLiteral("Lumbago")));
        checker.SavePersonalWords();
        checker.SavePersonalWords(); // nothing new: nothing written twice
    }
    QFile file(tiny.PersonalWordsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Lumbago\n"));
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
    EXPECT_TRUE(checker.Check(QStringLiteral("anything")));
}

TEST(SpellCheckerTest, LiveSpellingMarksTheWordsTheDictionaryMisses)
{
    TTinyDictionaries tiny;
    TSpellChecker checker(tiny.Settings());
    TKeywordEditor editor;
    editor.Model().SetTagSet(InternalTagSet());
    editor.Model().InsertKeywordTaggedText(QStringLiteral("the pateint feels better"));
    ASSERT_TRUE(UseForLiveSpelling(editor, checker));
    EXPECT_EQ(checker.Language(), QStringLiteral("en_XX"));
    QApplication::processEvents();
    const QList<QTextLayout::FormatRange> marks = editor.TextEdit().document()->firstBlock().layout()->formats();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].start, 4);
    EXPECT_EQ(marks[0].length, 7);
    TSpellSettings nowhere;
    nowhere.dictionaryDirs = {QStringLiteral("/nonexistent/hunspell")};
    TSpellChecker none(nowhere);
    EXPECT_FALSE(UseForLiveSpelling(editor, none));
}

} // namespace
} // namespace qor::test
