/*
 * Checks the economy module's data object: it loads the user's cash registers into the shared
 * EconomyCashRegisters(), and builds menus, navigator items and module commands from them. Other
 * tests send it commands and see which frame is made, or deliver an export file and read the log.
 * The fixture collects the commands the module wants executed in m_executed, so the tests inspect
 * their text. Tests that vary settings, user or container kind usually change the data first,
 * reload the list where it matters, and then make a new module.
 */
#include "BusMessages.h"
#include "Economy_Data.h"
#include "EconomyWorld.h"
#include "FakeFrameDataServices.h"
#include "MacroCommand.h"
#include "ModuleCommandList.h"
#include "NamedFrameMakers.h"
#include "OpenModuleCommand.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna at Norrby in a casebook of patient 42, with the economy module on her party.
class EconomyDataTest : public test::EconomyWorld {
protected:
    // The party gets its frame data, container and patient before a module is put on it. Frame
    // data and container are handed over by address, so a test can later switch the user, unit or
    // container kind by changing m_frameData or m_container.
    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        m_frameData.serverName = kEmbeddedServerName;
        m_frameData.ticket = m_anna;
        m_frameData.unitId = m_norrby;
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(kPatient);
        m_module = NewModule();
    }

    // A module on the party as the container makes it, its commands recorded.
    std::unique_ptr<TZVEconomyData> NewModule()
    {
        // Every module made here appends to the same m_executed. Tests therefore take a command
        // out once checked, so that the next count starts from zero.
        auto module = std::make_unique<TZVEconomyData>(nullptr, m_bus);
        module->SetParty(&m_party);
        module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        return module;
    }

    // The module goes before the world it works on, and the shared register list is emptied so
    // that no test starts with another's registers or flags.
    void TearDown() override
    {
        m_module.reset();
        EconomyCashRegisters() = {};
        EconomyWorld::TearDown();
    }

    // Replaces the clinic's whole settings document, so elements from an earlier call are gone; an
    // empty string leaves just the root element. The module sees the change at its next
    // LoadCashRegisterList().
    void SetClinicSettings(const QString& elements)
    {
        SqlQuery(Db(), QStringLiteral("UPDATE ec_modules SET settings = :settings WHERE ec_module_id = :module"))
            .Bind(QStringLiteral("settings"), QStringLiteral("<EcModuleCommonSettings>%1</EcModuleCommonSettings>").arg(elements))
            .Bind(QStringLiteral("module"), m_clinic)
            .Exec();
    }
    // Removes the users' access to the desk, not the desk itself. Anna is then left with Desk 1
    // alone after the next load.
    void RemoveDesk2()
    {
        SqlQuery(Db(), QStringLiteral("DELETE FROM ec_cash_register_users WHERE ec_cash_reg_id = :desk"))
            .Bind(QStringLiteral("desk"), m_desk2)
            .Exec();
    }

    // The texts of the menu's items, submenus as "title[items]".
    static QStringList Items(const QMenu& menu)
    {
        // Works recursively, so a submenu with two entries reads "Payment[Desk 1 (Clinic),Desk 2
        // (Clinic)]" and an empty one "ModuleMenuOverview[]". The whole structure can thus be
        // compared as plain strings.
        QStringList items;
        for (const QAction* action : menu.actions())
            items << (action->menu()
                          ? action->text() + QLatin1Char('[') + Items(*action->menu()).join(QLatin1Char(',')) + QLatin1Char(']')
                          : action->text());
        return items;
    }

    // Parses the command's text again instead of looking at the object that made it, so the test
    // sees what a receiver of the text would see.
    static QString Param(const QString& commandText, const QString& name)
    {
        TZVMacroCommand macro;
        macro.Parse(commandText);
        return macro.Module().ParamCommand().ParamList().GetParam(name);
    }

    // "name=value" of every parameter, in order.
    static QStringList Params(const TZVParamList& params)
    {
        // Keeps the order of the parameters, so comparing the result also pins the order in which
        // a command writes them.
        QStringList pairs;
        for (int i = 0; i < params.Count(); ++i)
            pairs << params.GetName(i) + QLatin1Char('=') + params.GetParam(params.GetName(i));
        return pairs;
    }

    static constexpr int kPatient = 42;
    // The bus, the frame data, the container and the party are declared ahead of m_module, which
    // refers to them; members are destroyed in reverse order, so they outlive it.
    TZVBusDispatcher m_bus;
    test::FakeFrameDataServices m_frameData;
    // Starts as a casebook; tests set its kind before making a module or calling one that depends
    // on the kind.
    test::TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVParty m_party;
    std::unique_ptr<TZVEconomyData> m_module;
    QStringList m_executed;
};

