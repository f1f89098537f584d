/*
 * Runs the measurement grid's edit links against one row held in memory, with no real grid behind
 * them. A test fills the row, opens a link's control on it through Open, changes the control as a
 * user would, and lets the link store by GetEditorValue, CheckChange or the control's own change
 * signal. It then looks at the row and at the list of notifications the host callbacks collected.
 * Row, column and terms are shared fixture state that the links read through these callbacks, so
 * the column has to be set before a link loads or stores.
 */
#include "DateUtils.h"
#include "MeasurementEditLinks.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"
#include "ZVCheckComboBox.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVMaskEdit.h"
#include "uZVTimePicker.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>

namespace qor {
namespace {

// A grid of one row with the terms Pulse (number), Code (three digits), Position (single choice)
// and Allergy (multiple choice), recording the change notifications.
class MeasurementEditLinksTest : public ::testing::Test {
protected:
    // The ids given here are the ones the tests pass to Open and expect in stored values, for
    // example 31 for Sitting; term 5 is a date.
    MeasurementEditLinksTest()
    {
        AddTerm(1, "Pulse", TermInputKind::Number, {});
        AddTerm(2, "Code", TermInputKind::RegExp, {}).regExp = QStringLiteral("[0-9]{3}");
        AddTerm(3, "Position", TermInputKind::SingleChoice, {{31, "Sitting"}, {32, "Lying"}});
        AddTerm(4, "Allergy", TermInputKind::MultipleChoice, {{41, "Pollen"}, {42, "Nuts"}, {43, "Penicillin"}});
        AddTerm(5, "Next visit", TermInputKind::Date, {});
    }

    // Returns the stored term itself, so a caller can set further fields on it, as the constructor
    // does with the expression of term 2.
    TzvTerm& AddTerm(int id, const char* name, TermInputKind kind, const QList<std::pair<int, const char*>>& values)
    {
        TzvTerm& term = m_terms[id];
        term = TzvTerm(id, QString::fromUtf8(name));
        term.inputKind = kind;
        // The list is captured by copy because the loader can run after AddTerm has returned; the
        // names it points to are string literals and outlive it.
        term.SetValuesLoader([values](int) {
            std::vector<TzvTerm> terms;
            for (const auto& [valueId, valueName] : values)
                terms.emplace_back(valueId, QString::fromUtf8(valueName));
            return terms;
        });
        return term;
    }

    // The row of that term, the column the grid stands on; the link's control open on it.
    template <typename Link>
    auto Open(Link& link, int termId, int column)
    {
        // Sets the term and its value type but leaves the values alone, so a test fills
        // m_row.value.values before calling Open.
        m_row.value.SetTermID(termId, &m_terms[termId]);
        m_column = column;
        auto* control = link.CreateEditor(&m_grid);
        // The text passed in is empty because the link loads from the row object, using the column
        // set above. This load also sets the start text for later change checks.
        link.SetEditorValue(QString());
        return control;
    }

    // The callbacks capture the fixture and read its members when called, so a test can move to
    // another column by assigning m_column. The lookup tests for the id first, because operator[]
    // would insert an empty term for an unknown one.
    TMeasurementLinkHost Host()
    {
        return {[this] { return &m_row; }, [this] { return m_column; }, [this](bool changed) { m_changes << changed; },
                [this](int termId) { return m_terms.contains(termId) ? &m_terms[termId] : nullptr; }};
    }

