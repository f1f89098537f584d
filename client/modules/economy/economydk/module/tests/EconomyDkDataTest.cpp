/*
 * Drives the economy module through its public surface: actions, menus, navigator, frame creation,
 * settings and bus messages. The fixture gives the module a party, a session and a bus of its own
 * and records the command texts it sends instead of running them, so most checks compare strings.
 * Tests that need another container change the kind on the shared container object and ask the
 * module again. Validation host maker, open-bill chooser and tool bar boxes are static to their
 * classes, so what one test installs has to be taken back before the next. The fixture's tests run
 * once per database backend.
 */
#include "EconomyDkSettings.h"
#include "EconomyDk_Data.h"
#include "EconomyDk_Settings.h"
#include "EDkWorld.h"
#include "FakeFrameDataServices.h"
#include "ActionHost.h"
#include "BusMessages.h"
#include "Clock.h"
#include "ModuleClassRegistration.h"
#include "ModuleMenuPlaces.h"
#include "NamedFrameMakers.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SettingsFileFormat.h"
#include "TestPartyContainer.h"
#include "ZVActionManager.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using economydk::TEconomyDk;
using economydk::TEconomyDkSettings;

// Lets bills pass validation unseen, so tests can save and open them without the validation
// library.
class AcceptAll final : public economydk::TBillValidationHost {
public:
    bool Validate(economydk::TBillSet&, economydk::TPatientArticleSet&) override { return true; }
};

// Anna at Norrby in My work, with the Danish economy module on her party.
class EconomyDkDataTest : public test::EDkWorld {
protected:
    // Order matters: the party gets its frame data and container, and the session its settings
    // tree, before the module is made, because NewModule hands that party straight to the module.
    void SetUp() override
    {
        EDkWorld::SetUp();
        // A skip inside the base SetUp leaves just that function, so this one has to stop by
        // itself before it uses ids the base may not have set.
        if (IsSkipped())
            return;
        m_frameData.serverName = kEmbeddedServerName;
        m_frameData.ticket = m_anna;
        m_frameData.unitId = m_norrby;
        m_frameData.user.SetID(m_annaUserId);
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_session.SetSettings(std::make_unique<TRegItem>());
        // The maker is shared by the whole process. The one it replaces is kept so that TearDown
        // can put it back.
        m_previousMaker = TEconomyDk::InstallValidationHostMaker([](const TEconomyDk&) { return std::make_unique<AcceptAll>(); });
        m_module = NewModule();
    }

    void TearDown() override
    {
        // The module goes first, while the party, the bus and the test world it was built on still
        // exist.
        m_module.reset();
        // After a skip SetUp ended before the maker was swapped. m_previousMaker is then empty,
        // and installing it would remove a maker this fixture did not replace.
        if (!IsSkipped())
            TEconomyDk::InstallValidationHostMaker(m_previousMaker);
        EDkWorld::TearDown();
    }

    // Makes a further module on the same party and bus, as a second login or a second window would
    // need. Its commands go into the same m_executed list, so a test with two modules can't tell
    // from the list which one sent a command.
    std::unique_ptr<TZVEconomyDkData> NewModule()
    {
        auto module = std::make_unique<TZVEconomyDkData>(nullptr, m_bus);
        module->SetParty(&m_party);
        // The callback holds this, so a module must not send commands after the fixture is gone.
        // TearDown and the tests' local pointers see to that.
        module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        return module;
    }

    // The object names of the menu's items, submenus as "name[items]".
    static QStringList Items(const QMenu& menu)
    {
        QStringList items;
        // Calls itself for submenus, so a menu "New" holding the actions a and b gives the single
        // entry "New[a,b]", and deeper levels nest in the same way.
        for (const QAction* action : menu.actions())
            items << (action->menu() ? action->menu()->objectName() + QLatin1Char('[') +
                                           Items(*action->menu()).join(QLatin1Char(',')) + QLatin1Char(']')
                                     : action->objectName());
        return items;
    }

    // Throws on an unknown name, so a misspelt action fails the test with that name as the message
    // instead of dereferencing null.
    QAction& Action(const QString& name) const
    {
        QAction* action = m_module->ModuleActions().FindAction(name);
        if (!action)
            throw std::runtime_error(name.toStdString());
        return *action;
    }

