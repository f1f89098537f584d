/*
 * Tests the access logs on three levels: the cell texts alone, the module's action, menu and
 * commands on a bus of its own without a server, and the whole path from the open command through
 * the view to an embedded server. In the last group most log rows are written through the report
 * and frameset facades, a manual clock gives them their times, and the grid's captions, titles and
 * cells are compared. The view is never shown on screen, so visibility is asked with isVisibleTo.
 */
#include "AccessLogKinds.h"
#include "ActionImage.h"
#include "ModuleCommandList.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacade.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "JournalAccessLogOperations.h"
#include "JournalAccessLogSchema.h"
#include "JournalAccessLog_Data.h"
#include "JournalSchema.h"
#include "ManualClock.h"
#include "OpenModuleCommand.h"
#include "PatientSchema.h"
#include "ReportFacade.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"
#include "ShownCaptions.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"
#include "frmJournalAccessLogOverView.h"

#include <QHeaderView>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The cases give each handler a value it shows and a null; the lower-case "c" fixes that the
// reason codes are compared with case.
TEST(AccessLogCellTextTest, ReasonsAndPrivateFlagsShowTheirWordsAndNothingElse)
{
    using enum TAccessLogText;
    const struct {
        TAccessLogText text;
        QVariant value;
        QString shown;
    } cases[] = {
        {AccessType, "C", "Consent"},    {AccessType, "E", "Emergency"}, {AccessType, "X", ""},    {AccessType, "c", ""},
        {AccessType, QVariant(), ""},    {PrivateFlag, true, "Private"}, {PrivateFlag, false, ""}, {PrivateFlag, QVariant(), ""},
        {Plain, "Referral", "Referral"}, {Plain, QVariant(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessLogCellText(c.text, c.value), c.shown) << c.value.toString().toStdString();
}

// Stands for the container of the party; kind is public so that a test can move the module from a
// casebook to "My work" without building either.
class FakeContainer final : public IPartyContainer {
public:
    ContainerType Kind() const override { return kind; }
    QList<TZVdaModule*> Modules() const override { return {}; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }

    ContainerType kind = ContainerType::ctCasebook;
};

// No facade is registered here, so these tests must not open a view that fetches. Commands the
// module sends are collected as text in commands instead of being carried out.
class JournalAccessLogModuleTest : public ::testing::Test {
protected:
    JournalAccessLogModuleTest()
    {
        party.SetContainer(&container);
        module.SetParty(&party);
        module.SetOnExecuteCommand([this](QObject*, const QString& text) { commands.append(text); });
    }

    FakeContainer container;
    TZVParty party;
    TZVBusDispatcher bus;
    // Declared after the party and the bus it refers to, so it is destroyed before them.
    TZVJournalAccessLogData module{nullptr, bus};
    QStringList commands;
};

TEST_F(JournalAccessLogModuleTest, TheLogsActionOpensTheOverviewFromTheNavigatorGroupOther)
{
    EXPECT_EQ(ModuleIDToInt(module.ModuleID()), 108);
    EXPECT_EQ(module.ModuleContexts(), 48);
    QAction& view = module.ViewAction();
    EXPECT_EQ(view.objectName(), "act0FViewJournalAccessLog");
    EXPECT_EQ(view.text(), "Logs");
    EXPECT_EQ(view.toolTip(), "Log of casebook accesses- and printing");
    EXPECT_EQ(ActionImageIndex(view), 29);

    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngOther);
    TZVNavigatorItem* item = module.AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGroupID(), int(ngOther));
    EXPECT_EQ(item->GetOverviewAction(), &view);
    EXPECT_EQ(item->GetNewAction(), nullptr);
    EXPECT_EQ(item->text(0), "Logs");

    TZVOpenModuleCommandList list(108);
    module.GetModuleCommands(ContainerType::ctCasebook, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0).caption, "Overview");
    EXPECT_EQ(list.GetItem(0).command->GetCommand(), TModuleCommand::mcOverView);

    view.trigger();
    ASSERT_EQ(commands.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(commands[0]);
    EXPECT_EQ(command.GetModuleID(), 108);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
}

