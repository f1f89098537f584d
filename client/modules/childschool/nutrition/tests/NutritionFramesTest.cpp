/*
 * Drives the nutrition edit, overview and view frames, the mini panel and the settings page
 * through their controls, and checks what arrives in the stored rows, the graph, the reports and
 * the posted messages. A typical test stores periods with AddPeriod, opens a frame with Open,
 * works on controls found by object name and reads the result back through the facade. Dialogs,
 * messages and reports are recorded in fixture members that add up during a test, so some tests
 * clear them or compare with an earlier count. The interval colours serve as the visible sign of
 * which interval is focused, editable or fixed.
 */
#include "BusMessages.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "ManualTimers.h"
#include "NutritionCasebookTest.h"
#include "NutritionFacade.h"
#include "NutritionGraph.h"
#include "Nutrition_Edit.h"
#include "Nutrition_Mini.h"
#include "Nutrition_OverView.h"
#include "Nutrition_Settings.h"
#include "Nutrition_View.h"
#include "OverviewRows.h"
#include "PreviewRecording.h"
#include "PreViewSlide.h"
#include "SqlQuery.h"
#include "TreeListChecks.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NutritionFacade;
using namespace NutritionFacade::Fields;

// Looks a control up by object name and type at any depth below the frame. A base class such as
// QWidget or QAbstractButton also matches derived controls, and a missing control is reported with
// its name.
template <typename Control>
Control* Find(QWidget& frame, const QString& name)
{
    auto* control = frame.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

class NutritionFramesTest : public test::NutritionCasebookTest {
protected:
    void SetUp() override
    {
        test::NutritionCasebookTest::SetUp();
        // A skip in the base SetUp returns from that function only, so without this check the rest
        // would go on with a fixture whose setup was cut short.
        if (IsSkipped())
            return;
        // New rows take their DataDate from the party; the save test expects kToday there.
        m_party.SetDataDate(QDateTime(kToday, QTime(8, 0)));
    }

    static TZVDropDownMonthCalendar* Date(QWidget& frame, const char* name)
    {
        return Find<TZVDropDownMonthCalendar>(frame, QString::fromLatin1(name));
    }
    // The check box of a kind has the name of the kind's data field as its object name, so one
    // lookup serves for both.
    static QCheckBox* Kind(QWidget& frame, TNutritionKind kind) { return Find<QCheckBox>(frame, NutritionKindField(kind)); }
    // Searching for QAbstractButton covers push and tool buttons alike. click() has no effect on a
    // disabled button.
    static void Click(QWidget& frame, const char* name) { Find<QAbstractButton>(frame, QString::fromLatin1(name))->click(); }

    // Asks the facade at each call, so a test sees what is stored and not what a frame still holds
    // in its own row set.
    FacadeDataSet StoredRows() { return FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary); }
    // Built over the session's settings at each call, so colours written here are the ones a frame
    // of the same session reads, and the other way round.
    TZVNutritionSettings UserSettings() { return TZVNutritionSettings(NutritionSettingsRoot(*m_session.Settings())); }

    // The colour each interval of the graph shows, by id.
    static QMap<int, int> ColorsById(const TNutritionGraph& graph)
    {
        // insert replaces an entry with the same key, so two intervals sharing an id would leave
        // one entry. The size of the map therefore also shows whether the ids are distinct.
        QMap<int, int> colors;
        for (const std::unique_ptr<TNutritionInterval>& interval : graph.Intervals())
            colors.insert(interval->ID(), interval->Color());
        return colors;
    }

    // The colours expected as long as a test has stored none for the user.
    const TNutritionColors m_defaults;
};

TEST_P(NutritionFramesTest, ANewFrameWithoutStoredIntervalsProposesBirthToToday)
{
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsNew);
    EXPECT_EQ(edit->Caption(), QStringLiteral("New Nutrition"));
    EXPECT_EQ(Date(*edit, "FromDate")->GetDate(), kBirthDate);
    EXPECT_EQ(Date(*edit, "ToDate")->GetDate(), kToday);
    EXPECT_EQ(edit->IntervalList().GetRowCount(), 1);
    ASSERT_EQ(edit->Graph()->Intervals().size(), 1u);
    EXPECT_TRUE(edit->Graph()->Intervals()[0]->Focused());
    EXPECT_EQ(edit->Graph()->Intervals()[0]->Color(), m_defaults.focused);
    EXPECT_FALSE(edit->IsModified()) << "the first interval comes without the changed mark";
    EXPECT_TRUE(edit->findChild<TfrmNotatInfo*>()->isHidden());
}

