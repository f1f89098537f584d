#include "NoteTestSupport.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "TermKeywordChooser.h"
#include "TermPopupControl.h"
#include "TermValueControls.h"
#include "TermValues.h"
#include "ZVfrmPopUp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FakeTerms;

constexpr int kCode = 20;
constexpr int kRepeated = 21;

class TermPopupTest : public ::testing::Test {
protected:
    TermPopupTest()
    {
        m_terms.Add(kRepeated, "Side", TermInputKind::SingleChoice, {{201, "Abc"}, {202, "ab"}, {203, "Abc"}});
        m_terms.Add(kCode, "Code", TermInputKind::RegExp);
        m_terms.Get(kCode)->regExp = "[A-Z][0-9]{2}";
        m_owner.show();
        m_control.SetOnValueChosen([this](const QString& value) { m_chosen << value; });
        m_control.SetOnTermSelected(
            [this](int id, bool isFinal) { m_reported << QStringLiteral("%1%2").arg(id).arg(isFinal ? "!" : ""); });
    }

    FakeTerms m_terms;
    QWidget m_owner;
    TTermPopupControl m_control{&m_owner, &m_owner, m_terms.Lookup()};
    QStringList m_chosen;
    QStringList m_reported;
};

TEST(TermValueListTest, ListsAreTwoToTwentyFourRowsHighWithRepeatedNamesLeftOut)
{
    FakeTerms terms;
    std::vector<std::pair<int, const char*>> thirty;
    static std::vector<QByteArray> names;
    for (int i = 0; i < 30; ++i)
        names.push_back("Value " + QByteArray::number(i));
    for (int i = 0; i < 30; ++i)
        thirty.emplace_back(300 + i, names[i].constData());
    terms.Add(30, "Many", TermInputKind::SingleChoice, thirty);
    terms.Add(31, "One", TermInputKind::SingleChoice, {{401, "Only"}, {402, "Only"}});

    TPopupSingleSelection list;
    list.Fill(*terms.Get(31));
    EXPECT_EQ(list.count(), 1);
    const int row = list.sizeHintForRow(0);
    EXPECT_EQ(list.height(), 2 * row + 1);
    list.Fill(*terms.Get(30));
    EXPECT_EQ(list.height(), 24 * row + 1);
}

TEST_F(TermPopupTest, SeveralValuesAreCheckedByExactNamesAndReadBackInListOrder)
{
    TPopupMultiSelection list;
    list.Fill(*m_terms.Get(FakeTerms::kAllergy));
    list.SetValueText("penicillin,Pollen, Nuts");
    EXPECT_EQ(list.ValueText(), "Pollen,Penicillin") << "blanks are part of a name";
    list.SetValueText("");
    EXPECT_EQ(list.ValueText(), "");
}

TEST_F(TermPopupTest, OneValueIsTheEqualNameElseTheFirstStartingWithItElseTheFirst)
{
    const struct {
        std::vector<std::pair<int, const char*>> items;
        const char* text;
        const char* selected;
    } cases[] = {{{{1, "Abc"}, {2, "ab"}}, "ab", "ab"},
                 {{{1, "Abc"}, {2, "Abd"}}, "ab", "Abc"},
                 {{{1, "Abc"}, {2, "Abd"}}, "", "Abc"},
                 {{{1, "Abc"}, {2, "Abd"}}, "x", ""}};
    for (const auto& [items, text, selected] : cases) {
        FakeTerms terms;
        terms.Add(40, "Choice", TermInputKind::SingleChoice, items);
        TPopupSingleSelection list;
        list.Fill(*terms.Get(40));
        list.SetValueText(QString::fromLatin1(text));
        EXPECT_EQ(list.ValueText(), selected) << text;
    }
}

TEST(TermValueDateTest, ADateIsReadInTheLocalesShortFormAndANonDateLeavesIt)
{
    TPopupDateSelection date;
    const QString text = QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat);
    date.SetValueText(text);
    EXPECT_EQ(date.ValueText(), text);
    date.SetValueText("no date");
    EXPECT_EQ(date.selectedDate(), QDate(2026, 3, 14));
}

TEST_F(TermPopupTest, ATermWithoutValueOrUnknownShowsNothing)
{
    EXPECT_FALSE(m_control.ShowValueInput(QRect(10, 10, 2, 14), FakeTerms::kStatus, ""));
    EXPECT_FALSE(m_control.ShowValueInput(QRect(10, 10, 2, 14), 9999, ""));
    EXPECT_FALSE(m_control.IsShown());
}

