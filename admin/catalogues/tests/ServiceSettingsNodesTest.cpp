/*
 * Exercises the CPS and Gantu settings nodes on the embedded server, with queued closures playing
 * the user in each dialog. A test changes something through a dialog, a node method or the server
 * facade, then checks the node's result rows and often the stored value as well, read with
 * StoredCps() or ServerSetting(). The two kinds of view matter because the server may trim, seal
 * or refuse what a dialog sends. Answers for message boxes must be queued before the step that
 * raises them.
 */
#include "AddressServiceFacades.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "CPSFacade.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ModalDialogs.h"
#include "OrvexDialogs.h"
#include "OrvexNodes.h"
#include "ScriptedDialogs.h"
#include "ServerSettings.h"
#include "ShownFailures.h"
#include "SecretSeal.h"
#include "SqlQuery.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Child;
using test::ResultRowTexts;
using test::Row;

// Keeps the order of the box, so a comparison with a list also fixes the order in which the
// entries are offered.
QStringList ComboItems(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// The console on the embedded demo server, whose CPS and Gantu settings are empty: the demo's
// address download service is taken away first.
class ServiceSettingsNodesTest : public ::testing::Test {
protected:
    // Both settings are emptied before a test looks up a node, so the Gantu rows can be counted
    // from zero.
    void SetUp() override
    {
        for (const char* setting : {"AddressDownloadURL", "AddressServiceEID"})
            SetServerSetting(m_world.Db(), QLatin1String(setting), QString());
    }
    TZVScopeItem& Settings() { return *dynamic_cast<TZVScopeItem*>(m_world.LoggedInServer().FindChild("Settings")); }
    TCPSRootItem& Cps() { return Child<TCPSRootItem>(Settings(), "CPS"); }
    TGantuRootItem& Gantu() { return Child<TGantuRootItem>(Settings(), "Gantu"); }
    QString Ticket() { return m_world.LoggedInServer().GetSessionTicket(); }
    // The column name is put into the SQL text because a column cannot be a bound parameter, so
    // pass literals known to the table. The result stays a QVariant so that null and an empty
    // string can be told apart, a difference the CPS test relies on.
    QVariant StoredCps(const char* column)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT %1 FROM cps_settings").arg(QLatin1String(column))).ExecScalar();
    }
    // Adds a service the way a user would, from the node's action to the OK button. When offered
    // is given, it receives the entries of the service box before one is chosen, and it must stay
    // alive until this call returns.
    void AddService(TGantuRootItem& node, const QString& name, const QString& url, QStringList* offered = nullptr)
    {
        // Captures by value, which copies the pointer and not the list, so the entries still land
        // in the caller's variable.
        test::OnNextModal<TFormGantuInfo>([=](TFormGantuInfo& dialog) {
            if (offered)
                *offered = ComboItems(*dialog.cboGantuService);
            dialog.cboGantuService->setCurrentText(name);
            // findText() gives -1 for a name the box does not offer, which leaves the box without
            // a choice instead of on some other service.
            dialog.cboGantuService->setCurrentIndex(dialog.cboGantuService->findText(name));
            dialog.txtURL->setText(url);
            dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        test::Trigger(node, node.ActionAddService());
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

// Follows one settings row through three edits. A ticket field left alone keeps the stored ticket,
// a newly typed one replaces it, and a cleared one removes it.
TEST_F(ServiceSettingsNodesTest, CpsSettingsAreEditedWithMaskedTicketsThatStayUnlessChanged)
{
    TCPSRootItem& node = Cps();
    EXPECT_EQ(node.ResultItems().Count(), 0) << "no settings yet";
    EXPECT_EQ(node.ContextMenu->actions(), QList<QAction*>{node.ActionImport()});

    // The first row goes in through the facade, as the node has no row to open yet. The change
    // bypasses the node, so Refresh() is needed before its rows are read.
    FacadeDataSet info = CoAdminCPS::CreateRemote("embedded").Call(Ticket(), AdminCPSFacade::GetCPSInfo);
    info->Append();
    info->FieldByName("HCOID").SetAsString("HCO-1");
    info->FieldByName("CPSTicket").SetAsString("cps-secret");
    info->Post();
    CoAdminCPS::CreateRemote("embedded").Call(Ticket(), AdminCPSFacade::UpdateCPSInfo, FacadeDelta(*info));
    node.Refresh();
    // The row text consists of the HCO id, the portal address and the CPS id. The ticket set above
    // has no place in it.
    ASSERT_EQ(ResultRowTexts(node, "|"), QStringList{"HCO-1||"});

    test::OnNextModal<TFormCPSInfo>([](TFormCPSInfo& dialog) {
        EXPECT_EQ(dialog.EditCPSTicket->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.EditHCOTicket->echoMode(), QLineEdit::Password);
        EXPECT_NE(dialog.EditCPSTicket->text(), "cps-secret") << "the ticket never reaches the console";
        // No HCO ticket has been stored yet, so this field opens empty.
        EXPECT_TRUE(dialog.EditHCOTicket->text().isEmpty());
        dialog.EditURL->setText("https://portal.example.org/");
        dialog.EditCPSID->setText("C7");
        dialog.EditHCOTicket->setText("hco-secret");
        dialog.accept();
    });
    node.OnResultProperties(Row(node, "HCO-1"));
    EXPECT_EQ(ResultRowTexts(node, "|"), QStringList{"HCO-1|https://portal.example.org/|C7"});
    // The CPS ticket was not touched in the dialog and must still open to its first value. Both
    // columns go through OpenSecret() before they are compared, because the database holds the
    // tickets sealed.
    EXPECT_EQ(OpenSecret(StoredCps("cps_ticket").toString()), "cps-secret");
    EXPECT_EQ(OpenSecret(StoredCps("hco_ticket").toString()), "hco-secret");
    // An address nobody filled in is stored as null.
    EXPECT_TRUE(StoredCps("patient_adm_url").isNull());

    test::OnNextModal<TFormCPSInfo>([](TFormCPSInfo& dialog) {
        // The two cleared fields end differently: the ticket column becomes null, while the HCO id
        // becomes an empty string. The row therefore has an empty caption afterwards, which is why
        // it is next looked up with "".
        dialog.EditHCOID->clear();
        dialog.EditCPSTicket->clear();
        dialog.accept();
    });
    node.OnResultProperties(Row(node, "HCO-1"));
    EXPECT_TRUE(StoredCps("cps_ticket").isNull());
    EXPECT_FALSE(StoredCps("hco_id").isNull());
    EXPECT_EQ(StoredCps("hco_id").toString(), "");

    // A refused address is raised, the console shows it, and nothing changes.
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TFormCPSInfo>([](TFormCPSInfo& dialog) {
        dialog.EditURL->setText("http://portal.example.org/");
        dialog.accept();
    });
    // OnResultProperties() lets the refusal out as an exception, and RunShowingFailure() turns it
    // into the message answered above. Without that wrapper the exception would end the test.
    RunShowingFailure([&] { node.OnResultProperties(Row(node, "")); });
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"A portal address must be an https address"});
    // Still the address from the first edit.
    EXPECT_EQ(ServerSetting(m_world.Db(), QStringLiteral("CPSPortalURL")), "https://portal.example.org/");
}

// Traces the offer as it shrinks: two names while nothing is configured, one after EANDownload has
// been added, and none once both exist.
TEST_F(ServiceSettingsNodesTest, GantuOffersOnlyUnconfiguredServicesKeepsTheNameAndDeletesAtOnce)
{
    TGantuRootItem& node = Gantu();
    EXPECT_EQ(node.ResultItems().Count(), 0);
    QStringList offered;
    AddService(node, "EANDownload", "https://addresses.example.org/", &offered);
    EXPECT_EQ(offered, (QStringList{"EServicePortal", "EANDownload"}));
    AddService(node, "EServicePortal", "https://portal.example.org/", &offered);
    EXPECT_EQ(offered, QStringList{"EServicePortal"});
    // EServicePortal was added second but is listed first, so the rows do not follow the order of
    // adding.
    EXPECT_EQ(ResultRowTexts(node, "|"),
              (QStringList{"EServicePortal|https://portal.example.org/|", "EANDownload|https://addresses.example.org/|"}));

    // At this point offered still holds one name from the previous call, so finding it empty
    // afterwards also proves that the closure ran. Capturing by reference works because the
    // trigger returns before the variable goes out of scope.
    test::OnNextModal<TFormGantuInfo>([&](TFormGantuInfo& dialog) {
        offered = ComboItems(*dialog.cboGantuService);
        dialog.reject();
    });
    test::Trigger(node, node.ActionAddService());
    EXPECT_TRUE(offered.isEmpty());

    // For an existing service the name is fixed and just the address can be edited, so the box is
    // disabled but still shows which service the row belongs to.
    test::OnNextModal<TFormGantuInfo>([](TFormGantuInfo& dialog) {
        EXPECT_FALSE(dialog.cboGantuService->isEnabled());
        EXPECT_EQ(dialog.cboGantuService->currentText(), "EANDownload");
        EXPECT_EQ(dialog.txtURL->text(), "https://addresses.example.org/");
        dialog.txtURL->setText("https://addresses2.example.org/");
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    node.OnResultProperties(Row(node, "EANDownload"));
    EXPECT_EQ(Row(node, "EANDownload").SubItems(), (QStringList{"https://addresses2.example.org/", ""}));

    // No answer is queued for this call, since deletion happens without a confirmation.
    node.OnResultDelete(Row(node, "EServicePortal"));
    EXPECT_EQ(ResultRowTexts(node, "|"), QStringList{"EANDownload|https://addresses2.example.org/|"});
    EXPECT_TRUE(m_dialogs.Texts().isEmpty()) << "no question";
}

TEST_F(ServiceSettingsNodesTest, TheAddressDownloadNamesItsTrustedSenderWhichTheServerKeeps)
{
    TGantuRootItem& node = Gantu();
    // Like AddService(), but also fills in the sender and reports through senderEditable whether
    // that field was enabled. The flag belongs to the caller and is written while the dialog is
    // open.
    const auto addWithSender = [&](const QString& name, const QString& url, const QString& sender, bool* senderEditable) {
        test::OnNextModal<TFormGantuInfo>([=](TFormGantuInfo& dialog) {
            // The service has to be chosen before the field's state is read, because the choice
            // decides whether a sender can be entered.
            dialog.cboGantuService->setCurrentIndex(dialog.cboGantuService->findText(name));
            *senderEditable = dialog.txtSenderEID->isEnabled();
            dialog.txtURL->setText(url);
            // setText() also works on a disabled field, so the portal gets a sender text here too.
            // It must not be kept: the portal's row below ends with an empty last column.
            dialog.txtSenderEID->setText(sender);
            dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        test::Trigger(node, node.ActionAddService());
    };
    bool editable = false;
    addWithSender("EServicePortal", "https://portal.example.org/", "7350000000999", &editable);
    EXPECT_FALSE(editable) << "the portal has no trusted sender";
    // The blanks around the number are deliberate input: " 7350000000200 " has to be stored as
    // "7350000000200".
    addWithSender("EANDownload", "https://addresses.example.org/", " 7350000000200 ", &editable);
    EXPECT_TRUE(editable);
    EXPECT_EQ(ServerSetting(m_world.Db(), QStringLiteral("AddressServiceEID")), "7350000000200");
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"EServicePortal|https://portal.example.org/|",
                                                      "EANDownload|https://addresses.example.org/|7350000000200"}));

    test::OnNextModal<TFormGantuInfo>([](TFormGantuInfo& dialog) {
        EXPECT_EQ(dialog.txtSenderEID->text(), "7350000000200");
        EXPECT_TRUE(dialog.txtSenderEID->isEnabled());
        dialog.txtSenderEID->setText("7350000000301");
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    // Changing the sender alone must leave the address as it was, which the row check below
    // confirms.
    node.OnResultProperties(Row(node, "EANDownload"));
    EXPECT_EQ(ServerSetting(m_world.Db(), QStringLiteral("AddressServiceEID")), "7350000000301");
    EXPECT_EQ(Row(node, "EANDownload").SubItems(), (QStringList{"https://addresses.example.org/", "7350000000301"}));
}

TEST_F(ServiceSettingsNodesTest, ARowGoneFromTheServerOpensEmptyAndOkIsRefused)
{
    TGantuRootItem& node = Gantu();
    // Plants a row in the node for a service that has no settings on the server, as if it had been
    // removed there after the last refresh. The caption is set because the later lookup with Row()
    // goes by it.
    auto& gone = node.ResultItems().Add<TGantuResultItem>(QStringLiteral("EServicePortal"));
    gone.SetText(QStringLiteral("EServicePortal"));
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TFormGantuInfo>([](TFormGantuInfo& dialog) {
        EXPECT_EQ(dialog.cboGantuService->currentIndex(), -1);
        EXPECT_TRUE(dialog.txtURL->text().isEmpty());
        // OK with empty values brings up the message answered above and keeps the dialog open, so
        // the closure has to call reject() to end the modal run.
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        EXPECT_TRUE(dialog.isVisible()) << "stays open";
        dialog.reject();
    });
    node.OnResultProperties(gone);
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Both values must be set"});
    // Deleting what the server does not have is no error. The refresh that follows drops the
    // planted row, so the reference gone must not be used after this line.
    node.OnResultDelete(Row(node, "EServicePortal"));
    EXPECT_EQ(node.ResultItems().Count(), 0) << "the refresh shows what the server has";

    // A URL the server may not reach is refused with its message.
    m_dialogs.AnswerMessage(mrOk);
    // Both values are set, so the dialog itself accepts them. The refusal comes afterwards and
    // must leave the node without a new row.
    AddService(node, "EANDownload", "ftp://addresses.example.org/");
    EXPECT_EQ(m_dialogs.Texts().back(), "A service address must be an https address");
    EXPECT_EQ(node.ResultItems().Count(), 0);
}

} // namespace
} // namespace qor
