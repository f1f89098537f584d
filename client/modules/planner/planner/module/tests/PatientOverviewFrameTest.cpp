/*
 * Tests the planner's patient overview, the casebook list of a patient's appointments and waiting
 * places, against the demo server. The fixture finds a suitable patient, puts that patient into
 * the shared party and creates the frame through the module; the helpers then select rows by kind
 * and press the frame's buttons. Commands sent by the frame collect in executed, while
 * ScriptedPlannerData stands in for the reason dialog and the printer.
 */
#include "DataRowLinks.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "PatientAppointmentsFrame.h"
#include "PlannerModuleFixture.h"
#include "PlannerPatientOverView.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "TmClientFacade.h"
#include "TmWaitListFacade.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVTreeListColors.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>

#include "PreviewRestyleProbe.h"
#include "ZVBusClient.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Columns of the embedded list.
constexpr int kUserColumn = 6;
// The entry's id as text, used to find a row again after the list was reloaded and to look up its
// stored record.
constexpr int kIdColumn = 7;
// Tells the two kinds of rows apart. The texts are matched as the list writes them, "apointment"
// with a single p and "Waiting" with a capital.
constexpr int kKindColumn = 9;

// Replaces the two steps that would need a user or a printer: the reason comes from a field the
// test sets, and printing only notes the sizes of the datasets.
class ScriptedPlannerData : public TZVplannerData {
public:
    using TZVplannerData::TZVplannerData;
    std::optional<int> ChooseCancelReason(TZVFrame&) override { return reason; }
    void PrintPatientAppointments(DataSet& appointments, DataSet& waitings) override
    {
        printedAppointments = appointments.RecordCount();
        printedWaitings = waitings.RecordCount();
        printedFields = appointments.FieldDefs().size() + waitings.FieldDefs().size();
    }
    std::optional<int> reason;
    // Starts at -1 so that a printout with no records, which gives 0, differs from no printout at
    // all.
    int printedAppointments = -1;
    int printedWaitings = -1;
    qsizetype printedFields = 0;
};

// The casebook "Appointments" of a demo patient with appointments and a waiting place.
class PatientOverviewFrameTest : public test::PlannerModuleServerFixture<ScriptedPlannerData> {
protected:
    void SetUp() override
    {
        PlannerModuleServerFixture::SetUp();
        // The base fixture is set up first; after that the party is tied to the casebook, before
        // any frame is opened.
        m_party.SetContainer(&m_casebook);
    }

    // The first patient of the day's appointments who also waits on a list of the unit.
    int PatientWithBoth()
    {
        auto day = FacadeProxy::Call(m_module.Session(), TmClientFacade::GetReceptionList, QDate::currentDate().startOfDay(),
                                     QList<int>{}, QList<int>{}, QList<int>{}, QList<int>{});
        // Takes the first match in the day's order, so the patient depends on the demo data. The
        // result is -1 when nobody qualifies, which tests assert against before they rely on it.
        for (day->First(); !day->Eof(); day->Next()) {
            const int patientId = day->FieldByName("PatientID").AsInteger();
            // Appointments without a patient are ruled out first, which also spares them the call
            // for waiting places.
            if (patientId > 0 && FacadeProxy::Call(m_module.Session(), TmWaitListFacade::GetPatientWaitings, patientId,
                                                   m_module.Session().unitId, false, false)
                                         ->RecordCount() > 0)
                return patientId;
        }
        return -1;
    }

    // The patient must be in the party before the frame is created and initialized, because the
    // frame shows the party's patient. The returned reference belongs to m_frame and ends with the
    // next Open or with the test.
    TfrmplannerPatientOverview& Open(int patientId)
    {
        m_party.Patient().Assign(m_frameData.GetPatientPerson(patientId));
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
        command.SetCommand(TModuleCommand::mcOverView);
        std::unique_ptr<QWidget> frame = CreateFrame(command);
        m_frame.reset(qobject_cast<TfrmplannerPatientOverview*>(frame.release()));
        EXPECT_NE(m_frame, nullptr);
        m_frame->InitializeFrame();
        return *m_frame;
    }
    // Usable only after Open, since it goes through m_frame.
    TZVCustomTreeList& List() const { return *m_frame->Appointments().TreeList(); }
    QToolButton* Button(const char* name) const { return m_frame->findChild<QToolButton*>(QString::fromLatin1(name)); }
    // Selects the first row of the kind and refreshes the buttons explicitly, so that tests need
    // no key or mouse event. ASSERT_GE works only in a function returning void, and on failure it
    // leaves this helper, not the calling test.
    void Select(const char* kind)
    {
        const int row = List().FindRow(kKindColumn, QString::fromLatin1(kind));
        ASSERT_GE(row, 0) << kind;
        List().SetSelectedIndex(row);
        m_frame->UpdateButtons();
    }
    QString SelectedId() const { return List().GetRow(List().GetSelectedIndex())->GetCell(kIdColumn)->GetText(); }

