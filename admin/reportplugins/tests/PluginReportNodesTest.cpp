/*
 * Drives the plug-in report nodes of the admin console against a test world with a real database:
 * the fixture stores one report, Growth, and its tests act through menus, handlers and dialogs,
 * then read the tables back with SQL. Answers and modal callbacks are queued before the action
 * that asks for them, because the dialog runs inside that action. Reports() fills the node once
 * and Row() searches the rows it holds, so a change made by plain SQL shows up only after a
 * Refresh. The last test needs no server and checks the picker dialog alone.
 */
#include "AdminObjectNodes.h"
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "ModalDialogs.h"
#include "PluginReportNodes.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Written with braces and upper-case digits, the form PluginReportID() is expected to give back.
// Rows in report_templates use the lower-case form instead.
constexpr auto kGrowthId = "{6A1E1B6C-0D7B-4C43-9E31-0B5D1C1F0A01}";

// "Reports" of the logged-in demo server with a plug-in report of the test's.
class PluginReportNodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Library, signature, custom settings and run_param stay unset here; a test that needs
        // them updates the row. The description holds a CR LF on purpose: a row shows it as a
        // space, the editor as a bare line feed, and export and import must keep both characters.
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name, description, settings) "
                                              "VALUES (:id, 'Growth', :description, 'Scale=1')"))
            .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
            .Bind(QStringLiteral("description"), QStringLiteral("Heights\r\nand weights"))
            .Exec();
    }

    // Fills the node on the first call only: the expanded flag set after Populate keeps later
    // calls from listing again. A missing node throws, since an ASSERT macro cannot be used in a
    // function that returns a value.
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

    // Matches the row's shown text exactly and gives null when there is none, which the tests use
    // to prove that a report has left the list. Look the row up again after an action instead of
    // keeping the pointer, as the node owns its rows.
    TPluginReportItem* Row(const QString& name)
    {
        for (int i = 0; i < Reports().ResultItems().Count(); ++i) {
            if (auto* row = dynamic_cast<TPluginReportItem*>(&Reports().ResultItems().At(i)); row && row->Text() == name)
                return row;
        }
        return nullptr;
    }

    // The column name is put into the statement as text because SQL parameters can stand for
    // values only; pass literals. The tests tell two empty results apart: isNull() for a column
    // holding NULL, and isValid() being false once the report's row is gone.
    QVariant Stored(const QString& column)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT %1 FROM report_plugins WHERE plugin_report_id = :id").arg(column))
            .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
            .ExecScalar();
    }

    // Runs a statement whose one parameter :id is Growth's id.
    void ExecForGrowth(const QString& statement)
    {
        SqlQuery(m_world.Db(), statement).Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId)).Exec();
    }

    // Runs the command of the menu with the tag the console gives it.
    static void Trigger(QMenu& menu, const char* action, const TMenuTag& tag)
    {
        // The tag has to be set before the trigger, as it names the node and the selected rows the
        // command works on. A row command gets {node, {row}}, the node's own Import gets an empty
        // row list.
        SetMenuTag(menu, tag);
        auto* command = menu.findChild<QAction*>(QLatin1String(action));
        // ASSERT leaves only this function, so after a missing command the calling test still runs
        // on.
        ASSERT_NE(command, nullptr) << action;
        command->trigger();
    }

    // "name=catalogue query" lines, then "layout name:bytes" of Growth as stored.
    QStringList StoredExchange()
    {
        // Both queries are ordered by name, so two snapshots can be compared as whole lists. Query
        // lines come first, layouts after them.
        QStringList stored;
        SqlQuery queries(m_world.Db(), QStringLiteral("SELECT query_name, catalog_query FROM report_plugin_queries "
                                                      "WHERE plugin_report_id = :id ORDER BY query_name"));
        queries.Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId)).Exec();
        while (queries.Next())
            stored << queries.Value(0).toString() + u'=' + queries.Value(1).toString();
        SqlQuery layouts(m_world.Db(), QStringLiteral("SELECT TemplateName, Template FROM report_templates "
                                                      "WHERE TemplateGuid = :guid ORDER BY TemplateName"));
        // Layouts are keyed by the lower-case id, so the constant is converted here and wherever a
        // test writes or deletes a layout; with the upper-case form a case-sensitive comparison
        // would find no row.
        layouts.Bind(QStringLiteral("guid"), QString::fromLatin1(kGrowthId).toLower()).Exec();
        while (layouts.Next())
            stored << layouts.Value(0).toString() + u':' + QString::fromUtf8(layouts.Value(1).toByteArray());
        return stored;
    }

    test::TAdminServerWorld m_world;
    // Scripted answers are used up in the order they were queued, and what was asked is recorded
    // for Calls() and Texts().
    test::ScriptedDialogs m_dialogs;
};

