#include "BusMessages.h"
#include "EconomyZA_Data.h"
#include "IntegrationLinkState.h"
#include "ModuleMenuPlaces.h"
#include "OpenModuleCommand.h"
#include "TestPartyContainer.h"
#include "ZVActionManager.h"
#include "ZVBusDispatcher.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>
#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The integration link as the ZA module sees it: connected or not, the messages it was given.
class RecordingLink final : public IntegrationLinkState {
public:
    bool IsConnected() const override { return connected; }
    void ForwardDataMessage(unsigned msg, int moduleId, const QString& data) override
    {
        forwarded << QStringLiteral("%1/%2/%3").arg(msg).arg(moduleId).arg(data);
    }

    bool connected = true;
    QStringList forwarded;
};

// The ZA module in a casebook of patient 42, its commands handed back to it as the container does.
class EconomyZADataTest : public ::testing::Test {
protected:
    EconomyZADataTest()
    {
        InstallIntegrationLinkState(&m_link);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(42);
        m_module.SetParty(&m_party);
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) {
            TZVOpenModuleCommand command;
            command.Parse(text);
            Open(command);
        });
    }
    ~EconomyZADataTest() override { InstallIntegrationLinkState(nullptr); }

    void Open(const TZVOpenModuleCommand& command)
    {
        QWidget* frame = nullptr;
        m_module.CreateFrame(nullptr, frame, command);
        EXPECT_EQ(frame, nullptr);
    }
    void OpenOverview(const QList<std::pair<QString, QString>>& params)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miEconomyZA));
        command.SetCommand(TModuleCommand::mcOverView);
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        Open(command);
    }
    static QString Sent(const QString& request) { return QStringLiteral("%1/131/").arg(WM_NEW_WITH_DATA) + request; }

    RecordingLink m_link;
    TZVBusDispatcher m_bus;
    test::TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVParty m_party;
    TZVEconomyZAData m_module{nullptr, m_bus};
};

TEST_F(EconomyZADataTest, TheActionsAndCommandsForwardTheirRequests)
{
    m_module.PatientNewBillAction().trigger();
    m_module.PatientOverviewAction().trigger();
    OpenOverview({{"PatientID", "7"}, {"ModuleOrigin", "116"}, {"AppStart", QLocale().toString(46000.5)}});
    m_module.DoPartyClosed();
    EXPECT_EQ(m_link.forwarded, QStringList({Sent("1:42:"), Sent("3:42"), Sent("1:7:116:202512091200"), Sent("0:42")}));
}

TEST_F(EconomyZADataTest, AStartTimeIsADayNumberInTheLocalesFormElseLeftOut)
{
    EXPECT_EQ(ZAStartTime(QLocale().toString(0.5))->toString(QStringLiteral("yyyyMMddHHmm")), QStringLiteral("189912301200"));
    EXPECT_FALSE(ZAStartTime(QStringLiteral("soon")).has_value());
    OpenOverview({{"PatientID", "7"}, {"AppStart", "soon"}});
    EXPECT_EQ(m_link.forwarded, QStringList({Sent("1:7:")}));
}

TEST_F(EconomyZADataTest, NothingIsForwardedWithoutALinkOrALinkedRow)
{
    m_module.PatientSendToAction().trigger();
    m_module.SendActiveLinkToZA();
    m_link.connected = false;
    m_module.PatientOverviewAction().trigger();
    m_module.DoPartyClosed();
    EXPECT_TRUE(m_link.forwarded.isEmpty());
    m_link.connected = true;
    m_module.SendRowToZA(42, TModuleID::miDiagnose, 9);
    EXPECT_EQ(m_link.forwarded, QStringList({Sent(QStringLiteral("2:42:%1:9").arg(ModuleIDToInt(TModuleID::miDiagnose)))}));
}