    // The patient of the day's appointment for the reason.
    int PatientOf(const QString& why)
    {
        auto day = FacadeProxy::Call(m_module.Session(), TmClientFacade::GetReceptionList, QDate::currentDate().startOfDay(),
                                     QList<int>{}, QList<int>{}, QList<int>{}, QList<int>{});
        for (day->First(); !day->Eof(); day->Next())
            if (day->FieldByName("Why").AsString() == why)
                return day->FieldByName("PatientID").AsInteger();
        return -1;
    }

    // Before the day's first appointment: all of them are still to come.
    test::ManualClock m_clock{QDateTime(QDate::currentDate(), QTime(7, 0))};
    // Declared after the clock and therefore destroyed before it; members of the base fixture live
    // longer still.
    std::unique_ptr<TfrmplannerPatientOverview> m_frame;
};

// The same view button must send a different command for each kind, vPlannerItem or vWaitingItem,
// each with the selected row's id.
TEST_F(PatientOverviewFrameTest, AWaitingPlaceOffersNoCardOrCancellationAndViewsItsEntry)
{
    const int patientId = PatientWithBoth();
    ASSERT_GT(patientId, 0) << "a demo patient with an appointment today and a waiting place";
    Open(patientId);
    Select("apointment");
    EXPECT_TRUE(Button("btnAppointmentCard")->isEnabled());
    EXPECT_TRUE(Button("btnCancel")->isEnabled());
    Button("btnView")->click();
    ASSERT_EQ(executed.size(), 1);
    EXPECT_TRUE(executed.back().contains(QStringLiteral("vPlannerItem")));
    EXPECT_TRUE(executed.back().contains(SelectedId()));

    Select("Waiting");
    EXPECT_FALSE(Button("btnAppointmentCard")->isEnabled());
    EXPECT_FALSE(Button("btnCancel")->isEnabled());
    ASSERT_TRUE(Button("btnView")->isEnabled());
    Button("btnView")->click();
    // executed keeps growing over the test, so the second click brings the count to two and back()
    // is the new command.
    ASSERT_EQ(executed.size(), 2);
    EXPECT_TRUE(executed.back().contains(QStringLiteral("vWaitingItem")));
    EXPECT_TRUE(executed.back().contains(SelectedId()));
}

TEST_F(PatientOverviewFrameTest, TheListTakesTheSessionsColours)
{
    Open(PatientWithBoth());
    const TZVDivWorkSpaceColor& colors = m_frameData.FramesetColor().GetDivWorkSpaceColor();
    // The first row of the list is a group heading, so it is compared with the group row colours.
    const TZVTreeListRow* current = List().GetRow(0);
    EXPECT_EQ(current->GetColor(), colors.GetGroupRowColor());
    EXPECT_EQ(current->GetFontColor(), colors.GetGroupRowTextColor());
    EXPECT_EQ(List().GetColors().gridLine, colors.GetGridLineColor());
}

TEST_F(PatientOverviewFrameTest, AKeyReleaseUpdatesTheButtonsForTheFocusedRow)
{
    Open(PatientWithBoth());
    Select("apointment");
    ASSERT_TRUE(Button("btnCancel")->isEnabled());
    // Moves the selection without calling Select, which would update the buttons itself. The
    // Cancel button is still enabled from the appointment, so only the key release can turn it
    // off.
    List().SetSelectedIndex(List().FindRow(kKindColumn, QStringLiteral("Waiting")));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    // The event goes to the inner grid, the widget that receives the keys.
    QCoreApplication::sendEvent(&List().GetGrid(), &release);
    EXPECT_FALSE(Button("btnCancel")->isEnabled());
}

TEST_F(PatientOverviewFrameTest, AStyleChangeOnTheBusFormatsThePreviewAgain)
{
    const int patientId = PatientWithBoth();
    ASSERT_GT(patientId, 0);
    TfrmplannerPatientOverview& frame = Open(patientId);
    frame.Appointments().SetPreviewOpen(true);
    Select("apointment");
    // The preview has to be open and filled before the style change, so that there is something to
    // format again.
    frame.Appointments().UpdatePreview();
    EXPECT_TRUE(test::PreviewIsRestyledBy(*frame.Appointments().Preview(),
                                          [&] { static_cast<TZVBusClient&>(frame).DoStyleChanged(TModuleID::miPlanner); }));
}