// Full round trip: fill each part of the report, export it, delete it from all three tables,
// import the file and compare with what was stored before.
TEST_F(PluginReportNodesTest, ARowExportedWithItsLibraryComesBackWholeThroughTheNodesImport)
{
    // The library literal is split after \x7f because a hex escape takes in every hex digit that
    // follows, and the E of ELF is one. The custom settings have a zero byte inside, so their
    // length is given: 6 + 1 + 8 = 15 bytes. Without it QByteArray would stop at the zero and keep
    // 6.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE report_plugins SET library = :library, signature = :signature, "
                                          "custom_settings = :custom, run_param = 3 WHERE plugin_report_id = :id"))
        .Bind(QStringLiteral("library"), QByteArray("\x7f"
                                                    "ELF library bytes"))
        .Bind(QStringLiteral("signature"), QByteArray("detached signature"))
        .Bind(QStringLiteral("custom"), QByteArray("custom\0settings", 15))
        .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
        .Exec();
    ExecForGrowth(QStringLiteral("INSERT INTO report_plugin_queries (plugin_report_id, query_name, catalog_query) "
                                 "VALUES (:id, 'Born', 'PatientsByBirthYear')"));
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO report_templates (TemplateGuid, TemplateName, Modified, Template) "
                                          "VALUES (:guid, 'Default', :at, 'layout bytes')"))
        .Bind(QStringLiteral("guid"), QString::fromLatin1(kGrowthId).toLower())
        .Bind(QStringLiteral("at"), QDateTime::currentDateTimeUtc())
        .Exec();
    // Taken before the export and checked at once, so the comparison at the end cannot pass by
    // matching two empty lists.
    const QStringList before = StoredExchange();
    ASSERT_EQ(before, (QStringList{"Born=PatientsByBirthYear", "Default:layout bytes"}));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("growth.xml"));
    m_dialogs.AnswerFiles({file});
    Trigger(*Reports().ResultItemsContextMenu, "ExportPluginReport", {&Reports(), {Row("Growth")}});
    ASSERT_TRUE(QFile::exists(file));

    // The query rows carry the report's id, so they are deleted before the report itself.
    for (const char* table : {"report_plugin_queries", "report_plugins"})
        SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM %1 WHERE plugin_report_id = :id").arg(QLatin1String(table)))
            .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
            .Exec();
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM report_templates WHERE TemplateGuid = :guid"))
        .Bind(QStringLiteral("guid"), QString::fromLatin1(kGrowthId).toLower())
        .Exec();
    // Needed because the node is already expanded and would go on showing the rows it read before
    // the deletion.
    Reports().Refresh();
    ASSERT_EQ(Row("Growth"), nullptr);
    // The import asks twice: for the file to read and, at the end, for an OK to the finishing
    // message.
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    // Registered before the trigger, which returns only after the dialog has closed. An ASSERT
    // failing in here ends the callback, not the test.
    test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
        const auto* list = dialog.findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), "Plugin report: Growth") << "no report of its id is stored";
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
    });
    Trigger(*Reports().ContextMenu, "PluginReportImport", {&Reports(), {}});

    EXPECT_NE(Row("Growth"), nullptr) << "the node is refreshed";
    EXPECT_EQ(m_dialogs.Calls().back().text, "Import finished");
    EXPECT_EQ(Stored("library").toByteArray(), QByteArray("\x7f"
                                                          "ELF library bytes"));
    EXPECT_EQ(Stored("signature").toByteArray(), QByteArray("detached signature"));
    EXPECT_EQ(Stored("run_param").toInt(), 3);
    EXPECT_EQ(Stored("custom_settings").toByteArray(), QByteArray("custom\0settings", 15));
    EXPECT_EQ(Stored("description").toString(), "Heights\r\nand weights");
    EXPECT_EQ(Stored("settings").toString(), "Scale=1");
    // Covers the query line and the layout together, in the same order as the first snapshot.
    EXPECT_EQ(StoredExchange(), before);
}