TEST_P(NutritionFramesTest, WithoutABirthDateTheFirstIntervalIsTodayAndNoBarsAreDrawn)
{
    // The birth date is taken away before the first frame opens, so the frames in this test meet a
    // patient without one.
    SqlQuery(Db(), QStringLiteral("UPDATE patients SET birth_date = NULL WHERE patient_id = :id"))
        .Bind(QStringLiteral("id"), kPatient)
        .Exec();
    // This period gives the new interval its start: without a birth date the latest stored end, 1
    // February, still applies.
    AddPeriod({.from = QDate(2016, 1, 1), .to = QDate(2016, 2, 1), .kinds = {kBreastMilk}});
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsNew);
    Date(*edit, "ToDate")->SetDate(QDate(2016, 3, 1));
    EXPECT_EQ(Date(*edit, "FromDate")->GetDate(), QDate(2016, 2, 1)) << "after the stored one";
    edit->DeleteBtnClick();
    auto empty = Open<TfrmNutritionEdit>(TViewState::vsNew);
    // The stored period has a kind, which would give it a bar if the birth date were known. The
    // empty bars therefore come from the missing date and not from a row without kinds.
    for (const std::unique_ptr<TNutritionInterval>& interval : empty->Graph()->Intervals())
        EXPECT_TRUE(interval->Bars().isEmpty()) << "no age axis without a birth date";

    // With neither a stored end nor a birth date left to start from, both dates fall back to
    // today.
    SqlQuery(Db(), QStringLiteral("DELETE FROM nutrition_rows")).Exec();
    auto first = Open<TfrmNutritionEdit>(TViewState::vsNew);
    EXPECT_EQ(Date(*first, "FromDate")->GetDate(), kToday);
    EXPECT_EQ(Date(*first, "ToDate")->GetDate(), kToday);
}

TEST_P(NutritionFramesTest, NewIntervalsStartWhereTheLatestEndedAndEndToday)
{
    const int stored = AddPeriod({.from = kBirthDate, .to = QDate(2016, 5, 2), .kinds = {kBreastMilk}});
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsNew);
    EXPECT_EQ(Date(*edit, "FromDate")->GetDate(), QDate(2016, 5, 2)) << "on the latest stored end";
    // The two start rules differ by a day. The first new interval begins on the latest stored end
    // itself, 2 May for an end on 2 May. A further one begins the day after the new one before it,
    // 11 June for an end on 10 June.
    Date(*edit, "ToDate")->SetDate(QDate(2016, 6, 10));
    edit->NewBtnClick();
    EXPECT_EQ(Date(*edit, "FromDate")->GetDate(), QDate(2016, 6, 11)) << "the day after the previous one";
    EXPECT_EQ(Date(*edit, "ToDate")->GetDate(), kToday);
    EXPECT_EQ(edit->IntervalList().GetRowCount(), 2);
    EXPECT_EQ(edit->Rows()->RecordCount(), 2);

    // One stored and two new intervals must give three entries; a new interval that took the
    // stored id would leave two. The three roles have different colours: stored, new but not
    // selected, and being edited.
    const QMap<int, int> colors = ColorsById(*edit->Graph());
    ASSERT_EQ(colors.size(), 3) << "new intervals never take a stored row's id";
    EXPECT_EQ(colors.value(stored), m_defaults.nonEditable);
    EXPECT_EQ(colors.values().count(m_defaults.editable), 1) << "the first new one";
    EXPECT_EQ(colors.values().count(m_defaults.focused), 1) << "the one being edited";
}

TEST_P(NutritionFramesTest, TheDatesStayBetweenBirthAndTodayWithFromNeverAfterTo)
{
    // The cases run in this order on one frame, and each starts from the dates the one before
    // left. Case two moves "to" to 1 October 2015 and pulls "from" back with it. Case three then
    // finds that "to" still in place, and case four keeps the birth date that case three was
    // limited to.
    const struct {
        const char* name;
        const char* control;
        QDate entered;
        QDate from;
        QDate to;
    } cases[] = {{"from after to", "FromDate", QDate(2016, 6, 15), QDate(2016, 6, 15), QDate(2016, 6, 15)},
                 {"to before from", "ToDate", QDate(2015, 10, 1), QDate(2015, 10, 1), QDate(2015, 10, 1)},
                 {"before birth", "FromDate", QDate(2015, 1, 1), kBirthDate, QDate(2015, 10, 1)},
                 {"after today", "ToDate", QDate(2017, 1, 1), kBirthDate, kToday}};
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsNew);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Date(*edit, c.control)->SetDate(c.entered);
        EXPECT_EQ(Date(*edit, "FromDate")->GetDate(), c.from);
        EXPECT_EQ(Date(*edit, "ToDate")->GetDate(), c.to);
        DataSet& rows = *edit->Rows();
        // FieldByName reads the current record, so the cursor is put on the frame's single row
        // before its fields are compared.
        rows.First();
        EXPECT_EQ(rows.FieldByName(kFromDate).AsDateTime().date(), c.from) << "written into the row";
        EXPECT_EQ(rows.FieldByName(kToDate).AsDateTime().date(), c.to);
        EXPECT_EQ(edit->Graph()->Intervals()[0]->ToDate(), c.to) << "and into the graph";
    }
    EXPECT_TRUE(edit->IsModified());
}

