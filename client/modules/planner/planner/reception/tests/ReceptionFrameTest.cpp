/*
 * Drives the reception list through its real widgets against the demo server and checks both what
 * the rows show and what the server has stored. A fixture opens the frame through the module's own
 * command, finds widgets by object name and finds rows by their reason text. The cancellation
 * dialog and the printout are replaced by a scripted module, message boxes by ScriptedDialogs, and
 * server reads are counted through Calls(). Several tests change the demo's rows and put them back
 * before they end, since the others rely on the same appointments.
 */
#include "DataRowLinks.h"
#include "DataSet.h"
#include "ColorMath.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "PlannerIds.h"
#include "PlannerModuleFixture.h"
#include "PlannerPreviews.h"
#include "OpenModuleCommand.h"
#include "PlannerSettings.h"
#include "ZVPlanners.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "Planner_Data.h"
#include "RegItem.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"
#include "TmClientFacade.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "planner_Reception.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "PreviewRestyleProbe.h"
#include "ZVBusClient.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using Reception = TfrmplannerReception;

// The planner module with the cancellation dialog answered by the test.
class ScriptedPlannerData : public TZVplannerData {
public:
    using TZVplannerData::TZVplannerData;
    // No value in reason stands for a dialog that was cancelled. The answer is not used up by a
    // call, so it holds for later clicks until a test changes it, while reasonAsked tells how
    // often the list really asked.
    std::optional<int> ChooseCancelReason(TZVFrame&) override
    {
        ++reasonAsked;
        return reason;
    }
    // Records the start of each record in dataset order instead of printing, so a test can check
    // both the number and the order of what was handed over.
    void PrintReceptionList(DataSet& reception) override
    {
        for (reception.First(); !reception.Eof(); reception.Next())
            printedStarts << reception.FieldByName("AppStart").AsDateTime();
    }
    std::optional<int> reason;
    int reasonAsked = 0;
    QList<QDateTime> printedStarts;
};

// The reception list of anna's "My work" on the demo server, on the demo's day.
class ReceptionFrameTest : public test::PlannerModuleServerFixture<ScriptedPlannerData> {
protected:
    void TearDown() override
    {
        // The frame holds a reference to its host, so it has to go before the fixture takes the
        // module down; left to the member's destructor it would outlive that.
        m_frame.reset();
        PlannerModuleServerFixture::TearDown();
    }

    // Opens the list the way the program does, by an overview command with the type Reception, so
    // CreateFrame's choice of frame is tested as well. The previous frame is destroyed only once
    // the new one exists; tests that open repeatedly therefore reset m_frame first.
    Reception& Open()
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
        command.SetCommand(TModuleCommand::mcOverView);
        command.ParamCommand().ParamList().AddParam(QStringLiteral("OverViewType"), QStringLiteral("Reception"));
        std::unique_ptr<QWidget> frame = CreateFrame(command);
        m_frame.reset(qobject_cast<Reception*>(frame.release()));
        EXPECT_NE(m_frame, nullptr);
        m_frame->resize(1100, 520);
        m_frame->InitializeFrame();
        return *m_frame;
    }

    // Searches the whole object tree by object name and gives null when no widget of that type has
    // the name, so renaming a widget in the frame breaks the tests here.
    template <typename Widget>
    Widget* Child(const char* name) const
    {
        return m_frame->findChild<Widget*>(QString::fromLatin1(name));
    }
    QString Text(int row, int column) const { return m_frame->List()->GetRow(row)->GetCell(column)->GetText(); }
    // The row whose reason is the text; -1 when none.
    int RowOf(const QString& reason) const { return m_frame->List()->FindRow(Reception::colReason, reason); }
    // An ASSERT in this helper leaves the helper, not the test that called it.
    void Select(const QString& reason)
    {
        const int row = RowOf(reason);
        ASSERT_GE(row, 0) << reason.toStdString();
        m_frame->List()->SetSelectedIndex(row);
        // The buttons' state must follow the new selection before a test clicks, because click()
        // does nothing on a disabled button.
        m_frame->UpdateButtons();
    }
    bool StoredArrived(const QString& itemId) { return Stored(itemId, "Arrived").toBool(); }
    // Any stored cancel type counts, also 0; a null is what marks an appointment as not cancelled.
    bool StoredCancelled(const QString& itemId) { return !Stored(itemId, "CancelType").isNull(); }

    std::unique_ptr<Reception> m_frame;
};

