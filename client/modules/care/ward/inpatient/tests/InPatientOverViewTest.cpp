/*
 * Drives the two inpatient overviews, the ward board of a unit and the care episodes of one
 * patient, through their trees, buttons, previews and dialogs. Tests seed stays, open a frame,
 * flatten its tree with Tree and find single rows with RowOf, whose index then serves for
 * selecting, checking or reading cells. OpenBoard switches the fixture to My Work before it builds
 * the board, so a test that needs the casebook overview opens that one first. Deletions are
 * verified through the facade, and prints and commands through the fixture's m_printed and
 * m_executed lists.
 */
#include "InPatientCasebookTest.h"
#include "InPatientSettings.h"
#include "InPatient_OverView.h"
#include "InPatient_OverView_User.h"
#include "MacroCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ScopedDefaultLocale.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QHeaderView>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;
using Board = TfrmInPatientOverViewUser;

// Group rows in brackets, stays by the text of the column.
QStringList Tree(const TZVTreeList& list, int column)
{
    QStringList rows;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow* row = list.GetRow(index);
        // A group row is read from cell 0 whichever column was asked for, so the headings show up
        // in the result for any column.
        rows << (row->GetIsGroup() ? QStringLiteral("[%1]").arg(row->GetCell(0)->GetText()) : row->GetCell(column)->GetText());
    }
    return rows;
}

// Gives the first stay row whose cell equals the whole text, or -1 if there is none. Group rows
// are skipped, so a heading cannot match. Callers pass the result straight to GetRow or the
// selection, so the text has to be present; for a patient with several stays, search by a column
// that tells them apart, such as the room.
int RowOf(const TZVTreeList& list, int column, const QString& text)
{
    for (int index = 0; index < list.GetRowCount(); ++index)
        if (!list.GetRow(index)->GetIsGroup() && list.GetRow(index)->GetCell(column)->GetText() == text)
            return index;
    return -1;
}

class InPatientOverViewTest : public test::InPatientCasebookTest {
protected:
    void SetUp() override
    {
        InPatientCasebookTest::SetUp();
        // A skip in the base SetUp only leaves that function, so without this check the code would
        // go on to the database in a skipped test.
        if (IsSkipped())
            return;
        m_cleo = test::AddTestPatient(Db(), {.name = QStringLiteral("Lund, Cleo")});
    }

    // At Norrby: Märta in bed 1A, Karl an outpatient; Cleo registered by Söderby and placed at
    // Norrby; Märta's earlier stay placed at Söderby; an ended stay of Karl.
    void AddBoardStays()
    {
        AddStay(Anna(), {.wardId = m_wardA, .roomId = m_room1, .bedId = m_bed1A, .careProviderDataIds = {m_annaDataId}});
        AddStay(Anna(), {.patientId = m_karl, .outPatient = true});
        // Bo registers this stay but locates it at Norrby, which is what makes it a referral: the
        // board shows Söderby as the unit it came from.
        AddStay(Bo(), {.patientId = m_cleo, .locatedAtUnit = m_norrby, .wardId = m_wardA, .roomId = m_room2, .bedId = m_bed2A});
        AddStay(Anna(), {.start = QDateTime(QDate(2026, 3, 1), QTime(10, 0)),
                         .locatedAtUnit = m_soderby,
                         .wardId = m_wardS,
                         .roomId = m_roomS1,
                         .bedId = m_bedS1A});
        // The end date keeps this stay off the board, so four of the five stays are listed.
        AddStay(Anna(), {.patientId = m_karl,
                         .start = QDateTime(QDate(2026, 2, 1), QTime(8, 0)),
                         .end = QDateTime(QDate(2026, 2, 3), QTime(8, 0))});
    }

    std::unique_ptr<Board> OpenBoard()
    {
        InMyWork();
        return OpenFrame<Board>(TViewState::vsNone);
    }

    // Patient id, set anew in SetUp for each test; 0 until then.
    int m_cleo = 0;
};