TEST_P(NutritionFramesTest, OtherEnablesItsTextAndUncheckingEmptiesIt)
{
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsNew);
    auto* text = Find<QLineEdit>(*edit, QStringLiteral("OtherText"));
    EXPECT_FALSE(text->isEnabled());
    EXPECT_EQ(text->maxLength(), 100);
    Kind(*edit, TNutritionKind::Other)->click();
    EXPECT_TRUE(text->isEnabled());
    text->setText(QStringLiteral("Goat milk"));
    DataSet& rows = *edit->Rows();
    rows.First();
    EXPECT_EQ(rows.FieldByName(kOtherText).AsString(), QStringLiteral("Goat milk"));
    EXPECT_TRUE(rows.FieldByName(kOther).AsBoolean());
    // One checked kind gives one bar, so the number of bars shows that the click has reached the
    // graph.
    EXPECT_EQ(edit->Graph()->Intervals()[0]->Bars().size(), 1);

    // The second click unchecks the kind. The text must go from the row as well as from the
    // control, or a hidden remainder would be saved with a period that no longer has the kind.
    Kind(*edit, TNutritionKind::Other)->click();
    EXPECT_FALSE(text->isEnabled());
    EXPECT_TRUE(text->text().isEmpty());
    rows.First();
    EXPECT_TRUE(rows.FieldByName(kOtherText).AsString().isEmpty());
    EXPECT_TRUE(edit->Graph()->Intervals()[0]->Bars().isEmpty());
}

TEST_P(NutritionFramesTest, TheCommentTakesTheUsersAutoCorrections)
{
    // The correction is stored under Anna's user id before the frame opens, so it is there when
    // the frame needs it.
    const std::unique_ptr<DataSet> corrections = FacadeProxy::Call(Anna(), FrameSetFacade::GetAutoCorrections);
    corrections->Append();
    corrections->FieldByName(QStringLiteral("UserID")).SetAsInteger(m_annaUserId);
    corrections->FieldByName(QStringLiteral("KeySequence")).SetAsString(QStringLiteral("bm"));
    corrections->FieldByName(QStringLiteral("Substitute")).SetAsString(QStringLiteral("breast milk"));
    corrections->Post();
    FacadeProxy::Call(Anna(), FrameSetFacade::SaveAutoCorrections, *corrections);
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsNew);
    auto* comments = Find<QPlainTextEdit>(*edit, QStringLiteral("Comments"));
    // The text is typed key by key because setPlainText would produce no key events. The blank
    // completes the word and stays behind the substitute, which is why the expected text ends in a
    // blank.
    QTest::keyClicks(comments, QStringLiteral("bm"));
    QTest::keyClick(comments, Qt::Key_Space);
    EXPECT_EQ(comments->toPlainText(), QStringLiteral("breast milk "));
    DataSet& rows = *edit->Rows();
    rows.First();
    EXPECT_EQ(rows.FieldByName(kComment).AsString(), QStringLiteral("breast milk "));
}

TEST_P(NutritionFramesTest, DeletingTheOnlyNewIntervalDisablesTheControlsAndANewOneStartsAgain)
{
    AddPeriod({.from = kBirthDate, .to = QDate(2016, 1, 31)});
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsNew);
    // Marks the frame as modified first, so that the check after the deletion shows the mark being
    // taken back.
    Kind(*edit, TNutritionKind::NormalDiet)->click();
    ASSERT_TRUE(edit->IsModified());
    edit->DeleteBtnClick();
    EXPECT_EQ(edit->IntervalList().GetRowCount(), 0);
    EXPECT_EQ(edit->Graph()->Intervals().size(), 1u) << "the stored one stays";
    EXPECT_FALSE(edit->IsModified());
    for (const char* name : {"FromDate", "ToDate", "Comments", "DeleteBtn"})
        EXPECT_FALSE(Find<QWidget>(*edit, QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_FALSE(Kind(*edit, TNutritionKind::BreastMilk)->isEnabled());

    // With no new interval left, this one counts as the first again: it starts on the stored end,
    // 31 January, and not on the day after. The kind checked before the deletion must not come
    // back with it.
    edit->NewBtnClick();
    EXPECT_EQ(Date(*edit, "FromDate")->GetDate(), QDate(2016, 1, 31)) << "a first row again";
    EXPECT_EQ(edit->Rows()->RecordCount(), 1);
    EXPECT_TRUE(Find<QWidget>(*edit, QStringLiteral("DeleteBtn"))->isEnabled());
    EXPECT_FALSE(Kind(*edit, TNutritionKind::NormalDiet)->isChecked());
}

TEST_P(NutritionFramesTest, SavingSeveralNewIntervalsStoresARowEachInOneSave)
{
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsNew);
    Date(*edit, "ToDate")->SetDate(QDate(2015, 11, 30));
    Kind(*edit, TNutritionKind::BreastMilk)->click();
    // Item 2 of the occasion list is stored as the code 2M; the two later intervals leave the
    // occasion empty.
    Find<QComboBox>(*edit, QStringLiteral("ComboBoxOccasion"))->setCurrentIndex(2);
    edit->NewBtnClick();
    Date(*edit, "ToDate")->SetDate(QDate(2016, 2, 29));
    Kind(*edit, TNutritionKind::MothersMilkSubstitute)->click();
    // The third interval keeps its proposed dates. Its start is the day after 29 February 2016, so
    // 1 March, and its end is today.
    edit->NewBtnClick();
    Kind(*edit, TNutritionKind::NormalDiet)->click();
    Find<QPlainTextEdit>(*edit, QStringLiteral("Comments"))->setPlainText(QStringLiteral("Porridge"));
    Click(*edit, "btnSave");
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED}) << "one message for the one save";

    const FacadeDataSet rows = StoredRows();
    // Sorted by start date so that the rows come in the order of the expected table.
    rows->SetSort(QStringLiteral("FromDate ASC"));
    const struct {
        QDate from;
        QDate to;
        TNutritionKind kind;
        const char* occasion;
        const char* comment;
    } expected[] = {{kBirthDate, QDate(2015, 11, 30), TNutritionKind::BreastMilk, "2M", ""},
                    {QDate(2015, 12, 1), QDate(2016, 2, 29), TNutritionKind::MothersMilkSubstitute, "", ""},
                    {QDate(2016, 3, 1), kToday, TNutritionKind::NormalDiet, "", "Porridge"}};
    // Stops the test on a wrong count, because the loop below moves through the rows once per
    // expected entry without asking for the end.
    ASSERT_EQ(rows->RecordCount(), 3);
    rows->First();
    for (const auto& row : expected) {
        SCOPED_TRACE(row.from.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(rows->FieldByName(kFromDate).AsDateTime().date(), row.from);
        EXPECT_EQ(rows->FieldByName(kToDate).AsDateTime().date(), row.to);
        // The text of several kinds is joined with commas, so equality with a single name also
        // proves that no other kind is set.
        EXPECT_EQ(NutritionKindsText(NutritionFlagsOf(*rows)), NutritionKindName(row.kind));
        EXPECT_EQ(rows->FieldByName(kOccasion).AsString(), QString::fromLatin1(row.occasion));
        EXPECT_EQ(rows->FieldByName(kComment).AsString(), QString::fromLatin1(row.comment));
        // These values are not entered in the frame: owner and unit belong to the user and unit of
        // the fixture, and the data date comes from SetUp. SignedBy stays null because btnSave was
        // used and not btnSign.
        EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
        EXPECT_EQ(rows->FieldByName(QStringLiteral("UnitID")).AsInteger(), m_norrby);
        EXPECT_EQ(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(), kToday);
        EXPECT_TRUE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
        rows->Next();
    }
}