// The reasons serve as keys to the demo's rows through RowOf. The tests count on their starting
// states: the wound check has arrived, the knee appointment has not, and the influenza vaccination
// is cancelled.
const QString kWound = QStringLiteral("Wound check after stitches");
const QString kKnee = QStringLiteral("Pain in the right knee when walking");
const QString kInfluenza = QStringLiteral("Influenza vaccination");
const QString kThyroid = QStringLiteral("Call about the thyroid values");

TEST_F(ReceptionFrameTest, TheDaysAppointmentsShowWithTheirMarksByTime)
{
    Reception& frame = Open();
    ASSERT_GE(frame.List()->GetRowCount(), 5);
    const int wound = RowOf(kWound);
    ASSERT_GE(wound, 0);
    // Arrival shows as a star or as an empty cell, so the knee row below must give an empty text.
    EXPECT_EQ(Text(wound, Reception::colArrivedMark), QStringLiteral("*"));
    EXPECT_EQ(Text(wound, Reception::colParticipants), QStringLiteral("Anna Lindqvist"));
    EXPECT_EQ(Text(wound, Reception::colPatientCount), QStringLiteral("1"));
    EXPECT_FALSE(Text(wound, Reception::colDescription).isEmpty());
    EXPECT_EQ(Text(RowOf(kKnee), Reception::colArrivedMark), QString());
    // In time order the strikeout is what tells a cancelled row from the others; the wound row is
    // the counterpart that must stay plain.
    EXPECT_TRUE(frame.List()->GetRow(RowOf(kInfluenza))->GetFont().strikeOut());
    EXPECT_FALSE(frame.List()->GetRow(wound)->GetFont().strikeOut());
    // By time: the first row is the day's earliest.
    EXPECT_LT(RowOf(kWound), RowOf(kKnee));

    Select(kWound);
    EXPECT_FALSE(frame.GetSelectedAppointmentID().isEmpty());
    EXPECT_TRUE(frame.IsSelectedArrived());
    for (const char* name : {"btnArrived", "btnOpenCaseBook", "btnView"})
        EXPECT_TRUE(Child<QToolButton>(name)->isEnabled()) << name;
}

// The list opens on the program's day, which need not be the machine's.
TEST_F(ReceptionFrameTest, TheListOpensOnTheProgramsToday)
{
    // Nine days back keeps the program's day apart from the machine's, so a list that read the
    // system date would fail.
    const QDate programDay = QDate::currentDate().addDays(-9);
    std::unique_ptr<QWidget> frame;
    {
        // The clock lives only as long as the frame is being created. The date is compared after
        // it is gone, which shows that the frame takes its day at creation and does not look it up
        // when asked.
        const test::ManualClock clock(QDateTime(programDay, QTime(10, 0)));
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
        command.SetCommand(TModuleCommand::mcOverView);
        command.ParamCommand().ParamList().AddParam(QStringLiteral("OverViewType"), QStringLiteral("Reception"));
        frame = CreateFrame(command);
    }
    auto* reception = qobject_cast<Reception*>(frame.get());
    ASSERT_NE(reception, nullptr);
    EXPECT_EQ(reception->SelectedDate(), programDay);
}