TEST_P(InPatientOverViewTest, TheWardBoardGroupsTheUnitsStaysByPlacementOutpatientsAndWard)
{
    AddBoardStays();
    auto board = OpenBoard();
    // Seven headings and four stays. Märta appears twice, once in Ward A and once under Söderby's
    // ward, and the last heading stays although nothing is under it. The space before the bracket
    // in "units ]" belongs to the expected text.
    EXPECT_EQ(Tree(board->TreeList(), Board::colPatient),
              QStringList({"[Inpatients at Norrby]", "[Ward A]", "Lund, Cleo", "194803122383 Öberg, Märta",
                           "[Inpatients placed at other units ]", "[Söderby Ward S]", "194803122383 Öberg, Märta",
                           "[Outpatients at Norrby]", "[Ward not specified]", "Ek, Karl",
                           "[Outpatients placed at other units]"}));
    const TZVTreeList& list = board->TreeList();
    const int cleo = RowOf(list, Board::colPatient, QStringLiteral("Lund, Cleo"));
    EXPECT_EQ(list.GetRow(cleo)->GetCell(Board::colRemittedFrom)->GetText(), QStringLiteral("Söderby"));
    EXPECT_EQ(list.GetRow(cleo)->GetCell(Board::colRemittedHere)->GetImageIndex(), 2);
    // Looked up by room because her patient text occurs in two rows. RowOf compares whole texts,
    // so "1" does not hit room "S1".
    const int marta = RowOf(list, Board::colRoom, QStringLiteral("1"));
    EXPECT_EQ(list.GetRow(marta)->GetCell(Board::colCareProvider)->GetText(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(list.GetRow(marta)->GetCell(Board::colRemittedFrom)->GetText(), QString());
    board->resize(1000, 520);
    board->show();
    // Writes the picture into the working directory, so the test needs write access there and
    // leaves the file behind.
    ASSERT_TRUE(board->grab().toImage().save(QDir::current().filePath(QStringLiteral("inpatient-ward-board.png"))));

    board->SortByRoomAndBed().click();
    // Rows 0 and 1 are headings, so mid(2, 2) takes the two stays of Ward A. By name Cleo in room
    // 2 came first; by room Märta in room 1 does.
    EXPECT_EQ(Tree(board->TreeList(), Board::colRoom).mid(2, 2), QStringList({"1", "2"})) << "room and bed order";

    board->CareProviders().setCurrentIndex(board->CareProviders().findData(m_annaUserId));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand to trigger the filter.
    emit board->CareProviders().activated(board->CareProviders().currentIndex());
    // Of Märta's two stays only the one at Norrby lists Anna as care provider, so one row is left.
    EXPECT_EQ(Tree(board->TreeList(), Board::colPatient).filter(QStringLiteral("Märta")).size(), 1)
        << "the care provider's stays only";
}

TEST_P(InPatientOverViewTest, BothOverviewsOpenWithThePreviewClosedAndOpeningItShowsTheSelectedStay)
{
    AddStay(Anna(), {});
    const auto check = [](TInPatientOverviewBase& frame, const char* name) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(frame.PreViewSlide()->IsMiniMized());
        // Asking for the preview while the slide is minimized leaves it without the stay's text;
        // restoring the slide is what fills it.
        frame.ShowPreview();
        EXPECT_FALSE(frame.Preview().RichView()->toPlainText().contains(QStringLiteral("Pneumonia")));
        frame.PreViewSlide()->Button()->SetMiniMized(false);
        EXPECT_TRUE(frame.Preview().RichView()->toPlainText().contains(QStringLiteral("Pneumonia")));
    };
    // The casebook overview has to come before OpenBoard, which switches the context. Each
    // temporary frame lives until the end of its statement, so it is valid throughout the check.
    check(*OpenFrame<TfrmInPatientOverView>(TViewState::vsNone), "care episodes");
    check(*OpenBoard(), "ward board");
}

TEST_P(InPatientOverViewTest, AReloadThatFailsLeavesTheListUnlockedAndTheNextOneFillsIt)
{
    AddStay(Anna(), {});
    auto episodes = OpenFrame<TfrmInPatientOverView>(TViewState::vsNone);
    // Takes away what the load depends on, so the refresh throws halfway. The list must still end
    // its update and the frame must be idle again, or the second refresh could not be shown to
    // work.
    SetAnnaAtNorrby(false);
    EXPECT_ANY_THROW(episodes->RefreshData());
    EXPECT_FALSE(episodes->TreeList().IsUpdating());
    EXPECT_TRUE(episodes->IsIdle());

    SetAnnaAtNorrby(true);
    episodes->RefreshData();
    // The headings are present even when empty: one current stay gives three rows.
    EXPECT_EQ(Tree(episodes->TreeList(), TfrmInPatientOverView::colCause), QStringList({"[Current]", "Pneumonia", "[Previous]"}));
}

TEST_P(InPatientOverViewTest, TheColumnsToShowGovernTheSixOptionalColumnsAndASettingsNotifyRereadsThem)
{
    const struct Case {
        const char* stored;
        QList<bool> shown; // Room, Bed, Remitted from, Care provider, Cause, Comment
    } cases[] = {
        {"111111", {true, true, true, true, true, true}},
        {"010110", {false, true, false, true, true, false}},
        {"0000001111", {false, false, false, false, false, false}},
        {"10", {true, false, true, true, true, true}}, // the rest stays as it was
    };
    // One board serves all the cases, so what a case leaves visible carries over to the next
    // unless it is reset.
    auto board = OpenBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Only the first six characters count: in "0000001111" the ones come after the sixth, so
        // no column is shown.
        InPatientUserSettings().SetColumnsToShow(QString::fromLatin1(c.stored));
        board->DoModuleNotify(1);
        QList<bool> shown;
        // Relies on the six optional columns being consecutive from colRoom to colComment, in the
        // order given for Case::shown.
        for (int column = Board::colRoom; column <= Board::colComment; ++column)
            shown << board->TreeList().GetColumn(column)->GetVisible();
        EXPECT_EQ(shown, c.shown);
        // Shows all six columns again before the next case. Without it "10" would follow a case
        // that hid them all, and the four columns beyond its end would stay hidden instead of
        // shown.
        InPatientUserSettings().SetColumnsToShow(QStringLiteral("111111"));
        board->DoModuleNotify(1);
    }
}

