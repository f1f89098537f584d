/*
 * Drives the planner overview frame over a test server, with FakeHost in the place of the planner
 * module. The host gives the frame a real planner source and units cache, but notes the module's
 * commands as text in a list the tests compare. The fixture creates the host before the frame and
 * opens the frame on a fixed Wednesday. A test usually books on the server, refreshes the frame,
 * acts through named controls, grid callbacks or scripted dialogs, and then reads the grids or the
 * host's lists. Each test runs once per server backend.
 */
#include "ChildControls.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "PlannerFreeSlots.h"
#include "PlannerIds.h"
#include "PlannerOverView.h"
#include "PlannerOverviewHost.h"
#include "PlannerServerFixture.h"
#include "PlannerSettings.h"
#include "PlannerViewDialogs.h"
#include "Planner_ResourcesAndFunctions.h"
#include "UFrmZvResourceSelect.h"
#include "RegItem.h"
#include "SPDay.h"
#include "SPMonth.h"
#include "SPPlanItem.h"
#include "ScriptedDialogs.h"
#include "ZVReportManager.h"
#include "PreViewSlide.h"
#include "ZVCustomSettings.h"
#include "OpenModuleCommand.h"
#include "TestDataModule.h"
#include "ZVFrameData.h"
#include "ZVOneVerticalDayPlanner.h"
#include "ZVParty.h"
#include "ZVPlanners.h"
#include "ZVSlidePanel.h"
#include "ZVUnitsCache.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "ZVDragObject.h"

#include <QMimeData>
#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

// Both dates lie in the same week, so a template period that starts on kMonday has kWednesday as
// its day 2, counted from 0.
const QDate kWednesday(2026, 3, 4);
const QDate kMonday(2026, 3, 2);

// Drops the time of day, so that a grid's date can be compared with a QDate.
QDate DateOfDay(TDateTime value)
{
    return OleDateToDateTime(value).date();
}

// The planner module as the overview sees it, over the test server's planner.
class FakeHost final : public IPlannerOverviewHost {
public:
    FakeHost(const FacadeSession& session, int unitId, int userId)
        : m_source(session), m_units(session), m_tree(QStringLiteral("settings")), m_unitId(unitId), m_userId(userId)
    {
    }

    TZVPlannerSource& Source() override { return m_source; }
    TzvUnitsCache& UnitsCache() override { return m_units; }
    // The settings live in the host's own tree. A test that wraps SettingsRoot in
    // TZVPlannerSettings therefore changes what the frame reads from the host.
    TRegItem& SettingsRoot() override { return *PlannerSettingsRoot(m_tree); }
    int SessionUnitID() const override { return m_unitId; }
    std::optional<QString> UnitName(int unitId) override
    {
        TzvUnitCache* unit = m_units.FindUnit(unitId);
        // An unknown unit gives no name at all, which is not the same as an empty one.
        return unit ? std::optional<QString>(unit->Name()) : std::nullopt;
    }
    QList<TzvStoredPlannerView>& StoredViews() override { return views; }
    TzvStoredPlannerView& AddStoredView() override
    {
        views.append(TzvStoredPlannerView());
        // Set after the append, so the index equals the view's place in the list. The reference
        // returned below holds until the list grows again.
        views.last().Index = int(views.size()) - 1;
        return views.last();
    }
    void RebuildViewMenu() override { ++menuRebuilds; }
    // The view the frame starts with: one day, one column for the session's user. ShowBoth and the
    // month view tests take it as a base and add a second column.
    TzvStoredPlannerView OwnPlannerView() override
    {
        TzvStoredPlannerView view;
        view.Clear();
        view.Name = OwnPlannerCaption();
        view.Index = -5;
        view.Kind = 0;
        view.DayCount = 1;
        view.GroupBy = quint8(TSPGroupBy::grResource);
        // Scale 3 means 20-minute rows, three to the hour, so row 30 is 10:00. The row numbers in
        // the tests below count on it unless they set another scale.
        view.TimeScale = 3;
        view.AddResource(m_unitId, m_userId);
        return view;
    }
    QString OwnPlannerCaption() const override { return QStringLiteral("My planner"); }
    TzvStoredPlannerView& TemporaryView() override { return temporary; }
    void WriteStoredView(const TzvStoredPlannerView& view, const QString& path) override
    {
        written << path + QLatin1Char(':') + view.Name;
    }
    const TzvSlotCode* FindCode(int codeId) override { return m_source.FindCode(codeId); }
    const TzvSlotCode* FindCodeByName(const QString&) override { return nullptr; }
    // One entry without a code is all the override dialog can offer here, so pressing OK there
    // without a choice frees the span.
    void FillCodeColorBox(QComboBox& combo) override { combo.addItem(QStringLiteral("<No type>")); }
    // The two texts tell whether the frame handed over a grid to book in.
    void NewAppointment(TZVFrame&, TSPBasePlanner* grid, TzvDragObject*) override { commands << (grid ? "new" : "new-none"); }
    // Reads the first selected item, so the frame must have one selected when it asks for an edit.
    void EditAppointment(TZVFrame&, TSPBasePlanner& grid) override { commands << "edit " + grid.SelectedItem(0)->ItemID; }
    void ViewAppointment(TZVFrame&, TSPPlanItem& item) override { commands << "view " + item.ItemID; }
    void ToggleArrived(TZVFrame&, TSPBasePlanner&) override { commands << "arrived"; }
    void ToggleCancelled(TZVFrame&, TSPBasePlanner&) override { commands << "cancelled"; }
    void DeleteAppointmentItem(const QString& itemId) override { commands << "delete " + itemId; }
    void PrintAppointmentCard(const QString& itemId, int) override { commands << "card " + itemId; }
    void OpenCasebook(const QString& itemId) override { commands << "casebook " + itemId; }
    void RunMacro(const QString& itemId) override { commands << "macro " + itemId; }
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> MakeExchangeDocument(TSPPlanItem&, const QString&) override
    {
        return std::nullopt;
    }
    void SavePastedAppointments(ModuleDataExchange::TXMLQorModuleDataExchange& document) override
    {
        // Most tests set no callback, and calling an empty std::function would throw.
        if (onPaste)
            onPaste(document);
    }
    void AddAppointmentLinks(TZVDataRowLinkList&, const QString&) override {}
    void RenderAppointmentPreview(TfrmPreViewRich&, const QString& itemId) override { commands << "preview " + itemId; }
    void UnregisterPreview(TfrmPreViewRich&) override {}

    // Sees each document the frame pastes, before anything is stored; the paste tests read id,
    // time and owner from it.
    std::function<void(ModuleDataExchange::TXMLQorModuleDataExchange&)> onPaste;
    QList<TzvStoredPlannerView> views;
    TzvStoredPlannerView temporary;
    // One text per call, a verb and mostly the item's id, in the order of the calls. Tests that
    // press several buttons clear it between rounds.
    QStringList commands;
    QStringList written;
    int menuRebuilds = 0;

private:
    TZVPlannerSource m_source;
    TzvUnitsCache m_units;
    TRegItem m_tree;
    int m_unitId;
    int m_userId;
};

class PlannerOverViewTest : public test::PlannerServerTest {
protected:
    void SetUp() override
    {
        PlannerServerTest::SetUp();
        // The base may skip the test; host and frame then stay null, and resetting them in
        // TearDown does nothing.
        if (IsSkipped())
            return;
        m_host = std::make_unique<FakeHost>(Anna(), m_norrby, m_anna);
        m_frame = std::make_unique<TfrmplannerOverView>(*m_host);
        m_frame->resize(1100, 700);
        // Given before InitializeFrame, so that the first load is already for this day and not for
        // the program's today.
        m_frame->SetCalendarDate(kWednesday);
        m_frame->InitializeFrame();
    }
    void TearDown() override
    {
        // The frame holds a reference to the host, so it has to go first.
        m_frame.reset();
        m_host.reset();
        PlannerServerTest::TearDown();
    }