// The time type's colour marks a row; grey a row without a description or of an unknown type.
TEST_F(ReceptionFrameTest, TheTimeTypeCellIsGreyWithoutADescriptionOrAKnownType)
{
    Reception& frame = Open();
    // Selects first, because the ID is read from the selected row.
    const auto idOf = [&](const QString& reason) {
        Select(reason);
        return frame.GetSelectedAppointmentID();
    };
    // The IDs and old values are gathered before the updates, since the guard below needs them to
    // put the rows back.
    const QString wound = idOf(kWound), knee = idOf(kKnee), thyroid = idOf(kThyroid);
    const QString kneeDescription =
        Scalar(QString("SELECT description FROM tm_items WHERE tm_item_id = '%1'").arg(knee)).toString();
    const int thyroidCode = Scalar(QString("SELECT tm_code_id FROM tm_items WHERE tm_item_id = '%1'").arg(thyroid)).toInt();
    const int woundCode = Scalar(QString("SELECT tm_code_id FROM tm_items WHERE tm_item_id = '%1'").arg(wound)).toInt();
    ASSERT_FALSE(kneeDescription.isEmpty());
    Exec(QString("UPDATE tm_items SET description = '' WHERE tm_item_id = '%1'").arg(knee));
    // Relies on 987654 being the ID of no time type, so that the lookup for this row finds
    // nothing.
    Exec(QString("UPDATE tm_items SET tm_code_id = 987654 WHERE tm_item_id = '%1'").arg(thyroid));
    // Runs on every way out of the test, also when a later ASSERT returns early, so the demo's
    // rows are not left changed for other tests.
    const auto restore = qScopeGuard([&] {
        Exec(QString("UPDATE tm_items SET description = '%1' WHERE tm_item_id = '%2'").arg(kneeDescription, knee));
        Exec(QString("UPDATE tm_items SET tm_code_id = %1 WHERE tm_item_id = '%2'").arg(thyroidCode).arg(thyroid));
    });
    // The updates went straight to the database, so the list has to be read again to show them.
    Child<QPushButton>("btnUpdate")->click();
    // The expected grey comes from the frame's own palette, so the check holds under any style.
    const QColor grey = frame.palette().color(QPalette::Disabled, QPalette::Text);
    const auto colourOf = [&](const QString& reason) {
        return frame.List()->GetRow(RowOf(reason))->GetCell(Reception::colCode)->GetColor();
    };
    const TzvSlotCode* woundType = m_module.Source().FindCode(woundCode);
    ASSERT_NE(woundType, nullptr);
    EXPECT_EQ(colourOf(kWound), ColorFromTColor(woundType->Color));
    // Without this a time type that happened to have the grey colour would make the two checks
    // below prove nothing.
    EXPECT_NE(colourOf(kWound), grey);
    EXPECT_EQ(colourOf(kKnee), grey) << "no description";
    EXPECT_EQ(colourOf(kThyroid), grey) << "a time type no longer known";
}

// A row of one patient is described as the planner titles its plan item, by the patient display chosen.
TEST_F(ReceptionFrameTest, APatientsRowIsDescribedAsThePlannersPlanItem)
{
    // The name ends in a comma and a blank, so a description of exactly this length has nothing
    // after the name.
    const QString callName = QStringLiteral("Kjærgaard, Søren, ");
    const struct {
        int patCodeDisplay;
        bool showAge;
        bool withText; // more than the call name
    } cases[] = {{0, false, true}, {3, false, false}, {3, true, true}};
    // Display 0 adds text after the name; display 3 leaves the bare name, and with the age
    // switched on it ends in " years". The size comparison separates the second case from the
    // other two.
    for (const auto& test : cases) {
        // Written to the module's settings before Open, so the new frame fills its rows by them.
        TZVPlannerSettings settings(&m_module.SettingsRoot());
        settings.SetPatCodeDisplay(test.patCodeDisplay);
        settings.SetShowPatAge(test.showAge);
        Open();
        const QString description = Text(RowOf(kWound), Reception::colDescription);
        EXPECT_TRUE(description.startsWith(callName)) << description.toStdString();
        EXPECT_EQ(description.size() > callName.size(), test.withText) << description.toStdString();
        EXPECT_EQ(description.endsWith(QLatin1String(" years")), test.showAge) << description.toStdString();
        m_frame.reset();
    }
}

// The time is the locale's short time in hours and minutes, also where the locale's own short form writes seconds.
TEST_F(ReceptionFrameTest, TheTimeShowsHoursAndMinutes)
{
    // The same start of half past eight is expected as 08:30 or 08.30: the separator follows the
    // locale, but no seconds may appear in any of them.
    const struct {
        const char* locale;
        const char* time;
    } cases[] = {{"C", "08:30"}, {"da_DK", "08.30"}, {"sv_SE", "08:30"}};
    for (const auto& test : cases) {
        // Must be in force before Open, because the time text is made when the rows are filled.
        const test::ScopedDefaultLocale locale(test.locale);
        Open();
        EXPECT_EQ(Text(RowOf(kWound), Reception::colTime), QString::fromLatin1(test.time)) << test.locale;
        m_frame.reset();
    }
}

