/*
 * Tests the report and file export nodes of an application by opening their dialogs from the tree
 * and checking rows, stored settings and which nodes are rebuilt after a save. A new export passes
 * through two modal dialogs, first the pick list of plug-in reports and then the edit dialog, and
 * both run inside a single New. Settings are typed as key and value rows, stored as lines of text
 * and read back into rows. Nodes and rows are looked up again for each step, because a save can
 * replace them.
 */
#include "DataSetField.h"
#include "EcKeyValueGrid.h"
#include "EcReportNodes.h"
#include "EconomyTreeFixture.h"
#include "EditEcFileExport.h"
#include "EditEcReport.h"
#include "FrameReport.h"
#include "ModalDialogs.h"
#include "ZVAddItems.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// "Reports" and "File exports" of the demo application, without the demo's file export and with
// two plug-in reports on the server; "Edit report" and "File export" saved as
// economy-edit-report.png and economy-file-export.png.
class EconomyReportNodesTest : public EconomyTreeTest {
protected:
    // The plug-in reports must exist before New is used, since the pick list offers them by name
    // while the export stores their id.
    void SetUp() override
    {
        SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM ec_file_exports")).Exec();
        for (const auto& [id, name] : {std::pair{"{EXP-BANK}", "Bank file"}, std::pair{"{EXP-ACC}", "Accounts"}})
            SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name) VALUES (:id, :name)"))
                .Bind(QStringLiteral("id"), QString::fromLatin1(id))
                .Bind(QStringLiteral("name"), QString::fromLatin1(name))
                .Exec();
    }
    QStringList Rows(TScopeItem& node) { return test::ResultRowTexts(node, QStringLiteral("|")); }
    // Matches the row's own text, not the joined columns: "Daily bank file" finds the row that
    // Rows gives as "Daily bank file|Bank file". A missing row throws with its name, so the test
    // stops there instead of handing a wrong row to a handler.
    TResultItem& Row(TScopeItem& node, const QString& text)
    {
        for (int i = 0; i < node.ResultItems().Count(); ++i) {
            if (node.ResultItems().At(i).Text() == text)
                return node.ResultItems().At(i);
        }
        throw std::runtime_error("no row " + text.toStdString());
    }
    QVariant Scalar(const QString& sql) { return SqlQuery(m_world.Db(), sql).ExecScalar(); }
    // Looks the node up at each call instead of keeping a reference, because saving an active
    // export replaces the application's nodes.
    TEcFileExportRootItem& Exports() { return Opened<TEcFileExportRootItem>(Module(), QStringLiteral("File exports")); }
    // "New" on "File exports" choosing the plug-in report of that name in the pick list, then the
    // dialog's act.
    void NewExport(const QString& plugin, std::function<void(TFormEditEcFileExport&)> act)
    {
        // The edit dialog's handler is set from within the picker's, right before accept(), as
        // that dialog comes up only once a plug-in report has been chosen. Both have run when
        // TriggerNew returns.
        test::OnNextModal<TZVAddItems>([plugin, act = std::move(act)](TZVAddItems& picker) {
            EXPECT_EQ(picker.SrcList().selectionMode(), QAbstractItemView::SingleSelection);
            const QList<QListWidgetItem*> found = picker.SrcList().findItems(plugin, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            found.first()->setSelected(true);
            test::OnNextModal<TFormEditEcFileExport>(act);
            picker.accept();
        });
        TriggerNew(Exports());
    }
    // Appends a row even if the key is already there, which the test of repeated keys relies on.
    static void SetSetting(QTableWidget& grid, const QString& key, const QString& value)
    {
        AddKeyValueRow(grid);
        grid.item(grid.rowCount() - 1, 0)->setText(key);
        grid.item(grid.rowCount() - 1, 1)->setText(value);
    }
};