TEST_F(TermPopupTest, EachInputKindGetsItsControl)
{
    const struct {
        int term;
        const char* control;
    } cases[] = {{FakeTerms::kAllergy, "qor::TPopupMultiSelection"},
                 {FakeTerms::kSmoking, "qor::TPopupSingleSelection"},
                 {FakeTerms::kWeight, "qor::TPopupMaskEdit"},
                 {FakeTerms::kNote, "qor::TPopupMaskEdit"},
                 {kCode, "qor::TPopupMaskEdit"}};
    for (const auto& [term, control] : cases) {
        ASSERT_TRUE(m_control.ShowValueInput(QRect(10, 10, 2, 14), term, "")) << term;
        EXPECT_TRUE(m_control.IsShown());
        EXPECT_STREQ(m_control.PopUp().Content()->metaObject()->className(), control);
        m_control.Hide();
    }
    ASSERT_TRUE(m_control.ShowValueInput(QRect(10, 10, 2, 14), kCode, ""));
    EXPECT_EQ(static_cast<TPopupMaskEdit*>(m_control.PopUp().Content())->Mask(), "[A-Z][0-9]{2}");
    m_control.Hide();
    ASSERT_TRUE(m_control.ShowValueInput(QRect(10, 10, 2, 14), FakeTerms::kWeight, ""));
    EXPECT_EQ(static_cast<TPopupMaskEdit*>(m_control.PopUp().Content())->Mask(), NumericMask());
}

TEST_F(TermPopupTest, EnterChoosesTheValueHidesThePopUpAndReportsNoTerm)
{
    ASSERT_TRUE(m_control.ShowValueInput(QRect(10, 10, 2, 14), FakeTerms::kNote, "seen"));
    QWidget* edit = m_control.PopUp().Content();
    QTest::keyClicks(edit, " today");
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(m_chosen, QStringList{"seen today"});
    EXPECT_FALSE(m_control.IsShown());
    EXPECT_EQ(m_reported, QStringList{"-1!"});
}

TEST_F(TermPopupTest, EnterRefusesAValueOverTheLimitWithAnErrorAndKeepsTheEdit)
{
    for (const int length : {kMaxTermValueLength, kMaxTermValueLength + 1}) {
        SCOPED_TRACE(length);
        test::ScriptedDialogs dialogs;
        const bool tooLong = length > kMaxTermValueLength;
        if (tooLong)
            dialogs.AnswerMessage(ModalResult::mrOk);
        m_chosen.clear();
        ASSERT_TRUE(m_control.ShowValueInput(QRect(10, 10, 2, 14), FakeTerms::kNote, ""));
        auto* edit = static_cast<TPopupMaskEdit*>(m_control.PopUp().Content());
        edit->insert(QString(length, QLatin1Char('a')));
        QTest::keyClick(edit, Qt::Key_Return);

        EXPECT_TRUE(dialogs.AllAnswersUsed());
        if (tooLong) {
            ASSERT_EQ(dialogs.Calls().size(), 1u);
            EXPECT_EQ(dialogs.Calls()[0].text, "Values are limited to 100 characters!");
            EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
            EXPECT_EQ(dialogs.Calls()[0].buttons, mbOK);
            EXPECT_TRUE(m_chosen.isEmpty());
            EXPECT_TRUE(m_control.IsShown());
            EXPECT_TRUE(m_control.PopUp().AutoDeactivate());
            EXPECT_EQ(edit->text().size(), length);
            m_control.Hide();
        } else {
            EXPECT_TRUE(dialogs.Calls().empty());
            EXPECT_EQ(m_chosen, QStringList{QString(length, QLatin1Char('a'))});
        }
    }
}

TEST_F(TermPopupTest, EscapeHidesWithoutChoosingAndAKeyTheOwnerSwallowsNeverReachesTheControl)
{
    QStringList keys;
    m_control.SetOnKeyDown([&keys](QWidget* control, QKeyEvent* key) {
        keys << (control ? QString::number(key->key(), 16) : QStringLiteral("hidden"));
        return key && key->key() == Qt::Key_X;
    });
    ASSERT_TRUE(m_control.ShowValueInput(QRect(10, 10, 2, 14), FakeTerms::kNote, ""));
    auto* edit = static_cast<TPopupMaskEdit*>(m_control.PopUp().Content());
    QTest::keyClicks(edit, "axb");
    EXPECT_EQ(edit->text(), "ab");
    QTest::keyClick(edit, Qt::Key_Escape);

    EXPECT_TRUE(m_chosen.isEmpty());
    EXPECT_FALSE(m_control.IsShown());
    EXPECT_EQ(keys, (QStringList{"41", "58", "42", "1000000", "hidden"}));
}

TEST_F(TermPopupTest, AClickedOrPreselectedValueReportsItsTermNotFinal)
{
    ASSERT_TRUE(m_control.ShowValueInput(QRect(10, 10, 2, 14), kRepeated, "ab"));
    EXPECT_EQ(m_reported, QStringList{"202"});
    EXPECT_EQ(static_cast<TPopupSingleSelection*>(m_control.PopUp().Content())->count(), 2);
}