// The registers come in a fixed order, numbered from 1, and the first becomes the default. The
// second half reloads under changing settings to see how the two flags follow them.
TEST_P(EconomyDataTest, TheListHoldsTheUsersCashRegistersAtTheUnitAndTheModuleKindsTheirSettingsName)
{
    m_module->LoadCashRegisterList();
    // A reference to the shared object, so the checks after each later load see the new content
    // without fetching it again.
    const TEconomyCashRegisters& registers = EconomyCashRegisters();
    const QList<TModuleAndCashRegItem> expected = {{m_desk1, m_clinic, QStringLiteral("Desk 1"), QStringLiteral("Clinic"), 1},
                                                   {m_desk2, m_clinic, QStringLiteral("Desk 2"), QStringLiteral("Clinic"), 2}};
    EXPECT_EQ(registers.CashRegisterList, expected);
    EXPECT_EQ(registers.DefaultCashRegister, expected.first());

    // The order of the cases matters for claimDiagnosis. The third has AddDiagnosisToArticle under
    // STANDARD and stays false, so the element alone is not enough; the fourth adds SWEPRIVATE and
    // turns it on; the fifth has neither and still expects true. swePrivate, in contrast, follows
    // the current settings each time.
    const struct Case {
        const char* settings;
        bool swePrivate;
        bool claimDiagnosis; // kept once set
    } cases[] = {
        {"", false, false},
        {"<ApplicationType>SWEPRIVATE</ApplicationType>", true, false},
        {"<ApplicationType>STANDARD</ApplicationType><AddDiagnosisToArticle>1</AddDiagnosisToArticle>", false, false},
        {"<ApplicationType>SWEPRIVATE</ApplicationType><AddDiagnosisToArticle>1</AddDiagnosisToArticle>", true, true},
        {"<ApplicationType>STANDARD</ApplicationType>", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        SetClinicSettings(QString::fromLatin1(c.settings));
        m_module->LoadCashRegisterList();
        EXPECT_EQ(registers.SwePrivateModulePresent, c.swePrivate);
        EXPECT_EQ(registers.ClaimDiagnosisEnabled, c.claimDiagnosis);
    }
}

// The first load fills the list with Anna's registers, so the second has to replace them, not just
// leave an empty list alone. The one entry that remains has register id 0, and with that id the
// default actions trigger without sending a command.
TEST_P(EconomyDataTest, WithoutACashRegisterTheListHoldsOneEmptyEntryAndTheDefaultActionsDoNothing)
{
    m_module->LoadCashRegisterList();
    SqlQuery(Db(), QStringLiteral("DELETE FROM ec_cash_register_users")).Exec();
    m_module->LoadCashRegisterList();
    EXPECT_EQ(EconomyCashRegisters().CashRegisterList, QList<TModuleAndCashRegItem>({{}}));
    EXPECT_EQ(EconomyCashRegisters().DefaultCashRegister.EcCashRegID, 0);
    m_module->NewPaymentDefaultAction().trigger();
    m_module->OpenCashRegDefaultAction().trigger();
    EXPECT_EQ(m_executed, QStringList());
}

TEST_P(EconomyDataTest, TheListIsLoadedWhenTheLoginsSettingsAreLoaded)
{
    m_module->StartMessages();
    // The post only queues the message; sendPostedEvents delivers it. Nothing in this test calls
    // LoadCashRegisterList itself, so the two entries can come only from handling the message.
    m_bus.Post(WM_SETTINGS_LOADED, 0, 0);
    QCoreApplication::sendPostedEvents(&m_bus);
    EXPECT_EQ(EconomyCashRegisters().CashRegisterList.size(), 2);
}

// Anna's list is loaded; Bo's next login at Söderby builds its navigator before its settings are
// loaded, and offers his cash register; a login of his without one offers none.
TEST_P(EconomyDataTest, AModuleOffersTheCashRegistersOfItsOwnSessionAndUnit)
{
    m_module->LoadCashRegisterList();
    // From here the shared list still holds Anna's two desks while the frame data already names
    // Bo's session and unit. A module that trusted the list as it stands would offer him her
    // registers.
    m_frameData.ticket = m_bo;
    m_frameData.unitId = m_soderby;
    m_container.kind = ContainerType::ctUser;
    const auto navigatorOf = [](TZVEconomyData& module, TZVCustomTreeNavigator& navigator) {
        navigator.AddGroup(ngAdministration);
        return module.AddNavigatorItems(&navigator, ContainerType::ctUser);
    };
    {
        const std::unique_ptr<TZVEconomyData> module = NewModule();
        TZVCustomTreeNavigator navigator;
        TZVNavigatorItem* item = navigatorOf(*module, navigator);
        ASSERT_NE(item, nullptr);
        // A single register hangs on the item itself, without children, so its overview action is
        // the one that must name Bo's desk.
        EXPECT_EQ(item->childCount(), 0);
        item->GetOverviewAction()->trigger();
        ASSERT_EQ(m_executed.size(), 1);
        EXPECT_EQ(Param(m_executed.takeFirst(), QStringLiteral("EcCashRegID")), QString::number(m_deskS));
    }
    // Registers are tied to a login, so the access is removed first and a new session is then
    // opened for Bo; its ticket differs from the one the registers were last fetched for.
    SqlQuery(Db(), QStringLiteral("DELETE FROM ec_cash_register_users")).Exec();
    m_frameData.ticket = OpenSession(m_boUserId, m_soderby, kNoAdminLevel, m_boDataId);
    const std::unique_ptr<TZVEconomyData> module = NewModule();
    TZVCustomTreeNavigator navigator;
    EXPECT_EQ(navigatorOf(*module, navigator), nullptr);
    module->GetActionManager(ContainerType::ctUser);
    module->GetMainMenu();
    // The first entry is the Economy submenu, which is there regardless of registers, and mid(1)
    // skips it. What is left must be empty, just as the create menu must lack its Payment entry.
    EXPECT_EQ(Items(module->MenuVisa()).mid(1), QStringList());
    EXPECT_EQ(Items(module->MenuCreate()), QStringList({"Summation", "Claim basis"}));
    TZVOpenModuleCommandList commands(113);
    module->GetModuleCommands(ContainerType::ctUser, commands);
    EXPECT_EQ(commands.Count(), 0);
}

// With several registers, each gets its own entry and the default actions carry the first one's
// name. With one, the plain captions "Cash register" and "Payment" are enough and no submenu is
// built.
TEST_P(EconomyDataTest, OneCashRegisterIsOfferedByTheDefaultActionsAndSeveralByOneItemEach)
{
    const struct Case {
        bool several;
        const char* openCaption;
        const char* paymentCaption;
        QStringList overviewMenu; // after the Economy submenu
        QStringList newMenu;
        int navigatorChildren;
    } cases[] = {
        {true,
         "Desk 1 (Clinic)",
         "Desk 1 (Clinic)",
         {"Cash register[Desk 1 (Clinic),Desk 2 (Clinic)]"},
         {"Summation", "Claim basis", "Payment[Desk 1 (Clinic),Desk 2 (Clinic)]"},
         2},
        {false, "Cash register", "Payment", {"Cash register"}, {"Summation", "Claim basis", "Payment"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.several);
        // Cannot be undone within the test, which is why the case with both desks runs first.
        if (!c.several)
            RemoveDesk2();
        m_module->LoadCashRegisterList();
        // The menus and captions are checked on a module made after the reload, so nothing built
        // from the previous case's list is left in it.
        const std::unique_ptr<TZVEconomyData> made = NewModule();
        TZVEconomyData& module = *made;
        m_container.kind = ContainerType::ctUser;
        module.GetActionManager(ContainerType::ctUser);
        EXPECT_EQ(module.OpenCashRegDefaultAction().text(), QString::fromLatin1(c.openCaption));
        EXPECT_EQ(module.NewPaymentDefaultAction().text(), QString::fromLatin1(c.paymentCaption));
        QMenu* menu = module.GetMainMenu();
        ASSERT_EQ(menu, &module.MainMenu());
        // The Economy submenu comes first and is not part of this test, so it is skipped.
        EXPECT_EQ(Items(module.MenuVisa()).mid(1), c.overviewMenu);
        EXPECT_EQ(Items(module.MenuCreate()), c.newMenu);

        TZVCustomTreeNavigator navigator;
        navigator.AddGroup(ngAdministration);
        TZVNavigatorItem* item = module.AddNavigatorItems(&navigator, ContainerType::ctUser);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(0), QStringLiteral("Cash register"));
        EXPECT_EQ(item->childCount(), c.navigatorChildren);
        // With several registers the parent item only groups its children and has no action of its
        // own. With one, it carries the module's default action, compared here by address.
        EXPECT_EQ(item->GetOverviewAction(), c.several ? nullptr : &module.OpenCashRegDefaultAction());
        if (c.several) {
            const auto* second = static_cast<TZVNavigatorItem*>(item->child(1));
            EXPECT_EQ(second->text(0), QStringLiteral("Desk 2 (Clinic)"));
            second->GetOverviewAction()->trigger();
            ASSERT_EQ(m_executed.size(), 1);
            EXPECT_EQ(Param(m_executed.takeFirst(), QStringLiteral("EcCashRegID")), QString::number(m_desk2));
            // The first register is the default one, so its child shares the default action object
            // instead of getting a separate one.
            EXPECT_EQ(static_cast<TZVNavigatorItem*>(item->child(0))->GetOverviewAction(), &module.OpenCashRegDefaultAction());
        }
    }
}

TEST_P(EconomyDataTest, TheClaimMenuIsOfferedOnlyWithAPrivateCareModule)
{
    // True comes first so that the second round also shows the flag being cleared by a reload, and
    // not merely never set.
    for (const bool swePrivate : {true, false}) {
        SCOPED_TRACE(swePrivate);
        SetClinicSettings(swePrivate ? QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>") : QString());
        m_module->LoadCashRegisterList();
        const std::unique_ptr<TZVEconomyData> module = NewModule();
        module->GetMainMenu();
        EXPECT_EQ(module->ClaimMenu() != nullptr, swePrivate);
        // The texts are joined before searching, so "Claim list" is found even inside a submenu's
        // brackets.
        EXPECT_EQ(Items(module->MenuVisa()).join(QLatin1Char('|')).contains(QStringLiteral("Claim list")), swePrivate);
    }
}

// The container kind selects between two menus, told apart here by object name: MainMenu1 for the
// two patient kinds and MainMenu for the user's own frameset.
TEST_P(EconomyDataTest, PatientFramesetsGetThePatientMenuAndMyWorkTheModulesMenu)
{
    m_module->LoadCashRegisterList();
    const std::pair<ContainerType, const char*> cases[] = {{ContainerType::ctUser, "MainMenu"},
                                                           {ContainerType::ctCasebook, "MainMenu1"},
                                                           {ContainerType::ctPatientAdm, "MainMenu1"}};
    for (const auto& [kind, menuName] : cases) {
        m_container.kind = kind;
        const std::unique_ptr<TZVEconomyData> module = NewModule();
        const QMenu* menu = module->GetMainMenu();
        ASSERT_NE(menu, nullptr) << menuName;
        EXPECT_EQ(menu->objectName(), QLatin1String(menuName)) << int(kind);
    }
}

TEST_P(EconomyDataTest, CasebookFramesetsGetThePatientMenuWithThePayment)
{
    m_module->LoadCashRegisterList();
    m_module->GetActionManager(ContainerType::ctCasebook);
    QMenu* menu = m_module->GetMainMenu();
    ASSERT_NE(menu, &m_module->MainMenu());
    // The overview part is present but empty, which Items writes as "[]"; payments are what the
    // patient menu offers for the registers.
    EXPECT_EQ(Items(*menu), QStringList({"ModuleMenuNew[Payment[Desk 1 (Clinic),Desk 2 (Clinic)]]", "ModuleMenuOverview[]"}));
}

// The patient is added only when both conditions hold: the command is for a payment, and the
// container is a casebook or a patient administration. Each of the last two cases drops one of
// them and expects no EcPatientID at all, not an empty one.
TEST_P(EconomyDataTest, ACashRegisterCommandNamesTheCashRegisterAndForAPaymentInACasebookThePatient)
{
    m_module->LoadCashRegisterList();
    const struct Case {
        ContainerType container;
        bool payment;
        const char* patient;
    } cases[] = {
        {ContainerType::ctCasebook, true, "42"},
        {ContainerType::ctPatientAdm, true, "42"},
        {ContainerType::ctCasebook, false, ""},
        {ContainerType::ctUser, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.container)).arg(c.payment).toStdString());
        m_container.kind = c.container;
        // The argument counts from 0 while the Index parameter counts from 1, so position 1 gives
        // Desk 2 and "Index=2".
        m_module->OpenCashRegisterAt(1, c.payment);
        ASSERT_EQ(m_executed.size(), 1);
        const QString text = m_executed.takeFirst();
        TZVMacroCommand macro;
        macro.Parse(text);
        // The patient travels as a parameter of the module command; the journal part of the macro
        // keeps 0 even in a casebook.
        EXPECT_EQ(macro.Journal().PatientID(), 0);
        EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcOverView);
        EXPECT_EQ(macro.Module().GetModuleID(), 113);
        QStringList expected{QStringLiteral("Name=CashRegister"),           QStringLiteral("EcCashRegID=%1").arg(m_desk2),
                             QStringLiteral("EcModuleID=%1").arg(m_clinic), QStringLiteral("EcCashRegName=Desk 2"),
                             QStringLiteral("EcModuleName=Clinic"),         QStringLiteral("Index=2")};
        // An empty string in the case means that the parameter must be missing, so nothing is
        // appended to the expected list.
        if (*c.patient)
            expected << QStringLiteral("EcPatientID=") + QString::fromLatin1(c.patient);
        EXPECT_EQ(Params(macro.Module().ParamCommand().ParamList()), expected);
    }
    // Anna has two registers, at positions 0 and 1, so 2 is just past the end and must be ignored
    // without a command.
    m_module->OpenCashRegisterAt(2, true);
    EXPECT_EQ(m_executed, QStringList());
}

