/*
 * Register files are written as small XML texts, imported into a demo server, and judged by the
 * rows then found in its database. A test usually lists the captions of a file first, imports it,
 * and compares rows read as text with '|' between the fields. The same query is run before and
 * after a second import, so a leading id tells an update in place from a new row. Some tests
 * change the stored rows between two imports, to show what an import restores and what it leaves
 * alone. Two tests take their file from the export form instead.
 */
#include "AdminServerWorld.h"
#include "Error.h"
#include "ComputerModule.h"
#include "RegExport.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

// Templates, forms and pictures stand in the XML as Base64, while the tests compare the stored
// columns with the plain text. A file holding Base64("layout one") must therefore end up as
// "layout one" in the table, which covers the decoding too.
QByteArray Base64(const char* text)
{
    return QByteArray(text).toBase64();
}

// A flag column as "yes" or "no", alike on every database.
QString Flag(const char* column)
{
    // The column name goes into the SQL as it is, so it may carry a table alias, as in
    // "d.sign_wanted". A null flag falls to the ELSE branch and reads "no".
    return QStringLiteral("CASE WHEN %1 THEN 'yes' ELSE 'no' END").arg(QLatin1String(column));
}

// Printout definitions, document forms and templates and drawing pictures read from register
// files into the console's demo server.
class DefinitionImportTest : public ::testing::Test {
protected:
    TZVComputerItem& Server() { return m_world.LoggedInServer(); }
    QVariant Scalar(const QString& sql) { return SqlQuery(m_world.Db(), sql).ExecScalar(); }
    void Exec(const QString& sql) { SqlQuery(m_world.Db(), sql).Exec(); }
    // One string per row, the fields joined by '|' and a null field left empty. The tests cut the
    // id off with section(u'|', 0, 0), which works as long as the id is the first column selected.
    QStringList Rows(const QString& sql) { return test::QueryRows(m_world.Db(), sql); }

    // The file of these registers.
    QString File(const QByteArray& registers)
    {
        // The counter rises before it is used, giving registers1.xml, registers2.xml and so on.
        // Tests hold several files at once and import some of them twice, so a later file must not
        // overwrite an earlier one.
        const QString name = m_folder.filePath(QStringLiteral("registers%1.xml").arg(++m_files));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The registers go in unescaped, so callers pass finished XML in UTF-8, as the declaration
        // promises. The local QFile closes when the function returns, and the text is then on disk
        // for the import to read.
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data>\n" + registers + "</Data></QorData>\n");
        return name;
    }

    // The captions of the file's registers as the dialog lists them.
    QStringList Captions(const QString& file)
    {
        // Lists without importing. The server and session are set before the file is loaded,
        // because the captions depend on what is stored: the same file gets "(Overwrite)" once its
        // names exist. Calling this before or after Import therefore gives different texts.
        TFormRegImport dialog;
        dialog.SetImportMode(imHidden);
        dialog.SetServer(Server().GetServerName());
        dialog.SetSession(Server().GetSessionTicket());
        dialog.LoadFile(file);
        dialog.ListRegisters();
        QStringList captions;
        // The list is found by its object name, so this helper depends on the dialog keeping the
        // name "lbRegister".
        const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"));
        for (int row = 0; row < list->count(); ++row)
            captions << list->item(row)->text();
        return captions;
    }

    // A journalTypeId of 0 names no casebook type, and a new template is then stored with a null
    // one. Errors in the file come out as exceptions, not as a false result.
    bool Import(const QString& file, int journalTypeId = 0)
    {
        return ImportRegisterFile(Server().GetSessionTicket(), Server().GetServerName(), journalTypeId, imHidden, file);
    }

    // MIN gives the same existing row on each call. Its value must not be 0, which Import takes as
    // no type at all.
    int JournalType() { return Scalar(QStringLiteral("SELECT MIN(journal_type_id) FROM journal_types")).toInt(); }

    // Members are destroyed in reverse order, so the folder with the files goes last, after the
    // dialogs and the server. GoogleTest makes a new fixture for each test, which starts m_files
    // at 0 with an empty folder.
    QTemporaryDir m_folder;
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    int m_files = 0;
};

