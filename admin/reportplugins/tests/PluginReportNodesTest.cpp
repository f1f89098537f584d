#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "ModalDialogs.h"
#include "PluginReportNodes.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr auto kGrowthId = "{6A1E1B6C-0D7B-4C43-9E31-0B5D1C1F0A01}";

// "Reports" of the logged-in demo server with a plug-in report of the test's.
class PluginReportNodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name, description, settings) "
                                              "VALUES (:id, 'Growth', :description, 'Scale=1')"))
            .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
            .Bind(QStringLiteral("description"), QStringLiteral("Heights\r\nand weights"))
            .Exec();
    }

    TPluginReportRootItem& Reports()
    {
        auto* node = dynamic_cast<TPluginReportRootItem*>(m_world.LoggedInServer().FindChild("Reports"));
        if (!node)
            throw std::runtime_error("no reports node");
        if (!node->Expanded()) {
            node->Populate();
            node->SetExpanded(true);
        }
        return *node;
    }

    TPluginReportItem* Row(const QString& name)
    {
        for (int i = 0; i < Reports().ResultItems().Count(); ++i) {
            if (auto* row = dynamic_cast<TPluginReportItem*>(&Reports().ResultItems().At(i)); row && row->Text() == name)
                return row;
        }
        return nullptr;
    }

    QVariant Stored(const QString& column)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT %1 FROM report_plugins WHERE plugin_report_id = :id").arg(column))
            .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
            .ExecScalar();
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(PluginReportNodesTest, ARowShowsItsDescriptionOnOneLineAndAnEditStoresTheDialogsTexts)
{
    TPluginReportItem* row = Row("Growth");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SubItems(), QStringList{"Heights and weights"});
    EXPECT_EQ(row->PluginReportID(), kGrowthId);

    test::OnNextModal<TZVEditReportPlugin>([](TZVEditReportPlugin& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Plugin report");
        EXPECT_EQ(dialog.PageControl->currentIndex(), 0);
        EXPECT_EQ(dialog.EditName->text(), "Growth");
        EXPECT_EQ(dialog.MemoDescription->toPlainText(), "Heights\nand weights");
        EXPECT_EQ(dialog.MemoSettings->toPlainText(), "Scale=1");
        dialog.EditName->setText("Growth curves");
        dialog.MemoSettings->clear();
        dialog.accept();
    });
    Reports().OnResultProperties(*row);
    EXPECT_EQ(Stored("name").toString(), "Growth curves");
    EXPECT_TRUE(Stored("settings").isNull());
    EXPECT_NE(Row("Growth curves"), nullptr);
    EXPECT_EQ(Row("Growth"), nullptr);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(PluginReportNodesTest, CancelStoresNothingAndAFailureIsShown)
{
    test::OnNextModal<TZVEditReportPlugin>([](TZVEditReportPlugin& dialog) {
        dialog.EditName->setText("Other");
        dialog.reject();
    });
    Reports().OnResultProperties(*Row("Growth"));
    EXPECT_EQ(Stored("name").toString(), "Growth");

    Reports().SetSessionTicket("no-such-ticket");
    m_dialogs.AnswerMessage(mrOk);
    Reports().OnResultProperties(*Row("Growth"));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Session not found");
}

TEST_F(PluginReportNodesTest, AnIdThatIsNoGuidFailsTheList)
{
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE report_plugins SET plugin_report_id = 'not-a-guid' WHERE plugin_report_id = :id"))
        .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
        .Exec();
    auto* node = dynamic_cast<TPluginReportRootItem*>(m_world.LoggedInServer().FindChild("Reports"));
    ASSERT_NE(node, nullptr);
    EXPECT_THROW(node->Populate(), std::runtime_error);
}

} // namespace
} // namespace qor
