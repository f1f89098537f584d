/*
 * Takes one register file through the console from end to end: a diagnosis register is edited and
 * appended to a file holding a client's install key, and the file is then imported on a new demo
 * server. The test runs in two halves around the replacement of the world, linked by the file on
 * disk and a list of expected diagnoses. It ends by reading the stored client row and checking its
 * keys with a separate GnuPG home.
 */
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DiaRegisterNodes.h"
#include "EditDiaItem.h"
#include "FormRegSave.h"
#include "GpgHome.h"
#include "KeyFacts.h"
#include "ModalDialogs.h"
#include "RegExport.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "SecretSeal.h"
#include "SqlQuery.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

using test::Child;
using test::Expand;
using test::Row;
using test::Trigger;

// Protects the install key and is written into the client file beside it. The end of the test
// checks that it does not turn up in the stored secret keys.
const QByteArray kInstallPass = "KLMNO-PQRST";
const QString kEan = QStringLiteral("7350000000093");

// The diagnoses of the register, "code name" sorted by code.
QStringList Diagnoses(Database& database, const QString& listName)
{
    // Sorting by code gives the same order on both servers, so the lists can be compared directly
    // before and after the import.
    SqlQuery query(database, QStringLiteral("SELECT i.code, i.name FROM diagnose_items i JOIN diagnose_lists l "
                                            "ON l.dia_list_id = i.dia_list_id WHERE l.name = :name ORDER BY i.code"));
    query.Bind(QStringLiteral("name"), listName);
    query.Exec();
    QStringList lines;
    while (query.Next())
        lines << query.Value(0).toString() + QLatin1Char(' ') + query.Value(1).toString();
    return lines;
}

// A register file of the message provider (a client's EAN, its install key sealed by a pass phrase)
// to which the console appends an edited diagnosis register; imported on a fresh demo server, the
// diagnoses arrive and the client gets a key pair signed by the install key, its secret keys
// sealed by a new pass phrase.
class KeyedRegisterFileTest : public ::testing::Test {
protected:
    TZVDiaRegisterItem& DiaRoot()
    {
        auto& registers = static_cast<TZVScopeItem&>(*m_world->LoggedInServer().FindChild("Registers"));
        if (!registers.Expanded())
            Expand(registers);
        return Child<TZVDiaRegisterItem>(registers, "Diagnoses-register");
    }

    // Writes a complete document with the client as its one entry, to which the export later
    // appends. The key text is escaped so that it cannot break the XML. A failed open ends this
    // helper alone, not the calling test.
    void WriteClientFile()
    {
        QFile file(m_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data><RegOrvexClient><EAN>" + kEan.toUtf8() +
                   "</EAN><InstallKey>" + QString::fromUtf8(m_installKey).toHtmlEscaped().toUtf8() + "</InstallKey><PassPhrase>" +
                   kInstallPass + "</PassPhrase></RegOrvexClient></Data></QorData>\n");
    }

    // Held in an optional so that the test can destroy the server and build a new one while the
    // dialogs, the folder and the file live on.
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
    QTemporaryDir m_folder;
    // Initialised from m_folder, so it has to be declared after it; members are built in the order
    // of declaration.
    const QString m_file = m_folder.filePath(QStringLiteral("registers.xml"));
    const QByteArray m_installKey = test::MakeSecretKey(QStringLiteral("IN7350000000093 Install"), kInstallPass, "ed25519");
};