    // Stores an appointment on kWednesday straight on the server and returns its id. The frame
    // does not take part, so a test has to refresh it or switch its view before the item can be
    // found there. A serialId makes the booking part of a series; bookings that share a linkId
    // belong together.
    QString Book(int plannerId, int fromHour, int toHour, const QString& serialId = {}, const QString& linkId = {})
    {
        PlannerTriple triple;
        NewAppointment(Anna(), triple);
        DataSet& items = triple.Items();
        items.Append();
        items.FieldByName("UserID").SetAsInteger(plannerId);
        items.FieldByName("UnitID").SetAsInteger(m_norrby);
        items.FieldByName("AppStart").SetAsDateTime(QDateTime(kWednesday, QTime(fromHour, 0)));
        items.FieldByName("AppStop").SetAsDateTime(QDateTime(kWednesday, QTime(toHour, 0)));
        items.FieldByName("Description").SetAsString("Control");
        items.FieldByName("Why").SetAsString("Reason");
        items.FieldByName("TmCodeID").SetAsInteger(m_visit);
        // An empty id leaves the field untouched, so an ordinary booking has neither series nor
        // link.
        if (!serialId.isEmpty())
            items.FieldByName("TmItemSerialID").SetAsString(serialId);
        if (!linkId.isEmpty())
            items.FieldByName("TmItemLinkID").SetAsString(linkId);
        items.Post();
        triple.patients->Append();
        triple.patients->FieldByName("PatientID").SetAsInteger(m_karin);
        triple.patients->Post();
        // The items and patients were posted first: a row still being edited would not yet be part
        // of the data set that is saved.
        return SaveAppointment(Anna(), items, *triple.patients, *triple.links);
    }

    template <typename Control>
    Control* Find(const char* name) const
    {
        return test::Control<Control>(*m_frame, name);
    }
    QToolButton* Button(const char* name) const { return Find<QToolButton>(name); }
    // Berit's appointment of Wednesday 08:00-08:30 cut to the clipboard; with a second owner, the resource.
    void CutBeritsAppointment(const QString& id, int resource = 0)
    {
        ModuleDataExchange::TXMLQorModuleDataExchange cut = ModuleDataExchange::NewQorModuleDataExchange();
        cut.SetSourceModuleID(int(TModuleID::miPlanner));
        // This type makes the document a cut: the first paste moves the appointment, later ones
        // copy it.
        cut.SetType(QStringLiteral("ClipBoardCut"));
        cut.Appointment().SetPrimaryAppointmentID(id);
        ModuleDataExchange::TXMLQorAppointmentDetailType detail = cut.Appointment().AppointmentDetail().Add();
        detail.User().Add().SetID(m_berit);
        if (resource)
            detail.Resource().Add().SetID(resource);
        detail.SetID(id);
        detail.SetStartTime(DateTimeToXMLDateTime(QDateTime(kWednesday, QTime(8, 0))));
        detail.SetEndTime(DateTimeToXMLDateTime(QDateTime(kWednesday, QTime(8, 30))));
        // Comes last, because the detail is still being filled in up to here.
        TZVFrameData::CopyExchangeDataToClipboard(cut);
    }
    // The frame shown with the day planner focused, as a paste needs it.
    bool FocusDayPlanner()
    {
        m_frame->show();
        // A widget has keyboard focus only in the active window, so the window is activated first
        // and the pending events are run before the focus is read. Callers assert the result,
        // since a platform may refuse the activation.
        QApplication::setActiveWindow(m_frame.get());
        m_frame->DayPlanner()->setFocus();
        QApplication::processEvents();
        return m_frame->DayPlanner()->hasFocus();
    }
    // Switches the frame to a view with the logged-in user in column 0 and the second user in
    // column 1, the way a user would, through the slide panel. An ASSERT that fails here leaves
    // this helper only; the calling test goes on.
    void ShowBoth()
    {
        TzvStoredPlannerView both = m_host->OwnPlannerView();
        both.Name = QStringLiteral("Both");
        both.AddResource(m_norrby, m_berit);
        m_host->views.append(both);
        // The view is appended before this signal, because the combo box is expected to list it
        // once the panel has slid out.
        emit m_frame->SlidePanel()->SlideOut();
        auto* combo = Find<QComboBox>("ZVComboBox1");
        ASSERT_EQ(combo->count(), 2) << "My planner and the named view";
        // QComboBox sends activated for a user's choice and not for an index set by code, so the
        // signal is emitted by hand.
        emit combo->activated(combo->findText(both.Name));
        ASSERT_EQ(m_frame->DayPlanner()->ResourceCount(), 2);
    }
    // The result counts in days, as TDateTime does: adding 1 moves it to the next day, not the
    // next minute.
    TDateTime At(int hour, int minute = 0) const { return DateTimeToOleDate(QDateTime(kWednesday, QTime(hour, minute))); }
    QDate ShownDate() const { return DateOfDay(m_frame->DayPlanner()->Date()); }

    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<TfrmplannerOverView> m_frame;
};