TEST_F(ReceptionFrameTest, ByStatusTheRowsStandUnderTheirGroupsAndCancelledIsNotStruckOut)
{
    Reception& frame = Open();
    Child<QRadioButton>("rdStatus")->setChecked(true);
    // The new order is applied by an explicit update, after which row 0 has to be a group row.
    Child<QPushButton>("btnUpdate")->click();
    ASSERT_TRUE(frame.List()->GetRow(0)->GetIsGroup());
    const struct {
        // A reference is enough here, as it points to the constants above, which outlive the test.
        const QString& reason;
        const char* group;
    } cases[] = {{kWound, "Arrived"}, {kKnee, "Not arrived"}, {kInfluenza, "Cancelled"}};
    for (const auto& test : cases) {
        // The row index counts group rows as well, so RowOf finds an appointment under its group
        // directly and GetParent leads to the caption.
        const TZVTreeListRow* row = frame.List()->GetRow(RowOf(test.reason));
        ASSERT_NE(row->GetParent(), nullptr);
        EXPECT_EQ(row->GetParent()->GetCell(0)->GetText(), QString::fromLatin1(test.group)) << test.group;
        // Here the group already says that a row is cancelled, so the influenza row, struck out in
        // time order, must be plain.
        EXPECT_FALSE(row->GetFont().strikeOut()) << test.group;
    }
    // In status order a cancelled row asks for a new reason.
    Select(kInfluenza);
    // Answering with a cancelled dialog leaves the stored cancellation as it was; the test needs
    // just the count, which shows that the reason was asked for rather than an uncancel question.
    m_module.reason.reset();
    Child<QToolButton>("btnCancel")->click();
    EXPECT_EQ(m_module.reasonAsked, 1);
}

TEST_F(ReceptionFrameTest, ArrivedTogglesTheMarkAtTheServer)
{
    Open();
    Select(kKnee);
    // Kept from before the click, so that the server is asked about the same appointment even if
    // the rows are built anew.
    const QString id = m_frame->GetSelectedAppointmentID();
    ASSERT_FALSE(StoredArrived(id));
    Child<QToolButton>("btnArrived")->click();
    EXPECT_TRUE(StoredArrived(id));
    EXPECT_EQ(Text(RowOf(kKnee), Reception::colArrivedMark), QStringLiteral("*"));
    EXPECT_EQ(m_frame->GetSelectedAppointmentID(), id) << "the row stays selected";
    // Clicks without selecting again, so it works only because the selection survived the first
    // toggle. It also returns the demo's row to its first state.
    Child<QToolButton>("btnArrived")->click();
    EXPECT_FALSE(StoredArrived(id));
}

TEST_F(ReceptionFrameTest, CancellingAsksTheReasonAndUncancellingAsksWithTheParticipant)
{
    Open();
    Select(kKnee);
    const QString id = m_frame->GetSelectedAppointmentID();
    // First round: no reason is given, so nothing may be stored.
    m_module.reason.reset();
    Child<QToolButton>("btnCancel")->click();
    EXPECT_FALSE(StoredCancelled(id)) << "the dialog was cancelled";

    m_module.reason = 1;
    Child<QToolButton>("btnCancel")->click();
    EXPECT_TRUE(StoredCancelled(id));
    EXPECT_TRUE(m_frame->List()->GetRow(RowOf(kKnee))->GetFont().strikeOut());

    test::ScriptedDialogs dialogs;
    // The answers are used in this order: No must leave the cancellation in place, Yes must remove
    // it.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // Selected anew so that the buttons are brought up to date for the row in its cancelled state.
    Select(kKnee);
    Child<QToolButton>("btnCancel")->click();
    EXPECT_TRUE(StoredCancelled(id));
    Child<QToolButton>("btnCancel")->click();
    EXPECT_FALSE(StoredCancelled(id));
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Do you want to uncancel this appointment for Anna Lindqvist?"));
    // The two clicks that cancelled asked for a reason; the two on the cancelled row asked the
    // message instead, so the count stays at 2.
    EXPECT_EQ(m_module.reasonAsked, 2);
}