TEST_P(NutritionFramesTest, SigningSignsTheLoadedVersionOrSavesTheChangesSigned)
{
    const int unchanged = AddPeriod({.from = kBirthDate, .to = QDate(2015, 12, 1), .kinds = {kBreastMilk}});
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsEdit, unchanged);
    EXPECT_EQ(edit->Caption(), QStringLiteral("Edit Nutrition"));
    EXPECT_FALSE(edit->IsModified());
    // Nothing was changed, so the signature goes onto the loaded version: it stays at 1 and the
    // message is "signed". In the second half a kind is changed first, so signing stores version 2
    // with change and signature together, and the message is "changed".
    Click(*edit, "btnSign");
    FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, unchanged);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_SIGNED});
    EXPECT_EQ(m_closed, 1);

    // The whole message list is compared below, so the message of the first signing has to be
    // gone.
    m_posted.clear();
    const int changed = AddPeriod({.from = QDate(2015, 12, 2), .to = QDate(2016, 3, 1)});
    auto second = Open<TfrmNutritionEdit>(TViewState::vsEdit, changed);
    Kind(*second, TNutritionKind::SpecialDiet)->click();
    Click(*second, "btnSign");
    row = FacadeProxy::Call(Anna(), kRows.GetDataRow, changed);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_TRUE(row->FieldByName(kSpecialDiet).AsBoolean());
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});
}

TEST_P(NutritionFramesTest, AFailedSaveOrSignKeepsTheFrameOpenAndModified)
{
    // Each button gets its own row and frame, as the row is deleted during the test.
    for (const char* button : {"btnSave", "btnSign"}) {
        SCOPED_TRACE(button);
        const int id = AddPeriod({.from = kBirthDate, .to = QDate(2015, 12, 1)});
        auto edit = Open<TfrmNutritionEdit>(TViewState::vsEdit, id);
        Kind(*edit, TNutritionKind::NormalDiet)->click();
        // The row is deleted through a second data set while the frame still holds it, so the save
        // or signature that follows has no stored row to work on.
        const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
        row->First();
        row->Delete();
        FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
        // Dialog calls add up over both passes, so the check compares with the count from just
        // before the click.
        const size_t shown = m_dialogs.Calls().size();
        // The answer has to be given before the click, since the message appears while the click
        // is being handled.
        m_dialogs.AnswerMessage(mrOk);
        Click(*edit, button);
        EXPECT_EQ(m_dialogs.Calls().size(), shown + 1) << "the failure is shown";
        EXPECT_EQ(m_closed, 0);
        EXPECT_TRUE(edit->IsModified());
    }
}