// The first half exports a report with little in it and looks for absent elements; the second half
// gives the stored report new values and checks that importing the sparse file leaves them alone.
TEST_F(PluginReportNodesTest, WhatAReportLacksStaysOutOfTheFileAndTheImportKeepsWhatTheServerHolds)
{
    // Two ways of lacking a value are covered: an empty description and NULL settings. Custom
    // settings were never set.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE report_plugins SET library = :library, description = '', settings = NULL "
                                          "WHERE plugin_report_id = :id"))
        .Bind(QStringLiteral("library"), QByteArray("\x7f"
                                                    "ELF library bytes"))
        .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
        .Exec();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("growth.xml"));
    m_dialogs.AnswerFiles({file});
    Trigger(*Reports().ResultItemsContextMenu, "ExportPluginReport", {&Reports(), {Row("Growth")}});
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    EXPECT_TRUE(xml.contains("<DLL>")) << xml.toStdString();
    // The element names have no closing bracket, so an element with attributes or an empty one
    // such as <Settings/> would be found too.
    for (const char* absent : {"<ExecSQL", "<Description", "<Settings", "<CustomSettings"})
        EXPECT_FALSE(xml.contains(absent)) << absent << " in " << xml.toStdString();

    // Filled in only after the export, so the file knows nothing of the query, the new texts or
    // the custom settings.
    ExecForGrowth(QStringLiteral("INSERT INTO report_plugin_queries (plugin_report_id, query_name, catalog_query) "
                                 "VALUES (:id, 'Born', 'PatientsByBirthYear')"));
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE report_plugins SET description = 'Kept', settings = 'Scale=2', "
                                          "custom_settings = :custom WHERE plugin_report_id = :id"))
        .Bind(QStringLiteral("custom"), QByteArray("kept custom"))
        .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
        .Exec();
    // Calls the import directly instead of through the menu; in hidden mode no answer is queued
    // for it.
    ASSERT_TRUE(ImportRegisterFile(m_world.LoggedInServer().GetSessionTicket(), m_world.LoggedInServer().GetServerName(), 0,
                                   imHidden, file));
    EXPECT_EQ(StoredExchange(), QStringList{"Born=PatientsByBirthYear"}) << "a file without query lines keeps the stored ones";
    EXPECT_EQ(Stored("description").toString(), "Kept");
    EXPECT_EQ(Stored("settings").toString(), "Scale=2");
    EXPECT_EQ(Stored("custom_settings").toByteArray(), QByteArray("kept custom"));
    EXPECT_EQ(Stored("library").toByteArray(), QByteArray("\x7f"
                                                          "ELF library bytes"));
}

TEST_F(PluginReportNodesTest, ARowShowsItsDescriptionOnOneLineAndAnEditStoresTheDialogsTexts)
{
    TPluginReportItem* row = Row("Growth");
    ASSERT_NE(row, nullptr);
    // The CR LF between the two words becomes a single space, not two.
    EXPECT_EQ(row->SubItems(), QStringList{"Heights and weights"});
    EXPECT_EQ(row->PluginReportID(), kGrowthId);

    // These checks run while OnResultProperties below is still waiting for the dialog to close.
    test::OnNextModal<TZVEditReportPlugin>([](TZVEditReportPlugin& dialog) {
        for (const char* button : {"OKBtn", "CancelBtn", "btnHelp"})
            EXPECT_NE(dialog.findChild<QPushButton*>(QLatin1String(button)), nullptr) << button;
        EXPECT_EQ(dialog.windowTitle(), "Plugin report");
        EXPECT_EQ(dialog.PageControl->currentIndex(), 0);
        EXPECT_EQ(dialog.EditName->text(), "Growth");
        // QPlainTextEdit gives its lines back separated by a bare line feed, whatever was stored.
        EXPECT_EQ(dialog.MemoDescription->toPlainText(), "Heights\nand weights");
        EXPECT_EQ(dialog.MemoSettings->toPlainText(), "Scale=1");
        dialog.EditName->setText("Growth curves");
        // An emptied memo is expected to be stored as NULL rather than as an empty text, as the
        // isNull() check below shows.
        dialog.MemoSettings->clear();
        dialog.accept();
    });
    Reports().OnResultProperties(*row);
    EXPECT_EQ(Stored("name").toString(), "Growth curves");
    EXPECT_TRUE(Stored("settings").isNull());
    // No Refresh is called here: the edit itself has to bring the list up to date.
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

    // Makes the next server call fail. The row can still be found, because the expanded node is
    // not listed again.
    Reports().SetSessionTicket("no-such-ticket");
    m_dialogs.AnswerMessage(mrOk);
    // No editor callback is registered this time, since the failure has to end in a message and
    // not in an open editor.
    Reports().OnResultProperties(*Row("Growth"));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Session not found");
}

