#include "MainWindowFixture.h"
#include "ZVCheckComboBox.h"
#include "ZVExport.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace qor::test {
namespace {

TEST(ExportModuleListTest, EveryModuleIsFollowedByItsMarkersAndTheListEndsWithAnEmptyPair)
{
    EXPECT_EQ(ExportModuleList({}), QStringLiteral("<i></i>"));
    EXPECT_EQ(ExportModuleList({8}), QStringLiteral("<i>8</i><i></i>"));
    EXPECT_EQ(ExportModuleList({8, 12}), QStringLiteral("<i>8</i><i>12</i><i></i>"));
}

// "Send / Print casebook..." of a logged-in window with a demo patient's casebook open; each test
// works the dialog from inside its modal loop.
class CasebookExportTest : public ModalDialogTest {
protected:
    void SetUp() override
    {
        ModalDialogTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
        Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    }

    static int AddressId(const char* name)
    {
        return IdOf("SELECT address_id FROM addresses WHERE name = :name", QString::fromUtf8(name));
    }
    static int PersonId(const char* name)
    {
        return IdOf("SELECT person_id FROM address_persons WHERE name = :name", QString::fromUtf8(name));
    }
    static int ExportsLogged(const QString& comment)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM journal_export_log WHERE comment = :comment"))
            .Bind(QStringLiteral("comment"), comment)
            .ExecScalar()
            .toInt();
    }

