/*
 * Tests the code number type nodes against a demo server's database: the rows shown, export and
 * import through the context menus, and the edit dialog. The fixture prepares the table before
 * each test, Node() reaches the node through the server's tree, and Stored() reads a row back past
 * the user interface. Dialogs are scripted, so an answer or a modal handler has to be in place
 * before the action that opens the dialog.
 */
#include "AdminServerWorld.h"
#include "AdminRoutines.h"
#include "CodeNumberTypeNodes.h"
#include "ComputerModule.h"
#include "EditCodeNumberType.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ResultRowTexts;

TEST(SortOrderTextTest, GivesTheLastThreeDigitsWithLeadingZeros)
{
    // 1234 is the case with more than three digits: the leading 1 is dropped and 234 remains,
    // while 7 is padded to 007.
    const std::pair<int, QString> cases[] = {{0, "000"}, {7, "007"}, {42, "042"}, {999, "999"}, {1234, "234"}};
    for (const auto& [sortOrder, text] : cases)
        EXPECT_EQ(SortOrderText(sortOrder), text) << sortOrder;
}

// "Codenumber types" below the settings of the logged-in demo server: its types at sort order 5
// between PNRX (0, inactive) and SAM (1234, search only).
class CodeNumberTypeNodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The update has to run before the insert: it sets every existing type to 5, so that the
        // two new rows, at 0 and 1234, become the first and the last. Run afterwards, it would
        // level them as well.
        SqlQuery(m_world.Db(), "UPDATE code_number_types SET sort_order = 5").Exec();
        SqlQuery(m_world.Db(), "INSERT INTO code_number_types (name, sort_order, active, search_only) "
                               "VALUES ('SAM', 1234, TRUE, TRUE), ('PNRX', 0, FALSE, FALSE)")
            .Exec();
    }

    // Finds the node by the captions "Settings" and "Codenumber types", so the tests depend on
    // these texts. The casts to references throw std::bad_cast when a node has another type, which
    // fails the test at once.
    TCodeNumberTypeRootItem& Node()
    {
        TZVScopeItem& settings = dynamic_cast<TZVScopeItem&>(*m_world.LoggedInServer().FindChild("Settings"));
        auto& node = dynamic_cast<TCodeNumberTypeRootItem&>(*settings.FindChild("Codenumber types"));
        node.SetExpanded(true);
        node.Refresh();
        return node;
    }

    // Joins the stored columns as numbers, a flag being 1 or 0: sort order 9, active and not
    // search only gives "9 1 0". A name without a row gives an empty string.
    QString Stored(const QString& name)
    {
        SqlQuery query(m_world.Db(), "SELECT sort_order, active, search_only FROM code_number_types WHERE name = :name");
        query.Bind("name", name).Exec();
        if (!query.Next())
            return {};
        return QStringLiteral("%1 %2 %3").arg(query.Value(0).toInt()).arg(query.Value(1).toBool()).arg(query.Value(2).toBool());
    }

    test::TAdminServerWorld m_world;
};

TEST_F(CodeNumberTypeNodesTest, TheRowsShowTheSortOrderInThreeDigitsAndTheFlags)
{
    TCodeNumberTypeRootItem& node = Node();
    const QStringList rows = ResultRowTexts(node, " ");
    // first() and last() need a list that is not empty, so a shorter result ends the test here.
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.first(), "000 PNRX No No");
    EXPECT_EQ(rows.last(), "234 SAM Yes Yes");
    ASSERT_EQ(node.Columns.size(), 4);
    EXPECT_EQ(node.Columns.at(0).Caption, "Sort order");
    ASSERT_NE(node.ContextMenu, nullptr);
    EXPECT_EQ(node.ContextMenu->actions().at(0)->text(), "Import");
    ASSERT_NE(node.ResultItemsContextMenu, nullptr);
    EXPECT_EQ(node.ResultItemsContextMenu->actions().at(0)->text(), "Export");
}

