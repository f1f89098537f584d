#include "AdminServerWorld.h"
#include "CodeNumberTypeNodes.h"
#include "ComputerModule.h"
#include "EditCodeNumberType.h"
#include "ModalDialogs.h"
#include "SqlQuery.h"

#include <QCheckBox>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ResultRowTexts;

TEST(SortOrderTextTest, GivesTheLastThreeDigitsWithLeadingZeros)
{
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
        SqlQuery(m_world.Db(), "UPDATE code_number_types SET sort_order = 5").Exec();
        SqlQuery(m_world.Db(), "INSERT INTO code_number_types (name, sort_order, active, search_only) "
                               "VALUES ('SAM', 1234, TRUE, TRUE), ('PNRX', 0, FALSE, FALSE)")
            .Exec();
    }

    TCodeNumberTypeRootItem& Node()
    {
        TZVScopeItem& settings = dynamic_cast<TZVScopeItem&>(*m_world.LoggedInServer().FindChild("Settings"));
        auto& node = dynamic_cast<TCodeNumberTypeRootItem&>(*settings.FindChild("Codenumber types"));
        node.SetExpanded(true);
        node.Refresh();
        return node;
    }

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
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.first(), "000 PNRX No No");
    EXPECT_EQ(rows.last(), "234 SAM Yes Yes");
    ASSERT_EQ(node.Columns.size(), 4);
    EXPECT_EQ(node.Columns.at(0).Caption, "Sort order");
    EXPECT_EQ(node.ContextMenu, nullptr);
}

TEST_F(CodeNumberTypeNodesTest, TheDialogShowsTheTypeAndOkStoresItsValues)
{
    TCodeNumberTypeRootItem& node = Node();
    TResultItem& pnrx = node.ResultItems().At(0);
    test::OnNextModal<TFormEditCodeNumberType>([](TFormEditCodeNumberType& dialog) {
        EXPECT_EQ(dialog.cxSpinEditSortOrder->value(), 0);
        EXPECT_FALSE(dialog.cbActive->isChecked());
        EXPECT_FALSE(dialog.cbSearhOnly->isChecked());
        dialog.cxSpinEditSortOrder->setValue(12);
        dialog.cbActive->setChecked(true);
        dialog.accept();
    });
    node.OnResultProperties(pnrx);
    EXPECT_EQ(Stored("PNRX"), "9 1 0") << "the dialog takes sort orders up to 9";
    EXPECT_EQ(ResultRowTexts(node, " ").last(), "234 SAM Yes Yes");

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