    // A std::map keeps its elements in place when others are added, so references and pointers to
    // a term stay valid.
    std::map<int, TzvTerm> m_terms;
    TZVMeasurementItemRow m_row;
    int m_column = kColValue;
    QList<bool> m_changes;
    QWidget m_grid;
    // Declared last, so the links are destroyed first, while the row, the terms and the grid
    // widget that their callbacks and controls refer to still exist.
    TMeasurementEditLinks m_links{Host()};
};

// The value type decides the link in the value column alone. The other rows pass types that do not
// fit their column, such as a single choice for the unit, to show that the type is ignored there.
TEST_F(MeasurementEditLinksTest, EachColumnAndValueTypeGetsItsLink)
{
    const struct {
        int column;
        TermInputKind type;
        TZVEditLink* link;
    } cases[] = {
        {kColName, TermInputKind::Text, nullptr},
        {kColValue, TermInputKind::None, nullptr},
        {kColValue, TermInputKind::Text, &m_links.mask},
        {kColValue, TermInputKind::RegExp, &m_links.mask},
        {kColValue, TermInputKind::Number, &m_links.mask},
        {kColValue, TermInputKind::MultipleChoice, &m_links.multiSel},
        {kColValue, TermInputKind::SingleChoice, &m_links.singleSel},
        {kColValue, TermInputKind::Date, &m_links.date},
        {kColUnit, TermInputKind::SingleChoice, &m_links.mask},
        {kColDate, TermInputKind::None, &m_links.date},
        {kColTime, TermInputKind::Text, &m_links.time},
        {kColDeviation, TermInputKind::Number, &m_links.check},
        {kColComment, TermInputKind::None, &m_links.memo},
        {kColObject, TermInputKind::Text, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_links.LinkFor(c.column, c.type), c.link) << c.column << " " << int(c.type);
}

// With a comma as separator "1.5" is refused, while ",5" and the empty text pass because every
// part of the mask is optional. "1-" fails because a sign may stand only in front.
TEST_F(MeasurementEditLinksTest, TheNumberMaskTakesOneSignAndOneDecimalSeparator)
{
    TZVMaskEdit edit;
    edit.SetMask(NumberMask(u','));
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"-12,5", true},  {"+3", true},   {"|4", true},   {"", true},   {",5", true},
                 {"1,2,3", false}, {"1.5", false}, {"--1", false}, {"1-", false}};
    for (const auto& c : cases) {
        edit.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(edit.IsComplete(), c.accepted) << c.text;
    }
}

TEST_F(MeasurementEditLinksTest, TheMaskLinkEditsTheValueOrTheUnitAndTellsWhetherItChanged)
{
    m_row.value.values = {{QStringLiteral("72"), 0}};
    m_row.unit = QStringLiteral("/min");
    auto* edit = static_cast<TZVMaskEdit*>(Open(m_links.mask, 1, kColValue));
    EXPECT_EQ(edit->text(), QStringLiteral("72"));
    EXPECT_EQ(edit->Mask(), NumberMask(QLocale().decimalPoint().at(0)));
    // Ending the edit without a change still notifies, with false; this is the first entry of the
    // list compared below.
    m_links.mask.GetEditorValue();
    edit->setText(QStringLiteral("68"));
    m_links.mask.CheckChange();
    // The second check finds the same text already stored and must neither store nor notify again.
    m_links.mask.CheckChange();
    EXPECT_EQ(m_row.value.FirstValue(), QStringLiteral("68"));
    EXPECT_EQ(m_changes, QList<bool>({false, true})) << "one store for one change";

    m_links.mask.SetEditorValue(QString());
    // The same control is loaded again for another column without being recreated, so the load has
    // to replace the number mask as well as the text; a unit is free text.
    m_column = kColUnit;
    m_links.mask.SetEditorValue(QString());
    EXPECT_EQ(edit->text(), QStringLiteral("/min"));
    EXPECT_TRUE(edit->Mask().isEmpty());
    edit->setText(QStringLiteral("bpm"));
    m_links.mask.GetEditorValue();
    EXPECT_EQ(m_row.unit, QStringLiteral("bpm"));
    // Storing the unit must leave the value from the first half untouched.
    EXPECT_EQ(m_row.value.FirstValue(), QStringLiteral("68"));
}

TEST_F(MeasurementEditLinksTest, AValueThatDoesNotMatchItsTermsExpressionIsRefusedWithAnErrorBox)
{
    m_row.value.values = {{QStringLiteral("123"), 0}};
    auto* edit = static_cast<TZVMaskEdit*>(Open(m_links.mask, 2, kColValue));
    EXPECT_EQ(edit->Mask(), QStringLiteral("[0-9]{3}"));
    test::ScriptedDialogs dialogs;
    // The answer is queued before GetEditorValue, which raises the error box while it runs.
    dialogs.AnswerMessage(mrOk);
    edit->setText(QStringLiteral("12"));
    m_links.mask.GetEditorValue();
    EXPECT_EQ(m_row.value.FirstValue(), QStringLiteral("123"));
    // The refused "12" is replaced in the control too, so row and editor agree on the old value
    // again.
    EXPECT_EQ(edit->text(), QStringLiteral("123"));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
}

TEST_F(MeasurementEditLinksTest, ASingleChoiceOffersTheTermsValuesAndKeepsTheOneChosen)
{
    m_row.value.values = {{QStringLiteral("Lying"), 32}};
    auto* combo = static_cast<TZVComboBox*>(Open(m_links.singleSel, 3, kColValue));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Lying"));
    // Index 0 is Sitting, as the combo box lists the values in the order the term's loader returns
    // them.
    combo->setCurrentIndex(0);
    m_links.singleSel.GetEditorValue();
    ASSERT_EQ(m_row.value.values.size(), 1);
    EXPECT_EQ(m_row.value.values[0].termId, 31);
    EXPECT_EQ(m_row.value.values[0].text, QStringLiteral("Sitting"));
    // Index -1 means nothing is chosen, which a choice stores as an empty list and not as one
    // empty entry.
    combo->setCurrentIndex(-1);
    m_links.singleSel.GetEditorValue();
    EXPECT_TRUE(m_row.value.values.isEmpty());
}

TEST_F(MeasurementEditLinksTest, EveryClickInAMultipleChoiceMarksTheEditorChangedAtOnce)
{
    m_row.value.values = {{QStringLiteral("Nuts"), 42}};
    auto* combo = static_cast<TZVCheckComboBox*>(Open(m_links.multiSel, 4, kColValue));
    ASSERT_EQ(combo->count(), 3);
    EXPECT_TRUE(combo->IsChecked(1));
    EXPECT_TRUE(m_changes.isEmpty()) << "loading is no change";
    // Item 2 is switched on and off again, so the choice ends as it began. Two notifications with
    // true are still expected, since each click reports by itself instead of comparing with the
    // start text.
    combo->SetChecked(2, true);
    combo->SetChecked(2, false);
    EXPECT_EQ(m_changes.count(true), 2) << "a second click that restores the choice counts too";
    // Pollen is checked after Nuts, yet it is expected first in the row: values are stored in list
    // order, not in the order of the clicks.
    combo->SetChecked(0, true);
    m_links.multiSel.GetEditorValue();
    ASSERT_EQ(m_row.value.values.size(), 2);
    EXPECT_EQ(m_row.value.values[0].termId, 41);
    EXPECT_EQ(m_row.value.values[1].termId, 42);
}

TEST_F(MeasurementEditLinksTest, DatesOfTheValueAndOfTheItemStayEmptyUntilGiven)
{
    // One entry with an empty text is how a value that is not a choice says it has no value.
    m_row.value.values = {{QString(), 0}};
    auto* calendar = static_cast<TZVDropDownMonthCalendar*>(Open(m_links.date, 5, kColValue));
    EXPECT_TRUE(calendar->IsDateEmpty());
    m_links.date.GetEditorValue();
    EXPECT_TRUE(m_row.value.FirstValue().isEmpty());
    calendar->SetDate(QDate(2024, 6, 1));
    m_links.date.GetEditorValue();
    EXPECT_EQ(m_row.value.FirstValue(), DateToShortStr(QDate(2024, 6, 1)));

    m_row.date = QDate(2024, 3, 1);
    // From here the same calendar edits the row's own date, a QDate, instead of the value's text;
    // clearing it must store a null date.
    m_column = kColDate;
    m_links.date.SetEditorValue(QString());
    EXPECT_EQ(calendar->GetDate(), QDate(2024, 3, 1));
    calendar->Clear();
    m_links.date.GetEditorValue();
    EXPECT_FALSE(m_row.date.isValid());
}

// Two digits would leave the century of 1961 open, so the stored text has to carry all four. The
// second Open loads from that text and so checks the way back.
TEST_F(MeasurementEditLinksTest, APickedDateIsStoredWithItsYearInFourDigitsAndReadBack)
{
    const test::ScopedDefaultLocale locale("en_US");
    m_row.value.values = {{QString(), 0}};
    auto* calendar = static_cast<TZVDropDownMonthCalendar*>(Open(m_links.date, 5, kColValue));
    calendar->SetDate(QDate(1961, 4, 15));
    m_links.date.GetEditorValue();
    EXPECT_EQ(m_row.value.FirstValue(), QStringLiteral("4/15/1961"));
    calendar = static_cast<TZVDropDownMonthCalendar*>(Open(m_links.date, 5, kColValue));
    EXPECT_EQ(calendar->GetDate(), QDate(1961, 4, 15));
}

TEST_F(MeasurementEditLinksTest, AStoredDateValueOpensOnItsDayUnderEachLocale)
{
    for (const char* name : {"C", "en_US", "sv_SE", "da_DK", "lv_LV"}) {
        SCOPED_TRACE(name);
        // The locale has to be in place before the text is made and stay until the control has
        // loaded it, since both formatting and reading depend on it. It is restored at the end of
        // each pass.
        const test::ScopedDefaultLocale locale(name);
        m_row.value.values = {{DateToShortStr(QDate(2024, 6, 1)), 0}}; // as stored
        auto* calendar = static_cast<TZVDropDownMonthCalendar*>(Open(m_links.date, 5, kColValue));
        EXPECT_EQ(calendar->GetDate(), QDate(2024, 6, 1));
    }
}

// QTime(0, 0) is a valid time and differs from the null QTime(), so the midnight case proves that
// the link turns one into the other.
TEST_F(MeasurementEditLinksTest, ATimeOfMidnightOrAnEmptyPickerIsNoTime)
{
    const struct {
        QTime picked;
        bool cleared;
        QTime stored;
    } cases[] = {{QTime(10, 15), false, QTime(10, 15)}, {QTime(0, 0), false, QTime()}, {QTime(9, 0), true, QTime()}};
    for (const auto& c : cases) {
        // Starting from 08:00 shows that a result of no time was really written and is not just
        // left over.
        m_row.time = QTime(8, 0);
        auto* picker = static_cast<TZVTimePicker*>(Open(m_links.time, 1, kColTime));
        EXPECT_FALSE(picker->IsEmpty());
        // The picker takes the time as a fraction of a day: 10:15 is 615 of 1440 minutes, about
        // 0.427.
        picker->SetTime((c.picked.hour() * 60 + c.picked.minute()) / (24.0 * 60));
        if (c.cleared)
            picker->clear();
        m_links.time.GetEditorValue();
        EXPECT_EQ(m_row.time, c.stored) << c.picked.toString().toStdString();
        // Closes the control so that the next case opens a fresh one on the same link.
        m_links.time.DestroyEditor();
    }
    m_row.time = QTime();
    EXPECT_TRUE(static_cast<TZVTimePicker*>(Open(m_links.time, 1, kColTime))->IsEmpty());
}

TEST_F(MeasurementEditLinksTest, TheDeviationMarkAndTheCommentAreStoredWhenTheyChange)
{
    auto* check = static_cast<QCheckBox*>(Open(m_links.check, 1, kColDeviation));
    EXPECT_FALSE(check->isChecked());
    // The click alone must store and notify; GetEditorValue is not called in this test.
    check->click();
    EXPECT_TRUE(m_row.deviation);
    EXPECT_EQ(m_changes, QList<bool>({true}));

    m_row.comment = QStringLiteral("first");
    auto* memo = static_cast<QPlainTextEdit*>(Open(m_links.memo, 1, kColComment));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("first"));
    memo->setPlainText(QStringLiteral("first\nsecond"));
    EXPECT_EQ(m_row.comment, QStringLiteral("first\nsecond"));
    // One notification with true came from the check box and one from the memo.
    EXPECT_EQ(m_changes.count(true), 2);
}