TEST_F(JournalAccessLogModuleTest, TheMenuItemStaysUnderViewInMyWorkAndMovesToOtherInACasebookOnce)
{
    // In "My work" the item lies directly in the overview menu; the same action is held on to and
    // has to be found again in the submenu below.
    container.kind = ContainerType::ctUser;
    module.GetMainMenu();
    ASSERT_EQ(module.MenuVisa().actions().size(), 1);
    QAction* item = module.MenuVisa().actions()[0];
    EXPECT_EQ(item->objectName(), "muViewJournalAccessLog");
    item->trigger();
    EXPECT_EQ(commands.size(), 1);

    container.kind = ContainerType::ctCasebook;
    // GetMainMenu runs twice in the casebook: the second call must not add a second submenu or a
    // second item.
    module.GetMainMenu();
    EXPECT_EQ(module.GetMainMenu(), &module.MainMenu());
    const QList<QMenu*> categories = module.MenuVisa().findChildren<QMenu*>("OvOther", Qt::FindDirectChildrenOnly);
    ASSERT_EQ(categories.size(), 1) << "the overviews' category submenu, not a menu of the bar";
    EXPECT_EQ(module.MenuVisa().actions(), QList<QAction*>{categories[0]->menuAction()});
    EXPECT_EQ(categories[0]->actions(), QList<QAction*>{item});
}

// anna at Norrby with one patient's primary care casebook; the logs come from their writers.
class JournalAccessLogTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               JournalMigrations() + ReportMigrations() + JournalAccessLogMigrations();
    }
    // The report and frameset facades are registered because the tests write log rows through
    // them; the access-log facade reads them back.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterFrameSetFacade(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterJournalAccessLogFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the database is used.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_unit = rows.AddUnit("Norrby");
        m_journalType = rows.AddJournalType("Primary care");
        rows.SetAccess(m_unit, m_journalType, 3);
        const int anna = rows.AddUser({"anna", "pw"});
        m_session.ticket = OpenSession(anna, m_unit, kNoAdminLevel, rows.AddUserData(anna, "Anna Berg"));
        m_session.unitId = m_unit;
        m_session.serverName = kEmbeddedServerName;
        m_patient = test::AddTestPatient(Db(), {.name = "Karin Lund"});
        m_party.SetFrameData(&m_session);
        m_party.Patient().SetID(m_patient);
        m_party.SetJournalTypeID(m_journalType);
        m_party.SetContainer(&m_container);
        m_module.SetParty(&m_party);
    }

    FacadeSession Session() const { return {kEmbeddedServerName, m_session.ticket}; }

    // The clock is set first, as the row gets its time when it is written, and it stays there
    // afterwards. For "Patient_Card" the layout name stored is "Patient_Card layout".
    void Print(const QString& item, const QDateTime& at)
    {
        m_clock.Set(at);
        FacadeProxy::Call(Session(), ReportFacade::LogPrintout, m_unit, item, item + " layout", m_patient, m_journalType);
    }

    // Opens the view by command through the module's frame factory, so that it comes with its
    // fetch function, and then calls InitializeFrame, which makes the first fetch.
    TfrmJournalAccessLogOverView* OpenView()
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TZVJournalAccessLogData::kModuleID));
        command.SetCommand(TModuleCommand::mcOverView);
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(&m_owner, frame, command);
        auto* view = qobject_cast<TfrmJournalAccessLogOverView*>(frame);
        // An ASSERT cannot be used in a function that returns a value, so a null is reported here
        // and each test asserts on the result again.
        EXPECT_NE(view, nullptr);
        if (view) {
            view->resize(900, 400);
            view->InitializeFrame();
        }
        return view;
    }

    static QStringList Titles(const QTableWidget& grid)
    {
        QStringList titles;
        for (int column = 0; column < grid.columnCount(); ++column)
            titles << grid.horizontalHeaderItem(column)->text();
        return titles;
    }

    static QStringList Column(const QTableWidget& grid, int column)
    {
        QStringList cells;
        for (int row = 0; row < grid.rowCount(); ++row)
            cells << grid.item(row, column)->text();
        return cells;
    }

    const QDateTime m_morning{QDate(2026, 3, 2), QTime(9, 0)};
    test::ManualClock m_clock{m_morning};
    test::FakeFrameDataServices m_session;
    TZVParty m_party;
    FakeContainer m_container;
    TZVJournalAccessLogData m_module{nullptr};
    // Owns the views opened; declared after m_module, so they go before the module their fetch
    // function points to.
    QWidget m_owner;
    int m_unit = 0, m_journalType = 0, m_patient = 0;
};