TEST_P(InPatientOverViewTest, AShortColumnsToShowHidesTheColumnsBeyondItsEndOnTheFirstRead)
{
    // Stored before the board exists, so this covers the first read: the same "10" that leaves the
    // later columns alone on a reread hides them here.
    InPatientUserSettings().SetColumnsToShow(QStringLiteral("10"));
    auto board = OpenBoard();
    QList<bool> shown;
    for (int column = Board::colRoom; column <= Board::colComment; ++column)
        shown << board->TreeList().GetColumn(column)->GetVisible();
    EXPECT_EQ(shown, QList<bool>({true, false, false, false, false, false}));
}

TEST_P(InPatientOverViewTest, TheBoardDateShowsAFourDigitYearAndTheMinuteWithoutSeconds)
{
    // The 30 seconds are there to prove that they are dropped: en_US shows 14:05:30 as 2:05 PM.
    const QDateTime moment(QDate(2026, 3, 2), QTime(14, 5, 30));
    const struct {
        const char* locale;
        QString shown;
    } cases[] = {
        {"C", "2 Mar 2026 14:05"},
        {"sv_SE", "2026-03-02 14:05"},
        {"en_US", "3/2/2026 2:05 PM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before the board is opened, so that the date field is created under this locale, and
        // declared first, so that the board is destroyed before the locale is restored.
        const test::ScopedDefaultLocale locale(c.locale);
        auto board = OpenBoard();
        board->BoardDate().setDateTime(moment);
        EXPECT_EQ(board->BoardDate().text(), c.shown);
    }
}

TEST_P(InPatientOverViewTest, TheWardBoardsColumnsKeepTheirMinimumWidths)
{
    AddBoardStays();
    auto board = OpenBoard();
    board->resize(1000, 520);
    board->show();
    const std::pair<Board::Column, int> minimums[] = {{Board::colRoom, 25},         {Board::colBed, 25},
                                                      {Board::colRemittedFrom, 50}, {Board::colCareProvider, 50},
                                                      {Board::colCause, 70},        {Board::colComment, 30}};
    QHeaderView& header = *board->TreeList().GetGrid().header();
    for (const auto& [column, minimum] : minimums) {
        SCOPED_TRACE(column);
        // 5 lies below each minimum in the table, so the header has to clamp it.
        header.resizeSection(column, 5);
        // The header's own minimum section size depends on the style and may exceed a small value
        // such as 25, so the larger of the two is expected.
        EXPECT_EQ(header.sectionSize(column), std::max(minimum, header.minimumSectionSize()));
    }
}

TEST_P(InPatientOverViewTest, ThePatientsStaysStandUnderCurrentAndPreviousWithTheirPlacementMarks)
{
    AddBoardStays();
    AddStay(Anna(), {.start = QDateTime(QDate(2026, 1, 5), QTime(8, 0)), .end = QDateTime(QDate(2026, 1, 9), QTime(8, 0))});
    auto frame = OpenFrame<TfrmInPatientOverView>(TViewState::vsNone);
    using Col = TfrmInPatientOverView::Column;
    const QStringList tree = Tree(frame->TreeList(), Col::colAdmittedAt);
    // Only Märta's stays are listed, newest first. The one placed elsewhere reads "Norrby
    // (Söderby)", the registering unit followed by the unit of placement.
    EXPECT_EQ(tree, QStringList({"[Current]", "Norrby", "Norrby (Söderby)", "[Previous]", "Norrby"}));
    const int placed = RowOf(frame->TreeList(), Col::colAdmittedAt, QStringLiteral("Norrby (Söderby)"));
    EXPECT_EQ(frame->TreeList().GetRow(placed)->GetCell(Col::colPlaced)->GetImageIndex(), 3);

    frame->DateAscending().click();
    // Ascending order swaps the two stays inside the group, while Current itself stays on top.
    EXPECT_EQ(Tree(frame->TreeList(), Col::colAdmittedAt).mid(0, 3), QStringList({"[Current]", "Norrby (Söderby)", "Norrby"}));

    // Ends the stays directly in the table, past the facade, so the frame learns of it only
    // through the refresh that follows.
    SqlQuery(Db(), QStringLiteral("UPDATE ip_stays SET end_date = start_date")).Exec();
    frame->RefreshData();
    EXPECT_EQ(Tree(frame->TreeList(), Col::colAdmittedAt).first(2), QStringList({"[Current]", "[Previous]"}))
        << "a patient with discharged stays only has an empty Current group";
}

TEST_P(InPatientOverViewTest, DeletingAsksForTheCheckedRowsOrTheSelectedOneAndMovesTheSelection)
{
    AddStay(Anna(), {.start = QDateTime(QDate(2026, 3, 1), QTime(8, 0))});
    AddStay(Anna(), {.start = QDateTime(QDate(2026, 3, 2), QTime(8, 0))});
    AddStay(Anna(), {.start = QDateTime(QDate(2026, 3, 3), QTime(8, 0))});
    auto frame = OpenFrame<TfrmInPatientOverView>(TViewState::vsNone);
    TZVTreeList& list = frame->TreeList();
    // Row 0 is the Current heading, so rows 1 and 2 are the two newest of the three stays.
    list.GetRow(1)->SetChecked(true);
    list.GetRow(2)->SetChecked(true);

    // The answer is queued beforehand because DeleteStays asks and reads the reply within the one
    // call.
    m_dialogs.AnswerMessage(mrCancel);
    frame->DeleteStays();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(m_dialogs.Calls().back().defaultButton, unsigned(mbCancel));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_marta)->RecordCount(), 3) << "Cancel keeps them";

    m_dialogs.AnswerMessage(mrOk);
    frame->DeleteStays();
    // Three stays less the two checked ones leave one.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_marta)->RecordCount(), 1);

    // After the reload the remaining stay is at index 1 and nothing is checked, so the selected
    // row is deleted. That leaves just the two headings, and index 1 is then the last row.
    list.SetSelectedIndex(1);
    m_dialogs.AnswerMessage(mrOk);
    frame->DeleteStays();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetPatientStays, m_norrby, m_marta)->IsEmpty());
    EXPECT_EQ(list.GetSelectedIndex(), 1) << "the remembered index, limited to the last row";
}

