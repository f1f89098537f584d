/*
 * Drives the "Validation DLL" node of a demo server and checks what an import leaves in
 * edk_validation_libraries. The import tests queue the dialog answers first and then trigger the
 * menu action, which takes the chosen file and its ".sig" neighbour and sends them in one save.
 * The outcome is read in three places: the table through Stored, the node's rows, and the recorded
 * calls through SavesSent.
 */
#include "EconomyTreeFixture.h"
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "EDkCatalogueNodes.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Has the 64 bytes the server asks for; the failure test sends 10 and is refused with a text that
// names this length.
const QByteArray kSignature(64, '\x7e');

struct StoredLibrary {
    int id = 0;
    QString description;
    QByteArray library;
    QByteArray signature;
};

// "Economy (DK)" > "Validation DLL" of the logged-in demo server, which keeps our library.
class EDkValidationNodesTest : public EconomyTreeTest {
protected:
    TEDkValidationRoot& Node() { return DanishNode<TEDkValidationRoot>(QStringLiteral("Validation DLL")); }

    // Reads the table by SQL, past the node, so a test sees what was kept and not what the tree
    // shows. Rows come in id order, so at(0) is the row with the lowest id.
    QList<StoredLibrary> Stored()
    {
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT libraryid, description, library, signature FROM "
                                                    "edk_validation_libraries ORDER BY libraryid"));
        query.Exec();
        QList<StoredLibrary> rows;
        while (query.Next())
            rows.append(
                {query.Value(0).toInt(), query.Value(1).toString(), query.Value(2).toByteArray(), query.Value(3).toByteArray()});
        return rows;
    }

    // A library file named name with content, and its signature file when signature is given.
    QString LibraryFile(const QString& name, const QByteArray& content, const QByteArray* signature = &kSignature)
    {
        // The library file is closed when it goes out of scope at the return, which also writes
        // out its buffer, so the import finds the whole content.
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // With nullptr no signature file is made. Its name is the full file name plus the ending:
        // "my-rules.so" gives "my-rules.so.sig".
        if (signature) {
            QFile signatureFile(path + QStringLiteral(".sig"));
            EXPECT_TRUE(signatureFile.open(QIODevice::WriteOnly));
            signatureFile.write(*signature);
        }
        return path;
    }

    // The file answer is queued before the trigger, because trigger() runs the import before it
    // returns.
    void Import(test::ScriptedDialogs& dialogs, const QString& path)
    {
        dialogs.AnswerFiles({path});
        Node().miAddValidationDLL->trigger();
    }

    // Counts what was sent since the test began, refused saves included.
    QStringList SavesSent() const { return m_world.Calls().filter(QStringLiteral("EDkAdmin.SaveValidationDlls")); }

    // Removed with its files when the test's fixture object is destroyed.
    QTemporaryDir m_files;
};

TEST_F(EDkValidationNodesTest, TheNodeListsTheStoredLibraryAndOffersTheImport)
{
    TEDkValidationRoot& node = Node();
    EXPECT_EQ(test::ChildTexts(*node.Parent()), (QStringList{"Code systems", "Agreements", "Registers", "Validation DLL"}));
    ASSERT_EQ(node.Columns.size(), 1);
    EXPECT_EQ(node.Columns.at(0).Caption, "Description");
    EXPECT_EQ(node.Columns.at(0).Width, 400);
    EXPECT_EQ(test::RowCaptions(node), QStringList{"Danish validation Dll Version 1.0"});
    // The cast to a reference throws std::bad_cast on a row of another type, so the test fails
    // there and not on a null pointer.
    EXPECT_EQ(dynamic_cast<TEDkValidationItem&>(node.ResultItems().At(0)).ValidationDllID(), Stored().at(0).id);
    ASSERT_EQ(node.ContextMenu->actions().size(), 1);
    EXPECT_EQ(node.ContextMenu->actions().at(0)->text(), "Import validation DLL");
    EXPECT_FALSE(node.OnResultDelete || node.OnResultProperties);
}