TEST_F(CodeNumberTypeNodesTest, ARowsExportWritesItsTypeAndAFailedImportIsShown)
{
    // Takes the first type by name that has a definition. The two rows added by SetUp are inserted
    // without naming that column, so the test looks for a type of the demo data.
    SqlQuery defined(m_world.Db(), "SELECT name FROM code_number_types WHERE definition IS NOT NULL ORDER BY name");
    defined.Exec();
    ASSERT_TRUE(defined.Next()) << "the demo has defined types";
    const QString name = defined.Value(0).toString();
    TCodeNumberTypeRootItem& node = Node();
    TResultItem* row = nullptr;
    for (int i = 0; i < node.ResultItems().Count(); ++i) {
        // The row is looked up by name because the demo types share sort order 5, which alone does
        // not tell them apart.
        if (static_cast<TCodeNumberTypeItem&>(node.ResultItems().At(i)).Name() == name)
            row = &node.ResultItems().At(i);
    }
    ASSERT_NE(row, nullptr);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("types.xml"));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerFiles({file});
    QMenu& rows = *node.ResultItemsContextMenu;
    // The menu is shared by the rows, so its tag names the node and the chosen row before the
    // action is triggered.
    SetMenuTag(rows, {&node, {row}});
    rows.actions().at(0)->trigger();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    EXPECT_TRUE(content.contains("<RegCodeNumbertype>")) << content.left(200).constData();
    EXPECT_TRUE(content.contains(name.toUtf8()));

    QFile broken(folder.filePath(QStringLiteral("broken.xml")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The three elements are opened and not closed, so the text is not well-formed XML and the
    // import has to fail.
    broken.write("<QorData><Data><RegCodeNumbertype>");
    broken.close();
    // Taken before the import, so that the last check can show that the failed import left the
    // rows as they were.
    const QStringList before = ResultRowTexts(node, " ");
    dialogs.AnswerFiles({broken.fileName()}).AnswerMessage(mrOk);
    QMenu& menu = *node.ContextMenu;
    SetMenuTag(menu, {&node, {}});
    menu.actions().at(0)->trigger();
    ASSERT_EQ(dialogs.Calls().size(), 3u) << "the export's file, the import's file and its failure";
    EXPECT_EQ(dialogs.Calls().back().type, MsgDlgType::mtError);
    EXPECT_EQ(ResultRowTexts(node, " "), before);
}

TEST_F(CodeNumberTypeNodesTest, TheDialogShowsTheTypeAndOkStoresItsValues)
{
    TCodeNumberTypeRootItem& node = Node();
    // PNRX is the first row because its sort order 0 lies below the 5 of the demo types.
    TResultItem& pnrx = node.ResultItems().At(0);
    test::OnNextModal<TFormEditCodeNumberType>([](TFormEditCodeNumberType& dialog) {
        for (const char* button : {"OKBtn", "CancelBtn", "btnHelp"})
            EXPECT_NE(dialog.findChild<QPushButton*>(QLatin1String(button)), nullptr) << button;
        EXPECT_EQ(dialog.cxSpinEditSortOrder->value(), 0);
        EXPECT_FALSE(dialog.cbActive->isChecked());
        EXPECT_FALSE(dialog.cbSearhOnly->isChecked());
        // The box stops at 9, so 12 becomes 9, and "9 1 0" is the stored result expected below.
        dialog.cxSpinEditSortOrder->setValue(12);
        dialog.cbActive->setChecked(true);
        dialog.accept();
    });
    node.OnResultProperties(pnrx);
    EXPECT_EQ(Stored("PNRX"), "9 1 0") << "the dialog takes sort orders up to 9";
    EXPECT_EQ(ResultRowTexts(node, " ").last(), "234 SAM Yes Yes");

    // Remembers the stored row so that the cleared check box can be shown to have no effect once
    // the dialog is rejected.
    const QString sam = Stored("SAM");
    test::OnNextModal<TFormEditCodeNumberType>([](TFormEditCodeNumberType& dialog) {
        EXPECT_TRUE(dialog.cbSearhOnly->isChecked());
        dialog.cbSearhOnly->setChecked(false);
        dialog.reject();
    });
    node.OnResultProperties(node.ResultItems().At(node.ResultItems().Count() - 1));
    EXPECT_EQ(Stored("SAM"), sam);
}

} // namespace
} // namespace qor