TEST_P(InPatientOverViewTest, CheckedRowsPrintOneCardEachTheFirstThroughTheDialogElseTheList)
{
    AddBoardStays();
    auto board = OpenBoard();
    // With no row checked the whole list is printed as one job.
    board->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("InPatient_List_MyWork"));
    EXPECT_EQ(m_printed[0].rows.size(), 4) << "the stays current at the board date";

    TZVTreeList& list = board->TreeList();
    for (const QString& patient : {QStringLiteral("Lund, Cleo"), QStringLiteral("Ek, Karl")})
        list.GetRow(RowOf(list, Board::colPatient, patient))->SetChecked(true);
    // Checked last although it stands between Cleo and Karl in the tree, so the order of checking
    // differs from the list order.
    list.GetRow(RowOf(list, Board::colRoom, QStringLiteral("S1")))->SetChecked(true);
    board->Print();
    // The list job from before plus three cards, which is why the loop starts at 1.
    ASSERT_EQ(m_printed.size(), 4);
    QList<bool> direct;
    for (int index = 1; index < 4; ++index) {
        EXPECT_EQ(m_printed[index].name, QStringLiteral("InPatient_Card1"));
        direct << m_printed[index].directPrint;
    }
    // The first card goes through the dialog and the other two are printed directly.
    EXPECT_EQ(direct, QList<bool>({false, true, true}));
    // Job 2 is the second card. Had the order of checking counted, it would be Karl's; Söderby
    // shows that it is Märta's.
    EXPECT_EQ(m_printed[2].rows.value(0).value(QStringLiteral("LocatedAtUnit")), QStringLiteral("Söderby"))
        << "the cards in list order";
}