    TEconomyDk::ValidationHostMaker m_previousMaker;
    test::ScriptedDialogs m_dialogs;
    TZVBusDispatcher m_bus;
    TZVFrameData m_session; // holds the user's settings tree
    // Declared before m_party together with the container, because the party is given the
    // addresses of both and members are destroyed in reverse order.
    test::FakeFrameDataServices m_frameData;
    // Tests set its kind directly to move the module between My work, the casebook and patient
    // administration.
    test::TestPartyContainer m_container{ContainerType::ctUser};
    TZVParty m_party;
    // Reset in TearDown, ahead of the automatic destruction of members, since its callback writes
    // to m_executed, which is declared later and so would be destroyed earlier.
    std::unique_ptr<TZVEconomyDkData> m_module;
    QStringList m_executed;
};

TEST_P(EconomyDkDataTest, TheModuleIsRegisteredUnderItsIdWithItsContexts)
{
    EXPECT_EQ(ModuleIDToInt(m_module->ModuleID()), 125);
    EXPECT_EQ(m_module->ModuleContexts(), 0x136);
    EXPECT_EQ(m_module->Caption(), QStringLiteral("Economy (DK)"));
    // The result is left unchecked here. The registry is global, so another test or the run for
    // another backend may have registered the class already in this process.
    RegisterEconomyDkModule();
    for (const ContainerType kind : {ContainerType::ctUser, ContainerType::ctCasebook}) {
        SCOPED_TRACE(int(kind));
        QStringList classes;
        for (const ModuleClass& moduleClass : GlobalModuleRegistry().ClassesForContainer(kind))
            classes << moduleClass.className;
        EXPECT_TRUE(classes.contains(QStringLiteral("TZVEconomyDkData"))) << classes.join(QLatin1Char(',')).toStdString();
    }
    // Holds in whatever order the tests run, because the call above has made sure that the class
    // is registered by now.
    EXPECT_FALSE(RegisterEconomyDkModule()) << "the class is registered once";
}