TEST_F(DefinitionImportTest, ADefinitionAndAFormAreAddedThenUpdatedInPlaceAndMadeActive)
{
    // A definition belongs to a report item the server knows, and an unknown ReportName is
    // refused. The name is therefore taken from the database; which item it is does not matter
    // here.
    const QString item = Scalar(QStringLiteral("SELECT MIN(ReportName) FROM report_items")).toString();
    ASSERT_FALSE(item.isEmpty());
    const QString file = File("<RegReportDef><ReportName>" + item.toUtf8() +
                              "</ReportName><Name>Imported layout</Name><Template>" + Base64("layout one") +
                              "</Template></RegReportDef>\n<RegDocForm><FormName>Imported form</FormName><Form>" +
                              Base64("form one") + "</Form></RegDocForm>\n");
    EXPECT_EQ(Captions(file), (QStringList{"Report definition: Imported layout", "Form: Imported form"}));
    EXPECT_TRUE(Import(file));
    // The id is selected along with the flag and the content. Comparing whole rows later shows
    // that the second import updated the same row instead of deleting it and adding another.
    const QString definitions = QStringLiteral(
                                    "SELECT ReportDefId, %1, Template FROM report_definitions WHERE Name = 'Imported layout'")
                                    .arg(Flag("Active"));
    const QString forms =
        QStringLiteral("SELECT DocFormId, %1, Form FROM doc_forms WHERE FormName = 'Imported form'").arg(Flag("Active"));
    const QStringList definition = Rows(definitions);
    const QStringList form = Rows(forms);
    ASSERT_EQ(definition.size(), 1);
    ASSERT_EQ(form.size(), 1);
    // With an id of 12 the row reads "12|yes|layout one"; the id is not known beforehand, so the
    // end of the text is compared.
    EXPECT_TRUE(definition.first().endsWith(QStringLiteral("|yes|layout one"))) << definition.first().toStdString();
    EXPECT_TRUE(form.first().endsWith(QStringLiteral("|yes|form one"))) << form.first().toStdString();

    // Both rows are made inactive and the template is emptied, so the second import has something
    // to restore. An import that skipped names already stored would leave "no" and an empty
    // template, and the comparisons below would fail.
    Exec(QStringLiteral("UPDATE report_definitions SET Active = FALSE, Template = NULL WHERE Name = 'Imported layout'"));
    Exec(QStringLiteral("UPDATE doc_forms SET Active = FALSE WHERE FormName = 'Imported form'"));
    // The rows are inactive at this point and are still marked "(Overwrite)": the match by name
    // does not look at Active.
    EXPECT_EQ(Captions(file), (QStringList{"Report definition: Imported layout (Overwrite)", "Form: Imported form (Overwrite)"}));
    EXPECT_TRUE(Import(file));
    EXPECT_EQ(Rows(definitions), definition);
    EXPECT_EQ(Rows(forms), form);
}