TEST_P(PlannerOverViewTest, AWaitingListDragDroppedOnADayCellBooksThroughTheModule)
{
    TSPDayPlanner& planner = *m_frame->DayPlanner();
    const TSPPlannerColumn& column = planner.Column(0);
    // The middle of the first column and of the fourth row: three full rows down and then half a
    // row, well away from the cell borders.
    const QPoint cell((column.Left + column.Right) / 2,
                      planner.CellsRect().top() + planner.RowHeight(0) * 3 + planner.RowHeight(0) / 2);
    // Carries the same text as the accepted drag below, so the refusal is due to the type of the
    // data and not to its content.
    QMimeData foreign;
    foreign.setText(QStringLiteral("{entry}"));
    QDragEnterEvent refused(cell, Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(planner.viewport(), &refused);
    EXPECT_FALSE(refused.isAccepted()) << "the grid takes no foreign drag";

    TzvDragObjectData entry;
    entry.Object().Text = QStringLiteral("{entry}");
    // Sent to the viewport, where a scroll area gets its mouse and drag events. The drop below
    // follows an accepted enter, as in a real drag.
    QDragEnterEvent enter(cell, Qt::CopyAction, &entry, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(planner.viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(cell, Qt::CopyAction, &entry, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(planner.viewport(), &drop);
    // The filter matches parts of a text, so a "new-none" would be caught as well and fail the
    // comparison: the drop has to name its grid.
    EXPECT_EQ(m_host->commands.filter("new"), QStringList{"new"});
}

TEST_P(PlannerOverViewTest, MyPlannerShowsTheLoggedInUserForOneDay)
{
    EXPECT_EQ(m_frame->CurrentView().Name, "My planner");
    EXPECT_EQ(m_frame->ActivePlanner(), m_frame->DayPlanner());
    ASSERT_EQ(m_frame->DayPlanner()->ResourceCount(), 1);
    EXPECT_EQ(m_frame->DayPlanner()->Resource(0).ResourceID, m_anna);
    EXPECT_EQ(m_frame->DayPlanner()->DayCount(), 1);
    EXPECT_EQ(ShownDate(), kWednesday);
    EXPECT_TRUE(Button("tbtnNew")->isEnabled());
    EXPECT_FALSE(Button("tbtnEdit")->isEnabled()) << "no item selected";
    // A bare command fits the view the frame opened with, while one that names another stored view
    // does not.
    EXPECT_TRUE(m_frame->IsSameCommand(QStringLiteral("-1:")));
    EXPECT_FALSE(m_frame->IsSameCommand(QStringLiteral("-1:StoredViewName|Other")));
}

// Without a date given, every view opens on the program's day, which need not be the machine's,
// and "Today" brings each back to it.
TEST_P(PlannerOverViewTest, EveryViewOpensOnTheProgramsTodayAndTodayReturnsToIt)
{
    const QDate programDay(2025, 11, 19); // a Wednesday
    // In place before the frame is created, as the frame takes its opening day from the program's
    // clock. It stays set until the test ends, so that "Today" reads the same day.
    const test::ManualClock clock(QDateTime(programDay, QTime(10, 0)));
    // A second frame on the same host, because the fixture's own frame was already given a date.
    TfrmplannerOverView frame(*m_host);
    frame.resize(1100, 700);
    frame.InitializeFrame();
    EXPECT_EQ(frame.CalendarDate(), programDay);
    EXPECT_EQ(DateOfDay(frame.DayPreviewPlanner()->Date()), programDay) << "the one-day strip";

    struct Case {
        const char* radio;
        QDate firstShown;
    };
    // Seen from Wednesday 19 November, the two week views start two days earlier, on Monday the
    // 17th, and the month view on the 1st.
    const Case cases[] = {{"RadioGroup1_0", programDay},
                          {"RadioGroup1_1", programDay.addDays(-2)},
                          {"RadioGroup1_2", programDay.addDays(-2)},
                          {"RadioGroup1_3", QDate(2025, 11, 1)}};
    // The grids keep their first day in different places, so the active one is asked.
    const auto firstShown = [&] {
        return frame.ActivePlanner() == frame.MonthPlanner() ? DateOfDay(frame.MonthPlanner()->MonthStart())
                                                             : DateOfDay(frame.DayPlanner()->Date());
    };
    for (const Case& c : cases) {
        test::Control<QRadioButton>(frame, c.radio)->click();
        EXPECT_EQ(firstShown(), c.firstShown) << c.radio;
        // 45 days on is 3 January 2026, in another week, month and year, so each of the four views
        // has to move. The assertion after it makes sure that "Today" has something to undo.
        frame.SetCalendarDate(programDay.addDays(45));
        ASSERT_NE(firstShown(), c.firstShown) << c.radio;
        test::Control<QToolButton>(frame, "btnSetToToday")->click();
        EXPECT_EQ(frame.CalendarDate(), programDay) << c.radio;
        EXPECT_EQ(firstShown(), c.firstShown) << c.radio;
    }
}

// A view the user changes is told with its caption, so that the frame's tab reads it too.
TEST_P(PlannerOverViewTest, AChangedViewTellsItsNewCaption)
{
    QStringList told;
    // The handler is told of other state changes too; the captions alone are kept.
    m_frame->SetOnStateChange([&told](TZVFrame& frame, TFrameStates state, bool) {
        if (state == kFrameCaption)
            told << frame.Caption();
    });
    Find<QRadioButton>("RadioGroup1_1")->click();
    ASSERT_FALSE(told.isEmpty());
    // The last one counts, as a change of view may tell its caption more than once.
    EXPECT_EQ(told.last(), "Planner:User view");
}

TEST_P(PlannerOverViewTest, MonFriStartsOnMondayAndStepsByWeeks)
{
    Find<QRadioButton>("RadioGroup1_1")->click();
    EXPECT_EQ(m_frame->CurrentView().Kind, 3);
    EXPECT_EQ(m_frame->DayPlanner()->DayCount(), 5);
    EXPECT_EQ(ShownDate(), kMonday);
    EXPECT_EQ(m_frame->CurrentView().Name, "User view");
    // The view shows five days but steps by seven, so it starts on a Monday again; stepping by the
    // day count would end on a Saturday.
    Button("btnNext2")->click();
    EXPECT_EQ(ShownDate(), kMonday.addDays(7));
    EXPECT_EQ(m_frame->CalendarDate(), kMonday.addDays(7)) << "the calendar follows the grid";
}

// The day count and the time scale show in their edits only; beside them the spin buttons show
// their arrows and no number of their own.
TEST_P(PlannerOverViewTest, TheSpinButtonsBesideTheDayCountAndTheTimeScaleShowNoNumber)
{
    for (const char* name : {"cxSpinButton1", "cxSpinButton2"}) {
        // The number of a QSpinBox is drawn by a line edit inside it, which is found here as its
        // child.
        const auto* number = Find<QSpinBox>(name)->findChild<QLineEdit*>();
        ASSERT_NE(number, nullptr) << name;
        // The frame is not shown in this test, so isVisible would be false for any control;
        // isHidden tells whether the edit itself was hidden.
        EXPECT_TRUE(number->isHidden()) << name;
    }
}

TEST_P(PlannerOverViewTest, TheDayCountStepsTheDaysViewAndIsKeptWithinItsRange)
{
    m_frame->SetDayCount(3);
    EXPECT_EQ(m_frame->DayPlanner()->DayCount(), 3);
    // btnNext2 moves by the whole view, three days, and btnPrev back by one: 4 March becomes the
    // 7th and then the 6th.
    Button("btnNext2")->click();
    EXPECT_EQ(ShownDate(), kWednesday.addDays(3));
    Button("btnPrev")->click();
    EXPECT_EQ(ShownDate(), kWednesday.addDays(2));

    Find<QSpinBox>("cxSpinButton2")->setValue(6);
    EXPECT_EQ(m_frame->DayPlanner()->DayCount(), 6);
    QLineEdit* edit = Find<QLineEdit>("cxteDayCount");
    edit->setText(QStringLiteral("12"));
    // Setting the text by code does not send editingFinished, so it is emitted as if the user had
    // left the edit.
    emit edit->editingFinished();
    EXPECT_EQ(edit->text(), "6") << "above the spin's maximum the count comes back";
    EXPECT_EQ(m_frame->DayPlanner()->DayCount(), 6);

    // The days view goes up to a week; a larger count changes the kind of view and with it the
    // active grid.
    m_frame->SetDayCount(9);
    EXPECT_EQ(m_frame->CurrentView().Kind, 2) << "more than a week is the month";
    EXPECT_EQ(m_frame->ActivePlanner(), m_frame->MonthPlanner());

    // Back to the days view first, since the month grid is still the active one. With a single day
    // shown, the one-day steps are switched off.
    m_frame->SetViewKind(0);
    m_frame->SetDayCount(1);
    EXPECT_FALSE(Button("btnPrev")->isEnabled());
    EXPECT_FALSE(Button("btnNext")->isEnabled());
}

TEST_P(PlannerOverViewTest, TheMenusCheckTheShownDayCountAndViewKind)
{
    // Gathers the tags of every checked entry of a submenu, so comparing with a list of one also
    // proves that nothing else is checked.
    const auto checked = [&](const char* menuName) {
        QList<int> tags;
        for (const QAction* item : m_frame->PlannerPopup()->findChild<QMenu*>(QString::fromLatin1(menuName))->actions())
            if (item->isChecked())
                tags << item->data().toInt();
        return tags;
    };
    // The second count shows that the check mark of the first one is taken away again.
    for (const int count : {3, 2}) {
        m_frame->SetDayCount(count);
        EXPECT_EQ(checked("mnuNumberOfDays"), QList<int>{count});
        EXPECT_EQ(checked("mnuView"), QList<int>{0}) << "the days view";
    }
}

TEST_P(PlannerOverViewTest, CtrlWheelChangesTheTimeScaleWithinItsEnds)
{
    // A delta of 120 is one notch of a usual wheel. With Ctrl held, a notch down makes the rows
    // coarser and a notch up makes them finer.
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(50, 200), QPointF(50, 200), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_frame->DayPlanner()->viewport(), &event);
    };
    // Scale 4 is one short of the coarsest, so the first notch changes it and the second has
    // nowhere to go. Scale 0 is the finest and tests the other end.
    m_frame->SetTimeScale(4);
    wheel(-120);
    EXPECT_EQ(m_frame->DayPlanner()->TimeScale(), TSPTimeScale::ts1Hour);
    wheel(-120);
    EXPECT_EQ(m_frame->DayPlanner()->TimeScale(), TSPTimeScale::ts1Hour) << "already the coarsest";
    m_frame->SetTimeScale(0);
    wheel(120);
    EXPECT_EQ(m_frame->DayPlanner()->TimeScale(), TSPTimeScale::ts5Minutes) << "already the finest";
    EXPECT_EQ(Find<QLineEdit>("cxteTimeScale")->text(), "5 min");
}

TEST_P(PlannerOverViewTest, DeletingASeriesItemAsksTheSeriesQuestionAndCancelKeepsIt)
{
    // A fresh series id is enough to make this single booking count as part of a sequence.
    const QString id = Book(m_anna, 9, 10, NewGUIDText());
    m_frame->RefreshData();
    TSPPlanItem* item = m_host->Source().FindItemByID(id);
    ASSERT_NE(item, nullptr);
    m_frame->FocusItem(*item);
    EXPECT_EQ(m_frame->SelectedItemID(), id);
    EXPECT_TRUE(Button("tbtnEdit")->isEnabled());
    test::ScriptedDialogs dialogs;
    // Queued before the click, because the question is asked and answered while click is still
    // running.
    dialogs.AnswerMessage(mrCancel);
    Button("tbtnDelete")->click();
    // One call proves that the series question takes the place of the ordinary one and is not
    // asked on top of it.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_TRUE(dialogs.Calls().front().text.startsWith("This Appointment is part of a sequence"));
    EXPECT_FALSE(m_host->commands.contains("delete " + id));

    dialogs.AnswerMessage(mrOk);
    // Selected again, so that the second delete has its item whatever the cancelled one left
    // selected.
    m_frame->FocusItem(*item);
    Button("tbtnDelete")->click();
    EXPECT_TRUE(m_host->commands.contains("delete " + id));
}

TEST_P(PlannerOverViewTest, SavingUnderANameOfAnotherCaseAsksAndAddsASecondView)
{
    // Differs from the name typed below in case alone. The question treats the two names as the
    // same, yet OK leaves "ABC" as it is and adds "abc" beside it.
    m_host->AddStoredView().Name = QStringLiteral("ABC");
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // Armed before SavePlannerLayout, which does not return until its dialog is closed; the
    // callback fills in the name and presses OK from inside that dialog.
    test::OnNextModal<TSaveNamedPlannerViewDlg>([](TSaveNamedPlannerViewDlg& dialog) {
        auto* names = dialog.findChild<QComboBox*>(QStringLiteral("ZVComboBox1"));
        names->setEditText(QStringLiteral("abc"));
        dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    m_frame->SavePlannerLayout();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, "Do you want to overwrite this PlannerView?");
    ASSERT_EQ(m_host->views.size(), 2);
    EXPECT_EQ(m_host->views.at(0).Name, "ABC");
    EXPECT_EQ(m_host->views.at(1).Name, "abc");
    // The saved view takes over the column shown at the moment, that of the logged-in user.
    EXPECT_EQ(m_host->views.at(1).GetResourceID(0), m_anna);
    EXPECT_EQ(m_host->menuRebuilds, 1);
}

TEST_P(PlannerOverViewTest, TheDayOfTwoUsersAsTheUserSeesIt)
{
    // The slot entry reads: code, day of the period from 0, start in minutes after midnight, step
    // length and number of steps. This one is Wednesday 13:00 to 15:00 in six steps of 20 minutes.
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(27), 7, 1, {{m_phone, 2, 13 * 60, 20, 6}});
    const QString first = Book(m_anna, 9, 10);
    Book(m_anna, 11, 12);
    Book(m_berit, 10, 11);
    ShowBoth();
    EXPECT_EQ(m_frame->Caption(), "Planner:Both");
    EXPECT_EQ(m_frame->DayPlanner()->VisibleItems().size(), 3);
    EXPECT_TRUE(Button("tbtnViewMode")->isEnabled()) << "two columns can be grouped either way";
    // Tells the frame that templates have changed. The period was added after the frame had been
    // set up, so it is not counted on to show by itself.
    m_frame->DoModuleNotify(-2);
    // Three rows to the hour make row 13 * 3 + 1 the one at 13:20, the second step of the
    // template.
    EXPECT_NE(m_frame->DayPlanner()->CellTemplate(0, 13 * 3 + 1), nullptr) << "the changed templates are read again";
    m_frame->FocusItem(*m_host->Source().FindItemByID(first));
    EXPECT_TRUE(Button("tbtnEdit")->isEnabled());
    // Shown first, because a child of a window that is not shown is never visible and the check
    // below would prove nothing.
    m_frame->show();
    QApplication::processEvents();
    EXPECT_FALSE(Button("btnMacroRun")->isVisible()) << "no macro module is set";
    const QImage image = m_frame->grab().toImage();
    // The picture is written to the working directory for a person to look at; the test itself
    // compares no more than its width.
    ASSERT_TRUE(image.save(QDir::current().filePath(QStringLiteral("planner-overview.png"))));
    EXPECT_EQ(image.width(), m_frame->width());
}

TEST_P(PlannerOverViewTest, AMoveOntoAnotherAppointmentAsksAndCancelPutsItBack)
{
    Book(m_anna, 9, 10);
    const QString moved = Book(m_anna, 11, 12);
    m_frame->RefreshData();
    TSPPlanItem* item = m_host->Source().FindItemByID(moved);
    ASSERT_NE(item, nullptr);
    // Puts the item where a drag would have left it: 09:30 to 10:30 runs into the booking from
    // 09:00 to 10:00.
    item->SetStartTime(At(9, 30));
    item->SetEndTime(At(10, 30));
    test::ScriptedDialogs dialogs;
    // Answers are used in the order given: yes to the change itself, then cancel at the overlap.
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrCancel);
    m_frame->MoveItem(*item, true);
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls().at(0).text, "Do you want to change this appointment?");
    EXPECT_EQ(dialogs.Calls().at(1).text,
              "This appointment is overlapping with another appointment for user/resource Anna Berg. Save anyway?");
    // Looked up anew, because a reload may have replaced the item behind the old pointer.
    const TSPPlanItem* reloaded = m_host->Source().FindItemByID(moved);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(OleDateToDateTime(reloaded->StartTime()).time(), QTime(11, 0)) << "the stored time again";
}

