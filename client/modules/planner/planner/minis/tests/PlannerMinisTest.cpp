/*
 * Opens the planner's mini panels through the module, against demo data from a server, and checks
 * which panel appears, what its grids show and which commands it sends. The fixture supplies the
 * module, the party and the list of executed commands; the party's container decides between the
 * casebook panel and the one for the user's own day. Tests that read a grid call LoadData()
 * themselves after opening the panel. Since the clock stands at noon, the demo's morning bookings
 * count as past.
 */
#include "DataSet.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "ScopedDefaultLocale.h"
#include "ModuleParamCmdExchange.h"
#include "TmClientFacade.h"
#include "OpenModuleCommand.h"
#include "PlannerModuleFixture.h"
#include "Planner_MiniCaseBook.h"
#include "Planner_MiniMyWork.h"
#include "ZVColorGrid.h"

#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The demo books the front desk's day on the day the demo is made; the clock stands at noon of it.
class PlannerMinisTest : public test::PlannerModuleServerFixture<> {
protected:
    void SetUp() override
    {
        PlannerModuleServerFixture::SetUp();
        // The panel of the day's appointments takes its user from the care-liable person, so the
        // login user has to stand there.
        m_party.CareLiable().Assign(m_frameData.LoginUser());
    }

    // Creates the panel by command, as a host would, and gives it the party. The result is null
    // when the module offers no panel for the variant, and the caller owns it otherwise.
    std::unique_ptr<QWidget> OpenMini(const QString& variant = QStringLiteral("MMUserDay"))
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
        command.SetCommand(TModuleCommand::mcMini);
        command.ParamCommand().Parse(variant);
        std::unique_ptr<QWidget> mini = CreateFrame(command);
        // The cast of a null pointer gives null, so a refused variant passes through to the
        // caller.
        if (auto* frame = qobject_cast<TZVMiniFrame*>(mini.get()))
            frame->SetParty(&m_party);
        return mini;
    }

    // The one command the "My work" panel runs for the step; empty when it runs none or more.
    QString CommandOf(const std::function<void(TZVMiniFrame&)>& step)
    {
        auto mini = OpenMini();
        auto* frame = qobject_cast<TZVMiniFrame*>(mini.get());
        if (!frame)
            return QString();
        // The commands of a mini panel go to the panel's host.
        frame->SetOnExecuteCommand([this](QObject*, const QString& text) { executed << text; });
        step(*frame);
        // The list is not cleared here, so a command executed earlier in the same test would make
        // the result empty.
        return executed.size() == 1 ? executed.front() : QString();
    }

    // The texts come in row order, so an index in the list is also the grid row.
    static QStringList Column(TZVMiniColorGrid& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.RowCount(); ++row)
            texts << grid.GetCell(column, row).Text();
        return texts;
    }

    test::ManualClock m_clock{QDateTime(QDate::currentDate(), QTime(12, 0))};
};

TEST_F(PlannerMinisTest, MyWorkOffersItsTwoPanelsAndCasebooksThePatientsCurrentAppointments)
{
    // Each variant is a key and a caption with a semicolon between them.
    const struct {
        ContainerType kind;
        QStringList variants;
    } offered[] = {
        {ContainerType::ctUser, {"MMUserDay;Todays appointments", "MMWLWork;Waiting lists"}},
        {ContainerType::ctCasebook, {"MMPatient;Current appointments"}},
        {ContainerType::ctPatientAdm, {"MMPatient;Current appointments"}},
        {ContainerType::ctNone, {}},
    };
    // Caption and visibility are handed over because the call needs them; the list of items is
    // what gets compared.
    for (const auto& [kind, variants] : offered) {
        QString caption;
        bool visible = true;
        QStringList items;
        m_module.GetMiniVariants(kind, caption, visible, items);
        EXPECT_EQ(items, variants) << int(kind);
    }

    EXPECT_EQ(OpenMini(QStringLiteral("MMPatient")), nullptr) << "My work shows no patient's appointments";
    m_party.SetContainer(&m_casebook);
    // In a casebook the container outweighs the variant: even the two keys of "My work" give the
    // casebook panel.
    for (const char* variant : {"MMPatient", "MMUserDay", "MMWLWork"})
        EXPECT_NE(qobject_cast<TfrmPlannerMiniCaseBook*>(OpenMini(QString::fromLatin1(variant)).get()), nullptr) << variant;
}

TEST_F(PlannerMinisTest, TodaysAppointmentsShowOnlyWhatIsStillToComeWithCancelledStruckOut)
{
    // A locale whose own short time writes seconds.
    const test::ScopedDefaultLocale locale("C");
    auto mini = OpenMini();
    auto* frame = qobject_cast<TfrmPlannerMiniMyWork*>(mini.get());
    ASSERT_NE(frame, nullptr);
    // Tall enough for the rest of any weekday: the demo's week adds a booking on some days.
    frame->resize(400, 600);
    frame->show();
    frame->LoadData();
    TZVMiniColorGrid& grid = *frame->Grid();
    // Column 1 holds the times, column 3 the titles that are struck through.
    const QStringList times = Column(grid, 1);
    EXPECT_TRUE(times.contains(QStringLiteral("  14:00"))) << "two blanks, hours and minutes: " << times.join(u'|').toStdString();
    EXPECT_TRUE(times.filter(QStringLiteral("08:30")).isEmpty()) << "ended before noon";
    EXPECT_TRUE(times.filter(QStringLiteral("09:15")).isEmpty()) << "ended before noon";
    // The row is looked up by its time. If no text contains 15:30, value(0) gives a null string,
    // no row matches and the index is -1, which the assertion stops before a cell is read.
    const int cancelled = int(times.indexOf(times.filter(QStringLiteral("15:30")).value(0)));
    ASSERT_GE(cancelled, 0) << times.join(u'|').toStdString();
    EXPECT_TRUE(grid.GetCell(3, cancelled).GetFont().strikeOut());
    // The 14:00 appointment is the counterpart: it shows that the strike-out belongs to the
    // cancelled row and not to the whole grid.
    EXPECT_FALSE(grid.GetCell(3, int(times.indexOf(times.filter(QStringLiteral("14:00")).value(0)))).GetFont().strikeOut());
}

