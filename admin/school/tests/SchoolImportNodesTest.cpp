/*
 * Tests the node that imports school programs into the database and deletes them, driven through
 * its context menu and OnResultDelete. Program() writes a file and perhaps its signature to a
 * temporary folder, Import() chooses that file in a scripted file dialog, and the outcome is read
 * twice: Rows() gives what the node shows, Stored() what the database holds. The two are kept
 * apart because some steps check that the node follows the database, and one makes them differ on
 * purpose. Dialog answers have to be queued before the action that asks for them.
 */
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "SchoolImportNodes.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

// "Class administration import" of the logged-in demo server, with program files of the test's.
class SchoolImportNodesTest : public ::testing::Test {
protected:
    // Populates the node only while it is not expanded. Later calls return it as it stands, so
    // Rows() shows what the node's own commands did to the list and not a fresh read made by this
    // helper.
    TPluginImportRootItem& Programs()
    {
        auto* node = dynamic_cast<TPluginImportRootItem*>(m_world.LoggedInServer().FindChild("Class administration import"));
        if (!node)
            throw std::runtime_error("no import node");
        if (!node->Expanded()) {
            node->Populate();
            node->SetExpanded(true);
        }
        return *node;
    }

    QStringList Rows()
    {
        QStringList rows;
        for (int i = 0; i < Programs().ResultItems().Count(); ++i)
            rows << Programs().ResultItems().At(i).Text();
        return rows;
    }

    // A program file in the test's folder, with its signature beside it when one is given.
    QString Program(const QString& name, const QByteArray& bytes, const QByteArray& signature)
    {
        // The signature's name is the whole program name plus .sig, so Extens.exe gets
        // Extens.exe.sig. Both QFile objects are closed by their destructors at the latest when
        // this method returns, so the bytes are on disk before the import reads them.
        const QString path = m_folder.filePath(name);
        QFile program(path);
        EXPECT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(bytes);
        if (!signature.isEmpty()) {
            QFile sig(path + QStringLiteral(".sig"));
            EXPECT_TRUE(sig.open(QIODevice::WriteOnly));
            sig.write(signature);
        }
        return path;
    }

    // "description:program" of the programs the test stored, by description.
    QStringList Stored()
    {
        QStringList stored;
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT description, exe FROM school_import_programs "
                                                    "WHERE program_id > :demo ORDER BY description"));
        // Only IDs above the highest one found at the start count as the test's own, so the demo's
        // programs need not be known here.
        query.Bind(QStringLiteral("demo"), m_lastDemoProgramId).Exec();
        while (query.Next())
            stored << query.Value(0).toString() + u':' + QString::fromLatin1(query.Value(1).toByteArray());
        return stored;
    }

    // An empty name stands for a cancelled file dialog: it queues an empty list of files.
    void Import(const QString& file)
    {
        m_dialogs.AnswerFiles(file.isEmpty() ? QStringList() : QStringList{file});
        Programs().ContextMenu->findChild<QAction*>(QStringLiteral("PluginImportImport"))->trigger();
    }

    // Has to stay declared before m_lastDemoProgramId, whose initialiser queries this world's
    // database; members are built in the order of their declaration.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    QTemporaryDir m_folder;
    // The demo's programs, there when its program was built, are left out of Stored().
    const int m_lastDemoProgramId = SqlQuery(m_world.Db(),
                                             QStringLiteral("SELECT COALESCE(MAX(program_id), 0) FROM school_import_programs"))
                                        .ExecScalar()
                                        .toInt();
};

const QByteArray kSignature(64, 's');

TEST_F(SchoolImportNodesTest, AnImportedProgramOfAStoredNameReplacesItAndAProgramWithoutSignatureIsRefused)
{
    const QStringList demo = Rows();
    Import(Program(QStringLiteral("Extens.exe"), "program 1", kSignature));
    EXPECT_EQ(Stored(), QStringList{"Extens:program 1"});
    EXPECT_TRUE(Rows().contains("Extens")) << "the node is refreshed";
    // Kept to show below that the second import leaves a record with a new program_id under the
    // same description.
    const int oldId = SqlQuery(m_world.Db(),
                               QStringLiteral("SELECT program_id FROM school_import_programs WHERE description = 'Extens'"))
                          .ExecScalar()
                          .toInt();

    // The upper-case extension is cut off like the lower-case one: both files give the description
    // Extens, which is why the second replaces the first.
    Import(Program(QStringLiteral("Extens.EXE"), "program 2", kSignature));
    EXPECT_EQ(Stored(), QStringList{"Extens:program 2"}) << "the program of that name replaced";
    EXPECT_NE(SqlQuery(m_world.Db(), QStringLiteral("SELECT program_id FROM school_import_programs WHERE description = 'Extens'"))
                  .ExecScalar()
                  .toInt(),
              oldId);

    // Import() queues only the file choice, while this case also needs an answer to the refusal
    // message that follows it.
    m_dialogs.AnswerFiles({Program(QStringLiteral("Unsigned.exe"), "program 3", QByteArray())}).AnswerMessage(mrOk);
    Programs().ContextMenu->findChild<QAction*>(QStringLiteral("PluginImportImport"))->trigger();
    ASSERT_FALSE(m_dialogs.Calls().empty());
    EXPECT_TRUE(m_dialogs.Calls().back().text.startsWith("The program has no signature file"))
        << m_dialogs.Calls().back().text.toStdString();
    EXPECT_EQ(Stored(), QStringList{"Extens:program 2"});

    // One row more than at the start: Extens counts once in spite of its two imports, and the
    // unsigned program not at all.
    Import(QString());
    EXPECT_EQ(Rows().size(), demo.size() + 1) << "a cancelled choice refreshes only";
}

TEST_F(SchoolImportNodesTest, AProgramIsDeletedAfterAQuestionAndAProgramAlreadyGoneLeavesTheList)
{
    Import(Program(QStringLiteral("Extens.exe"), "program 1", kSignature));
    // Searches the list anew at every call, so no pointer to a row is kept across a refresh; null
    // means that the row is gone.
    const auto row = [&] {
        for (int i = 0; i < Programs().ResultItems().Count(); ++i)
            if (auto* item = dynamic_cast<TPluginImportItem*>(&Programs().ResultItems().At(i)); item && item->Text() == "Extens")
                return item;
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires; a bare nullptr would not compile.
        return static_cast<TPluginImportItem*>(nullptr);
    };
    ASSERT_NE(row(), nullptr);
    // The first delete gets No and must leave the record, the second gets Yes and must remove it
    // together with its row.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    Programs().OnResultDelete(*row());
    EXPECT_EQ(Stored(), QStringList{"Extens:program 1"});
    Programs().OnResultDelete(*row());
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_EQ(row(), nullptr);

    Import(Program(QStringLiteral("Extens.exe"), "program 1", kSignature));
    // Deleted behind the node's back: the record is gone while the row is still shown, so row()
    // below still finds an item to pass on.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM school_import_programs WHERE description = 'Extens'")).Exec();
    m_dialogs.AnswerMessage(mrYes);
    Programs().OnResultDelete(*row());
    EXPECT_EQ(row(), nullptr) << "the row goes though the server no longer lists it";
}

} // namespace
} // namespace qor