// Makes the message handler public so that a test can deliver a message directly, without the bus.
class PatientOverviewOnTheBus : public TfrmplannerPatientOverview {
public:
    using TfrmplannerPatientOverview::DoStringMessage;
    using TfrmplannerPatientOverview::TfrmplannerPatientOverview;
};

TEST_F(PatientOverviewFrameTest, APlannerMessageNamingAListedAppointmentReloadsTheList)
{
    const int patientId = PatientOf(QStringLiteral("Wound check after stitches"));
    ASSERT_GT(patientId, 0);
    m_party.Patient().Assign(m_frameData.GetPatientPerson(patientId));
    // Built by hand, because Open would create the plain class; the party therefore has to be set
    // here before InitializeFrame reads it.
    PatientOverviewOnTheBus frame(m_module);
    frame.SetParty(&m_party);
    frame.InitializeFrame();
    const int row = frame.Appointments().TreeList()->FindRow(kKindColumn, QStringLiteral("apointment"));
    ASSERT_GE(row, 0);
    const QString id = frame.Appointments().TreeList()->GetRow(row)->GetCell(kIdColumn)->GetText();
    struct Case {
        TModuleID sender;
        QString text;
        int reads;
    };
    // The first two cases carry the same ids in opposite order: only an appointment named first
    // causes a read. A journal message is ignored even with a listed id, and braces in the wrong
    // order must count as no id.
    const Case cases[] = {
        {TModuleID::miPlanner, QStringLiteral("Changed ") + id + QStringLiteral(" {00000000-0000-0000-0000-000000000001}"), 1},
        {TModuleID::miPlanner, QStringLiteral("Changed {00000000-0000-0000-0000-000000000001} ") + id, 0},
        {TModuleID::miJournal, id, 0},
        {TModuleID::miPlanner, QStringLiteral("} no id {"), 0},
    };
    for (const Case& test : cases) {
        // Cleared for each case, so the count covers this one message and not the reads made while
        // opening.
        Calls().Forget();
        frame.DoStringMessage(test.sender, test.text);
        EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetPatientAppointments")), test.reads) << test.text.toStdString();
    }
}

// Both kinds of rows must fill the links alike: column 4 becomes the subject and column 8 the
// text.
TEST_F(PatientOverviewFrameTest, LinksOfAppointmentsAndWaitingPlacesCarryTheirRowsTexts)
{
    const int patientId = PatientWithBoth();
    ASSERT_GT(patientId, 0);
    Open(patientId);
    for (const char* kind : {"apointment", "Waiting"}) {
        Select(kind);
        const TZVTreeListRow& row = *List().GetRow(List().GetSelectedIndex());
        TZVDataRowLinkList links;
        m_frame->GetDataRowLinks(links, 0);
        EXPECT_EQ(links.Subject, row.GetCell(4)->GetText()) << kind;
        EXPECT_EQ(links.Text, row.GetCell(8)->GetText()) << kind;
        EXPECT_GT(links.Count(), 0) << kind << ": a casebook link of the patient";
    }
}

TEST_F(PatientOverviewFrameTest, ThePrintoutHoldsBothListsEvenWithoutWaitingPlaces)
{
    const int patientId = PatientOf(QStringLiteral("Wound check after stitches"));
    ASSERT_GT(patientId, 0);
    Open(patientId);
    m_frame->Print();
    EXPECT_GE(m_module.printedAppointments, 2);
    // The count starts at -1, so 0 is enough to prove that the dataset was handed over.
    EXPECT_GE(m_module.printedWaitings, 0) << "the waiting places' dataset is always printed";
    // Only the sum of both field counts is compared, 17 here; a field added to either dataset
    // changes it.
    EXPECT_EQ(m_module.printedFields, 10 + 7);
}