TEST_F(ReceptionFrameTest, CheckedRowsAreUncancelledTogether)
{
    Open();
    m_module.reason = 1;
    // Cancels two more appointments, so that with the influenza one three cancelled rows can be
    // checked.
    for (const QString& reason : {kKnee, kThyroid}) {
        Select(reason);
        Child<QToolButton>("btnCancel")->click();
    }
    QStringList ids;
    for (const QString& reason : {kKnee, kThyroid, kInfluenza}) {
        TZVTreeListRow* row = m_frame->List()->GetRow(RowOf(reason));
        row->SetChecked(true);
        // Read from the ID column, since checking a row does not select it. The influenza ID is
        // added last, which the final check relies on.
        ids << row->GetCell(Reception::colID)->GetText();
    }
    test::ScriptedDialogs dialogs;
    // One answer is scripted for three rows, so a question per row would not get through.
    dialogs.AnswerMessage(mrYes);
    // One of the checked rows is also selected, yet the message must speak of all checked
    // appointments: checks go before the selection.
    Select(kKnee);
    Child<QToolButton>("btnCancel")->click();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Do you want to uncancel all checked appointments?"));
    for (const QString& id : ids)
        EXPECT_FALSE(StoredCancelled(id)) << id.toStdString();
    // The demo's cancelled appointment stays cancelled for the other tests.
    m_module.reason = 1;
    Select(kInfluenza);
    // Checked rows would be taken before the selected one, so the checks are cleared and the next
    // click cancels the influenza appointment alone.
    for (int row = 0; row < m_frame->List()->GetRowCount(); ++row)
        m_frame->List()->GetRow(row)->SetChecked(false);
    Child<QToolButton>("btnCancel")->click();
    EXPECT_TRUE(StoredCancelled(ids.last()));
}

TEST_F(ReceptionFrameTest, AnEnabledFilterWithNothingCheckedAsksNothing)
{
    Reception& frame = Open();
    ASSERT_GT(frame.List()->GetRowCount(), 0);
    // Switches the unit filter on with no unit checked. That means no units, not all units.
    Child<QRadioButton>("rdSelUnit")->setChecked(true);
    EXPECT_TRUE(Child<QListWidget>("lbUnits")->isEnabled());
    // Starts the count at zero, so that reads made while opening do not count.
    Calls().Forget();
    Child<QPushButton>("btnUpdate")->click();
    // The old rows must go although no server call was made.
    EXPECT_EQ(frame.List()->GetRowCount(), 0);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetReceptionList")), 0);

    QListWidget& units = *Child<QListWidget>("lbUnits");
    // Finds the list item of the user's own unit, whose ID is in the item's user data; -1 when the
    // list lacks it.
    const int own = [&] {
        for (int index = 0; index < units.count(); ++index)
            if (units.item(index)->data(Qt::UserRole).toInt() == m_frameData.UnitID())
                return index;
        return -1;
    }();
    ASSERT_GE(own, 0);
    units.item(own)->setCheckState(Qt::Checked);
    // The users follow the check mark at once, before the update button is clicked.
    EXPECT_GT(Child<QListWidget>("lbUsers")->count(), 0) << "the checked unit's users";
    Child<QPushButton>("btnUpdate")->click();
    EXPECT_GT(frame.List()->GetRowCount(), 0);
    // Counted since the Forget above, so the whole test makes a single read: neither the empty
    // update nor the check mark adds one.
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetReceptionList")), 1);
}

TEST_F(ReceptionFrameTest, TheChoicesAreKeptAndAnEmptyUnitChoiceKeepsTheStoredUnits)
{
    Open();
    Child<QRadioButton>("rdStatus")->setChecked(true);
    Child<QCheckBox>("chOnlyPatApp")->setChecked(false);
    Child<QListWidget>("lbUnits")->item(0)->setCheckState(Qt::Checked);
    // Taken from the item's data because the settings store unit IDs, not names.
    const QString unitId = QString::number(Child<QListWidget>("lbUnits")->item(0)->data(Qt::UserRole).toInt());
    TRegItem user(QStringLiteral("user"));
    m_frame->SaveUserSettings(user);
    const TRegItem* branch = user.Find(QStringLiteral("Rec_Ov"));
    ASSERT_NE(branch, nullptr);
    // Choices are stored as text, -1 for on and 0 for off. The check box is stored under a name
    // that differs from its object name, rdOnlyPatApp, and renaming that key would lose users'
    // choices.
    EXPECT_EQ(branch->Find(QStringLiteral("rdStatus"))->GetValueText(), QStringLiteral("-1"));
    EXPECT_EQ(branch->Find(QStringLiteral("rdOnlyPatApp"))->GetValueText(), QStringLiteral("0"));
    EXPECT_EQ(branch->Find(QStringLiteral("UnitList"))->ReadArray(), QStringList({unitId}));

    // Saving with no unit checked must leave the earlier list standing, so the same ID is expected
    // a second time.
    Child<QListWidget>("lbUnits")->item(0)->setCheckState(Qt::Unchecked);
    m_frame->SaveUserSettings(user);
    EXPECT_EQ(user.Find(QStringLiteral("Rec_Ov"))->Find(QStringLiteral("UnitList"))->ReadArray(), QStringList({unitId}));

    // A second frame that is not initialized, so what it shows comes from its construction and
    // from the loaded settings alone.
    Reception again(m_module);
    again.LoadUserSettings(user);
    EXPECT_TRUE(again.findChild<QRadioButton*>(QStringLiteral("rdStatus"))->isChecked());
    EXPECT_FALSE(again.findChild<QCheckBox*>(QStringLiteral("chOnlyPatApp"))->isChecked());
    EXPECT_EQ(again.findChild<QListWidget*>(QStringLiteral("lbUnits"))->item(0)->checkState(), Qt::Checked);
}

