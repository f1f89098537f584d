#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "ExtModuleNodes.h"
#include "ModalDialogs.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// "Integrated software" of the logged-in demo server.
class ExtModuleNodesTest : public ::testing::Test {
protected:
    TZVExtModuleRootItem& Register()
    {
        auto* node = dynamic_cast<TZVExtModuleRootItem*>(m_world.LoggedInServer().FindChild("Integrated software"));
        if (!node)
            throw std::runtime_error("no register node");
        if (!node->Expanded()) {
            node->Populate();
            node->SetExpanded(true);
        }
        return *node;
    }

    TZVExtModuleResultItem* Row(const QString& name)
    {
        for (int i = 0; i < Register().ResultItems().Count(); ++i) {
            if (auto* row = dynamic_cast<TZVExtModuleResultItem*>(&Register().ResultItems().At(i)); row && row->Text() == name)
                return row;
        }
        return nullptr;
    }

    QVariantList Stored(const QString& name)
    {
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT class_id, template, casebook, mywork, minimodule, send_to "
                                                    "FROM ext_modules WHERE name = :name"));
        query.Bind(QStringLiteral("name"), name).Exec();
        if (!query.Next())
            return {};
        QVariantList values;
        for (int i = 0; i < 6; ++i)
            values.append(query.Value(i));
        return {values.at(0).toString(), values.at(1).toString(), values.at(2).toBool(), values.at(3).toBool(),
                values.at(4).toBool(), values.at(5).toBool()};
    }

    void AddFromMenu(const QString& name)
    {
        test::OnNextModal<TfrmExtModule>([name](TfrmExtModule& dialog) {
            EXPECT_TRUE(dialog.EditName->text().isEmpty());
            EXPECT_FALSE(dialog.cbCasebook->isChecked() || dialog.cbMywork->isChecked()
                         || dialog.cbMinimodule->isChecked() || dialog.cbSendTo->isChecked());
            dialog.EditName->setText(name);
            dialog.cbMywork->setChecked(true);
            dialog.accept();
        });
        QMenu& menu = *Register().ContextMenu;
        ASSERT_EQ(menu.actions().size(), 2);
        EXPECT_EQ(menu.actions().at(0)->text(), "&New integrated software");
        EXPECT_EQ(menu.actions().at(1)->text(), "Import");
        menu.actions().at(0)->trigger();
    }

    // Runs the command of the menu with the tag the console gives it.
    static void Trigger(QMenu& menu, const char* action, const TMenuTag& tag)
    {
        SetMenuTag(menu, tag);
        auto* command = menu.findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(command, nullptr) << action;
        command->trigger();
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(ExtModuleNodesTest, ANewModuleKeepsEmptyTextsAndItsFlags)
{
    AddFromMenu("Dental chart");
    ASSERT_NE(Row("Dental chart"), nullptr);
    EXPECT_EQ(Stored("Dental chart"), (QVariantList{QString(), QString(), false, true, false, false}));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ExtModuleNodesTest, AnEditShowsAndStoresEveryValue)
{
    AddFromMenu("Dental chart");
    test::OnNextModal<TfrmExtModule>([](TfrmExtModule& dialog) {
        EXPECT_EQ(dialog.EditName->text(), "Dental chart");
        EXPECT_TRUE(dialog.cbMywork->isChecked());
        dialog.EditName->setText("Dental charts");
        dialog.EditClassID->setText("{11111111-2222-3333-4444-555555555555}");
        dialog.MemoTemplate->setPlainText("<patient id=\"$PatientID\"/>");
        dialog.cbMywork->setChecked(false);
        dialog.cbSendTo->setChecked(true);
        dialog.cbCasebook->setChecked(true);
        dialog.accept();
    });
    Register().OnResultProperties(*Row("Dental chart"));
    EXPECT_EQ(Stored("Dental charts"), (QVariantList{"{11111111-2222-3333-4444-555555555555}",
                                                     "<patient id=\"$PatientID\"/>", true, false, false, true}));
    EXPECT_NE(Row("Dental charts"), nullptr);
}

TEST_F(ExtModuleNodesTest, AModuleDeletedMeanwhileIsNotEditedAndAFailureIsShown)
{
    AddFromMenu("Dental chart");
    TZVExtModuleResultItem* row = Row("Dental chart");
    ASSERT_NE(row, nullptr);
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM ext_modules WHERE name = 'Dental chart'")).Exec();
    Register().OnResultProperties(*row);
    EXPECT_TRUE(m_dialogs.Calls().empty());

    Register().SetSessionTicket("no-such-ticket");
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TfrmExtModule>([](TfrmExtModule& dialog) {
        dialog.EditName->setText("Scales");
        dialog.accept();
    });
    Register().NewExtModule();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Session not found");
    EXPECT_TRUE(Stored("Scales").isEmpty());
}

TEST_F(ExtModuleNodesTest, ARowExportedFromItsMenuComesBackThroughTheNodesImport)
{
    AddFromMenu("Dental chart");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("modules.xml"));
    m_dialogs.AnswerFiles({file});
    Trigger(*Register().ResultItemsContextMenu, "ActionExportExtModule", {&Register(), {Row("Dental chart")}});
    ASSERT_TRUE(QFile::exists(file));

    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM ext_modules WHERE name = 'Dental chart'")).Exec();
    Register().Refresh();
    ASSERT_EQ(Row("Dental chart"), nullptr);
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
    });
    Trigger(*Register().ContextMenu, "ActionImportExtModule", {&Register(), {}});
    EXPECT_EQ(Stored("Dental chart"), (QVariantList{QString(), QString(), false, true, false, false}));
    EXPECT_NE(Row("Dental chart"), nullptr) << "the node is refreshed";
    ASSERT_EQ(m_dialogs.Calls().size(), 3u);
    EXPECT_EQ(m_dialogs.Calls().back().text, "Import finished");
}

} // namespace
} // namespace qor