TEST_P(PlannerOverViewTest, ALinkedBookingMayNotMoveToAnotherColumn)
{
    // The shared link id makes the two bookings one appointment with two owners.
    const QString link = NewGUIDText();
    const QString anna = Book(m_anna, 9, 10, {}, link);
    Book(m_berit, 9, 10, {}, link);
    ShowBoth();
    TSPPlanItem* item = m_host->Source().FindItemByID(anna);
    EXPECT_EQ(m_frame->DayPlanner()->GetCellResource(1, 30)->ResourceID, m_berit);
    ASSERT_NE(item, nullptr);
    // The selected cells are the target of the move. They lie in the second user's column, while
    // the item belongs to the first.
    m_frame->DayPlanner()->SetSelection(1, 30, 1, 32);
    test::ScriptedDialogs dialogs;
    // Yes to the change, then OK to the message that refuses it.
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    m_frame->MoveItem(*item, true);
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_TRUE(dialogs.Calls().at(1).text.startsWith("You can't Paste or Move an appointment with multiple resources"));
}

TEST_P(PlannerOverViewTest, TheFreeSlotsViewShowsTheMonthsFreeTemplateSlots)
{
    // Six steps of 20 minutes on Wednesday from 13:00. The booking below covers those at 13:00,
    // 13:20 and 13:40, which leaves three free.
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(27), 7, 1, {{m_phone, 2, 13 * 60, 20, 6}});
    Book(m_anna, 13, 14);
    Find<QRadioButton>("RadioGroup1_4")->click();
    ASSERT_EQ(m_frame->ActivePlanner(), m_frame->MonthPlanner());
    EXPECT_EQ(m_frame->MonthPlanner()->ShowMode(), TSPMonthPlanner::kShowFreeSlots);
    EXPECT_EQ(DateOfDay(m_frame->MonthPlanner()->MonthStart()), QDate(2026, 3, 1));
    EXPECT_FALSE(Button("tbtnViewMode")->isEnabled());
    const TSPFreeSlotDay* day =
        TPlannerFreeSlots(m_host->Source().EmptySlots()).GetDay(m_frame->MonthPlanner()->Resource(0), At(0));
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(day->Codes.size(), 1);
    EXPECT_EQ(day->Codes.at(0).Name, "Phone");
    EXPECT_EQ(day->Codes.at(0).Count, 3) << "the booked hour takes three of the six slots";
    // A bare item serves as the month cell: the hint needs its unit, its resource and its day.
    TSPPlanItem cell;
    cell.SetUnitID(m_norrby);
    cell.SetResourceID(m_frame->MonthPlanner()->Resource(0).ResourceID);
    cell.SetStartTime(At(0));
    QString hint;
    m_frame->MonthPlanner()->OnItemHint(&cell, hint);
    EXPECT_EQ(hint, QStringLiteral("3  Phone\r\n")) << "the day's free slots per kind";
    // Sixty days on is 3 May 2026, outside the month that was loaded.
    cell.SetStartTime(At(0) + 60);
    // Filled beforehand, so that a hint left alone can be told from one that was cleared.
    hint = QStringLiteral("kept");
    m_frame->MonthPlanner()->OnItemHint(&cell, hint);
    EXPECT_EQ(hint, QStringLiteral("kept")) << "a day outside the loaded month has no hint";

    Button("btnNext2")->click();
    EXPECT_EQ(DateOfDay(m_frame->MonthPlanner()->MonthStart()), QDate(2026, 4, 1));
    EXPECT_EQ(m_frame->CalendarDate().month(), 4);
    // Returns to March, so that the picture shows the month that has the template and the booking.
    Button("btnPrev2")->click();
    m_frame->show();
    QApplication::processEvents();
    ASSERT_TRUE(m_frame->grab().toImage().save(QDir::current().filePath(QStringLiteral("planner-month-free-slots.png"))));
}