TEST_F(PlannerMinisTest, TodaysAppointmentsOpenTheOwnPlannerView)
{
    TZVOpenModuleCommand command;
    // The command is parsed back from the text the host receives, so the parameters must survive
    // being written out.
    command.Parse(CommandOf([](TZVMiniFrame& frame) { frame.OpenOverview(); }));
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("StoredViewIndex")), QStringLiteral("-5"));
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("ViewType")), QStringLiteral("vPlannerItem"));
}

TEST_F(PlannerMinisTest, NewOpensTheEditFrameForANewAppointment)
{
    TZVOpenModuleCommand command;
    command.Parse(CommandOf([](TZVMiniFrame& frame) {
        EXPECT_EQ(frame.GetNewCaption(), QStringLiteral("Appointment"));
        // NewItem() sends nothing itself; it triggers the module's action, whose command must
        // still reach this panel's host.
        frame.NewItem();
    }));
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("EditType")), QStringLiteral("ePlannerItem"));
}

// The casebook panel's New books for the casebook's patient, as the planner's own new appointment does.
TEST_F(PlannerMinisTest, NewInACasebookBooksForItsPatient)
{
    // The container must be set before the panel is opened, because it decides which panel is
    // created.
    m_party.SetContainer(&m_casebook);
    const int patientId = Ids().obergPatientId;
    m_party.Patient().Assign(m_frameData.GetPatientPerson(patientId));
    m_module.StartMessages();
    auto mini = OpenMini(QStringLiteral("MMPatient"));
    auto* frame = qobject_cast<TZVMiniFrame*>(mini.get());
    ASSERT_NE(frame, nullptr);
    frame->SetOnExecuteCommand([this](QObject*, const QString& text) { executed << text; });
    // Drops what opening the panel may have executed, so that the count of 1 below belongs to
    // NewItem().
    executed.clear();
    frame->NewItem();
    ASSERT_EQ(executed.size(), 1);
    // The exchange object is passed in so that parsing fills it with the document. The static_cast
    // below is valid only because this type was given here.
    TZVOpenModuleCommand command(std::make_unique<TZVModuleParamCmdExchange>());
    command.Parse(executed.front());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document =
        static_cast<TZVModuleParamCmdExchange&>(command.ParamCommand()).GetExchangeDocument();
    // Stops before the empty optional would be dereferenced.
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->Party().Patient().ID(), patientId);
}

TEST_F(PlannerMinisTest, TheCasebookPanelListsThePatientsComingAppointmentsWithTodaysMarked)
{
    // With the casebook container set, the default variant used below opens the casebook panel
    // too.
    m_party.SetContainer(&m_casebook);
    // The patient of the day's knee appointment at 14:00, whose other appointments are mornings.
    auto day = FacadeProxy::Call(m_module.Session(), TmClientFacade::GetReceptionList, QDate::currentDate().startOfDay(),
                                 QList<int>{}, QList<int>{}, QList<int>{}, QList<int>{});
    // Stays -1 when no booking of the day has this reason, and the assertion then ends the test.
    int patientId = -1;
    for (day->First(); !day->Eof(); day->Next())
        if (day->FieldByName("Why").AsString() == QStringLiteral("Pain in the right knee when walking"))
            patientId = day->FieldByName("PatientID").AsInteger();
    ASSERT_GT(patientId, 0);
    m_party.Patient().Assign(m_frameData.GetPatientPerson(patientId));
    auto mini = OpenMini();
    auto* frame = qobject_cast<TfrmPlannerMiniCaseBook*>(mini.get());
    ASSERT_NE(frame, nullptr);
    // The size is set before loading, since the height determines how many rows are asked for and
    // written.
    frame->resize(399, 200);
    frame->LoadData();
    TZVMiniColorGrid& appointments = *frame->Appointments();
    // Row 0 is read next, so an empty grid has to end the test here.
    ASSERT_GT(appointments.RowCount(), 0);
    EXPECT_TRUE(appointments.GetCell(1, 0).Text().startsWith(u'*')) << "today's comes first";
    const int waitings = frame->Waitings()->RowCount();
    // The frame is never shown in this test, so isVisible() would be false in any case.
    // isVisibleTo() tells whether the label would appear along with the frame.
    EXPECT_EQ(frame->findChild<QLabel*>()->isVisibleTo(frame), waitings > 0);
    // The star and the highlight colour come from the same decision, so in each row they must
    // occur together or not at all.
    for (int row = 0; row < appointments.RowCount(); ++row) {
        const QString start = appointments.GetCell(1, row).Text();
        const bool today = start.startsWith(u'*');
        EXPECT_TRUE(today || start.startsWith(u' ')) << start.toStdString();
        EXPECT_EQ(appointments.GetCell(1, row).FontColor() == frame->palette().color(QPalette::Highlight), today);
    }
}

} // namespace
} // namespace qor