// The whole catalogue: Allergy, Alcohol, Smoking, Weight; the journal type's: Allergy, Weight.
class KeywordChooserTest : public TermPopupTest {
protected:
    KeywordChooserTest()
    {
        m_control.SetOnKeywordChosen(
            [this](const QString& name, int id) { m_keywords << QStringLiteral("%1 %2").arg(name).arg(id); });
    }

    static std::unique_ptr<TdsTerm> Keywords(const QList<std::pair<int, const char*>>& terms)
    {
        QList<std::pair<int, QString>> named;
        for (const auto& [id, name] : terms)
            named.append({id, QString::fromLatin1(name)});
        return test::noterows::Catalogue(named);
    }

    QStringList Shown() const
    {
        QStringList names;
        for (int row = 0; row < m_control.KeywordChooser()->Terms().count(); ++row)
            names << m_control.KeywordChooser()->Terms().item(row)->text();
        return names;
    }

    std::unique_ptr<TdsTerm> m_all = Keywords({{10, "Allergy"}, {15, "Alcohol"}, {11, "Smoking"}, {12, "Weight"}});
    std::unique_ptr<TdsTerm> m_journalType = Keywords({{10, "Allergy"}, {12, "Weight"}});
    QStringList m_keywords;
};

TEST_F(KeywordChooserTest, TheJournalTypesKeywordsNarrowedByTheSearchAndEnterChooses)
{
    m_control.ShowKeywordChooser(QRect(10, 10, 2, 14), *m_all, 0, "", m_journalType.get());
    TFrameTermPopup& chooser = *m_control.KeywordChooser();
    EXPECT_FALSE(chooser.ShowAll().isHidden());
    EXPECT_FALSE(chooser.ShowAll().isChecked());
    EXPECT_EQ(Shown(), (QStringList{"Allergy", "Weight"}));

    chooser.ShowAll().click();
    QTest::keyClicks(&chooser.SearchBox(), "al");
    EXPECT_EQ(Shown(), (QStringList{"Allergy", "Alcohol"}));
    QTest::keyClick(&chooser.SearchBox(), Qt::Key_Down);
    EXPECT_EQ(chooser.SearchBox().text(), "al") << "the search box keeps its text";
    QTest::keyClick(&chooser.SearchBox(), Qt::Key_Return);

    EXPECT_EQ(m_keywords, QStringList{"Alcohol 15"});
    EXPECT_FALSE(m_control.IsShown());
}

TEST_F(KeywordChooserTest, TheSearchTakesWildcardsAtItsStartOrEndAndShowsAllForOneInside)
{
    const struct {
        const char* search;
        QStringList shown;
    } cases[] = {
        {"AL", {"Allergy", "Alcohol"}},
        {"%o", {"Alcohol", "Smoking"}},
        {"*ERG*", {"Allergy"}},
        {"we%", {"Weight"}},
        {"%", {"Allergy", "Alcohol", "Smoking", "Weight"}},
        {"a%y", {"Allergy", "Alcohol", "Smoking", "Weight"}},
        {"x", {}},
    };
    for (const auto& c : cases) {
        m_control.ShowKeywordChooser(QRect(10, 10, 2, 14), *m_all, 0, c.search, nullptr);
        EXPECT_EQ(Shown(), c.shown) << c.search;
    }
}

TEST_F(KeywordChooserTest, AKeywordOutsideTheJournalTypesListShowsTheWholeCatalogueOnIt)
{
    m_control.ShowKeywordChooser(QRect(10, 10, 2, 14), *m_all, 11, "", m_journalType.get());
    EXPECT_TRUE(m_control.KeywordChooser()->ShowAll().isChecked());
    EXPECT_EQ(m_control.KeywordChooser()->CurrentTermName(), "Smoking");
    EXPECT_TRUE(m_reported.contains("11"));
}

TEST_F(KeywordChooserTest, WithoutJournalTypeKeywordsTheWholeCatalogueShowsAndCancelCloses)
{
    m_control.ShowKeywordChooser(QRect(10, 10, 2, 14), *m_all, 0, "", nullptr);
    TFrameTermPopup& chooser = *m_control.KeywordChooser();
    EXPECT_TRUE(chooser.ShowAll().isHidden());
    EXPECT_EQ(Shown().size(), 4);
    chooser.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_FALSE(m_control.IsShown());
    EXPECT_EQ(m_control.PopUp().ModalResult(), kPopUpResultCancel);
    EXPECT_TRUE(m_keywords.isEmpty());
}

} // namespace
} // namespace qor