TEST_P(PlannerOverViewTest, ACutAppointmentIsMovedByTheFirstPasteAndCopiedByTheSecond)
{
    const QString id = QStringLiteral("{33333333-3333-3333-3333-333333333333}");
    CutBeritsAppointment(id);
    QStringList pasted;
    // Notes id, start time and owner of each paste. The cut was 08:00 for the second user, so both
    // time and owner must come from the selected cell.
    m_host->onPaste = [&](ModuleDataExchange::TXMLQorModuleDataExchange& document) {
        ModuleDataExchange::TXMLQorAppointmentDetailType stored = document.Appointment().AppointmentDetail().Items(0);
        pasted << stored.ID() + QLatin1Char(' ') + XMLDateTimeToDateTime(stored.StartTime()).toString("HH:mm") +
                      QLatin1Char(' ') + QString::number(stored.User().Items(0).ID());
    };
    ASSERT_TRUE(FocusDayPlanner());
    m_frame->DayPlanner()->SetSelection(0, 30, 0, 30); // 10:00 at 20-minute rows
    // Starts as false, so the check below proves that CanPaste has set it.
    bool decided = false;
    EXPECT_TRUE(m_frame->CanPaste(decided));
    EXPECT_TRUE(decided);
    m_frame->PasteRows();
    m_frame->PasteRows();
    // The first paste keeps the id and so moves the stored appointment. The second has none, hence
    // the leading blank, and makes a new one.
    EXPECT_EQ(pasted, QStringList({id + " 10:00 " + QString::number(m_anna), " 10:00 " + QString::number(m_anna)}));
}

TEST_P(PlannerOverViewTest, ARefusedPasteOfACutWithTwoOwnersSaysWhyAndTheCutStillMoves)
{
    const QString id = QStringLiteral("{44444444-4444-4444-4444-444444444444}");
    // The 7 adds a resource as second owner beside the user, which is what forbids the paste into
    // a column of neither.
    CutBeritsAppointment(id, 7);
    QStringList pasted;
    m_host->onPaste = [&](ModuleDataExchange::TXMLQorModuleDataExchange& document) {
        pasted << document.Appointment().AppointmentDetail().Items(0).ID();
    };
    ShowBoth();
    ASSERT_TRUE(FocusDayPlanner());

    test::ScriptedDialogs dialogs;
    // One answer for the one message expected; the two pastes into the owner's column have to pass
    // without a question.
    dialogs.AnswerMessage(mrOk);
    m_frame->DayPlanner()->SetSelection(0, 30, 0, 30); // Anna, no owner of the appointment
    m_frame->PasteRows();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("You can't Paste or Move an appointment with multiple resources "
                                                      "between units or resources. Use Edit to change the appointment"));
    EXPECT_TRUE(pasted.isEmpty());

    m_frame->DayPlanner()->SetSelection(1, 30, 1, 30); // Berit, one of its owners
    m_frame->PasteRows();
    m_frame->PasteRows();
    // The id is still there after the refusal, so a refused paste does not use up the move.
    EXPECT_EQ(pasted, QStringList({id, QString()})) << "the cut moves first, then copies";
}