TEST_P(EconomyDkDataTest, EveryActionRunsItsCommandOfTheModule)
{
    // Pairs an action with the exact text it must send. The two new-bill actions differ just in
    // the Module parameter, PatientBill against MyWorkBill, which shows the module which of the
    // two places the bill was started from.
    const struct Case {
        const char* action;
        const char* command;
    } cases[] = {
        {"act07NewBillDk", "miEconomyDk;mcNew;vsNew:-1:Module|PatientBill"},
        {"act07ViewEconomyDkPatientBills", "miEconomyDk;mcOverView;-1:Module|PatientBill"},
        {"act0BNewBillDk", "miEconomyDk;mcNew;vsNew:-1:Module|MyWorkBill"},
        {"act0BNewReferralDk", "miEconomyDk;mcNew;vsNew:-1:Module|Referrals"},
        {"act0BViewEconomyDkMyWorkArticles", "miEconomyDk;mcOverView;-1:Module|Articles"},
        {"act0BViewEconomyDkMyWorkBills", "miEconomyDk;mcOverView;-1:Module|MyWorkBill"},
        {"act0BViewEconomyDkMyWorkCollectiveBills", "miEconomyDk;mcOverView;-1:Module|CollectiveBills"},
        {"act0BViewEconomyDkMyWorkInvoices", "miEconomyDk;mcOverView;-1:Module|Invoices"},
        {"act0BViewEconomyDkMyWorkPayments", "miEconomyDk;mcOverView;-1:Module|Payments"},
        {"act0BViewEconomyDkMyWorkReferrals", "miEconomyDk;mcOverView;-1:Module|Referrals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Action(QString::fromLatin1(c.action)).trigger();
        // Comparing with a one-element list also catches an action that sends its command twice or
        // sends another one besides.
        EXPECT_EQ(m_executed, QStringList{QString::fromLatin1(c.command)});
        // Without the clear the next case would see this command in front of its own.
        m_executed.clear();
    }
    EXPECT_EQ(Action(QStringLiteral("act07NewBillDk")).text(), QStringLiteral("Bill (DK)"));
    EXPECT_EQ(Action(QStringLiteral("act07NewBillDk")).toolTip(), QStringLiteral("New Bill (DK)"));
    EXPECT_EQ(Action(QStringLiteral("act0BNewBillDk")).property("Category").toString(), QStringLiteral("catNew"));
    EXPECT_EQ(Action(QStringLiteral("act0BViewEconomyDkMyWorkPayments")).property("Category").toString(),
              QStringLiteral("catOverView"));
}

TEST_P(EconomyDkDataTest, WithoutTheValidationLibraryTheNewBillActionsOpenNoEditor)
{
    // An empty maker stands for the absent library. TearDown reinstalls the maker that was there
    // before SetUp, so nothing has to be restored here.
    TEconomyDk::InstallValidationHostMaker({});
    for (const char* name : {"act07NewBillDk", "act0BNewBillDk"}) {
        SCOPED_TRACE(name);
        // The answer has to be queued before the trigger, because the message is shown while the
        // action runs.
        m_dialogs.AnswerMessage(mrOk);
        Action(QString::fromLatin1(name)).trigger();
        EXPECT_TRUE(m_executed.isEmpty()) << m_executed.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(m_dialogs.Texts().last(), QStringLiteral("Dll for validation of bill is missing"));
    }
    // Two answers were queued, one per action, so both being used up proves that the message is
    // not remembered after the first time.
    EXPECT_TRUE(m_dialogs.AllAnswersUsed()) << "each new bill asks again";
    Action(QStringLiteral("act0BNewReferralDk")).trigger();
    EXPECT_EQ(m_executed, QStringList{QStringLiteral("miEconomyDk;mcNew;vsNew:-1:Module|Referrals")})
        << "a referral needs no validation";
}

TEST_P(EconomyDkDataTest, TheBillEditorAndTheCollectiveBillOpenByCommand)
{
    // The bill id selects the mode: -1 gives vsNew:-1 and 7 gives vsEdit:7, with patient 42
    // carried along in both.
    m_module->OpenBillEditor(42, -1);
    m_module->OpenBillEditor(42, 7);
    m_module->OpenCollectiveBill(9, false);
    // The flag leaves the view command as it is and appends one parameter that asks for sending.
    m_module->OpenCollectiveBill(9, true);
    EXPECT_EQ(m_executed.join(QLatin1Char('\n')).toStdString(),
              QStringList({"miEconomyDk;mcEdit;vsNew:-1:Module|MyWorkBill:Patient|42",
                           "miEconomyDk;mcEdit;vsEdit:7:Module|MyWorkBill:Patient|42",
                           "miEconomyDk;mcView;vsView:9:Module|CollectiveBills",
                           "miEconomyDk;mcView;vsView:9:Module|CollectiveBills:SendCollectiveBill|SendCollectiveBill"})
                  .join(QLatin1Char('\n'))
                  .toStdString());
}

TEST_P(EconomyDkDataTest, EachContainerGetsItsMenu)
{
    // The kind is read when the menu is asked for, not when the module is made, so one module can
    // serve the three containers in turn.
    m_container.kind = ContainerType::ctUser;
    QMenu* myWork = m_module->GetMainMenu();
    ASSERT_NE(myWork, nullptr);
    EXPECT_EQ(Items(*myWork), QStringList({"ModuleMenuNew[act0BEconomyDKNew[act0BNewBillDk,act0BNewReferralDk]]",
                                           "ModuleMenuOverview[act0BEconomyDKOverview[act0BViewEconomyDkMyWorkArticles,"
                                           "act0BViewEconomyDkMyWorkBills,act0BViewEconomyDkMyWorkCollectiveBills,"
                                           "act0BViewEconomyDkMyWorkInvoices,act0BViewEconomyDkMyWorkPayments,"
                                           "act0BViewEconomyDkMyWorkReferrals]]"}));
    // In My work the group index sits on the top-level entry. In the casebook it sits one level
    // down, on the submenu inside the create or overview menu, which is why the checks below go
    // through menu() first.
    EXPECT_EQ(myWork->actions().at(0)->property(kMenuGroupIndexProperty).toInt(), 4);

    m_container.kind = ContainerType::ctCasebook;
    QMenu* casebook = m_module->GetMainMenu();
    ASSERT_NE(casebook, nullptr);
    EXPECT_EQ(Items(*casebook),
              QStringList({"mnuCreate[NewPatAdm[act07NewBillDk]]", "mnuVisa[OvPatAdm[act07ViewEconomyDkPatientBills]]"}));
    EXPECT_EQ(casebook->actions().at(0)->menu()->actions().at(0)->property(kMenuGroupIndexProperty).toInt(), 41);
    EXPECT_EQ(casebook->actions().at(1)->menu()->actions().at(0)->property(kMenuGroupIndexProperty).toInt(), 51);

    m_container.kind = ContainerType::ctPatientAdm;
    // A container without a menu gets null instead of an empty menu, and its action manager is
    // null as well, so callers have to test for it.
    EXPECT_EQ(m_module->GetMainMenu(), nullptr);
    EXPECT_EQ(m_module->GetActionManager(ContainerType::ctPatientAdm), nullptr);
    EXPECT_NE(m_module->GetActionManager(ContainerType::ctCasebook), nullptr);
}

// The casebook's new bill and bill list go into the patient administration category of the new
// items and the overviews; My work's menu is another, and patient administration has none.
TEST(EconomyDkMenuTest, InACasebookTheItemsGoUnderPatientAdministration)
{
    // The last word of a line is the submenu that holds the item. A dash stands for a menu that
    // lacks the item, and "no menu" for a container whose menu is null.
    EXPECT_EQ(test::ModuleMenuPlaces<TZVEconomyDkData>({"act07NewBillDk", "act07ViewEconomyDkPatientBills"}),
              (QStringList{"My work: act07NewBillDk -", "My work: act07ViewEconomyDkPatientBills -",
                           "casebook: act07NewBillDk NewPatAdm", "casebook: act07ViewEconomyDkPatientBills OvPatAdm",
                           "patient administration: act07NewBillDk no menu",
                           "patient administration: act07ViewEconomyDkPatientBills no menu"}));
}

TEST_P(EconomyDkDataTest, TheNavigatorShowsTheMyWorkViewsOrThePatientsBills)
{
    TZVCustomTreeNavigator myWork;
    // The group is added beforehand so that the module has a place to hang its items under. The
    // casebook part below does the same with its own group.
    myWork.AddGroup(ngAdministration);
    TZVNavigatorItem* group = m_module->AddNavigatorItems(&myWork, ContainerType::ctUser);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(0), QStringLiteral("Economy (DK)"));
    QStringList children;
    for (int i = 0; i < group->childCount(); ++i) {
        const auto* item = static_cast<TZVNavigatorItem*>(group->child(i));
        // Writes a child as "overview/new". A view that offers no new item ends with the bare
        // slash, as Articles does, so a new action turning up there would show as a difference.
        children << item->GetOverviewAction()->objectName() + QLatin1Char('/') +
                        (item->GetNewAction() ? item->GetNewAction()->objectName() : QString());
    }
    EXPECT_EQ(children,
              QStringList({"act0BViewEconomyDkMyWorkArticles/", "act0BViewEconomyDkMyWorkBills/act0BNewBillDk",
                           "act0BViewEconomyDkMyWorkCollectiveBills/", "act0BViewEconomyDkMyWorkInvoices/",
                           "act0BViewEconomyDkMyWorkPayments/", "act0BViewEconomyDkMyWorkReferrals/act0BNewReferralDk"}));

    TZVCustomTreeNavigator casebook;
    casebook.AddGroup(ngPatientAdministration);
    // In the casebook the returned item carries the two actions itself, where My work returned a
    // group with children.
    TZVNavigatorItem* item = m_module->AddNavigatorItems(&casebook, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    // Comparing addresses proves that the navigator uses the module's own action objects, so
    // enabling or disabling an action reaches both places.
    EXPECT_EQ(item->GetOverviewAction(), &Action(QStringLiteral("act07ViewEconomyDkPatientBills")));
    EXPECT_EQ(item->GetNewAction(), &Action(QStringLiteral("act07NewBillDk")));
}

TEST_P(EconomyDkDataTest, AFrameIsMadeForItsKindAndModule)
{
    using enum TEconomyDkFrame;
    using Names = test::TNamedFrameMakers<TZVEconomyDkData::TFrameMakers, TEconomyDkFrame>;
    // Installs a maker for the listed frame kinds that names the widget after its kind, so the
    // object name tells which maker ran.
    const Names makers{MiniBillsToDo,   MiniTurnOver,   Settings,       PatientAttributes, PatientBills,   MyWorkBills,
                       EditBill,        BillPreview,    MyWorkArticles, ViewArticle,       ArticlePreview, ViewInvoice,
                       CollectiveBills, MyWorkPayments, EditReferral,   ReferralPreview};
    // Case matters for some texts and not for others: the mini "turnover" is found in lower case,
    // while "articles" as Module parameter finds nothing although "Articles" does. An absent
    // expected value means that no frame may be made.
    const struct Case {
        TModuleCommand kind;
        const char* text; // the mini's parameter text or the Module parameter
        std::optional<TEconomyDkFrame> expected;
    } cases[] = {
        {TModuleCommand::mcMini, "turnover", MiniTurnOver},
        {TModuleCommand::mcMini, "BillsToDo", MiniBillsToDo},
        {TModuleCommand::mcMini, "Other", std::nullopt},
        {TModuleCommand::mcSettings, "", Settings},
        {TModuleCommand::mcPatAttributes, "", PatientAttributes},
        {TModuleCommand::mcOverView, "PatientBill", PatientBills},
        {TModuleCommand::mcOverView, "MyWorkBill", MyWorkBills},
        {TModuleCommand::mcNew, "MyWorkBill", EditBill},
        {TModuleCommand::mcEdit, "PatientBill", EditBill},
        {TModuleCommand::mcPreView, "MyWorkBill", BillPreview},
        {TModuleCommand::mcOverView, "Articles", MyWorkArticles},
        {TModuleCommand::mcOverView, "articles", std::nullopt},
        {TModuleCommand::mcView, "Articles", ViewArticle},
        {TModuleCommand::mcPreView, "Articles", ArticlePreview},
        {TModuleCommand::mcNew, "Articles", std::nullopt}, // no maker installed
        {TModuleCommand::mcView, "Invoices", ViewInvoice},
        {TModuleCommand::mcNew, "Invoices", std::nullopt},
        {TModuleCommand::mcOverView, "CollectiveBills", CollectiveBills},
        {TModuleCommand::mcPreView, "CollectiveBills", std::nullopt},
        {TModuleCommand::mcOverView, "Payments", MyWorkPayments},
        {TModuleCommand::mcView, "Payments", std::nullopt},
        {TModuleCommand::mcEdit, "Referrals", EditReferral},
        {TModuleCommand::mcPreView, "Referrals", ReferralPreview},
        {TModuleCommand::mcPopUp, "PatientBill", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.kind)).arg(QString::fromLatin1(c.text)).toStdString());
        TZVOpenModuleCommand command;
        command.SetModuleID(125);
        command.SetCommand(c.kind);
        // A mini takes its whole parameter text as the name, while the other commands look for a
        // parameter called Module. An empty text adds no parameter, which is how the settings and
        // patient attribute cases are asked for.
        if (c.kind == TModuleCommand::mcMini)
            command.ParamCommand().SetParamsText(QString::fromLatin1(c.text));
        else if (*c.text)
            command.ParamCommand().ParamList().AddParam(QStringLiteral("Module"), QString::fromLatin1(c.text));
        QWidget* frame = nullptr;
        m_module->CreateFrame(nullptr, frame, command);
        // The frame is made without a parent, so the test has to own it.
        const std::unique_ptr<QWidget> made(frame);
        // Both sides become an empty string when no frame is expected and none was made, so one
        // comparison covers both outcomes.
        EXPECT_EQ(made ? made->objectName() : QString(), c.expected ? Names::Name(*c.expected) : QString());
    }
}