TEST_P(JournalAccessLogTest, EachKindOfACasebookRebuildsTheColumnsAndFetchesOnlyItsLog)
{
    Print("Journal_List1", m_morning);
    // One minute later than the first, so that the order of the rows below can prove the sorting.
    Print("Patient_Card", m_morning.addSecs(60));
    // An emergency opening with the reason "E" is what fills the consent log in this test.
    FacadeProxy::Call(Session(), FrameSetFacade::LogPrivateOpening, m_patient, m_journalType, QString("E"),
                      QString("Unconscious"));
    TfrmJournalAccessLogOverView* view = OpenView();
    ASSERT_NE(view, nullptr);
    QTableWidget& grid = *view->Grid();
    EXPECT_TRUE(view->KindButton(TAccessLogKind::Access)->isChecked());
    EXPECT_EQ(Titles(grid), (QStringList{"Opened", "Closed", "User", "Unit"}));
    // Nothing here writes an access record, so the log is empty while its four titles stand.
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(view->Caption(), "Logs");
    EXPECT_FALSE(view->DateFrom()->parentWidget()->isVisibleTo(view));

    view->KindButton(TAccessLogKind::Printouts)->click();
    EXPECT_EQ(view->Caption(), "Printouts");
    EXPECT_EQ(Titles(grid), (QStringList{"Date", "ReportName", "ReportDefName", "User", "Unit"}));
    // Patient_Card was printed at 9:01 and Journal_List1 at 9:00, so the later one is on top.
    EXPECT_EQ(Column(grid, 1), (QStringList{"Patient_Card", "Journal_List1"}));
    EXPECT_EQ(grid.columnWidth(0), 120);

    view->KindButton(TAccessLogKind::Consent)->click();
    EXPECT_EQ(view->Caption(), "Consent log");
    EXPECT_EQ(Titles(grid), (QStringList{"Date", "User", "Reason", "Description"}));
    EXPECT_EQ(Column(grid, 2), QStringList{"Emergency"});
    EXPECT_EQ(Column(grid, 3), QStringList{"Unconscious"});

    view->KindButton(TAccessLogKind::Imported)->click();
    EXPECT_EQ(view->Caption(), "Recieved casebooks");
    EXPECT_EQ(Titles(grid), (QStringList{"Date", "Received on", "Recieved by", "Recieved from"}));
    EXPECT_EQ(grid.rowCount(), 0);
}

// The tab holding the view follows the kind chosen, as the caption bar does.
TEST_P(JournalAccessLogTest, EachKindChosenRenamesTheViewsTab)
{
    TfrmJournalAccessLogOverView* view = OpenView();
    ASSERT_NE(view, nullptr);
    const test::TShownCaptions tab(*view);
    // Access is checked from the start, so it comes last: its "Logs" then has to replace another
    // caption.
    const struct {
        TAccessLogKind kind;
        const char* caption;
    } cases[] = {
        {TAccessLogKind::Printouts, "Printouts"},
        {TAccessLogKind::Consent, "Consent log"},
        {TAccessLogKind::Imported, "Recieved casebooks"},
        {TAccessLogKind::Access, "Logs"},
    };
    for (const auto& c : cases) {
        view->KindButton(c.kind)->click();
        EXPECT_EQ(tab.Last(), QString::fromUtf8(c.caption));
    }
}