// A template with its heading term and form, of no casebook type when the import names none;
// imported again without form, input type, texts and most flags it keeps its id and all of them.
TEST_F(DefinitionImportTest, ADocumentTemplateTakesItsHeadingAndFormAndKeepsWhatTheFileLeavesOut)
{
    // The heading and the form are named by their texts, not by keys. The description has bare
    // line feeds and a trailing one, to show how it is stored: "first\nsecond\n" becomes
    // "first\r\nsecond".
    const QByteArray full = "<RegDocType><Name>Imported letter</Name><Direction>O</Direction>"
                            "<Heading><Term><TermName>Imported heading</TermName></Term></Heading>"
                            "<SignWanted>true</SignWanted>"
                            "<DocForm><RegDocForm><FormName>Letter form</FormName><Form>" +
                            Base64("form") +
                            "</Form></RegDocForm></DocForm>"
                            "<Description>first\nsecond\n</Description><InputType>2</InputType>"
                            "<DocName>Letter</DocName><Type>C</Type><TBAnswered>true</TBAnswered></RegDocType>\n";
    const QString fullFile = File(full);
    EXPECT_EQ(Captions(fullFile), QStringList{"Document template: Imported letter"});
    EXPECT_TRUE(Import(fullFile));
    // The inner joins drop a template that lacks its heading or its form. A single row in the
    // result thus proves that both were stored and linked.
    const QString stored =
        QStringLiteral(
            "SELECT d.doc_type_id, d.journal_type_id, d.direction, t.term_name, f.FormName, d.description, d.input_type, "
            "d.doc_name, d.type, %1, %2 FROM document_types d JOIN terms t ON t.term_id = d.heading_id "
            "JOIN doc_forms f ON f.DocFormId = d.doc_form_id WHERE d.name = 'Imported letter'")
            .arg(Flag("d.sign_wanted"), Flag("d.tb_answered"));
    const QStringList first = Rows(stored);
    ASSERT_EQ(first.size(), 1);
    const QString id = first.first().section(u'|', 0, 0);
    // The text begins with '|' because the first field after the id, the casebook type, is null
    // and reads as empty.
    EXPECT_EQ(first.first().section(u'|', 1),
              QStringLiteral("|O|Imported heading|Letter form|first\r\nsecond|2|Letter|C|yes|yes"))
        << "a template of no casebook type";

    const QString lean = File("<RegDocType><Name>Imported letter</Name><Direction>I</Direction>"
                              "<SignWanted>false</SignWanted></RegDocType>\n");
    EXPECT_EQ(Captions(lean), QStringList{"Document template: Imported letter (Overwrite)"});
    const int journalType = JournalType();
    EXPECT_TRUE(Import(lean, journalType));
    // The import named a casebook type, yet the two bars after the id show that the type is still
    // empty. The same id shows the update in place.
    EXPECT_EQ(Rows(stored),
              QStringList{id + QStringLiteral("||I|Imported heading|Letter form|first\r\nsecond|2|Letter|C|no|yes")})
        << "a stored template keeps its casebook type";

    EXPECT_TRUE(Import(File("<RegDocType><Name>Imported note</Name><Direction>I</Direction></RegDocType>\n"), journalType));
    EXPECT_EQ(Rows(QStringLiteral("SELECT journal_type_id FROM document_types WHERE name = 'Imported note'")),
              QStringList{QString::number(journalType)})
        << "a new template imported into a casebook type is the type's";
}

// The export writes every field the import reads: a template exported, renamed and imported
// again comes back as it was stored.
TEST_F(DefinitionImportTest, AnExportedDocumentTemplateImportsAsItWasStored)
{
    const QString journalType = QString::number(JournalType());
    // The flags are not all alike and the type is a single blank. A flag that is lost or swapped
    // shows in the expected text, and so does a blank trimmed away as white space.
    EXPECT_TRUE(Import(File("<RegDocType><Name>Round trip</Name><Direction>I</Direction>"
                            "<Heading><Term><TermName>Round heading</TermName></Term></Heading>"
                            "<SignWanted>true</SignWanted>"
                            "<DocForm><RegDocForm><FormName>Round form</FormName><Form>" +
                            Base64("round form") +
                            "</Form></RegDocForm></DocForm><Description>one\ntwo</Description><DocWatch>true</DocWatch>"
                            "<DoneBefore>14</DoneBefore><InputType>1</InputType><DocName>Round</DocName>"
                            "<TBValidated>true</TBValidated><TBConfirmed>true</TBConfirmed><TBAnswered>false</TBAnswered>"
                            "<Type> </Type><TBAddressed>true</TBAddressed><ShowAddressDlg>true</ShowAddressDlg>"
                            "</RegDocType>\n"),
                       journalType.toInt()));
    // This arg() call fills %1 to %7 with the flags and leaves %8, which a later arg() fills with
    // the template's name. The id is not selected, since the template imported later is a new row
    // and must still compare equal.
    const QString stored =
        QStringLiteral(
            "SELECT d.direction, t.term_name, f.FormName, f.Form, d.description, d.done_before, d.input_type, d.doc_name, "
            "d.type, %1, %2, %3, %4, %5, %6, %7 FROM document_types d JOIN terms t ON t.term_id = d.heading_id "
            "JOIN doc_forms f ON f.DocFormId = d.doc_form_id WHERE d.name = '%8'")
            .arg(Flag("d.sign_wanted"), Flag("d.doc_watch"), Flag("d.tb_validated"), Flag("d.tb_confirmed"),
                 Flag("d.tb_answered"), Flag("d.tb_addressed"), Flag("d.show_address_dlg"));
    const QStringList original = Rows(stored.arg(QStringLiteral("Round trip")));
    ASSERT_EQ(original.size(), 1);
    EXPECT_EQ(original.first(),
              QStringLiteral("I|Round heading|Round form|round form|one\r\ntwo|14|1|Round| |yes|yes|yes|yes|no|yes|yes"));

    const int id = Scalar(QStringLiteral("SELECT doc_type_id FROM document_types WHERE name = 'Round trip'")).toInt();
    const QString exported = m_folder.filePath(QStringLiteral("templates.xml"));
    // The answer is queued before the export starts, because the export asks for its file name
    // while it runs.
    m_dialogs.AnswerFiles({exported});
    TFormRegExport form;
    form.SetServerName(Server().GetServerName());
    form.SetSessionTicket(Server().GetSessionTicket());
    // No template has the second id. The export passes over it and still writes the first, hence
    // the count of 1.
    form.ExportDocTypes({id, id + 1000});
    ASSERT_EQ(LoadQorData(exported).Data().RegDocType().Count(), 1) << "a template that is gone writes nothing";

    // With the old name gone the import has to make a new template. Had it found the stored one,
    // fields missing from the file would have kept their values, and a field the export forgot
    // would go unnoticed.
    Exec(QStringLiteral("UPDATE document_types SET name = 'Round trip (before)' WHERE name = 'Round trip'"));
    EXPECT_EQ(Captions(exported), QStringList{"Document template: Round trip"});
    EXPECT_TRUE(Import(exported, journalType.toInt()));
    EXPECT_EQ(Rows(stored.arg(QStringLiteral("Round trip"))), original);
}