    // Runs act on the dialog the action opens; the dialog is closed afterwards when act left it open.
    void WithExportDialog(std::function<void(TZVExport&)> act)
    {
        bool shown = false;
        OnNextModal<TZVExport>([&shown, act = std::move(act)](TZVExport& dialog) {
            shown = true;
            act(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
        Trigger("act03SendCaseBook");
        EXPECT_TRUE(shown);
    }

    static void PickReceiver(TZVExport& dialog, int addressId, int personId)
    {
        dialog.SetAddressPicker([addressId, personId](QWidget*, int& address, int& person) {
            address = addressId;
            person = personId;
            return true;
        });
        QTest::mouseClick(Control<QPushButton>(dialog, "btnAddress1"), Qt::LeftButton);
    }

    static void TickStatementByItsText(TZVExport& dialog)
    {
        QTest::mouseClick(Control<QLabel>(dialog, "StaticTextAgreement"), Qt::LeftButton);
    }

    static QString Value(TZVExport& dialog, const char* row)
    {
        const QList<QTreeWidgetItem*> found = Control<QTreeWidget>(dialog, "cxTAddr")->findItems(
            QLatin1String(row), Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? QStringLiteral("<no row>") : found.first()->text(1);
    }

    static bool Enabled(TZVExport& dialog, const char* button) { return Control<QPushButton>(dialog, button)->isEnabled(); }
};

TEST_F(CasebookExportTest, TheActionIsOnlyForACasebook)
{
    EXPECT_TRUE(Action("act03SendCaseBook").isEnabled());
    Trigger("act03ToggleStart_patient");
    EXPECT_FALSE(Action("act03SendCaseBook").isEnabled()) << "My work has no patient to send";
}

TEST_F(CasebookExportTest, TheActiveCasebookIsChosenWithItsModulesAndNothingMayBeDoneYet)
{
    WithExportDialog([this](TZVExport& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Send / print casebook");
        auto* casebooks = Control<QComboBox>(dialog, "cmbCaseBook");
        EXPECT_EQ(casebooks->currentData().toInt(), m_primaryCare);
        EXPECT_FALSE(casebooks->isEnabled()) << "the active casebook is not to be changed";
        EXPECT_EQ(dialog.JournalTypeID(), m_primaryCare);
        auto* modules = Control<TZVCheckComboBox>(dialog, "ckCmbModule");
        ASSERT_GT(modules->count(), 0);
        const int lab = modules->findText(QStringLiteral("Laboratory"));
        ASSERT_GE(lab, 0);
        EXPECT_EQ(dialog.ModuleListText(), ExportModuleList([modules] {
                      QList<int> all;
                      for (int index = 0; index < modules->count(); ++index)
                          all.append(modules->Tag(index));
                      return all;
                  }()))
            << "nothing ticked takes every module";
        modules->SetChecked(lab, true);
        EXPECT_EQ(dialog.ModuleListText(), ExportModuleList({int(TModuleID::miLab)}));
        EXPECT_FALSE(Control<QCheckBox>(dialog, "cbKickout")->isVisible());
        EXPECT_FALSE(Enabled(dialog, "btnSend"));
        EXPECT_FALSE(Enabled(dialog, "btnPrintJournal"));
    });
}

TEST_F(CasebookExportTest, AReceiverOfCasebooksAndTheStatementSendTheCasebookWithItsComment)
{
    const QString comment = QStringLiteral("Moved to Lund, copy for the clinic");
    bool accepted = false;
    WithExportDialog([&](TZVExport& dialog) {
        PickReceiver(dialog, AddressId("Medicinkliniken, Centralsjukhuset"), PersonId("Johan Ek"));
        EXPECT_EQ(Value(dialog, "Person"), QStringLiteral("Johan Ek"));
        EXPECT_EQ(Value(dialog, "Title"), QString::fromUtf8("Överläkare"));
        EXPECT_EQ(Value(dialog, "Name"), QStringLiteral("Medicinkliniken, Centralsjukhuset"));
        EXPECT_EQ(Value(dialog, "City"), QStringLiteral("Lund"));
        EXPECT_TRUE(dialog.SendAllowed());
        EXPECT_FALSE(Enabled(dialog, "btnSend")) << "not before the statement is ticked";

        TickStatementByItsText(dialog);
        EXPECT_TRUE(Control<QCheckBox>(dialog, "cbAgreement")->isChecked());
        EXPECT_TRUE(Enabled(dialog, "btnSend"));
        EXPECT_TRUE(Enabled(dialog, "btnPrintJournal"));
        Control<QPlainTextEdit>(dialog, "memComment")->setPlainText(comment);
        QTest::mouseClick(Control<QPushButton>(dialog, "btnSend"), Qt::LeftButton);
        accepted = dialog.result() == QDialog::Accepted && !dialog.isVisible();
    });

    EXPECT_TRUE(accepted);
    EXPECT_EQ(ExportsLogged(comment), 1);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
}

// The server refuses: the user is told and the dialog stays, with "Close" usable again.
TEST_F(CasebookExportTest, ARefusedSendingIsToldAndKeepsTheDialog)
{
    const QString comment(2001, u'x');
    m_dialogs.AnswerMessage(mrOk);
    WithExportDialog([&](TZVExport& dialog) {
        PickReceiver(dialog, AddressId("Medicinkliniken, Centralsjukhuset"), -1);
        Control<QCheckBox>(dialog, "cbAgreement")->setChecked(true);
        Control<QPlainTextEdit>(dialog, "memComment")->setPlainText(comment);
        QTest::mouseClick(Control<QPushButton>(dialog, "btnSend"), Qt::LeftButton);

        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(Enabled(dialog, "btnCancel"));
    });

    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().contains(QStringLiteral("2000"))) << Messages().first().toStdString();
    EXPECT_EQ(ExportsLogged(comment), 0);
}

// Without an EID (or without the casebook message type) only printing needs nothing more than a
// receiver's name; no printout can be installed here.
TEST_F(CasebookExportTest, AnAddressThatReceivesNoCasebooksAllowsOnlyPrinting)
{
    m_dialogs.AnswerMessage(mrOk);
    WithExportDialog([this](TZVExport& dialog) {
        PickReceiver(dialog, AddressId("Apoteket Kronan"), -1);
        Control<QCheckBox>(dialog, "cbAgreement")->setChecked(true);

        EXPECT_FALSE(dialog.SendAllowed());
        EXPECT_FALSE(Enabled(dialog, "btnSend"));
        ASSERT_TRUE(Enabled(dialog, "btnPrintJournal"));
        QTest::mouseClick(Control<QPushButton>(dialog, "btnPrintJournal"), Qt::LeftButton);
    });

    EXPECT_EQ(Messages(), QList<QString>{"No printout is installed."});
}

TEST_F(CasebookExportTest, ATypedReceiverNameEnablesPrintingAndDeletingTheAddressClearsIt)
{
    WithExportDialog([](TZVExport& dialog) {
        Control<QCheckBox>(dialog, "cbAgreement")->setChecked(true);
        auto* tree = Control<QTreeWidget>(dialog, "cxTAddr");
        QTreeWidgetItem* name = tree->findItems(QStringLiteral("Name"), Qt::MatchExactly, 0).value(0);
        ASSERT_NE(name, nullptr);
        name->setText(1, QStringLiteral("Dr. Lind"));

        EXPECT_EQ(dialog.ReceiverName(), QStringLiteral("Dr. Lind"));
        EXPECT_TRUE(Enabled(dialog, "btnPrintJournal"));
        EXPECT_FALSE(Enabled(dialog, "btnSend"));

        QTest::mouseClick(Control<QPushButton>(dialog, "btnRemAddr1"), Qt::LeftButton);
        EXPECT_EQ(Value(dialog, "Name"), QString());
        EXPECT_EQ(dialog.AddressID(), -1);
        EXPECT_FALSE(Enabled(dialog, "btnPrintJournal"));
    });
}

// A picked address keeps its own rows; the typed name of a picked address does not replace it.
TEST_F(CasebookExportTest, APickedAddressKeepsItsRows)
{
    WithExportDialog([this](TZVExport& dialog) {
        PickReceiver(dialog, AddressId("Medicinkliniken, Centralsjukhuset"), PersonId("Johan Ek"));
        auto* tree = Control<QTreeWidget>(dialog, "cxTAddr");
        tree->findItems(QStringLiteral("City"), Qt::MatchExactly | Qt::MatchRecursive, 0).value(0)->setText(1, "Malmö");
        EXPECT_EQ(Value(dialog, "City"), QStringLiteral("Lund"));
        EXPECT_EQ(dialog.ReceiverName(), QStringLiteral("Medicinkliniken, Centralsjukhuset"));
    });
}

} // namespace
} // namespace qor::test