// PageDown and Home stand for the keys that the check box leaves to the grid.
TEST_F(MeasurementEditLinksTest, TheDeviationMarkClaimsTheArrowKeysAndLeavesTheOthersToTheGrid)
{
    Open(m_links.check, 1, kColDeviation);
    const struct {
        Qt::Key key;
        bool gridTakes;
    } cases[] = {{Qt::Key_Left, false}, {Qt::Key_Right, false},   {Qt::Key_Up, false},
                 {Qt::Key_Down, false}, {Qt::Key_PageDown, true}, {Qt::Key_Home, true}};
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier);
        EXPECT_EQ(m_links.check.GridTakesKey(event), c.gridTakes) << c.key;
    }
}

TEST(MeasurementItemValue, TheTermGivesTheValueTypeAndTheValuesTheirTexts)
{
    TzvTerm term(7, QStringLiteral("Allergy"));
    term.inputKind = TermInputKind::MultipleChoice;
    TZVItemValue value;
    value.SetTermID(7, &term);
    EXPECT_TRUE(value.IsChoice());
    EXPECT_EQ(value.termName, QStringLiteral("Allergy"));
    EXPECT_TRUE(value.IsEmpty());
    // The empty text in the middle must vanish together with its delimiter, giving "Pollen;Nuts"
    // and not "Pollen;;Nuts".
    value.values = {{QStringLiteral("Pollen"), 1}, {QString(), 0}, {QStringLiteral("Nuts"), 2}};
    EXPECT_EQ(value.JoinedValues(QStringLiteral(";")), QStringLiteral("Pollen;Nuts"));
    // A missing term has to reset the value type left by the previous one, or the value would
    // still count as a choice.
    value.SetTermID(8, nullptr);
    EXPECT_EQ(value.valueType, TermInputKind::None);
    EXPECT_FALSE(value.IsChoice());
}

} // namespace
} // namespace qor