TEST_P(NutritionFramesTest, EditingShowsTheRowFocusedAmongTheOthersAndKeepsNewAndDeleteOff)
{
    const int other = AddPeriod({.from = kBirthDate, .to = QDate(2015, 12, 1)});
    const int edited = AddPeriod(
        {.from = QDate(2015, 12, 2), .to = QDate(2016, 3, 1), .kinds = {kADVitamines}, .occasion = "6M"});
    auto edit = Open<TfrmNutritionEdit>(TViewState::vsEdit, edited);
    EXPECT_EQ(Date(*edit, "FromDate")->GetDate(), QDate(2015, 12, 2));
    EXPECT_TRUE(Kind(*edit, TNutritionKind::ADVitamines)->isChecked());
    EXPECT_FALSE(Find<QWidget>(*edit, QStringLiteral("NewBtn"))->isEnabled());
    EXPECT_FALSE(Find<QWidget>(*edit, QStringLiteral("DeleteBtn"))->isEnabled());
    // In the edit frame the patient's other stored interval has the fixed colour. The overview
    // shows the intervals that are not selected in the editable colour instead.
    EXPECT_EQ(ColorsById(*edit->Graph()), (QMap<int, int>{{other, m_defaults.nonEditable}, {edited, m_defaults.focused}}));

    auto* occasion = Find<QComboBox>(*edit, QStringLiteral("ComboBoxOccasion"));
    EXPECT_EQ(occasion->currentIndex(), 4) << "6M";
    // Item 0 is the empty one. The last check in this test shows that it overwrites the stored 6M
    // and does not leave it standing.
    occasion->setCurrentIndex(0);
    Date(*edit, "ToDate")->SetDate(QDate(2016, 4, 1));
    // One change of the date has to reach three places: the graph's interval, found by its row id,
    // the list cell, and after the save the stored row.
    EXPECT_EQ(edit->Graph()->FindInterval(edited)->ToDate(), QDate(2016, 4, 1));
    EXPECT_EQ(CellText(edit->IntervalList().GetRow(0), TfrmNutritionEdit::colTo), DateToShortStr(QDate(2016, 4, 1)));
    ASSERT_TRUE(edit->Save());
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, edited);
    row->First();
    EXPECT_EQ(row->FieldByName(kToDate).AsDateTime().date(), QDate(2016, 4, 1));
    EXPECT_TRUE(row->FieldByName(kOccasion).AsString().isEmpty()) << "the empty item clears the occasion";
}

TEST_P(NutritionFramesTest, TheOverviewListsEveryRowUnderTheGraphWithTheSelectedBarsFocused)
{
    // Timers run only when Advance is called, so the state just before and just after the delay
    // can be checked without waiting.
    test::ManualTimers timers;
    const int first = AddPeriod({.from = kBirthDate, .to = QDate(2015, 12, 1), .kinds = {kBreastMilk, kADVitamines}});
    const int second = AddPeriod(
        {.from = QDate(2015, 12, 2), .to = QDate(2016, 3, 1), .kinds = {kOther}, .occasion = "6M", .comment = "Two\r\nlines"});

    auto overview = Open<TfrmNutritionOverView>(TViewState::vsNone);
    // The preview starts minimised, and the list then reports a selection at once. It has to be
    // open for the delayed selection tested below.
    overview->TogglePreview();
    ASSERT_FALSE(overview->PreViewSlide()->IsMiniMized());
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 2);
    const TZVTreeListRow* newest = list.GetRow(0);
    EXPECT_EQ(CellText(newest, TfrmNutritionOverView::colDataRowID), QString::number(second)) << "newest first";
    EXPECT_EQ(CellText(newest, TfrmNutritionOverView::colOccasion), QStringLiteral("6 month"));
    // The line break in the stored comment becomes a single blank, so the text fits on one row of
    // the list.
    EXPECT_EQ(CellText(newest, TfrmNutritionOverView::colComment), QStringLiteral("Two lines"));
    EXPECT_EQ(CellText(newest, TfrmNutritionOverView::colOther), QStringLiteral("X"));
    EXPECT_EQ(CellText(list.GetRow(1), TfrmNutritionOverView::colBreastMilk), QStringLiteral("X"));
    EXPECT_EQ(CellText(list.GetRow(1), TfrmNutritionOverView::colNormalDiet), QString());
    EXPECT_EQ(ColorsById(*overview->Graph()), (QMap<int, int>{{first, m_defaults.editable}, {second, m_defaults.focused}}));

    // The links depend on the check boxes: with none checked the list gives the selected row, with
    // some checked it gives those rows.
    TZVDataRowLinkList selected;
    overview->GetDataRowLinks(selected, 0);
    ASSERT_EQ(selected.Count(), 1);
    EXPECT_EQ(selected.GetLink(0).DataRowID, second) << "without checked rows the selected one";
    for (const int row : {0, 1})
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(row)));
    TZVDataRowLinkList checked;
    overview->GetDataRowLinks(checked, 0);
    EXPECT_EQ(checked.Count(), 2) << "a link per checked row";

    list.SetSelectedIndex(1);
    // One millisecond before the delay is over the old bar is still focused; the next single
    // millisecond completes it and the focus moves.
    timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs - 1);
    EXPECT_EQ(ColorsById(*overview->Graph()), (QMap<int, int>{{first, m_defaults.editable}, {second, m_defaults.focused}}))
        << "the bars wait for the list's select-row timer";
    timers.Advance(1);
    EXPECT_EQ(ColorsById(*overview->Graph()), (QMap<int, int>{{first, m_defaults.focused}, {second, m_defaults.editable}}));
    // Ascending order moves the selected row from index 1 to index 0. The selection has to go with
    // the row; staying at index 1 would select the other period.
    overview->SortOrder()->AscendingButton().click();
    EXPECT_EQ(CellText(list.GetRow(0), TfrmNutritionOverView::colDataRowID), QString::number(first)) << "oldest first";
    EXPECT_EQ(list.GetSelectedIndex(), 0) << "the selected row stays selected";
}