// These commands carry the same parameters as the ones from OpenCashRegisterAt, except that they
// have no Index and no patient.
TEST_P(EconomyDataTest, TheModuleCommandsAreOnePerCashRegister)
{
    m_module->LoadCashRegisterList();
    TZVOpenModuleCommandList list(113);
    m_module->GetModuleCommands(ContainerType::ctUser, list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(1).caption, QStringLiteral("Cash register Desk 2/Clinic"));
    EXPECT_EQ(list.GetItem(1).command->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(Params(list.GetItem(1).command->ParamCommand().ParamList()),
              QStringList({QStringLiteral("Name=CashRegister"), QStringLiteral("EcCashRegID=%1").arg(m_desk2),
                           QStringLiteral("EcModuleID=%1").arg(m_clinic), QStringLiteral("EcCashRegName=Desk 2"),
                           QStringLiteral("EcModuleName=Clinic")}));
}

// The kind and the name decide together. "ClaimBasisView" opens the view as an overview but the
// form for a new basis under mcNew, and "ClaimView" exists only under mcView. Names are
// case-sensitive, so "cashregister" makes nothing, and the patient status panel also needs a
// patient container.
TEST_P(EconomyDataTest, AFrameIsMadeForTheExactNameOfItsCommandKind)
{
    using enum TEconomyFrame;
    // Not used by name afterwards: constructing it puts the makers in place, and each frame they
    // make is named after its enum value, so the object name tells which maker ran.
    const test::TNamedFrameMakers<TZVEconomyData::TFrameMakers, TEconomyFrame> makers{
        PatientStatus, Settings, CashRegister, PeriodSummationNew, NewClaimBasis, ClaimBasisView, ClaimView, ExportFileView};
    using Names = test::TNamedFrameMakers<TZVEconomyData::TFrameMakers, TEconomyFrame>;
    const struct Case {
        ContainerType container;
        TModuleCommand kind;
        const char* name;
        std::optional<TEconomyFrame> expected;
    } cases[] = {
        {ContainerType::ctUser, TModuleCommand::mcOverView, "CashRegister", CashRegister},
        {ContainerType::ctUser, TModuleCommand::mcOverView, "cashregister", std::nullopt},
        {ContainerType::ctUser, TModuleCommand::mcOverView, "ClaimBasisView", ClaimBasisView},
        {ContainerType::ctUser, TModuleCommand::mcOverView, "ExportFileView", ExportFileView},
        {ContainerType::ctUser, TModuleCommand::mcOverView, "ClaimView", std::nullopt},
        {ContainerType::ctUser, TModuleCommand::mcNew, "ClaimBasisView", NewClaimBasis},
        {ContainerType::ctUser, TModuleCommand::mcNew, "PeriodSummationNew", PeriodSummationNew},
        {ContainerType::ctUser, TModuleCommand::mcNew, "Other", std::nullopt},
        {ContainerType::ctUser, TModuleCommand::mcView, "ClaimView", ClaimView},
        {ContainerType::ctUser, TModuleCommand::mcSettings, "", Settings},
        {ContainerType::ctCasebook, TModuleCommand::mcMini, "MINIMODPATSTATUS", PatientStatus},
        {ContainerType::ctUser, TModuleCommand::mcMini, "MINIMODPATSTATUS", std::nullopt},
        {ContainerType::ctUser, TModuleCommand::mcEdit, "CashRegister", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.kind)).arg(QString::fromLatin1(c.name)).toStdString());
        m_container.kind = c.container;
        TZVOpenModuleCommand command;
        command.SetModuleID(113);
        command.SetCommand(c.kind);
        // A mini panel's name is the whole parameter text, while the other kinds carry it in a
        // parameter called Name. The settings case has an empty name and so sends no parameter.
        if (c.kind == TModuleCommand::mcMini)
            command.ParamCommand().SetParamsText(QString::fromLatin1(c.name));
        else if (*c.name)
            command.ParamCommand().ParamList().AddParam(QStringLiteral("Name"), QString::fromLatin1(c.name));
        // CreateFrame returns the frame through this reference. It must start as null, because a
        // command that matches no maker leaves it so, and that is what the nullopt cases check by
        // comparing with an empty name.
        QWidget* frame = nullptr;
        m_module->CreateFrame(nullptr, frame, command);
        // The frame is made without a parent, so the test owns it and deletes it at the end of
        // each round.
        const std::unique_ptr<QWidget> made(frame);
        EXPECT_EQ(made ? made->objectName() : QString(), c.expected ? Names::Name(*c.expected) : QString());
    }
}