TEST_F(EDkValidationNodesTest, AnImportReplacesTheStoredLibraryByTheFileUnchanged)
{
    QByteArray content;
    // As 7 and 256 share no factor, 256 bytes in a row hold each byte value once, zero and line
    // ends included. A copy cut at a zero byte or changed as text would differ.
    for (int i = 0; i < 3000; ++i)
        content.append(char(i * 7 % 256));
    const int demoId = Stored().at(0).id;
    test::ScriptedDialogs dialogs;
    Import(dialogs, LibraryFile(QStringLiteral("my-rules.so"), content));
    const QList<StoredLibrary> once = Stored();
    ASSERT_EQ(once.size(), 1);
    // A new id shows that the single stored row was replaced by another row and not updated in
    // place.
    EXPECT_NE(once.at(0).id, demoId);
    EXPECT_EQ(once.at(0).description, "Danish validation Dll Version 1.0");
    EXPECT_EQ(once.at(0).library, content);
    EXPECT_EQ(once.at(0).signature, kSignature);
    EXPECT_EQ(dialogs.Calls().at(0).fileKind, FileRequest::Kind::Open);

    Import(dialogs, LibraryFile(QStringLiteral("other.dll"), content));
    const QList<StoredLibrary> twice = Stored();
    ASSERT_EQ(twice.size(), 1);
    EXPECT_NE(twice.at(0).id, once.at(0).id);
    EXPECT_EQ(twice.at(0).library, content);
    EXPECT_EQ(test::RowCaptions(Node()), QStringList{"Danish validation Dll Version 1.0"}) << "refreshed";
    EXPECT_EQ(dynamic_cast<TEDkValidationItem&>(Node().ResultItems().At(0)).ValidationDllID(), twice.at(0).id);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    EXPECT_EQ(SavesSent().size(), 2) << "one save each: the old library goes only with the new one";
}

TEST_F(EDkValidationNodesTest, WithSeveralStoredTheFirstGoesAndTheNextIsOverwritten)
{
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO edk_validation_libraries (description, library, signature) "
                                          "VALUES ('second', :library, :signature)"))
        .Bind(QStringLiteral("library"), QByteArray("old"))
        .Bind(QStringLiteral("signature"), kSignature)
        .Exec();
    // The row inserted last is expected to have the higher id, so it comes second.
    const int secondId = Stored().at(1).id;
    test::ScriptedDialogs dialogs;
    Import(dialogs, LibraryFile(QStringLiteral("rules.so"), QByteArray("new")));
    const QList<StoredLibrary> stored = Stored();
    ASSERT_EQ(stored.size(), 1);
    // Here the id stays: the first row is gone and the second took the new content in place,
    // unlike an import over a single row.
    EXPECT_EQ(stored.at(0).id, secondId);
    EXPECT_EQ(stored.at(0).library, QByteArray("new"));
    EXPECT_EQ(stored.at(0).description, "Danish validation Dll Version 1.0");
}

TEST_F(EDkValidationNodesTest, ACancelledChoiceOrAFailureLeavesTheStoredLibrary)
{
    const QList<StoredLibrary> before = Stored();
    const QByteArray shortSignature(10, 's');
    // The files are written while this table is filled. A null shown means that no message is
    // expected.
    const struct {
        const char* name;
        QString path; // empty: the choice is cancelled
        const char* shown;
    } cases[] = {
        {"cancelled", QString(), nullptr},
        {"no file", m_files.filePath(QStringLiteral("missing.so")), "missing.so"},
        {"no signature file", LibraryFile(QStringLiteral("unsigned.so"), QByteArray("x"), nullptr), "unsigned.so.sig"},
        {"refused by the server", LibraryFile(QStringLiteral("short.so"), QByteArray("x"), &shortSignature),
         "signature of 64 bytes"},
    };
    for (const auto& failing : cases) {
        // New for each case, so answers and texts of one case cannot count for the next.
        test::ScriptedDialogs dialogs;
        if (failing.path.isEmpty())
            dialogs.AnswerFiles({});
        else
            dialogs.AnswerFiles({failing.path}).AnswerMessage(mrOk);
        Node().miAddValidationDLL->trigger();
        EXPECT_TRUE(dialogs.AllAnswersUsed()) << failing.name;
        if (failing.shown) {
            EXPECT_TRUE(dialogs.Texts().last().contains(QLatin1String(failing.shown)))
                << failing.name << ": " << dialogs.Texts().join(" | ").toStdString();
        }
    }
    // A missing library or signature file stops the import before the server is called.
    EXPECT_EQ(SavesSent().size(), 1) << "only the refused one";
    ASSERT_EQ(Stored().size(), 1);
    EXPECT_EQ(Stored().at(0).id, before.at(0).id);
    EXPECT_EQ(Stored().at(0).library, before.at(0).library);
}

} // namespace
} // namespace qor