TEST_F(EconomyReportNodesTest, ReportsAndListsShowTheirTypeAndOpenTheReportFrameOnTheirPage)
{
    // A report of type 3 belongs on neither page; the row checks below would show "Odd" if one of
    // the lists took it in.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO ec_reports (ec_module_id, name, type) VALUES (:m, 'Odd', 3)"))
        .Bind(QStringLiteral("m"), Module().EcModuleID())
        .Exec();
    auto& reports = Opened(Module(), QStringLiteral("Reports"));
    EXPECT_EQ(reports.ContextMenu, nullptr);
    EXPECT_EQ(ChildTexts(reports), (QStringList{"Reports", "Lists"}));
    auto& definitions = Opened<TEcReportListItem>(reports, QStringLiteral("Reports"));
    auto& lists = Opened<TEcReportListItem>(reports, QStringLiteral("Lists"));
    EXPECT_EQ(Rows(definitions), QStringList{"Dagens betalningar"});
    EXPECT_EQ(Rows(lists), QStringList{"Alla betalningar"});

    const int listId = Scalar(QStringLiteral("SELECT ec_report_id FROM ec_reports WHERE name = 'Alla betalningar'")).toInt();
    // The frame must open on the page for lists with the chosen one selected, not on its first
    // page. The id is captured by value and compared inside the handler, while the dialog is still
    // open.
    test::OnNextModal<TFormEcEditReport>([listId](TFormEcEditReport& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit report");
        EXPECT_EQ(dialog.FrameReport->Pages().currentIndex(), int(TFrameReport::pgLists));
        EXPECT_EQ(dialog.FrameReport->CurrentEcReportID(), listId);
        EXPECT_FALSE(dialog.FrameReport->SessionLabel().isVisible());
        EXPECT_TRUE(dialog.ButtonClose->isDefault());
        // The picture goes to the working directory, and the test fails if it can't be written
        // there.
        EXPECT_TRUE(dialog.grab().toImage().save(QDir::current().filePath("economy-edit-report.png"), "PNG"));
        dialog.ButtonClose->click();
    });
    lists.OnResultProperties(Row(lists, QStringLiteral("Alla betalningar")));
    EXPECT_EQ(Rows(lists), QStringList{"Alla betalningar"});

    // New on "Reports" opens the frame on the reports page; Escape closes it as "Close" does.
    test::OnNextModal<TFormEcEditReport>([](TFormEcEditReport& dialog) {
        EXPECT_EQ(dialog.FrameReport->Pages().currentIndex(), int(TFrameReport::pgReports));
        EXPECT_EQ(dialog.FrameReport->DefinitionList(TFrameReport::pgReports).topLevelItemCount(), 1);
        // sendEvent delivers the key before it returns, so the result can be read on the next
        // line. Escape in a plain QDialog rejects; here it must give Accepted, as nothing in this
        // dialog is cancelled by closing it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &escape);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    // Called directly with report id 0, so no report is preselected and the page argument alone
    // decides what is shown. The true it returns goes with the Accepted result above.
    EXPECT_TRUE(EditEcReport(0, Module().GetServerName(), Module().GetSessionTicket(), Module().EcModuleID(), QString(),
                             TEcReportPage::Reports, Module().Settings()));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyReportNodesTest, ANewFileExportTakesItsPluginAndSettingsAndShowsThemAgain)
{
    EXPECT_EQ(ChildTexts(Exports()), QStringList{"Inactive"});
    // A cancelled pick list creates nothing and shows no dialog.
    test::OnNextModal<TZVAddItems>([](TZVAddItems& picker) {
        EXPECT_EQ(picker.SrcList().findItems(QStringLiteral("Accounts"), Qt::MatchExactly).size(), 1);
        picker.reject();
    });
    TriggerNew(Exports());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_file_exports")).toInt(), 0);

    // The description is the user's own text, while the label shows the plug-in report's name; the
    // row below has them in that order. The two settings are stored in the order they were added,
    // as "Bank=5050\nFormat=BG".
    NewExport(QStringLiteral("Bank file"), [](TFormEditEcFileExport& dialog) {
        EXPECT_EQ(dialog.LabelPluginDLL->text(), "Bank file");
        EXPECT_TRUE(dialog.DBCheckBoxActive->isChecked());
        dialog.DBEditEditDescription->setText(QStringLiteral("Daily bank file"));
        SetSetting(*dialog.ValueListEditor1, QStringLiteral("Bank"), QStringLiteral("5050"));
        SetSetting(*dialog.ValueListEditor1, QStringLiteral("Format"), QStringLiteral("BG"));
        EXPECT_TRUE(dialog.grab().toImage().save(QDir::current().filePath("economy-file-export.png"), "PNG"));
        dialog.accept();
    });
    EXPECT_EQ(Scalar(QStringLiteral("SELECT settings FROM ec_file_exports")).toString(), "Bank=5050\nFormat=BG");
    // The export keeps the plug-in report's id and not the name seen in the dialog and the list.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT plugin_report_id FROM ec_file_exports")).toString(), "{EXP-BANK}");
    EXPECT_EQ(Rows(Exports()), QStringList{"Daily bank file|Bank file"});

    // The stored export shows its plug-in as text and its settings as two rows again.
    test::OnNextModal<TFormEditEcFileExport>([](TFormEditEcFileExport& dialog) {
        EXPECT_EQ(dialog.LabelPluginDLL->text(), "Bank file");
        ASSERT_EQ(dialog.ValueListEditor1->rowCount(), 2);
        EXPECT_EQ(dialog.ValueListEditor1->item(1, 0)->text(), "Format");
        EXPECT_EQ(dialog.ValueListEditor1->item(1, 1)->text(), "BG");
        dialog.reject();
    });
    Exports().OnResultProperties(Row(Exports(), QStringLiteral("Daily bank file")));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyReportNodesTest, ARepeatedSettingKeyIsRefused)
{
    m_dialogs.AnswerMessage(mrOk);
    // "Account" and "account" count as the same key although their case differs. No description is
    // entered, and the export is still saved once the repeated key is gone.
    NewExport(QStringLiteral("Accounts"), [](TFormEditEcFileExport& dialog) {
        SetSetting(*dialog.ValueListEditor1, QStringLiteral("Account"), QStringLiteral("1930"));
        SetSetting(*dialog.ValueListEditor1, QStringLiteral("account"), QStringLiteral("1931"));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        // The current row is the one added last, so the repeated key goes and "Account=1930" is
        // what remains to be stored.
        DeleteCurrentKeyValueRow(*dialog.ValueListEditor1);
        dialog.accept();
    });
    // Exactly one message: the first accept() is refused with it, and the second passes without a
    // word.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls().front().text.contains("account"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT settings FROM ec_file_exports")).toString(), "Account=1930");
}

TEST_F(EconomyReportNodesTest, SavingAnActiveExportRebuildsTheApplicationAndAnInactiveOneItsList)
{
    NewExport(QStringLiteral("Bank file"), [](TFormEditEcFileExport& dialog) {
        dialog.DBEditEditDescription->setText(QStringLiteral("Daily"));
        dialog.accept();
    });
    // Kept for comparing addresses only. The save below may destroy the node, so nothing must be
    // read through this pointer afterwards.
    const TScopeItem* paymentsBefore = &Child(Module(), QStringLiteral("Payment items"));
    test::OnNextModal<TFormEditEcFileExport>([](TFormEditEcFileExport& dialog) {
        dialog.DBCheckBoxActive->setChecked(false);
        dialog.accept();
    });
    // The export is active when opened and inactive when saved, and this still rebuilds the whole
    // application. The opposite change, made from the Inactive node below, leaves the other nodes
    // in place.
    Exports().OnResultProperties(Row(Exports(), QStringLiteral("Daily")));
    EXPECT_NE(&Child(Module(), QStringLiteral("Payment items")), paymentsBefore) << "the application's nodes are new";
    EXPECT_TRUE(Rows(Exports()).isEmpty());
    auto& inactive = Opened<TInactiveEcFileExportRootItem>(Exports(), QStringLiteral("Inactive"));
    EXPECT_EQ(inactive.ContextMenu, nullptr);
    EXPECT_EQ(Rows(inactive), QStringList{"Daily|Bank file"});

    // Taken again because the earlier address belongs to the nodes before the rebuild.
    paymentsBefore = &Child(Module(), QStringLiteral("Payment items"));
    test::OnNextModal<TFormEditEcFileExport>([](TFormEditEcFileExport& dialog) {
        EXPECT_EQ(dialog.LabelPluginDLL->text(), "Bank file");
        dialog.DBCheckBoxActive->setChecked(true);
        dialog.accept();
    });
    inactive.OnResultProperties(Row(inactive, QStringLiteral("Daily")));
    EXPECT_EQ(&Child(Module(), QStringLiteral("Payment items")), paymentsBefore) << "only File exports is read again";
    EXPECT_EQ(Rows(Exports()), QStringList{"Daily|Bank file"});

    // A cancelled dialog saves nothing; Delete removes the export after its question.
    test::OnNextModal<TFormEditEcFileExport>([](TFormEditEcFileExport& dialog) { dialog.reject(); });
    Exports().OnResultProperties(Row(Exports(), QStringLiteral("Daily")));
    // The answer is queued just before the delete, whose question takes it. The row is looked up
    // anew after the cancelled dialog.
    m_dialogs.AnswerMessage(mrYes);
    Exports().OnResultDelete(Row(Exports(), QStringLiteral("Daily")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_file_exports")).toInt(), 0);
    EXPECT_TRUE(Rows(Exports()).isEmpty());
}

} // namespace
} // namespace qor