TEST_P(EconomyDataTest, ThePatientStatusMiniPanelIsOfferedInPatientFramesetsOnly)
{
    for (const ContainerType kind : {ContainerType::ctCasebook, ContainerType::ctPatientAdm, ContainerType::ctUser}) {
        SCOPED_TRACE(int(kind));
        QString caption;
        // Starts as true so that the user's frameset passes only if the call really sets it to
        // false.
        bool visible = true;
        QStringList items;
        m_module->GetMiniVariants(kind, caption, visible, items);
        const bool patient = kind != ContainerType::ctUser;
        EXPECT_EQ(visible, patient);
        // The part before the semicolon is the name that CreateFrame expects for a mini panel, and
        // the rest is its caption.
        EXPECT_EQ(items, patient ? QStringList({"MINIMODPATSTATUS; Patient status"}) : QStringList());
    }
}

// A plug-in report hands a summation's export file back as a new command of another name.
TEST_P(EconomyDataTest, AnExportFileDeliveredForASummationIsLoggedAndItsReportOfferedWhenReady)
{
    const int type = AddSummationType(m_clinic, QStringLiteral("Daily"), 0);
    const int summation = SqlQuery(Db(), QStringLiteral("INSERT INTO tr_summations (ec_module_id, ec_summation_type_id, "
                                                        "to_date, created, created_by) VALUES (:module, :type, :at, :at, "
                                                        ":by) RETURNING tr_summation_id"))
                              .Bind(QStringLiteral("module"), m_clinic)
                              .Bind(QStringLiteral("type"), type)
                              .Bind(QStringLiteral("at"), QDateTime(QDate(2026, 11, 30), QTime(0, 0)))
                              .Bind(QStringLiteral("by"), m_annaDataId)
                              .ExecScalar()
                              .toInt();
    const int bank = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, "
                                                   "description, active) VALUES (:module, 'bank', 'Bank', TRUE) "
                                                   "RETURNING ec_file_export_id"))
                         .Bind(QStringLiteral("module"), m_clinic)
                         .ExecScalar()
                         .toInt();
    // Sends the parameters as an mcNew command named ExportFile. The command is handled inside
    // CreateFrame without opening anything, so the frame has to stay null whatever the parameters
    // are.
    const auto deliver = [this](const QList<std::pair<QString, QString>>& params) {
        TZVOpenModuleCommand command;
        command.SetModuleID(113);
        command.SetCommand(TModuleCommand::mcNew);
        command.ParamCommand().ParamList().AddParam(QStringLiteral("Name"), QStringLiteral("ExportFile"));
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        QWidget* frame = nullptr;
        m_module->CreateFrame(nullptr, frame, command);
        EXPECT_EQ(frame, nullptr);
    };
    const auto logged = [this] {
        QStringList rows;
        SqlQuery query(Db(), QStringLiteral("SELECT description, export_file FROM tr_file_export_logs ORDER BY "
                                            "tr_file_export_log_id"));
        query.Exec();
        while (query.Next())
            rows << query.Value(0).toString() + QLatin1Char('=') + query.Value(1).toString();
        return rows;
    };
    // FileContent stands last on purpose: mid(0, 3) below then drops just the content and keeps
    // the three parameters before it.
    const QList<std::pair<QString, QString>> complete = {{QStringLiteral("TrSummationID"), QString::number(summation)},
                                                         {QStringLiteral("EcFileExportID"), QString::number(bank)},
                                                         {QStringLiteral("EcFileExportDescr"), QStringLiteral("Bank file")},
                                                         {QStringLiteral("FileContent"), QStringLiteral("line 1")}};
    {
        SCOPED_TRACE("none of the parameters");
        test::ScriptedDialogs dialogs;
        // With none of the parameters present the command is ignored silently; the message about
        // incomplete parameters appears when some of them are there.
        deliver({});
        EXPECT_TRUE(dialogs.Calls().empty());
    }
    {
        SCOPED_TRACE("no file content");
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        deliver(complete.mid(0, 3));
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].caption, QStringLiteral("Log file"));
        // The text repeats what did arrive, and the content only as present or not: here "File
        // content exists = 0", since FileContent was left out.
        EXPECT_EQ(dialogs.Calls()[0].text,
                  QStringLiteral("Wrong or incomplete parameters.\r\n\r\nTrSummationID = %1\r\nEcFileExportID = %2\r\n"
                                 "FileExportDescription = Bank file\r\nFile content exists = 0")
                      .arg(summation)
                      .arg(bank));
        // An incomplete delivery must not leave a half-filled row in the log.
        EXPECT_TRUE(logged().isEmpty());
    }
    {
        SCOPED_TRACE("complete, without MSG");
        test::ScriptedDialogs dialogs;
        deliver(complete);
        EXPECT_TRUE(dialogs.Calls().empty());
        EXPECT_EQ(logged(), QStringList({"Bank file=line 1"}));
    }
    // Both answers get the same question; only mrYes leads to a command. The file is logged either
    // way, since the question concerns the report and not the file.
    for (const ModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "ready, the report wanted" : "ready, no report");
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(answer);
        m_executed.clear();
        // The spaces around "ready" are deliberate: the value must be recognised in spite of them.
        deliver(complete + QList<std::pair<QString, QString>>{{QStringLiteral("Msg"), QStringLiteral(" ready ")}});
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].caption, QStringLiteral("New summation"));
        EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("New summation created. All files are generated. Do you want to "
                                                          "view the summation report?"));
        ASSERT_EQ(m_executed.size(), answer == mrYes ? 1 : 0);
        if (answer == mrYes) {
            TZVOpenModuleCommand opened;
            opened.Parse(m_executed.first());
            const TZVParamList& params = opened.ParamCommand().ParamList();
            EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcOverView);
            EXPECT_EQ(params.GetParam(QStringLiteral("Name")), QStringLiteral("PeriodSummationView"));
            // The delivery names no module, so the clinic's id in the opened command has to be
            // found from the summation.
            EXPECT_EQ(params.GetParam(QStringLiteral("EcModuleID")), QString::number(m_clinic));
            EXPECT_EQ(params.GetParam(QStringLiteral("TrSummationID")), QString::number(summation));
        }
    }
    // One row from the complete delivery without a message and one for each of the two answers, 1
    // + 2 = 3; the two incomplete deliveries added none.
    EXPECT_EQ(logged().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