TEST_P(JournalAccessLogTest, AKindTheServerRefusesIsToldAndTheViewStaysUsable)
{
    Print("Patient_Card", m_morning);
    TfrmJournalAccessLogOverView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Access is withdrawn only after the view has opened, so the refusal meets the click and not
    // the first fetch.
    SqlQuery(Db(), QStringLiteral("UPDATE journal_type_access SET access_level = 0")).Exec();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    EXPECT_NO_THROW(view->KindButton(TAccessLogKind::Printouts)->click());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(view->Grid()->rowCount(), 0);

    SqlQuery(Db(), QStringLiteral("UPDATE journal_type_access SET access_level = 3")).Exec();
    // The button is already checked; a click on it still fetches again because the view listens to
    // clicked.
    view->KindButton(TAccessLogKind::Printouts)->click();
    EXPECT_EQ(Column(*view->Grid(), 1), QStringList{"Patient_Card"}) << "the next choice shows its log";
}

TEST_P(JournalAccessLogTest, MyWorkShowsTheUnitsPrintoutsOfTheIntervalWithPatientNames)
{
    // A printout of 70 days ago, written as the report area writes it (the session would expire
    // on the way there).
    SqlQuery(Db(), "INSERT INTO printout_log (user_id, unit_id, report_item, report_name, patient_id, "
                   "journal_type_id, printed_at) SELECT user_id, :unit, 'Journal_List1', 'Journal', :patient, "
                   ":type, :at FROM users")
        .Bind("unit", m_unit)
        .Bind("patient", m_patient)
        .Bind("type", m_journalType)
        .Bind("at", m_morning.addDays(-70))
        .Exec();
    Print("Patient_Card", m_morning);
    // Set before OpenView, as the kind of container decides at the first refresh which log is
    // fetched.
    m_container.kind = ContainerType::ctUser;
    TfrmJournalAccessLogOverView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->DateFrom()->GetDate(), Today().addDays(-60));
    EXPECT_EQ(view->DateTo()->GetDate(), Today());
    EXPECT_FALSE(view->KindButton(TAccessLogKind::Access)->isVisibleTo(view));
    EXPECT_EQ(view->Caption(), "Printouts");
    EXPECT_EQ(Titles(*view->Grid()), (QStringList{"Date", "ReportName", "ReportDefName", "Patient", "User", "Unit"}));
    // Today is 2 March 2026, so the interval begins on 1 January; the printout of 22 December is
    // outside it and only one row shows.
    EXPECT_EQ(Column(*view->Grid(), 3), QStringList{"Karin Lund"});

    // Now From is 22 December, the day of the old printout. It is sent as the start of that day,
    // so the row of 9:00 falls inside. Setting the date fetches nothing; RefreshData does.
    view->DateFrom()->SetDate(Today().addDays(-70));
    view->RefreshData();
    EXPECT_EQ(Column(*view->Grid(), 1), (QStringList{"Patient_Card", "Journal_List1"}));
}

TEST_P(JournalAccessLogTest, AnyOtherContainerShowsAnEmptyGridWithoutColumns)
{
    // Neither casebook nor user: RefreshData ends after emptying the grid and hiding both panels.
    m_container.kind = ContainerType::ctPatientAdm;
    TfrmJournalAccessLogOverView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Grid()->columnCount(), 0);
    EXPECT_EQ(view->Grid()->rowCount(), 0);
}

TEST_P(JournalAccessLogTest, BandedRowsGiveTheSecondRowTheBandColour)
{
    // The frame reads its colours through CurrentFramesetColor, so the band setting has to be in
    // place before the rows are filled.
    TZVFrameData frameData;
    frameData.FramesetColor().SetUseTableColor(true);
    Print("Journal_List1", m_morning);
    Print("Patient_Card", m_morning.addSecs(60));
    TfrmJournalAccessLogOverView* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->KindButton(TAccessLogKind::Printouts)->click();
    QTableWidget& grid = *view->Grid();
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 0)->background().style(), Qt::NoBrush);
    EXPECT_EQ(grid.item(1, 0)->background().color(), frameData.FramesetColor().GetDivWorkSpaceColor().GetTabulatorColor());

    // A picture of the view is saved only when the variable names a path; a run without it skips
    // this.
    if (const QByteArray path = qgetenv("QOR_ACCESSLOG_SCREENSHOT"); !path.isEmpty())
        view->grab().save(QString::fromLocal8Bit(path));
}

// Each TEST_P above runs once per backend in AllBackends, named by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Backends, JournalAccessLogTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