TEST_P(NutritionFramesTest, TheOverviewShowsBothDatesOfAPeriodWhole)
{
    AddPeriod({.from = QDate(2015, 12, 22), .to = QDate(2016, 9, 30)});
    auto overview = Open<TfrmNutritionOverView>(TViewState::vsNone);
    const TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 1);
    // RoomBeyondText is negative when a cell's text is cut, so zero still counts as shown whole.
    for (const int column : {int(TfrmNutritionOverView::colFrom), int(TfrmNutritionOverView::colTo)})
        EXPECT_GE(test::RoomBeyondText(list, *list.GetRow(0), column), 0) << CellText(list.GetRow(0), column).toStdString();
}

// Beside the casebook's navigator of a 1024 pixel wide main window every column of the list shows
// without sideways scrolling, in the given order, the kinds as narrow as their marks; a caption or
// a text cut shows whole as its tool tip, one shown whole has none.
TEST_P(NutritionFramesTest, EveryColumnShowsBesideTheNavigatorAndCutTextsShowWholeAsToolTips)
{
    // The frame area beside the casebook's navigator in a 1024 x 768 main window.
    const QSize frameArea(740, 560);
    // Long enough to be cut in its column at this frame size, which the tool tip check below
    // needs.
    const QString comment = QStringLiteral(
        "Porridge twice a day since the last visit, tolerated well; the weight is followed at the next one");
    AddPeriod({.from = kBirthDate, .to = QDate(2015, 12, 1), .kinds = {kBreastMilk}, .comment = comment});
    auto overview = Open<TfrmNutritionOverView>(TViewState::vsNone);
    overview->resize(frameArea);
    overview->show();
    // Sizes and positions are valid only after the resize and show events have been handled, so
    // this comes before any measuring.
    QCoreApplication::processEvents();
    const TZVTreeList& list = overview->TreeList();
    TZVCustomcxTreeList& grid = list.GetGrid();
    const QHeaderView& header = *grid.header();
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "no sideways scrolling";
    // Starts at -1 so that the first column may begin at 0. A column from 0 with width 60 ends at
    // 59, and the next one has to begin at 60 or later.
    int previousRight = -1;
    for (int column = TfrmNutritionOverView::colFrom; column <= TfrmNutritionOverView::colComment; ++column) {
        const std::string caption = header.model()->headerData(column, Qt::Horizontal).toString().toStdString();
        ASSERT_FALSE(header.isSectionHidden(column)) << caption;
        // The position is asked for by logical column, so a column moved to another place fails
        // the comparison with its predecessor.
        const int left = header.sectionViewportPosition(column);
        EXPECT_GT(left, previousRight) << caption << " in its place";
        previousRight = left + header.sectionSize(column) - 1;
        EXPECT_LT(previousRight, grid.viewport()->width()) << caption << " in view";
    }
    ASSERT_EQ(list.GetRowCount(), 1);
    const TZVTreeListRow& row = *list.GetRow(0);
    for (TNutritionKind kind : kNutritionKinds) {
        // The kind columns follow one another from colBreastMilk in the order of the enum values,
        // so the value serves as the offset.
        const int column = TfrmNutritionOverView::colBreastMilk + int(kind);
        EXPECT_GE(test::RoomBeyondText(list, row, column), 0) << NutritionKindName(kind).toStdString() << ": the mark shows";
        const QPoint caption(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2);
        // The caption is cut when its section is narrower than the header's own size hint. Only
        // then is the full name expected as the tool tip; otherwise the tool tip must be empty.
        const bool cut = header.sectionSize(column) < header.sectionSizeHint(column);
        EXPECT_EQ(test::ToolTipAt(*header.viewport(), caption), cut ? NutritionKindName(kind) : QString())
            << NutritionKindName(kind).toStdString();
    }
    const QModelIndex commentCell = list.GetModel().IndexOf(row, TfrmNutritionOverView::colComment);
    // Stops here if the comment fits, because the tool tip check means something only for a cut
    // text.
    ASSERT_LT(test::RoomBeyondText(list, row, TfrmNutritionOverView::colComment), 0) << "the comment is longer than its column";
    EXPECT_EQ(test::ToolTipAt(*grid.viewport(), grid.visualRect(commentCell).center()), comment);
    const QModelIndex fromCell = list.GetModel().IndexOf(row, TfrmNutritionOverView::colFrom);
    EXPECT_EQ(test::ToolTipAt(*grid.viewport(), grid.visualRect(fromCell).center()), QString()) << "the date shows whole";
    EXPECT_LE(overview->minimumSizeHint().width(), frameArea.width());
    // mapTo turns the list's right edge into frame coordinates, so a list pushed out to the right
    // is noticed even if its own width is small enough.
    EXPECT_LE(list.mapTo(overview.get(), QPoint(list.width(), 0)).x(), frameArea.width()) << "the list stays in its area";
}