TEST_F(PatientOverviewFrameTest, CopyingAWaitingPlacePutsItsDocumentOnTheClipboard)
{
    const int patientId = PatientWithBoth();
    ASSERT_GT(patientId, 0);
    Open(patientId);
    struct Case {
        const char* kind;
        int sourceModule;
        int requestModule;
    };
    // A request module of -1 means that the case makes no claim about the request, so its checks
    // are skipped for appointments.
    const Case cases[] = {{"Waiting", 128, 128}, {"apointment", 116, -1}};
    for (const Case& test : cases) {
        // Emptied first, so that a document left by the previous case cannot satisfy this one.
        QApplication::clipboard()->clear();
        Select(test.kind);
        m_frame->CopyRows();
        auto document = TZVFrameData::GetExchangeDataFromClipboard();
        ASSERT_TRUE(document.has_value()) << test.kind;
        EXPECT_EQ(document->Type(), QStringLiteral("ClipBoardCopy")) << test.kind;
        EXPECT_EQ(document->SourceModuleID(), test.sourceModule) << test.kind;
        EXPECT_EQ(document->Party().Patient().ID(), patientId) << test.kind << ": the casebook's patient goes along";
        if (test.requestModule > 0) {
            EXPECT_EQ(document->RequestModuleID(), test.requestModule) << test.kind;
            EXPECT_EQ(document->RequestIdent(), SelectedId()) << test.kind;
        }
    }
}

// One button does both jobs: on a live appointment it asks for a reason and cancels, on a
// cancelled one it asks for confirmation and takes the cancellation back.
TEST_F(PatientOverviewFrameTest, CancellingTakesTheReasonAndUncancellingAsksWithTheParticipant)
{
    const int patientId = PatientWithBoth();
    ASSERT_GT(patientId, 0);
    Open(patientId);
    Select("apointment");
    const QString id = SelectedId();
    // Reads the stored record on each call, so it shows what reached the data and not what the
    // list displays.
    const auto cancelled = [&] { return !Stored(id, "CancelType").isNull(); };
    ASSERT_FALSE(cancelled());
    // Without a value the scripted choice would return no reason.
    m_module.reason = 1;
    Button("btnCancel")->click();
    EXPECT_TRUE(cancelled());

    // Cancelling reloads the list, so the old row index may no longer fit; the row is found again
    // by its id.
    const int row = List().FindRow(kIdColumn, id);
    ASSERT_GE(row, 0) << "the list was read again";
    List().SetSelectedIndex(row);
    const QString participant = List().GetRow(row)->GetCell(kUserColumn)->GetText();
    test::ScriptedDialogs dialogs;
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    dialogs.AnswerMessage(mrYes);
    Button("btnCancel")->click();
    EXPECT_FALSE(cancelled());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Do you want to uncancel this appointment for %1?").arg(participant));
    EXPECT_FALSE(participant.isEmpty());
}

TEST_F(PatientOverviewFrameTest, TheSortOrderTakesEffectAtOnceAndIsKept)
{
    // Booked for the wound check in the morning and the influenza vaccination in the afternoon.
    const int patientId = PatientOf(QStringLiteral("Wound check after stitches"));
    ASSERT_GT(patientId, 0);
    Open(patientId);
    // Collects the ids in display order and skips headings and waiting places, which are not part
    // of the comparison.
    const auto appointmentIds = [&] {
        QStringList ids;
        for (int row = 0; row < List().GetRowCount(); ++row)
            if (List().GetRow(row)->GetCell(kKindColumn)->GetText() == QLatin1String("apointment"))
                ids << List().GetRow(row)->GetCell(kIdColumn)->GetText();
        return ids;
    };
    const QStringList ascending = appointmentIds();
    // With fewer than two appointments the reversed order would equal the original and prove
    // nothing.
    ASSERT_GE(ascending.size(), 2);
    // Checking the radio button is the only step; the list is read straight afterwards, with no
    // reload called from here.
    m_frame->findChild<QRadioButton*>(QStringLiteral("rdDESC"))->setChecked(true);
    QStringList descending = appointmentIds();
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);

    TRegItem user(QStringLiteral("user"));
    m_frame->SaveUserSettings(user);
    // A checked button is stored as "-1" and an unchecked box as "0", both below the Pat_Ov key.
    EXPECT_EQ(user.Find(QStringLiteral("Pat_Ov\\rdDESC"))->GetValueText(), QStringLiteral("-1"));
    EXPECT_EQ(user.Find(QStringLiteral("Pat_Ov\\chCurrUnit"))->GetValueText(), QStringLiteral("0"));
    // A second frame that shares nothing with the first but the module and the saved settings, so
    // the checked button must come from those.
    TfrmplannerPatientOverview again(m_module);
    again.LoadUserSettings(user);
    EXPECT_TRUE(again.findChild<QRadioButton*>(QStringLiteral("rdDESC"))->isChecked());
}

} // namespace
} // namespace qor