// The steps build on each other: the patient has a closed bill at first, then one open bill, then
// two, and the same request is answered differently at each stage.
TEST_P(EconomyDkDataTest, APlannerRequestOpensThePatientsOpenBillOrANewOne)
{
    // Märta's bill to complete under Region; a closed one is not open.
    const auto saveBill = [this](bool closed) {
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        bill->Set(economydk::TBillSet::AgreementID, m_region);
        bill->Set(economydk::TBillSet::PatientID, m_marta);
        bill->Set(economydk::TBillSet::BillDate, Now());
        if (closed)
            bill->Set(economydk::TBillSet::Closed, Now());
        // The row is posted before the bill is saved, so the appended values are part of the data
        // set by then. The result is the bill's id, which the expected edit commands use.
        bill->Rows().Post();
        return Anna().SaveBill(*bill, nullptr);
    };
    QList<int> offered; // the bills each choice was asked about
    // What the chooser answers: -2 cancels, -1 asks for a new bill, and a bill's id opens that
    // bill.
    int choice = -2;
    // Replaces the choice dialog. It notes how many bills were on offer, so the test can tell both
    // that the chooser was asked and what it was shown.
    TZVEconomyDkData::InstallOpenBillChooser([&](TZVEconomyDkData&, int patientId, economydk::TBillList& bills) {
        EXPECT_EQ(patientId, m_marta);
        offered << bills.Rows().RecordCount();
        return choice;
    });
    // Sends an overview command without a Module parameter, the form in which the planner asks,
    // and returns the commands the module sent in reply. The list is cleared first, so an empty
    // result means that this request led to nothing.
    const auto request = [this](const QString& origin, const QString& appStart, int patientId) {
        m_executed.clear();
        TZVOpenModuleCommand command;
        command.SetModuleID(125);
        command.SetCommand(TModuleCommand::mcOverView);
        TZVParamList& params = command.ParamCommand().ParamList();
        params.AddParam(QStringLiteral("ModuleOrigin"), origin);
        params.AddParam(QStringLiteral("PatientID"), QString::number(patientId));
        // Left out altogether when empty, which makes the case of a request without an appointment
        // start.
        if (!appStart.isEmpty())
            params.AddParam(QStringLiteral("AppStart"), appStart);
        QWidget* frame = nullptr;
        m_module->CreateFrame(nullptr, frame, command);
        EXPECT_EQ(frame, nullptr) << "no overview frame without a Module";
        return m_executed.join(QLatin1Char('\n')).toStdString();
    };
    const QString start = QStringLiteral("46022.375");
    const std::string newBill =
        QStringLiteral("miEconomyDk;mcEdit;vsNew:-1:Module|MyWorkBill:Patient|%1").arg(m_marta).toStdString();
    const auto editBill = [this](int billId) {
        return QStringLiteral("miEconomyDk;mcEdit;vsEdit:%1:Module|MyWorkBill:Patient|%2").arg(billId).arg(m_marta).toStdString();
    };

    saveBill(true);
    EXPECT_EQ(request(QStringLiteral("116"), start, m_marta), newBill) << "no open bill";
    EXPECT_EQ(request(QStringLiteral("116"), QString(), m_marta), newBill) << "no appointment start";
    // The same patient and start lead to nothing when the origin is another module, so the origin
    // alone decides here.
    EXPECT_EQ(request(QStringLiteral("115"), start, m_marta), "") << "not the planner";
    const int first = saveBill(false);
    EXPECT_EQ(request(QStringLiteral("116"), start, m_marta), editBill(first)) << "one open bill";
    // With no open bill or just one there is nothing to choose, so the chooser has not been asked
    // so far.
    EXPECT_TRUE(offered.isEmpty());
    const int second = saveBill(false);
    EXPECT_EQ(request(QStringLiteral("116"), start, m_marta), "") << "choice cancelled";
    choice = second;
    EXPECT_EQ(request(QStringLiteral("116"), start, m_marta), editBill(second)) << "bill chosen";
    choice = -1;
    EXPECT_EQ(request(QStringLiteral("116"), start, m_marta), newBill) << "new bill chosen";
    // Asked three times, for the cancelled, the chosen and the new bill. Two bills were on offer
    // each time although three are stored, so the closed one was left out.
    EXPECT_EQ(offered, QList<int>({2, 2, 2}));
    // The chooser refers to local variables of this test and must be removed before they go out of
    // scope.
    TZVEconomyDkData::InstallOpenBillChooser({});
}