TEST_F(ReceptionFrameTest, DeleteAsksAndRemovesTheAppointment)
{
    Open();
    Select(kThyroid);
    const QString id = m_frame->GetSelectedAppointmentID();
    test::ScriptedDialogs dialogs;
    // The first click is answered with Cancel and must leave the row; the second is confirmed and
    // must remove it.
    dialogs.AnswerMessage(mrCancel).AnswerMessage(mrOk);
    Child<QToolButton>("btnDelete")->click();
    EXPECT_GE(RowOf(kThyroid), 0);
    Child<QToolButton>("btnDelete")->click();
    EXPECT_EQ(RowOf(kThyroid), -1);
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_FALSE(id.isEmpty());
}

TEST_F(ReceptionFrameTest, OpenCasebookRunsTheCasebookOfTheAppointmentsPatient)
{
    Open();
    Select(kWound);
    Child<QToolButton>("btnOpenCaseBook")->click();
    // The command is recorded by the fixture, so the test can check that exactly one was run and
    // that it names the casebook module.
    ASSERT_EQ(executed.size(), 1);
    EXPECT_TRUE(executed.front().contains(QStringLiteral("Journal"))) << executed.front().toStdString();
}

TEST_F(ReceptionFrameTest, ThePrintoutHoldsEveryRecordOfTheDayByStart)
{
    Reception& frame = Open();
    frame.Print();
    // Reads the same day for comparison, with the user's own unit as the one restriction; the
    // empty lists do not filter.
    auto records = FacadeProxy::Call(m_module.Session(), TmClientFacade::GetReceptionList, frame.SelectedDate().startOfDay(),
                                     QList<int>{m_frameData.UnitID()}, QList<int>{}, QList<int>{}, QList<int>{});
    EXPECT_EQ(m_module.printedStarts.size(), records->RecordCount());
    // Appointments may start at the same time, which is_sorted accepts.
    EXPECT_TRUE(std::is_sorted(m_module.printedStarts.cbegin(), m_module.printedStarts.cend()));

    // The records of the first printout would otherwise still be there and hide what the second
    // one does.
    m_module.printedStarts.clear();
    Child<QRadioButton>("rdSelUser")->setChecked(true);
    frame.Print();
    EXPECT_TRUE(m_module.printedStarts.isEmpty()) << "no user checked: nothing asked";
}

TEST_F(ReceptionFrameTest, TheLinksOfAnAppointmentRowCarryItsPatientAndReason)
{
    Open();
    Select(kWound);
    TZVDataRowLinkList links;
    m_frame->GetDataRowLinks(links, 0);
    // The link list takes its text from the reason and its subject from the description, the same
    // text the row shows.
    EXPECT_EQ(links.Text, kWound);
    EXPECT_EQ(links.Subject, Text(RowOf(kWound), Reception::colDescription));
    EXPECT_GT(links.Count(), 0) << "a casebook link of the patient";
}

// "My work" holding the modules given.
class ModulesContainer : public IPartyContainer {
public:
    // Keeps bare pointers and owns none of the modules, so they must outlive the container.
    explicit ModulesContainer(QList<TZVdaModule*> modules) : m_modules(std::move(modules)) {}
    ContainerType Kind() const override { return ContainerType::ctUser; }
    QList<TZVdaModule*> Modules() const override { return m_modules; }
    // Agrees without asking, so no dialog can hold up a test.
    bool ConfirmWorkingDate(TZVParty&) override { return true; }

private:
    QList<TZVdaModule*> m_modules;
};