TEST_F(KeyedRegisterFileTest, AnEditedDiagnosisRegisterAndAClientKeyTravelInOneFileIntoAFreshDatabase)
{
    // Edit a diagnosis of the demo register, then append the register to the provider's file.
    auto& list = Child<TZVDiaListItem>(DiaRoot(), "Primary care diagnoses");
    auto& circulation = Child<TZVDiaFolderItem>(list, "Circulation");
    test::OnNextModal<TZVEditDiaItem>([](TZVEditDiaItem& dialog) {
        dialog.DBMemoName->setPlainText("Atrial fibrillation, paroxysmal");
        dialog.btnOKClick();
    });
    circulation.OnResultProperties(Row(circulation, "Atrial fibrillation"));
    // Copied into plain strings, because the database it comes from is gone by the time the import
    // is compared with it.
    const QStringList exported = Diagnoses(m_world->Db(), "Primary care diagnoses");
    ASSERT_TRUE(exported.contains("I48 Atrial fibrillation, paroxysmal")) << exported.join('\n').toStdString();

    // The file must exist before the export, which is confirmed with the append button and so adds
    // to what is already there.
    WriteClientFile();
    m_dialogs.AnswerFiles({m_file});
    test::OnNextModal<TFormRegSave>(
        [](TFormRegSave& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("ButtonAppend"))->click(); });
    Trigger(list, list.ActionExport());

    // A fresh demo server: its own register is named alike, so the file's overwrites it.
    m_world.reset();
    // The old world is destroyed first and the new one built after it. "list" and "circulation"
    // referred to nodes of the old tree and must not be used from here on.
    m_world.emplace();
    ASSERT_EQ(SqlQuery(m_world->Db(), QStringLiteral("SELECT COUNT(*) FROM message_clients WHERE ean = :ean"))
                  .Bind(QStringLiteral("ean"), kEan)
                  .ExecScalar()
                  .toInt(),
              0);
    // The new server must differ from the exported list at this point; otherwise the equality
    // after the import would prove nothing.
    ASSERT_NE(Diagnoses(m_world->Db(), "Primary care diagnoses"), exported);

    auto& registers = static_cast<TZVScopeItem&>(*m_world->LoggedInServer().FindChild("Registers"));
    m_dialogs.AnswerFiles({m_file}).AnswerMessage(mrOk);
    QStringList listed;
    // Records the lines and their check marks before pressing the import button, since the dialog
    // cannot be examined once trigger has returned. Both entries come ticked, the client first.
    test::OnNextModal<TFormRegImport>([&listed](TFormRegImport& dialog) {
        auto* lines = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"));
        for (int i = 0; i < lines->count(); ++i) {
            listed << lines->item(i)->text();
            EXPECT_EQ(lines->item(i)->checkState(), Qt::Checked) << lines->item(i)->text().toStdString();
        }
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
    });
    Trigger(registers, registers.ContextMenu->actions().at(0));
    EXPECT_EQ(listed, QStringList({"Orvex client: " + kEan, "Diagnoses: Primary care diagnoses (Overwrite)"}));

    EXPECT_EQ(Diagnoses(m_world->Db(), "Primary care diagnoses"), exported);

    SqlQuery stored(m_world->Db(), QStringLiteral("SELECT pub_key, priv_key, sec_pass FROM message_clients "
                                                  "WHERE ean = :ean"));
    ASSERT_TRUE(stored.Bind(QStringLiteral("ean"), kEan).Exec().Next());
    const QList<test::TKeyFacts> published = test::ReadKeys(stored.Value(0).toString().toUtf8());
    ASSERT_EQ(published.size(), 1);
    // value(0) gives an empty entry when no key could be read, so a bad install key ends in a
    // failed comparison and not in an access outside the list.
    const QString installKeyId = test::ReadKeys(m_installKey).value(0).keyId;
    EXPECT_TRUE(std::any_of(published.front().certifications.begin(), published.front().certifications.end(),
                            [&](const test::TCertificationFacts& c) { return c.signerKeyId == installKeyId; }))
        << "the install key signs the client's key";
    const QByteArray secretKeys = OpenSecret(stored.Value(1).toString()).toUtf8();
    EXPECT_FALSE(secretKeys.contains(kInstallPass));
    EXPECT_TRUE(stored.Value(2).isNull()) << "the key set is sealed by the server, with no pass phrase beside it";
    // Imports the unsealed key set into a keyring of its own. The matching fingerprint ties the
    // stored secret key to the published one, and the empty pass phrase must open it.
    TGpgHome home;
    home.ImportKeys(secretKeys);
    EXPECT_EQ(home.Keys(), QStringList{published.front().fingerprint});
    EXPECT_TRUE(home.PassphraseOpens(published.front().fingerprint, {}));
}

} // namespace
} // namespace qor