TEST_P(EconomyDkDataTest, TheMiniPanelsAreOfferedInMyWorkAndTheTurnOverIsTaller)
{
    for (const ContainerType kind : {ContainerType::ctUser, ContainerType::ctCasebook}) {
        SCOPED_TRACE(int(kind));
        QString caption;
        // Starts as true so that the false expected for the casebook has to come from the call.
        bool visible = true;
        QStringList items;
        m_module->GetMiniVariants(kind, caption, visible, items);
        const bool myWork = kind == ContainerType::ctUser;
        EXPECT_EQ(visible, myWork);
        EXPECT_EQ(items, myWork ? QStringList({"BillsToDo;Bills : ToDo"}) : QStringList());
    }
    // Written in capitals on purpose: the name of the panel is matched without regard to case.
    EXPECT_EQ(m_module->GetMiniDefaultSize(QStringLiteral("TURNOVER")).height(), 120);
    // The base class is called by its qualified name, which shows that other panels keep the
    // standard size.
    EXPECT_EQ(m_module->GetMiniDefaultSize(QStringLiteral("BillsToDo")),
              m_module->TZVdaModule::GetMiniDefaultSize(QStringLiteral("BillsToDo")));
}

TEST_P(EconomyDkDataTest, TheDefaultAgreementBoxIsMadeOnceAndKeepsTheChoiceAcrossASettingsSaveAndLoad)
{
    // A second agreement gives the box two entries, so that no default and a stored default can be
    // told apart.
    const int coast = AddAgreement(m_norrby, QStringLiteral("Coast"));
    AddAgreementUser(coast, m_annaUserId, false, QString());
    QWidget toolBar;
    QAction& host = Action(QStringLiteral("act1ADefaultAgreement"));
    // Building the control for the host action reports the width taken, the same 80 the box has.
    EXPECT_EQ(BuildActionControl(host, toolBar), 80) << "the tool bar's host takes the box";
    economydk::TDataSetCombo* box = TZVEconomyDkData::DefaultAgreementBoxUser();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &toolBar);
    EXPECT_EQ(box->width(), 80);
    ASSERT_EQ(box->count(), 2) << "Anna's agreements at Norrby";
    EXPECT_EQ(box->currentIndex(), -1) << "no default stored";

    // A box that exists already is left alone and 0 is returned, and a missing tool bar below
    // gives 0 too.
    EXPECT_EQ(m_module->HostDefaultAgreementBox(&toolBar, TDefaultAgreementBox::User), 0);
    EXPECT_EQ(TZVEconomyDkData::DefaultAgreementBoxUser(), box) << "the second run makes no box";
    EXPECT_EQ(m_module->HostDefaultAgreementBox(nullptr, TDefaultAgreementBox::User), 0);

    const int chosen = box->findText(QStringLiteral("Region"), Qt::MatchContains);
    ASSERT_GE(chosen, 0);
    box->setCurrentIndex(chosen);
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so the signal that
    // stores the default has to be sent by hand.
    emit box->activated(chosen);
    EXPECT_EQ(TEconomyDkSettings(*m_session.Settings()).DefaultAgreement(), m_region);

    // The user's branch goes to the database and comes back at the next login.
    const QByteArray saved = SettingsBranchToXml(*m_session.Settings());
    m_session.SetSettings(SettingsBranchFromXml(saved, QString(), QStringLiteral("the test")));
    // The module must go before the accessor is read again, because the static pointer is cleared
    // when its box is freed with the module.
    m_module.reset();
    EXPECT_EQ(TZVEconomyDkData::DefaultAgreementBoxUser(), nullptr) << "freed with the module";
    m_module = NewModule();
    QWidget patientBar;
    // The result is 0 although a box is made here, so the return value says nothing about that.
    // The accessor is what shows it.
    EXPECT_EQ(m_module->HostDefaultAgreementBox(&patientBar, TDefaultAgreementBox::Patient), 0);
    economydk::TDataSetCombo* reloaded = TZVEconomyDkData::DefaultAgreementBoxPatient();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->currentIndex(), chosen);
    // The two boxes are kept apart: hosting the patient's box does not bring back the user's.
    EXPECT_EQ(TZVEconomyDkData::DefaultAgreementBoxUser(), nullptr);
}