TEST_F(EconomyZADataTest, TheCasebookGetsThePatientActionsAndMyWorkItsOwn)
{
    EXPECT_EQ(m_module.Caption(), QStringLiteral("Economy (ZA)"));
    ASSERT_NE(m_module.GetActionManager(ContainerType::ctCasebook), nullptr);
    EXPECT_EQ(m_module.GetActionManager(ContainerType::ctCasebook)->objectName(), QStringLiteral("ActionManagerPatient"));
    EXPECT_EQ(m_module.GetActionManager(ContainerType::ctUser)->objectName(), QStringLiteral("ActionManagerMyWork"));
    EXPECT_EQ(m_module.GetActionManager(ContainerType::ctPatientAdm), nullptr);
    EXPECT_FALSE(m_module.PatientNewBillAction().isVisible());
    EXPECT_TRUE(m_module.PatientOverviewAction().isVisible());
    EXPECT_EQ(m_module.PatientSendToAction().text(), QStringLiteral("Bill (ZA)"));
    EXPECT_EQ(ActionCategory(m_module.PatientNewBillAction()), QStringLiteral("catNew"));
    EXPECT_EQ(ActionCategory(m_module.PatientOverviewAction()), QStringLiteral("catOverView"));
    EXPECT_EQ(ActionCategory(m_module.PatientSendToAction()), QStringLiteral("catSendTo"));
    EXPECT_EQ(m_module.GetMainMenu(), &m_module.MainMenu());
    m_container.kind = ContainerType::ctUser;
    ASSERT_NE(m_module.GetMainMenu(), nullptr);
    EXPECT_EQ(m_module.GetMainMenu()->objectName(), QStringLiteral("MainMenuMyWork"));
    QString caption = QStringLiteral("Economy (ZA)");
    bool visible = true;
    QStringList items = {QStringLiteral("x")};
    m_module.GetMiniVariants(ContainerType::ctCasebook, caption, visible, items);
    EXPECT_FALSE(visible);
    EXPECT_TRUE(items.isEmpty());
}

// Without a link the module would do nothing: the casebook offers it only while linked.
TEST_F(EconomyZADataTest, TheCasebookOffersTheModuleOnlyWhileLinked)
{
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected);
        m_link.connected = connected;
        TZVCustomTreeNavigator navigator;
        navigator.AddGroup(ngPatientAdministration);
        const TZVNavigatorItem* item = m_module.AddNavigatorItems(&navigator, ContainerType::ctCasebook);
        EXPECT_EQ(item != nullptr, connected);
        const QMenu* menu = m_module.GetMainMenu();
        ASSERT_NE(menu, nullptr);
        const auto* overview = menu->findChild<QAction*>(QStringLiteral("EconomyZA2"));
        ASSERT_NE(overview, nullptr);
        EXPECT_EQ(overview->isVisible(), connected);
    }
}

// The casebook's items go into the new-item and overview menus' patient administration
// category; the hidden new-bill action keeps its item hidden there.
TEST_F(EconomyZADataTest, TheCasebooksItemsStandInPatientAdministrationAndTheNewBillStaysHidden)
{
    EXPECT_EQ(test::ModuleMenuPlaces<TZVEconomyZAData>({"NewBillZA1", "EconomyZA2"}),
              (QStringList{"My work: NewBillZA1 -", "My work: EconomyZA2 -", "casebook: NewBillZA1 NewPatAdm",
                           "casebook: EconomyZA2 OvPatAdm", "patient administration: NewBillZA1 no menu",
                           "patient administration: EconomyZA2 no menu"}));

    const QMenu* menu = m_module.GetMainMenu();
    ASSERT_EQ(menu, &m_module.MainMenu());
    const auto* newBill = menu->findChild<QAction*>(QStringLiteral("NewBillZA1"));
    const auto* overview = menu->findChild<QAction*>(QStringLiteral("EconomyZA2"));
    ASSERT_NE(newBill, nullptr);
    ASSERT_NE(overview, nullptr);
    EXPECT_FALSE(newBill->isVisible());
    EXPECT_TRUE(overview->isVisible());
}

} // namespace
} // namespace qor