TEST_F(PluginReportNodesTest, AnIdThatIsNoGuidFailsTheList)
{
    SqlQuery(m_world.Db(),
             QStringLiteral("UPDATE report_plugins SET plugin_report_id = 'not-a-guid' WHERE plugin_report_id = :id"))
        .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
        .Exec();
    // Fetches the node without Reports(), which would call Populate itself and throw before
    // EXPECT_THROW could catch it.
    auto* node = dynamic_cast<TPluginReportRootItem*>(m_world.LoggedInServer().FindChild("Reports"));
    ASSERT_NE(node, nullptr);
    EXPECT_THROW(node->Populate(), std::runtime_error);
}

TEST_F(PluginReportNodesTest, ARowIsDeletedAfterAQuestionAndTheServerNodeHasNoAddCommand)
{
    ASSERT_NE(Reports().ContextMenu, nullptr);
    // The size is asserted first because first() must not be called on an empty list.
    ASSERT_EQ(Reports().ContextMenu->actions().size(), 1) << "Import only";
    EXPECT_EQ(Reports().ContextMenu->actions().first()->text(), "Import");
    EXPECT_EQ(Reports().ActionAdd(), nullptr);
    // The first question is answered No and the second Yes, so the same row is first kept and then
    // deleted.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    Reports().OnResultDelete(*Row("Growth"));
    EXPECT_TRUE(Stored("name").isValid());
    Reports().OnResultDelete(*Row("Growth"));
    EXPECT_FALSE(Stored("name").isValid());
    EXPECT_EQ(Row("Growth"), nullptr);
    // The QStringList constructor with a count repeats the text: both deletions have to ask the
    // same question.
    EXPECT_EQ(m_dialogs.Texts(), QStringList(2, QStringLiteral("Do you want to delete plugin report Growth?")));
}