TEST_P(EconomyDkDataTest, TheSettingsPageStoresAChangedDefaultAndRefillsTheToolBarBox)
{
    const int coast = AddAgreement(m_norrby, QStringLiteral("Coast"));
    AddAgreementUser(coast, m_annaUserId, false, QString());
    // Stored before the box is hosted, so the tool bar box and the page both start out on this
    // agreement.
    TEconomyDkSettings(*m_session.Settings()).SetDefaultAgreement(m_region);
    QWidget toolBar;
    m_module->HostDefaultAgreementBox(&toolBar, TDefaultAgreementBox::User);
    economydk::TDataSetCombo& box = *TZVEconomyDkData::DefaultAgreementBoxUser();
    const int region = box.currentIndex();
    ASSERT_GE(region, 0);

    RegisterEconomyDkModule();
    TZVOpenModuleCommand command;
    command.SetModuleID(125);
    command.SetCommand(TModuleCommand::mcSettings);
    QWidget* frame = nullptr;
    m_module->CreateFrame(nullptr, frame, command);
    const std::unique_ptr<QWidget> made(frame);
    auto* page = qobject_cast<TZVEconomyDkSettingsFrame*>(frame);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SubPageCount(), 1);
    EXPECT_EQ(page->GetPageCaption(0), QStringLiteral("Economy (DK)"));

    page->ActivatePage();
    EXPECT_EQ(page->DefaultAgreement().currentIndex(), region);
    EXPECT_FALSE(page->IsModified());
    // Changes the stored value behind the page's back. If saving an untouched page wrote its own
    // choice, the earlier agreement would come back and the next check would fail.
    TEconomyDkSettings(*m_session.Settings()).SetDefaultAgreement(coast);
    page->SavePage();
    EXPECT_EQ(TEconomyDkSettings(*m_session.Settings()).DefaultAgreement(), coast) << "an unchanged page writes nothing";

    // Puts the stored value back to what the page was loaded with, so that the choice below is a
    // real change.
    TEconomyDkSettings(*m_session.Settings()).SetDefaultAgreement(m_region);
    // With two entries 1 - region is the other one: 0 becomes 1 and 1 becomes 0.
    page->DefaultAgreement().setCurrentIndex(1 - region);
    EXPECT_TRUE(page->IsModified());
    page->SavePage();
    EXPECT_EQ(TEconomyDkSettings(*m_session.Settings()).DefaultAgreement(), coast);
    EXPECT_EQ(box.currentIndex(), 1 - region) << "the tool bar box was refilled with the new default";
}

TEST_P(EconomyDkDataTest, ANewLoginGivesTheEditionANewFacadeOnTheNewTicket)
{
    m_module->StartMessages();
    // The first read fixes the starting point: the facade works on the ticket SetUp gave the frame
    // data.
    EXPECT_EQ(m_module->GetEconomyDk().Session().ticket, m_anna);
    const std::unique_ptr<TZVEconomyDkData> other = NewModule();
    EXPECT_EQ(&other->GetEconomyDk(), &m_module->GetEconomyDk()) << "one facade for the process";
    m_frameData.ticket = QStringLiteral("new-ticket");
    // Posting just queues the message. The call after it delivers the queue at once, since no
    // event loop is running in the test.
    m_bus.Post(WM_SETTINGS_LOADED, 0, 0);
    QCoreApplication::sendPostedEvents(&m_bus);
    // Read through the other module, which did not start its own messages, so the new ticket must
    // have reached it through the shared facade.
    EXPECT_EQ(other->GetEconomyDk().Session().ticket, QStringLiteral("new-ticket"));
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyDkDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