// With the preview collapsed the list reports its selection at once, and the bars follow it.
TEST_P(NutritionFramesTest, WithThePreviewCollapsedTheFocusedBarsFollowTheSelectionAtOnce)
{
    // The time is never advanced in this test, so a change of colours that waited for a timer
    // would not happen.
    test::ManualTimers timers;
    const int first = AddPeriod({.from = kBirthDate, .to = QDate(2015, 12, 1)});
    const int second = AddPeriod({.from = QDate(2015, 12, 2), .to = QDate(2016, 3, 1)});
    auto overview = Open<TfrmNutritionOverView>(TViewState::vsNone);
    ASSERT_TRUE(overview->PreViewSlide()->IsMiniMized()) << "the preview starts minimised";

    overview->TreeList().SetSelectedIndex(1);

    EXPECT_EQ(ColorsById(*overview->Graph()), (QMap<int, int>{{first, m_defaults.focused}, {second, m_defaults.editable}}));
}

TEST_P(NutritionFramesTest, DeletingCheckedRowsAsksOnceAndDeletesThemInOneSave)
{
    // Gives periods in October, November and December 2015, for example month 1 the 1st to the
    // 20th of October.
    for (int month = 1; month <= 3; ++month)
        AddPeriod({.from = QDate(2015, 9 + month, 1), .to = QDate(2015, 9 + month, 20)});
    // This period is the newest and so stands in row 0, as the list shows the newest first. The
    // loop below can therefore check rows 1 to 3 to reach the three older ones.
    const int kept = AddPeriod({.from = QDate(2016, 1, 1), .to = QDate(2016, 1, 20)});
    auto overview = Open<TfrmNutritionOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    for (int index = 1; index <= 3; ++index)
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(index)));
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 3 registrations?"));
    // The deletion posts one message per row, while saving several new intervals posts a single
    // one.
    EXPECT_EQ(Posted(WM_DATAROW_DELETED).size(), 3);
    const FacadeDataSet rows = StoredRows();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataRowID")).AsInteger(), kept);
    EXPECT_EQ(list.GetRowCount(), 1);
    ASSERT_EQ(overview->Graph()->Intervals().size(), 1u) << "the graph loaded again";
}

TEST_P(NutritionFramesTest, PrintingGivesTheListWithoutCheckedRowsElseACardEach)
{
    for (int month = 1; month <= 2; ++month)
        AddPeriod({.from = QDate(2015, 9 + month, 1), .to = QDate(2015, 9 + month, 20)});
    auto overview = Open<TfrmNutritionOverView>(TViewState::vsNone);
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kNutritionListReport);
    EXPECT_EQ(m_printed[0].rows.size(), 2);

    // The boxes stay checked for both cases below. Without checked rows Print would give the list
    // report again.
    for (int index = 0; index < 2; ++index)
        ASSERT_TRUE(test::ClickCheckBox(overview->TreeList(), *overview->TreeList().GetRow(index)));
    // The first card is requested with directPrint false, and its answer decides about the rest.
    // With true, the second card follows with directPrint true; with false, nothing follows and
    // one request is recorded.
    const struct {
        bool answer;
        QList<bool> directPrints;
    } cases[] = {{true, {false, true}}, {false, {false}}};
    for (const auto& c : cases) {
        m_printed.clear();
        m_printAnswer = c.answer;
        overview->Print();
        QList<bool> directPrints;
        for (const test::TRecordedReport& printed : m_printed) {
            EXPECT_EQ(printed.name, kNutritionCardReport);
            directPrints << printed.directPrint;
        }
        EXPECT_EQ(directPrints, c.directPrints) << "a cancelled first card stops the rest";
    }
}

TEST_P(NutritionFramesTest, TheViewShowsTheRowAndPrintsItAsACard)
{
    const int id = AddPeriod({.from = kBirthDate, .to = QDate(2015, 12, 1), .kinds = {kBreastMilk}, .comment = "second"});
    auto view = Open<TfrmNutritionView>(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), QStringLiteral("View Nutrition"));
    const QList<QPair<QString, QString>> shown = test::PreviewTableRows(*view->Preview());
    // Looks for single rows anywhere in the preview table, so the rows around them and their order
    // do not matter here.
    EXPECT_TRUE(shown.contains({QStringLiteral("Nutrition:"), QStringLiteral("Breast milk")}));
    EXPECT_TRUE(shown.contains({QStringLiteral("Comment:"), QStringLiteral("second")}));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kNutritionCardReport);
    // A single card counts as the first one and is therefore not printed directly.
    EXPECT_FALSE(m_printed[0].directPrint);
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    EXPECT_EQ(m_printed[0].rows[0].value(kComment), QStringLiteral("second"));
}