// "Reports" below an access level of the test's: the reports added to it, removed again by Delete.
TEST_F(PluginReportNodesTest, AnAccessLevelsReportsArePickedAndRemovedBelowIt)
{
    // A second report, so that one can be linked while the other is still on offer.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name) VALUES "
                                          "('{6A1E1B6C-0D7B-4C43-9E31-0B5D1C1F0A02}', 'Visits')"))
        .Exec();
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO access_levels (name) VALUES ('Nurses')")).Exec();
    TScopeItem& levels = *m_world.LoggedInServer().FindChild("Accesslevels");
    // Children exist only after a node is expanded, so each level is expanded before FindChild
    // looks below it.
    levels.Snapin().Expand(levels);
    auto* nurses = dynamic_cast<TZVObjectScopeItem*>(dynamic_cast<TZVScopeItem&>(levels).FindChild("Nurses"));
    ASSERT_NE(nurses, nullptr);
    nurses->Snapin().Expand(*nurses);
    auto* reports = dynamic_cast<TPluginReportRootItem*>(nurses->FindChild("Reports"));
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(reports->AccessLevelID(), nurses->ObjectID());
    reports->Snapin().Expand(*reports);
    // Both reports exist on the server, yet the list starts empty: below an access level only
    // linked reports are shown.
    EXPECT_EQ(reports->ResultItems().Count(), 0);
    ASSERT_NE(reports->ContextMenu, nullptr);
    EXPECT_EQ(reports->ActionAdd()->text(), "Add plugin report");

    // Prepares one run of the picker, so it has to be called again before each trigger. The name
    // is copied into the callback, but the offered list is reached through a pointer and must
    // outlive that run.
    const auto pick = [](const QString& name, QStringList* offered) {
        test::OnNextModal<TFormAddPluginReport>([name, offered](TFormAddPluginReport& picker) {
            EXPECT_EQ(picker.windowTitle(), "Add plugin report");
            EXPECT_EQ(picker.lbPluginReport->selectionMode(), QAbstractItemView::ExtendedSelection);
            for (const char* button : {"ButtonOK", "ButtonCancel", "ButtonHelp"})
                EXPECT_NE(picker.findChild<QPushButton*>(QLatin1String(button)), nullptr) << button;
            for (int i = 0; i < picker.lbPluginReport->count(); ++i) {
                *offered << picker.lbPluginReport->item(i)->text();
                // Sets the state of each row, so anything selected beforehand is cleared unless it
                // matches.
                picker.lbPluginReport->item(i)->setSelected(name == "*" || picker.lbPluginReport->item(i)->text() == name);
            }
            picker.ButtonOK->click();
        });
    };
    QStringList offered;
    pick("Visits", &offered);
    reports->ActionAdd()->trigger();
    ASSERT_EQ(reports->ResultItems().Count(), 1);
    EXPECT_EQ(reports->ResultItems().At(0).Text(), "Visits");
    EXPECT_TRUE(offered.contains("Growth"));
    // The callback appends, so names from the previous run would otherwise make the next check
    // fail.
    offered.clear();
    pick("Growth", &offered);
    reports->ActionAdd()->trigger();
    EXPECT_FALSE(offered.contains("Visits")) << "a report of the level is not offered again";
    ASSERT_EQ(reports->ResultItems().Count(), 2);

    m_dialogs.AnswerMessage(mrYes);
    // Growth is now at index 0 although Visits was added first; the remaining row and the
    // question's text confirm which one went.
    reports->OnResultDelete(reports->ResultItems().At(0));
    ASSERT_EQ(reports->ResultItems().Count(), 1);
    EXPECT_EQ(reports->ResultItems().At(0).Text(), "Visits");
    EXPECT_TRUE(Stored("name").isValid()) << "removing from the level keeps the report";
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to remove plugin report Growth?"});

    // "*" takes every report offered; then the level has them all and nothing is offered.
    offered.clear();
    pick("*", &offered);
    reports->ActionAdd()->trigger();
    const qsizetype all = reports->ResultItems().Count();
    // Visits is already linked, hence the 1. If Growth were the only report offered, the count
    // would be 1 + 1 = 2.
    EXPECT_EQ(all, 1 + offered.size());
    EXPECT_TRUE(offered.contains("Growth"));
    offered.clear();
    pick("*", &offered);
    // The picker still opens with nothing to offer, and its OK then adds no row.
    reports->ActionAdd()->trigger();
    EXPECT_TRUE(offered.isEmpty()) << "the level has every report";
    EXPECT_EQ(reports->ResultItems().Count(), all);
}

// The reports are listed in the order offered (the server's), not by name; several can be chosen,
// and their numbers come from the top, whatever order they were chosen in.
TEST(FormAddPluginReportTest, ListsTheReportsInTheOrderOfferedAndGivesTheChosenFromTheTop)
{
    TFormAddPluginReport dialog;
    const QStringList offered{"Visits", "Growth", "Allergies"};
    // The numbers are 10, 11 and 12 while the rows are 0, 1 and 2, so a dialog that returned row
    // indexes would be noticed.
    for (int number = 0; number < offered.size(); ++number)
        dialog.AddItem(offered[number], 10 + number);
    QStringList listed;
    for (int row = 0; row < dialog.lbPluginReport->count(); ++row)
        listed << dialog.lbPluginReport->item(row)->text();
    EXPECT_EQ(listed, offered);
    EXPECT_TRUE(dialog.SelectedNumbers().isEmpty());
    // Selected from the bottom up: rows 2 and 0 carry 12 and 10, and the result has to be 10, 12.
    // Row 1 with number 11 stays out.
    dialog.lbPluginReport->item(2)->setSelected(true);
    dialog.lbPluginReport->item(0)->setSelected(true);
    EXPECT_EQ(dialog.SelectedNumbers(), (QList<int>{10, 12}));
}

} // namespace
} // namespace qor