// The bus handlers, reached directly.
class ReceptionOnTheBus : public Reception {
public:
    using Reception::Reception;
    using Reception::DoDataRowAdded;
    using Reception::DoDataRowChanged;
};

TEST_F(ReceptionFrameTest, PlannerChangesReloadOnlyForTheShownDayAndAddedRowsOnceAfterTheTimer)
{
    // Built directly and not by CreateFrame, so the party has to be given by hand.
    ReceptionOnTheBus frame(m_module);
    frame.SetParty(&m_party);
    frame.InitializeFrame();
    // A planner change carries the day as a whole number counted from 30 December 1899; 1 January
    // 2024, for example, is 45292.
    const int day = int(DateTimeToOleDate(frame.SelectedDate().startOfDay()));
    struct Case {
        TModuleID sender;
        int value;
        int reads;
    };
    // A planner change of the next day reads nothing and one of the shown day reads once. The
    // journal's value is no day to compare: it sends 0 and the list is still read.
    const Case cases[] = {{TModuleID::miPlanner, day + 1, 0}, {TModuleID::miPlanner, day, 1}, {TModuleID::miJournal, 0, 1}};
    for (const Case& test : cases) {
        Calls().Forget();
        frame.DoDataRowChanged(test.sender, test.value);
        EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetReceptionList")), test.reads) << test.value;
    }

    Calls().Forget();
    auto* timer = frame.findChild<QTimer*>(QStringLiteral("ReloadDataTimer"));
    ASSERT_NE(timer, nullptr);
    // Three added rows in a row must not read anything yet; they leave one pending timer.
    frame.DoDataRowAdded(TModuleID::miPlanner, 0);
    frame.DoDataRowAdded(TModuleID::miPlanner, 0);
    frame.DoDataRowAdded(TModuleID::miJournal, 0);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetReceptionList")), 0);
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), Reception::kReloadDelay);
    EXPECT_TRUE(timer->isSingleShot());
    // Its tick, without the wait.
    timer->start(0);
    // Lets the timer fire once. A single read for three messages shows that they were gathered.
    QCoreApplication::processEvents();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetReceptionList")), 1);
}

// A reload whose server read fails (the session ended at the server) ends the list's update: the
// list paints and reports selections again.
TEST_F(ReceptionFrameTest, AFailedReloadLeavesTheListPainting)
{
    Reception& frame = Open();
    ASSERT_GT(frame.List()->GetRowCount(), 0);

    // Ends the session after the list is filled, so the failure comes in the middle of a reload
    // and not on opening.
    EndServerSession();
    EXPECT_ANY_THROW(frame.RefreshData());
    // The exception passes through the reload, so the update must be closed on that way too;
    // otherwise the list would stay frozen with its old picture.
    EXPECT_FALSE(frame.List()->IsUpdating());
    EXPECT_TRUE(frame.List()->GetGrid().updatesEnabled());
}

TEST_F(ReceptionFrameTest, OpeningThePreviewShowsTheSelectedAppointment)
{
    Reception& frame = Open();
    Select(kWound);
    auto* preview = frame.findChild<TfrmPreViewRich*>(QStringLiteral("frmPreview"));
    ASSERT_NE(preview, nullptr);
    // A row is already selected here, so the empty text shows that a minimized preview is not
    // filled.
    EXPECT_TRUE(preview->RichView()->toPlainText().trimmed().isEmpty()) << "minimized at start";
    // Opening the slide is what loads the preview, without a new selection.
    frame.PreViewSlide()->Button()->SetMiniMized(false);
    EXPECT_TRUE(preview->RichView()->toPlainText().contains(kWound)) << preview->RichView()->toPlainText().toStdString();
}