// Backgrounds and symbols are matched by name with the register as it stood before the file.
TEST_F(DefinitionImportTest, DrawingPicturesAreMatchedByNameAndKeepTheirDescriptionWhenTheFileHasNone)
{
    const QString first = File("<RegDrawImage><DrawImage><Name>Imported body</Name><Image>" + Base64("body one") +
                               "</Image><ImageType>1</ImageType><Description>Front\n</Description></DrawImage>"
                               "</RegDrawImage>\n<RegDrawSymbol><DrawSymbol><Name>Imported cross</Name><Symbol>" +
                               Base64("cross") + "</Symbol><SymbolType>2</SymbolType></DrawSymbol></RegDrawSymbol>\n");
    // These captions stop at the colon; unlike those of definitions and forms they do not tell the
    // picture's name.
    EXPECT_EQ(Captions(first), (QStringList{"Draw background:", "Draw symbol:"}));
    EXPECT_TRUE(Import(first));
    const QString images = QStringLiteral("SELECT image_id, image, image_type, %1, description FROM draw_body_images "
                                          "WHERE name = 'Imported body' ORDER BY image_id")
                               .arg(Flag("active"));
    const QString symbols = QStringLiteral("SELECT symbol_id, symbol, symbol_type, %1 FROM draw_symbols "
                                           "WHERE name = 'Imported cross' ORDER BY symbol_id")
                                .arg(Flag("active"));
    const QStringList image = Rows(images);
    const QStringList symbol = Rows(symbols);
    ASSERT_EQ(image.size(), 1);
    ASSERT_EQ(symbol.size(), 1);
    const QString imageId = image.first().section(u'|', 0, 0);
    EXPECT_EQ(image.first().section(u'|', 1), QStringLiteral("body one|1|yes|Front"));
    EXPECT_EQ(symbol.first().section(u'|', 1), QStringLiteral("cross|2|yes"));

    // The stored background is made inactive, and the next file brings another picture and type
    // but no description. Expected are the same id, the new picture and type, "yes" again and the
    // old "Front".
    Exec(QStringLiteral("UPDATE draw_body_images SET active = FALSE WHERE name = 'Imported body'"));
    const QString second = File("<RegDrawImage><DrawImage><Name>Imported body</Name><Image>" + Base64("body two") +
                                "</Image><ImageType>3</ImageType></DrawImage>"
                                "<DrawImage><Name>Imported hand</Name><Image>" +
                                Base64("hand") +
                                "</Image><ImageType>0</ImageType></DrawImage>"
                                "<DrawImage><Name>Imported hand</Name><Image>" +
                                Base64("hand again") +
                                "</Image><ImageType>0</ImageType></DrawImage>"
                                "</RegDrawImage>\n");
    EXPECT_TRUE(Import(second));
    EXPECT_EQ(Rows(images), QStringList{imageId + QStringLiteral("|body two|3|yes|Front")});
    // If the second "Imported hand" were matched with the first one of the same file, one row
    // holding "hand again" would remain instead of two.
    EXPECT_EQ(Rows(QStringLiteral("SELECT image FROM draw_body_images WHERE name = 'Imported hand' ORDER BY image_id")),
              (QStringList{"hand", "hand again"}))
        << "both new entries of one file are added";
    // The second file has no symbols, so the stored symbol must be exactly as before, its id
    // included.
    EXPECT_EQ(Rows(symbols), symbol);
}