TEST_P(PlannerOverViewTest, ACancelledDragPutsTheItemBack)
{
    const QString id = Book(m_anna, 9, 10);
    m_frame->RefreshData();
    TSPPlanItem* item = m_host->Source().FindItemByID(id);
    ASSERT_NE(item, nullptr);
    // Stands for the times a drag has already written into the item when it is broken off.
    item->SetStartTime(At(15));
    item->SetEndTime(At(16));
    // False reports the drag as cancelled. The callback is called directly, with the grid as its
    // sender, as the grid would do it.
    m_frame->DayPlanner()->OnEndDrag(m_frame->DayPlanner(), false);
    // Searched again by id, since putting the item back may replace the object.
    const TSPPlanItem* back = m_host->Source().FindItemByID(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(OleDateToDateTime(back->StartTime()).time(), QTime(9, 0));
}

TEST_P(PlannerOverViewTest, OverridingTheSelectedCellsOpensOnTheirTemplateStepsAndFreesThem)
{
    // Four 60-minute steps from 08:00 to 12:00 on Wednesday, so the selection below covers the two
    // in the middle.
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(27), 7, 1, {{m_phone, 2, 8 * 60, 60, 4}});
    m_frame->DoModuleNotify(-2);
    // Scale 4 has 30-minute rows: row 16 is 08:00, row 18 is 09:00 and row 22 is 11:00.
    m_frame->SetTimeScale(4);
    m_frame->DayPlanner()->SetSelection(0, 18, 0, 21); // 09:00 to 10:59
    QString opened;
    // Runs inside OverrideTemplate, while its dialog is open: it notes what the dialog proposes
    // and then accepts it unchanged.
    test::OnNextModal<TFormTemplateOverride>([&](TFormTemplateOverride& dialog) {
        opened = QStringLiteral("%1 %2x%3")
                     .arg(OleDateToDateTime(dialog.StartTime()).toString("HH:mm"))
                     .arg(dialog.SlotCount())
                     .arg(dialog.SlotDuration());
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    m_frame->OverrideTemplate();
    // Four rows of 30 minutes are 120 minutes, which makes two of the template's 60-minute steps.
    EXPECT_EQ(opened, "09:00 2x60");
    EXPECT_EQ(m_frame->DayPlanner()->CellTemplate(0, 18), nullptr) << "<No type> leaves the span free";
    ASSERT_NE(m_frame->DayPlanner()->CellTemplate(0, 16), nullptr) << "08:00 stays";
    ASSERT_NE(m_frame->DayPlanner()->CellTemplate(0, 22), nullptr) << "11:00 stays";

    // The selected cell is 08:00, outside the freed span, yet 09:00 comes back: the override is
    // removed for the day and not for the cell.
    m_frame->DayPlanner()->SetSelection(0, 16, 0, 16);
    m_frame->RemoveTemplateOverride();
    EXPECT_NE(m_frame->DayPlanner()->CellTemplate(0, 18), nullptr) << "the template cycle is back";
}

TEST_P(PlannerOverViewTest, TabMovesBetweenTheDrawnAppointmentsAndWraps)
{
    const QString first = Book(m_anna, 9, 10);
    const QString second = Book(m_anna, 11, 12);
    m_frame->RefreshData();
    m_frame->show();
    // Key presses and focus need an active window; the events are run below so that the focus has
    // settled before the first Tab.
    QApplication::setActiveWindow(m_frame.get());
    m_frame->DayPlanner()->setFocus();
    QApplication::processEvents();
    // An empty text stands for no selection, so a comparison with an id fails cleanly instead of
    // reading an item that is not there.
    const auto selected = [&] {
        return m_frame->DayPlanner()->SelectedCount() ? m_frame->DayPlanner()->SelectedItem(0)->ItemID : QString();
    };
    QTest::keyClick(m_frame->DayPlanner(), Qt::Key_Tab);
    EXPECT_EQ(selected(), first) << "nothing selected: the first drawn item";
    QTest::keyClick(m_frame->DayPlanner(), Qt::Key_Tab);
    EXPECT_EQ(selected(), second);
    QTest::keyClick(m_frame->DayPlanner(), Qt::Key_Tab);
    EXPECT_EQ(selected(), first) << "wraps around";
    // Shift and Tab together reach a Qt widget as Backtab. From the first item it wraps to the
    // last, here the second booking.
    QTest::keyClick(m_frame->DayPlanner(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(selected(), second);
    EXPECT_EQ(m_frame->SelectedItemID(), second);
    EXPECT_TRUE(m_frame->DayPlanner()->hasFocus()) << "the focus stays in the grid";
}

// A refresh whose server read fails (the ticket ran out) must not leave the grid unpainted: after
// a new login the next refresh draws what the server holds.
TEST_P(PlannerOverViewTest, AFailedRefreshLeavesTheGridPaintingOnceTheSessionIsBack)
{
    const QString first = Book(m_anna, 9, 10);
    m_frame->RefreshData();
    TSPDayPlanner& planner = *m_frame->DayPlanner();
    QStringList painted;
    // Takes the place of the grid's drawing callback and notes the id of each item it is asked to
    // paint.
    planner.OnDrawItem = [&](TSPBasePlanner*, TSPPlanItem* item, QPainter&, const QRect&, bool, bool, bool, bool, const QRect&,
                             bool&) { painted << item->ItemID; };
    // grab paints the grid at once, so the list is complete when it returns. A grid whose updates
    // were still blocked would paint nothing.
    const auto paintedNow = [&] {
        painted.clear();
        planner.grab();
        return painted;
    };
    ASSERT_EQ(paintedNow(), QStringList{first});

    TZVPlannerSource& source = m_host->Source();
    // Gives the source alone a ticket the server does not accept.
    source.RenewSession({kEmbeddedServerName, QStringLiteral("expired-ticket"), m_norrby});
    // Book works with the fixture's own session and so still succeeds; the new item is on the
    // server before the source can read it.
    const QString second = Book(m_anna, 11, 12);
    EXPECT_ANY_THROW(m_frame->RefreshData());
    // The failed read must close the update it opened, or the grid would stay blocked after the
    // next login.
    EXPECT_FALSE(source.IsUpdating());
    EXPECT_TRUE(paintedNow().isEmpty()) << "the refresh dropped the shown day before the failed read";

    source.RenewSession(Anna());
    m_frame->RefreshData();
    // The refresh brings both bookings, including the one made while the source had no valid
    // ticket.
    EXPECT_EQ(paintedNow(), (QStringList{first, second}));
}

TEST_P(PlannerOverViewTest, ThePreviewPanesStateIsKeptInTheLocalSettings)
{
    // A tree of its own, apart from the host's settings: the pane's state belongs to the local
    // settings.
    TRegItem local(QStringLiteral("local"));
    m_frame->SaveLocalSettings(local);
    EXPECT_EQ(TZVCustomSettings(&local).ReadString(QStringLiteral("Planner_OverviewPreView"), QString()), "-1")
        << "the pane starts minimised";
    // "0" stands for an open pane and "-1" for a minimised one. The value is written by hand to
    // show that loading changes the pane.
    TZVCustomSettings(&local).WriteString(QStringLiteral("Planner_OverviewPreView"), QStringLiteral("0"));
    m_frame->LoadLocalSettings(local);
    EXPECT_FALSE(m_frame->PreViewSlide()->IsMiniMized());
    // Minimises the pane again, so the second save has to write a value other than the one just
    // loaded.
    m_frame->TogglePreview();
    m_frame->SaveLocalSettings(local);
    EXPECT_EQ(TZVCustomSettings(&local).ReadString(QStringLiteral("Planner_OverviewPreView"), QString()), "-1");
}

TEST_P(PlannerOverViewTest, AMonthViewsDayPreviewGivesThePaneItsHeight)
{
    // The heights compared below come from the layout, which is worked out when the frame is
    // shown.
    m_frame->show();
    QCoreApplication::processEvents();
    TZVPreViewSlide& slide = *m_frame->PreViewSlide();
    // The minimum height is set when the pane opens, so it is closed and opened again after each
    // change of view.
    const auto reopen = [&slide] {
        slide.Button()->SetMiniMized(true);
        slide.Button()->SetMiniMized(false);
    };
    m_frame->SetViewKind(0);
    reopen();
    const int owner = slide.parentWidget()->height();
    // Makes sure that the parent is high enough for the 300 a month view asks for; in a low window
    // the last comparison would not have to hold.
    ASSERT_GT(owner * 80 / 100, 300) << "room for the height";
    EXPECT_EQ(slide.minimumHeight(), std::max(TZVPreViewSlide::kBarHeight, owner * 30 / 100)) << "a day view asks none";
    m_frame->SetViewKind(2);
    reopen();
    // With a parent of 600, 30 percent is 180 and the 300 wins; from 1000 upwards the share is the
    // larger one.
    EXPECT_EQ(slide.minimumHeight(), std::max(300, owner * 30 / 100));
}

// A party's container that holds one module double.
class OneModuleContainer final : public IPartyContainer {
public:
    // Keeps a reference, so the module has to outlive the container.
    explicit OneModuleContainer(TZVdaModule& module) : m_module(module) {}
    ContainerType Kind() const override { return ContainerType::ctUser; }
    QList<TZVdaModule*> Modules() const override { return {&m_module}; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }

private:
    TZVdaModule& m_module;
};

TEST_P(PlannerOverViewTest, AGroupMeetingIsPreviewedAndPrintedByTheGroupsModule)
{
    test::TTestDataModule groups(nullptr, TModuleID::miGroups, {});
    QStringList asked;
    // Both frame makers note the command, the row id and the Appoints parameter here. A preview
    // gets a label owned by the given widget; printing needs no frame and gets null.
    const auto record = [&](QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
        asked << QStringLiteral("%1 %2 %3")
                     .arg(int(command.GetCommand()))
                     .arg(command.ParamCommand().DataRowID())
                     .arg(command.ParamCommand().ParamList().GetParam(QStringLiteral("Appoints")));
        return command.GetCommand() == TModuleCommand::mcPreView ? new QLabel(QStringLiteral("meeting"), owner) : nullptr;
    };
    groups.Frames().AddFrame(TModuleCommand::mcPreView,
                             [&](QWidget* owner, QWidget*, const TZVOpenModuleCommand& c) { return record(owner, c); });
    groups.Frames().AddFrame(TModuleCommand::mcCustom1,
                             [&](QWidget* owner, QWidget*, const TZVOpenModuleCommand& c) { return record(owner, c); });
    OneModuleContainer container(groups);
    TZVParty party;
    party.SetContainer(&container);
    // The container is set beforehand, so the frame finds the groups module as soon as it looks
    // into the party.
    m_frame->SetParty(&party);

    const QString id = Book(m_anna, 9, 10);
    m_frame->RefreshData();
    TSPPlanItem* item = m_host->Source().FindItemByID(id);
    ASSERT_NE(item, nullptr);
    // Changed in the loaded item alone; the server still holds an ordinary booking. No refresh may
    // follow, as it would bring the old kind back.
    item->SetKind(TSPPlanItem::kKindGroupMeeting);
    // This number, and not the item's own id, is the row the groups module is asked for.
    item->GroupAppointmentID = 77;
    m_frame->FocusItem(*item);
    Button("btnPrintAppointmentCard")->click();
    m_frame->TogglePreview();
    // Printing comes first and passes no Appoints value, hence the trailing blank; the preview
    // passes True.
    EXPECT_EQ(asked, QStringList({QStringLiteral("%1 77 ").arg(int(TModuleCommand::mcCustom1)),
                                  QStringLiteral("%1 77 True").arg(int(TModuleCommand::mcPreView))}));
    EXPECT_NE(m_frame->findChild<QLabel*>(), nullptr);
    EXPECT_FALSE(m_host->commands.contains("card " + id)) << "not the appointment card";
    EXPECT_FALSE(m_host->commands.contains("preview " + id));
    // The party, its container and the module end with this test, while the frame lives on until
    // TearDown, so it has to let go of them here.
    m_frame->SetParty(nullptr);
}

TEST_P(PlannerOverViewTest, TheMacroButtonIsNamedByTheMyWorkModuleOfTheSetting)
{
    test::TTestDataModule lab(nullptr, TModuleID::miLab, kContextMyWork);
    lab.SetCaption(QStringLiteral("Lab"));
    test::TTestDataModule casebookOnly(nullptr, TModuleID::miJournal, kContextCasebook);
    casebookOnly.SetCaption(QStringLiteral("Journal"));
    TZVPlannerSettings settings(&m_host->SettingsRoot());
    TZVParty party;
    m_frame->SetParty(&party);
    struct Case {
        TZVdaModule* module;
        TModuleID setting;
        QString caption;
    };
    // The caption is taken when the party's module is both the one in the setting and a My Work
    // module. The second case fails on the id, the third on the context, and both fall back to
    // "Macro".
    for (const Case& c : {Case{&lab, TModuleID::miLab, "Lab"}, Case{&lab, TModuleID::miJournal, "Macro"},
                          Case{&casebookOnly, TModuleID::miJournal, "Macro"}}) {
        OneModuleContainer container(*c.module);
        party.SetContainer(&container);
        // Written into the host's settings tree; the notification below makes the frame read it
        // again.
        settings.SetMacroModuleID(ModuleIDToInt(c.setting));
        m_frame->DoModuleNotify(-3); // settings changed
        EXPECT_EQ(Button("btnMacroRun")->text(), c.caption) << c.module->Caption().toStdString();
        EXPECT_EQ(m_frame->findChild<QAction*>(QStringLiteral("actMacroRun"))->text(), "Macro") << "the menu keeps its text";
        // The container ends with this round of the loop, so the party drops it before that.
        party.SetContainer(nullptr);
    }
    m_frame->SetParty(nullptr);
}

TEST_P(PlannerOverViewTest, ShowInNewViewOpensTheColumnsOfTheLinkedBooking)
{
    const QString link = NewGUIDText();
    // The booking of the first user is the one selected below; its link leads to the second user's
    // column.
    const QString anna = Book(m_anna, 9, 10, {}, link);
    Book(m_berit, 9, 10, {}, link);
    ShowBoth();
    m_frame->FocusItem(*m_host->Source().FindItemByID(anna));
    QAction* show = m_frame->findChild<QAction*>(QStringLiteral("actCreateViewFromMultiApp"));
    // Asserted first, because triggering a disabled action does nothing and the checks below would
    // fail for the wrong reason.
    ASSERT_TRUE(show->isEnabled());
    show->trigger();
    // The frame writes the new view into the host's temporary slot and leaves the stored views
    // alone.
    const TzvStoredPlannerView& view = m_host->temporary;
    EXPECT_EQ(view.Name, TfrmplannerOverView::kTemporaryViewName);
    EXPECT_EQ(view.Index, -6);
    ASSERT_EQ(view.ResourceCount(), 2);
    // The order counts too: the columns follow the order of the users in the view the booking was
    // shown in.
    EXPECT_EQ(QList<int>({view.GetResourceID(0), view.GetResourceID(1)}), QList<int>({m_anna, m_berit}));
    EXPECT_EQ(view.TimeScale, 3) << "the OverviewResolution default";
}

TEST_P(PlannerOverViewTest, TheResourceChoiceListsTheColumnsOfTheChosenMonthView)
{
    // Opens the panel once with the own planner, so that the lists below have an earlier choice to
    // replace.
    emit m_frame->SlidePanel()->SlideOut();
    auto* selection = m_frame->findChild<TFrmZvResourceSelect*>(QStringLiteral("ResourceSelection"));
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->GetSelected().size(), 1) << "the own planner";
    // Kind 2 is the month view and kind 5 the view of free slots; both use the month grid, which
    // has its own columns beside those of the day grid.
    for (const quint8 kind : {quint8(2), quint8(5)}) {
        TzvStoredPlannerView both = m_host->OwnPlannerView();
        // A name of its own for each round, so that findText finds the view just added and not the
        // one before.
        both.Name = QStringLiteral("Both %1").arg(kind);
        both.Kind = kind;
        both.AddResource(m_norrby, m_berit);
        m_host->views.append(both);
        emit m_frame->SlidePanel()->SlideOut();
        auto* combo = Find<QComboBox>("ZVComboBox1");
        emit combo->activated(combo->findText(both.Name));
        ASSERT_EQ(m_frame->ActivePlanner(), m_frame->MonthPlanner());
        ASSERT_EQ(m_frame->MonthPlanner()->ResourceCount(), 2);
        QList<int> chosen;
        for (const TzvPlannerResource* resource : selection->GetSelected())
            chosen << resource->GetID();
        EXPECT_EQ(chosen, QList<int>({m_anna, m_berit})) << "kind " << int(kind);
    }
}

TEST_P(PlannerOverViewTest, ADoubleClickOnAnItemRunsTheChosenAction)
{
    const QString id = Book(m_anna, 9, 10);
    m_frame->RefreshData();
    TZVPlannerSettings settings(&m_host->SettingsRoot());
    struct Case {
        int action;
        QString command;
    };
    // 1 edits and 0 views; 7 stands for a value without an action of its own, which falls back to
    // viewing.
    for (const Case& c : {Case{1, "edit " + id}, Case{0, "view " + id}, Case{7, "view " + id}}) {
        settings.SetDoubleClickAction(c.action);
        m_host->commands.clear();
        // Looked up and selected anew in each round, as the double click acts on the selected
        // item.
        m_frame->FocusItem(*m_host->Source().FindItemByID(id));
        m_frame->DayPlanner()->OnDblClick(m_frame->DayPlanner());
        EXPECT_EQ(m_host->commands, QStringList({c.command})) << c.action;
    }
    // With nothing selected, the double click counts as one on an empty cell and the chosen action
    // no longer matters.
    m_frame->DayPlanner()->ClearSelectedItems();
    m_host->commands.clear();
    m_frame->DayPlanner()->OnDblClick(m_frame->DayPlanner());
    EXPECT_EQ(m_host->commands, QStringList({"new"})) << "an empty cell books";
}

TEST_P(PlannerOverViewTest, SpaceSelectsTheAppointmentOfTheFirstSelectedCell)
{
    const QString id = Book(m_anna, 9, 10);
    m_frame->RefreshData();
    m_frame->show();
    QApplication::setActiveWindow(m_frame.get());
    TSPDayPlanner& grid = *m_frame->DayPlanner();
    grid.setFocus();
    QApplication::processEvents();
    // Finds the row of a time by asking the grid, so the test does not depend on the row height.
    // The end of a row belongs to the next one; -1 means that no row holds the time.
    const auto rowAt = [&](int hour, int minute) {
        for (int row = 0; row < grid.RowCount(); ++row) {
            TDateTime start = 0;
            TDateTime end = 0;
            grid.GetCellDates(0, row, start, end);
            if (start <= At(hour, minute) && At(hour, minute) < end)
                return row;
        }
        return -1;
    };
    // 09:30 lies inside the booking and, with 20-minute rows, in the middle of the row from 09:20
    // to 09:40.
    const int busy = rowAt(9, 30);
    const int free = rowAt(14, 0);
    ASSERT_GE(busy, 0);
    ASSERT_GE(free, 0);
    // Removes a selection left from before, so that the count checked after Space comes from that
    // key.
    grid.ClearSelectedItems();
    grid.SetSelection(0, free, 0, free);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.SelectedCount(), 0) << "a free cell selects nothing";
    grid.SetSelection(0, busy, 0, busy);
    ASSERT_TRUE(grid.SelectionChanged());
    QTest::keyClick(&grid, Qt::Key_Space);
    ASSERT_EQ(grid.SelectedCount(), 1);
    EXPECT_EQ(grid.SelectedItem(0)->ItemID, id);
    EXPECT_EQ(m_frame->SelectedItemID(), id);
}

TEST_P(PlannerOverViewTest, AMouseUpOnEitherGridOffersTheOverrideForAChosenDaySpan)
{
    QAction* setTemplate = m_frame->findChild<QAction*>(QStringLiteral("actSetTemplate"));
    ASSERT_NE(setTemplate, nullptr);
    TSPBasePlanner* day = m_frame->DayPlanner();
    TSPBasePlanner* month = m_frame->MonthPlanner();
    // Both grids share one handler, and the choice is made in the day grid in each round, so a
    // mouse up on the month grid must look at the day grid's selection as well.
    for (TSPBasePlanner* grid : {day, month}) {
        // Forgets the choice of the round before; otherwise the month round would start with the
        // action already enabled.
        day->ClearSelectionChanged();
        grid->OnMouseUp(grid, nullptr);
        EXPECT_FALSE(setTemplate->isEnabled()) << (grid == day ? "day" : "month");
        day->SetSelection(0, 4, 0, 6);
        grid->OnMouseUp(grid, nullptr);
        EXPECT_TRUE(setTemplate->isEnabled()) << (grid == day ? "day" : "month");
    }
}

TEST_P(PlannerOverViewTest, TheToolBarCommandsActOnTheSelectedAppointment)
{
    const QString id = Book(m_anna, 9, 10);
    m_frame->RefreshData();
    struct Case {
        const char* control;
        QString command;
    };
    // Names of buttons and of actions are mixed; the loop looks for a tool button first and takes
    // the action when there is none.
    const Case cases[] = {
        {"btnArrived", "arrived"},
        {"btnCanceled", "cancelled"},
        {"btnPrintAppointmentCard", "card " + id},
        {"actOpenCasebook", "casebook " + id},
        {"actMacroRun", "macro " + id},
    };
    for (const Case& c : cases) {
        // Selected afresh for each command, because the one before may have changed the selection.
        m_frame->FocusItem(*m_host->Source().FindItemByID(id));
        m_host->commands.clear();
        if (QToolButton* button = m_frame->findChild<QToolButton*>(QString::fromLatin1(c.control))) {
            ASSERT_TRUE(button->isEnabled()) << c.control;
            button->click();
        } else {
            QAction* action = m_frame->findChild<QAction*>(QString::fromLatin1(c.control));
            ASSERT_NE(action, nullptr) << c.control;
            ASSERT_TRUE(action->isEnabled()) << c.control;
            action->trigger();
        }
        // value gives an empty text when nothing was noted, so a command that did not arrive shows
        // up as a failed comparison and not as a crash.
        EXPECT_EQ(m_host->commands.value(0), c.command) << c.control;
    }
}

TEST_P(PlannerOverViewTest, TheDayListsOfTheShownPlannersPrintFirstThroughTheDialogAndStopWhenCancelled)
{
    Book(m_anna, 9, 10);
    Book(m_anna, 11, 12);
    Book(m_berit, 9, 10);
    ShowBoth();
    struct Printed {
        QString name;
        bool directPrint;
        int appointments;
    };
    QList<Printed> printed;
    bool answer = true;
    // Takes the place of the real printing and notes each report. The answer is captured by
    // reference, so changing it further down needs no new runner.
    m_frame->SetReportRunner([&](TZVReportManager& report, bool directPrint) {
        // Stays at -1 when a report has no data set named Appointments, which differs from an
        // empty list with 0.
        int appointments = -1;
        for (const TZVReportManager::NamedDataSet& extra : report.XDatasets())
            if (extra.name == QStringLiteral("Appointments"))
                appointments = extra.data->RecordCount();
        printed << Printed{report.ReportName, directPrint, appointments};
        return answer;
    });
    QAction* print = m_frame->findChild<QAction*>(QStringLiteral("actPrintPlanners"));
    ASSERT_NE(print, nullptr);
    print->trigger();
    ASSERT_EQ(printed.size(), 2) << "one printout per planner with appointments that day";
    EXPECT_EQ(printed[0].name, QStringLiteral("Planner_BookList1"));
    // The first report goes through the dialog; once that is confirmed, the others are printed
    // directly.
    EXPECT_FALSE(printed[0].directPrint);
    EXPECT_TRUE(printed[1].directPrint);
    // The columns print in their order: two appointments for the first user, then one for the
    // second.
    EXPECT_EQ(QList<int>({printed[0].appointments, printed[1].appointments}), QList<int>({2, 1}));

    printed.clear();
    answer = false;
    print->trigger();
    // Two planners have appointments, but the false returned for the first keeps the second from
    // being printed.
    EXPECT_EQ(printed.size(), 1) << "a cancelled dialog ends the run";
}

INSTANTIATE_TEST_SUITE_P(Backends, PlannerOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