// A series shows its dates to open, without the overview's links that select a plan item.
TEST_F(ReceptionFrameTest, ThePreviewOfASeriesOffersNoOverviewFocusLinks)
{
    Reception& frame = Open();
    Select(kKnee);
    const QString knee = frame.GetSelectedAppointmentID();
    Select(kWound);
    const QString wound = frame.GetSelectedAppointmentID();
    // The serial is put into the statement as SQL text, so the caller passes either a quoted ID or
    // a bare NULL.
    const auto setSeries = [&](const QString& serial) {
        Exec(QString("UPDATE tm_items SET tm_item_serial_id = %1 WHERE tm_item_id IN ('%2', '%3')").arg(serial, knee, wound));
    };
    // Both appointments get the same new serial, which makes them one series. This happens before
    // the preview opens, as it reads the series then.
    setSeries(QStringLiteral("'%1'").arg(NewGUIDText()));
    // Takes both rows out of the series again, also when an ASSERT ends the test early.
    const auto unseries = qScopeGuard([&] { setSeries(QStringLiteral("NULL")); });
    frame.PreViewSlide()->Button()->SetMiniMized(false);
    auto* preview = frame.findChild<TfrmPreViewRich*>(QStringLiteral("frmPreview"));
    ASSERT_NE(preview, nullptr);
    QStringList opened;
    for (const QString& link : m_module.Previews().PreviewLinks(*preview->RichView())) {
        EXPECT_FALSE(link.startsWith(QLatin1String("FocusPlannerItem:"))) << link.toStdString();
        if (link.startsWith(QLatin1String("ViewItem:")))
            opened << link.mid(QStringLiteral("ViewItem:").size());
    }
    opened.sort();
    QStringList series{knee, wound};
    // Both lists are sorted because the order of the links is not part of what is tested.
    series.sort();
    EXPECT_EQ(opened, series) << "both dates of the series";
}

TEST_F(ReceptionFrameTest, AStyleChangeOnTheBusFormatsThePreviewAgain)
{
    Reception& frame = Open();
    Select(kWound);
    frame.PreViewSlide()->Button()->SetMiniMized(false);
    auto* preview = frame.findChild<TfrmPreViewRich*>(QStringLiteral("frmPreview"));
    ASSERT_NE(preview, nullptr);
    // Called through the base class, because the frame's own override is protected.
    EXPECT_TRUE(
        test::PreviewIsRestyledBy(*preview, [&] { static_cast<TZVBusClient&>(frame).DoStyleChanged(TModuleID::miPlanner); }));
    // The control case: with no message the probe must report nothing, or the check above would
    // pass for any reason.
    EXPECT_FALSE(test::PreviewIsRestyledBy(*preview, [] {})) << "nothing restyles without the message";
}

TEST_F(ReceptionFrameTest, MacroIsOfferedOnlyWithATargetModule)
{
    Reception& frame = Open();
    // A widget in a QToolBar is shown and hidden through its action, so the button's own
    // visibility says little. This finds the action that wraps the Macro button and asks that one.
    const auto offered = [&] {
        for (QAction* action : frame.ToolBar()->actions())
            if (auto* button = qobject_cast<QWidgetAction*>(action);
                button && button->defaultWidget() == Child<QToolButton>("btnMacro"))
                return action->isVisible();
        ADD_FAILURE() << "no Macro button";
        return false;
    };
    EXPECT_FALSE(offered());
    // A stored 0 counts as a target, unlike no stored value. As no module of the party has that
    // ID, the button falls back to its general text.
    TZVPlannerSettings(&m_module.SettingsRoot()).SetMacroModuleID(0);
    // The mouse's menu on the rows brings the buttons up to date.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5));
    // sendEvent delivers at once, so the buttons are up to date on the next line.
    QCoreApplication::sendEvent(frame.List()->GetGrid().viewport(), &menu);
    EXPECT_TRUE(offered());
    EXPECT_EQ(Child<QToolButton>("btnMacro")->text(), QStringLiteral("Macro")) << "no module 0 in My work";

    // The planner itself as the target: its caption.
    ModulesContainer withPlanner({&m_module});
    // Replaces the party's modules with the planner alone, so that the target can be found and
    // give the button its caption.
    m_party.SetContainer(&withPlanner);
    TZVPlannerSettings(&m_module.SettingsRoot()).SetMacroModuleID(ModuleIDToInt(TModuleID::miPlanner));
    frame.UpdateButtons();
    EXPECT_EQ(Child<QToolButton>("btnMacro")->text(), m_module.Caption());
    // The container above is local, so the party gets the fixture's own back before the local one
    // is destroyed.
    m_party.SetContainer(&m_myWork);
}

TEST_F(ReceptionFrameTest, TheListAsTheFrontDeskSeesIt)
{
    Reception& frame = Open();
    frame.show();
    // The picture is meant to be looked at; the test itself checks that it was saved and that the
    // frame, opened 1100 wide, kept a usable width.
    const QImage image = frame.grab().toImage();
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("reception-list.png"))));
    EXPECT_GT(image.width(), 800);
}

} // namespace
} // namespace qor