// The kind of a background or a symbol cannot be left out of the file.
TEST_F(DefinitionImportTest, ABackgroundOrSymbolWithoutItsTypeCannotBeRead)
{
    // Both files are written while this array is filled, before the loop imports either. A missing
    // type reads as empty text and is an error; it cannot count as 0, which is a type a file may
    // give, as for "Imported hand".
    const struct {
        QString file;
        QString message;
        const char* stored;
    } cases[] = {
        {File("<RegDrawImage><DrawImage><Name>Typeless body</Name><Image>" + Base64("body") +
              "</Image></DrawImage></RegDrawImage>\n"),
         QStringLiteral("XML error: Element \"ImageType\": \"\" is not an integer"),
         "SELECT name FROM draw_body_images WHERE name = 'Typeless body'"},
        {File("<RegDrawSymbol><DrawSymbol><Name>Typeless cross</Name><Symbol>" + Base64("cross") +
              "</Symbol></DrawSymbol></RegDrawSymbol>\n"),
         QStringLiteral("XML error: Element \"SymbolType\": \"\" is not an integer"),
         "SELECT name FROM draw_symbols WHERE name = 'Typeless cross'"},
    };
    for (const auto& c : cases) {
        try {
            Import(c.file);
            // ADD_FAILURE records the failure and goes on, so the second case runs even if the
            // first was read without an error.
            ADD_FAILURE() << c.stored << ": read without its type";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        // The error must come before anything is stored, so the table is checked for the name as
        // well.
        EXPECT_TRUE(Rows(QString::fromLatin1(c.stored)).isEmpty()) << c.stored;
    }
}

// The demo's school sheet exported with its signature and imported again: the one printout of its
// Guid is replaced by a new one; a Guid two printouts share removes neither.
TEST_F(DefinitionImportTest, AnExternalPrintoutIsInstalledAnewWithItsSignature)
{
    const QString printouts = QStringLiteral("SELECT printout_id, name, library, signature FROM external_printouts "
                                             "WHERE name = 'School cover sheet' ORDER BY printout_id");
    const QStringList before = Rows(printouts);
    ASSERT_EQ(before.size(), 1);
    const QString file = m_folder.filePath(QStringLiteral("printout.xml"));
    m_dialogs.AnswerFiles({file});
    {
        TFormRegExport form;
        form.SetServerName(Server().GetServerName());
        form.SetSessionTicket(Server().GetSessionTicket());
        form.show();
        form.ExportExternalPrintouts({before.first().section(u'|', 0, 0).toInt()});
    }
    EXPECT_EQ(Captions(file), QStringList{"External printouts: School cover sheet"});
    EXPECT_TRUE(Import(file));
    const QStringList replaced = Rows(printouts);
    ASSERT_EQ(replaced.size(), 1);
    // Unlike a definition or a template, a printout is not updated in place: its row is removed
    // and another added, so the id must differ while name, library and signature agree.
    EXPECT_NE(replaced.first().section(u'|', 0, 0), before.first().section(u'|', 0, 0));
    EXPECT_EQ(replaced.first().section(u'|', 1), before.first().section(u'|', 1)) << "library and signature alike";

    const QString total = QStringLiteral("SELECT COUNT(*) FROM external_printouts");
    const int count = Scalar(total).toInt();
    // Two printouts now share one Guid. This has to run before the second import, while one row is
    // named 'School cover sheet', since the inner SELECT may return a single row.
    Exec(QStringLiteral("UPDATE external_printouts SET guid = (SELECT guid FROM external_printouts WHERE "
                        "name = 'School cover sheet') WHERE name = 'Casebook cover sheet'"));
    EXPECT_TRUE(Import(file));
    // Nothing is removed and one row is added, so the total rises by exactly one and the school
    // sheet is there twice.
    EXPECT_EQ(Scalar(total).toInt(), count + 1);
    EXPECT_EQ(Rows(printouts).size(), 2);
}

} // namespace
} // namespace qor