TEST_P(NutritionFramesTest, TheMiniPanelDrawsTheIntervalsAndLoadsThemAgainOnTheModulesMessages)
{
    TfrmNutritionMini mini;
    // The panel is built here without Open, so it gets its party and data module by hand before
    // LoadData uses them.
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    mini.LoadData();
    ASSERT_NE(mini.Graph(), nullptr);
    EXPECT_TRUE(mini.Graph()->Intervals().empty()) << "an empty grid";

    const int id = AddPeriod({.from = kBirthDate, .to = QDate(2015, 12, 1), .kinds = {kBreastMilk}});
    // The period was stored past the panel, which learns of it only through this message and then
    // loads its intervals again.
    mini.DoBusMessage(WM_DATAROW_ADDED, TModuleID::miNutrition, 0);
    ASSERT_EQ(mini.Graph()->Intervals().size(), 1u);
    EXPECT_EQ(mini.Graph()->Intervals()[0]->ID(), id);
    EXPECT_FALSE(mini.Graph()->Intervals()[0]->Editable());

    // The panel's interval is not editable, so the fixed colour applies to it. Storing a new one
    // is followed by the module notification, after which the interval must show it.
    UserSettings().SetInterNonEditCol(0x123456);
    mini.DoModuleNotify(0);
    EXPECT_EQ(mini.Graph()->Intervals()[0]->Color(), 0x123456);
}

TEST_P(NutritionFramesTest, TheSettingsPageStoresTheResetColoursAndShowsAUserColourUnnamed)
{
    // Stored before the page is activated, since ActivatePage fills the boxes from the settings.
    // The two values differ, so a box that read the wrong setting would be noticed.
    UserSettings().SetInterFocCol(0x010203);
    UserSettings().SetGraphBkgCol(0x00FFFF);
    {
        TZVNutritionSettingsFrame page;
        page.ActivatePage();
        auto* focused = Find<QComboBox>(page, QStringLiteral("ColorBoxFocused"));
        EXPECT_EQ(BoxColor(*focused), 0x010203);
        EXPECT_TRUE(focused->currentText().isEmpty()) << "a colour outside the list, unnamed";
        EXPECT_EQ(BoxColor(*Find<QComboBox>(page, QStringLiteral("ColorBoxBackground"))), 0x00FFFF);
        EXPECT_FALSE(page.IsModified()) << "loading is no change";
        page.SavePage();
        // SavePage without a change posts no notification, so the message counted at the end
        // belongs to the second save alone.
        EXPECT_TRUE(Posted(WM_MODULE_NOTIFY).isEmpty()) << "nothing saved without a change";

        // The button resets the colours on the page and marks it as modified; SavePage then writes
        // them to the settings.
        Click(page, "Button1");
        EXPECT_TRUE(page.IsModified());
        page.SavePage();
    }
    // Read after the page is gone, so the comparison rests on the stored settings and not on the
    // state of the boxes.
    EXPECT_EQ(UserSettings().Colors(), TNutritionColors{});
    EXPECT_EQ(UserSettings().GetGraphTAndLCol(), kClWindowText);
    EXPECT_EQ(Posted(WM_MODULE_NOTIFY), QList<qintptr>{0});
}

TEST_P(NutritionFramesTest, CustomPicksAColourOfTheUsersOwnAndCancellingKeepsTheShownOne)
{
    TZVNutritionSettingsFrame page;
    // The picker captures this variable by reference, so a later reset changes its next answer
    // from a colour to a cancelled choice without a new picker being set.
    std::optional<int> picked = 0x0A0B0C;
    QList<int> offered;
    page.SetColorPicker([&](int color) {
        offered << color;
        return picked;
    });
    page.ActivatePage();
    auto* box = Find<QComboBox>(page, QStringLiteral("ColorBoxEditable"));
    // setCurrentIndex does not emit activated, which Qt sends for a choice by the user, so the
    // signal is emitted by hand. The custom item is the last one, and its index is worked out from
    // the count at each call.
    const auto chooseCustom = [box] {
        box->setCurrentIndex(box->count() - 1);
        emit box->activated(box->count() - 1);
    };
    chooseCustom();
    EXPECT_EQ(BoxColor(*box), 0x0A0B0C);
    EXPECT_EQ(box->itemText(box->count() - 1), QStringLiteral("Custom...")) << "still the last item";
    picked.reset();
    chooseCustom();
    EXPECT_EQ(BoxColor(*box), 0x0A0B0C) << "cancelled: the colour shown before";
    // The picker is offered the colour shown at that moment: first the default, then the colour
    // picked in the first round. A cancelled round that had changed the box would also show in the
    // check before this one.
    EXPECT_EQ(offered, (QList<int>{m_defaults.editable, 0x0A0B0C}));
    // Saves after the cancelled round, so the stored colour has to be the one picked in the first.
    page.SavePage();
    EXPECT_EQ(UserSettings().GetInterEditCol(), 0x0A0B0C);
}

// Runs each test of the suite once per backend, with BackendParamName supplying the name of the
// run.
INSTANTIATE_TEST_SUITE_P(Backends, NutritionFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