TEST_P(InPatientOverViewTest, TheRowCommandsCarryTheStayAndOpenCasebookTheRowsPatient)
{
    const QString stay = AddStay(Anna(), {.wardId = m_wardA});
    auto board = OpenBoard();
    TZVTreeList& list = board->TreeList();
    // The stay id is itself a column of the tree, which makes the lookup exact even when a patient
    // has several rows.
    list.SetSelectedIndex(RowOf(list, Board::colStayID, stay));
    board->Button(QStringLiteral("btnEdit")).click();
    board->Button(QStringLiteral("btnOpenCasebook")).click();
    ASSERT_EQ(m_executed.size(), 2);
    TZVOpenModuleCommand edit;
    edit.Parse(m_executed[0]);
    EXPECT_EQ(edit.GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(edit.ParamCommand().ParamList().GetParam(QStringLiteral("IPGUID")), stay);
    // The two buttons send different kinds of command: edit is a plain module command, while the
    // casebook travels in a macro whose journal part names the patient.
    TZVMacroCommand casebook;
    casebook.Parse(m_executed[1]);
    EXPECT_EQ(casebook.Journal().JournalTypeID(), -1);
    EXPECT_EQ(casebook.Journal().PatientID(), m_marta);

    list.SetSelectedIndex(0);
    // Called explicitly so that the buttons follow the new selection before they are read.
    board->UpdateToolButtons();
    EXPECT_FALSE(board->Button(QStringLiteral("btnEdit")).isEnabled()) << "a group row holds no stay";
}

INSTANTIATE_TEST_SUITE_P(Backends, InPatientOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
