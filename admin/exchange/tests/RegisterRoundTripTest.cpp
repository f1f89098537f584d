/*
 * Takes registers of the demo server through the XML export and import and compares what the
 * database holds before and after. The usual path is to read the rows with an SQL query that
 * flattens them to one text per row, export to a file, spoil the rows with direct SQL, import the
 * file and run the same query again. Expected values come mostly from the demo data at run time,
 * so tests first assert that the rows they depend on exist. Further tests import small
 * hand-written XML to pin down folders, refusals and call counts. The order export, change, import
 * matters, since a change made earlier would travel into the file.
 */
#include "Error.h"
#include "AdminRoutines.h"
#include "ExchangeTest.h"

#include <QLabel>
#include <QRegularExpression>

namespace qor {
namespace {

// Registers of the embedded demo server exported, changed at the server and read back from their
// file, and small files of the test's for the rules of the tree imports.
class RegisterRoundTripTest : public test::ExchangeTest {
protected:
    // A NULL result, such as MIN over no rows, converts to 0. That is why tests check an id with
    // ASSERT_GT(id, 0) or "<= 0" before they build further queries on it.
    int Id(const QString& sql) { return Scalar(sql).toInt(); }
    // The rows of the query as one text, a line each, which a failure shows readably.
    std::string Lines(const QString& sql) { return Text(Column(sql)); }
    // Joins to a std::string because GoogleTest prints that as plain text, so a differing row can
    // be spotted by its line.
    static std::string Text(const QStringList& lines) { return lines.join(u'\n').toStdString(); }

    // How many calls of "CoClass.Operation" the server got so far.
    qsizetype CallsOf(const char* operation) const { return m_world->Calls().count(QLatin1String(operation)); }
};

// "parent/name|code|F or L" of every item, "-" for no parent; a parent id that names no row
// shows as "?".
const QString kProcedures = QStringLiteral(
    "SELECT CASE WHEN i.parent_item_id IS NULL THEN '-' ELSE COALESCE(p.name, '?') END || '/' || i.name || '|' || "
    "i.code || '|' || CASE WHEN i.folder THEN 'F' ELSE 'L' END FROM measure_items i "
    "LEFT JOIN measure_items p ON p.measure_item_id = i.parent_item_id "
    "JOIN measure_lists l ON l.measure_list_id = i.measure_list_id WHERE l.name = '%1' ORDER BY 1");
// Has the shape of kProcedures without the code column, so a <Code> given to a radiology item has
// no influence on the comparison.
const QString kExaminations = QStringLiteral(
    "SELECT CASE WHEN i.parent_item_id IS NULL THEN '-' ELSE COALESCE(p.name, '?') END || '/' || i.name || '|' || "
    "CASE WHEN i.folder THEN 'F' ELSE 'L' END FROM radiology_catalogue_items i "
    "LEFT JOIN radiology_catalogue_items p ON p.item_id = i.parent_item_id "
    "JOIN radiology_catalogues c ON c.cat_id = i.cat_id WHERE c.name = '%1' ORDER BY 1");

// One item text serves both tree imports, measures and radiology, so that the two are held to the
// same rule.
TEST_F(RegisterRoundTripTest, AnItemIsAFolderByItsMarkOrElseByHoldingItems)
{
    // %1 stands for the element name and arg() fills each occurrence. The four top items cover the
    // cases: no mark but a child, a mark of false with a child, a mark of true without a child,
    // and neither mark nor child.
    const QString items = QStringLiteral(
        "<%1><Name>Unmarked</Name><Code>U</Code><%1><Name>Inner</Name><Code>I</Code></%1></%1>"
        "<%1><Name>Marked leaf</Name><Code>M</Code><Folder>false</Folder><%1><Name>Ignored</Name></%1></%1>"
        "<%1><Name>Empty folder</Name><Code>E</Code><Folder>true</Folder></%1>"
        "<%1><Name>Plain</Name><Code>P</Code></%1>");
    // Both registers travel in a single file and share the name "Rule", which is possible because
    // they are kept in different tables.
    EXPECT_TRUE(
        Import(File("rule.xml", "<RegMeasure><Name>Rule</Name><Active>true</Active>" + items.arg(QStringLiteral("MeasureItem")) +
                                    "</RegMeasure><RegRadiologyCatalog><Name>Rule</Name><Active>true</Active>" +
                                    items.arg(QStringLiteral("RadiologyItem")) + "</RegRadiologyCatalog>")));
    // The explicit mark wins over the content: "Marked leaf" stays L although it holds an item,
    // and that item, "Ignored", is not stored at all. "Unmarked" becomes F only through "Inner".
    // Top items come first because "-" sorts before the letters of parent names.
    EXPECT_EQ(Column(kProcedures.arg(QStringLiteral("Rule"))),
              (QStringList{"-/Empty folder|E|F", "-/Marked leaf|M|L", "-/Plain|P|L", "-/Unmarked|U|F", "Unmarked/Inner|I|L"}));
    // The same outcome without the codes; "Ignored" has to be absent here as well.
    EXPECT_EQ(Column(kExaminations.arg(QStringLiteral("Rule"))),
              (QStringList{"-/Empty folder|F", "-/Marked leaf|L", "-/Plain|L", "-/Unmarked|F", "Unmarked/Inner|L"}));
}

TEST_F(RegisterRoundTripTest, AProcedureRegisterIsFilledAgainUnderItsIdAndANewNameMakesANewOne)
{
    // Picks a register with at least one nested item, so that the comparison covers parent links
    // and not just a flat list.
    const int listId = Id(QStringLiteral("SELECT MIN(measure_list_id) FROM measure_items WHERE parent_item_id IS NOT NULL"));
    ASSERT_GT(listId, 0);
    const QString name =
        Scalar(QStringLiteral("SELECT name FROM measure_lists WHERE measure_list_id = %1").arg(listId)).toString();
    // The tree is read before the export and serves as the expected state for the original
    // register and for the renamed copy.
    const QStringList tree = Column(kProcedures.arg(name));
    const QString file = Export([listId](TFormRegExport& form) { form.ExportMeasureList(listId); }, "procedures.xml");
    // "(Overwrite)" is expected because a register of this name is already at the server; the
    // renamed file further down is listed without it.
    EXPECT_EQ(Listed(file), "Procedure: " + name + " (Overwrite)");

    // Overwrites a value the file carries, so an import that merely adds missing items would leave
    // the X behind.
    Exec(QStringLiteral("UPDATE measure_items SET code = 'X' WHERE measure_list_id = %1").arg(listId));
    // Adds an item the file does not know. The tree matches again only if the import also removes
    // what the file lacks.
    Exec(QStringLiteral("INSERT INTO measure_items (measure_list_id, name, folder) VALUES (%1, 'Stray', FALSE)").arg(listId));
    // The first round repairs the spoiled rows; the second imports over an intact register and
    // would show doubled items if the old ones were not replaced.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Import(file));
        EXPECT_EQ(Lines(kProcedures.arg(name)), Text(tree)) << "round " << round;
    }
    // One row of that name under the old id means the register was refilled in place. Deleting and
    // creating it again would pass the tree comparison but change the id that other rows may hold.
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM measure_lists WHERE name = '%1'").arg(name)), 1);
    EXPECT_EQ(Id(QStringLiteral("SELECT measure_list_id FROM measure_lists WHERE name = '%1'").arg(name)), listId);

    // Replaces the whole element and not just the text, so a longer name that merely contains the
    // register's name stays as it is.
    Write(file, Read(file).replace("<Name>" + name.toUtf8() + "</Name>", "<Name>Copied procedures</Name>"));
    EXPECT_EQ(Listed(file), "Procedure: Copied procedures");
    EXPECT_TRUE(Import(file));
    // The copy needs the full tree of its own. The query selects by register name, so items of the
    // original cannot stand in for missing ones.
    EXPECT_EQ(Lines(kProcedures.arg(QStringLiteral("Copied procedures"))), Text(tree));
}

// "folder code/item code|name|sex|complement" of every diagnosis, folders by their path of codes;
// "N" and an empty complement are none.
const QString kDiagnoses = QStringLiteral(
    "SELECT COALESCE(pf.code || '.', '') || f.code || '/' || i.code || '|' || i.name || '|' || i.sex || '|' || "
    "CASE WHEN i.force_link IN ('', 'N') THEN '-' ELSE i.force_link END FROM diagnose_items i JOIN diagnose_folders f ON f.dia_folder_id = i.dia_folder_id "
    "LEFT JOIN diagnose_folders pf ON pf.dia_folder_id = f.parent_folder_id "
    "JOIN diagnose_lists l ON l.dia_list_id = i.dia_list_id WHERE l.name = '%1' ORDER BY 1");
// "item code>linked item code name" or "item code>F:folder code" of every rule, "-" for no name.
const QString kRules = QStringLiteral(
    "SELECT i.code || '>' || COALESCE(li.code, 'F:' || lf.code) || ' ' || COALESCE(k.link_name, '-') FROM diagnose_item_links k "
    "JOIN diagnose_items i ON i.dia_item_id = k.dia_item_id "
    "LEFT JOIN diagnose_items li ON li.dia_item_id = k.link_dia_item_id "
    "LEFT JOIN diagnose_folders lf ON lf.dia_folder_id = k.link_dia_folder_id "
    "JOIN diagnose_lists l ON l.dia_list_id = i.dia_list_id WHERE l.name = '%1' ORDER BY 1");

// Covers diagnoses together with the rules that link them, since a rule refers to a diagnosis or a
// folder and has to find its target again after the items are refilled.
TEST_F(RegisterRoundTripTest, ADiagnosisRegisterComesBackWithItsRulesUnderItsId)
{
    // Starts from the rules and not from the registers, so the chosen register is sure to have at
    // least one.
    const int listId = Id(QStringLiteral("SELECT MIN(i.dia_list_id) FROM diagnose_item_links k "
                                         "JOIN diagnose_items i ON i.dia_item_id = k.dia_item_id"));
    ASSERT_GT(listId, 0);
    const QString name = Scalar(QStringLiteral("SELECT name FROM diagnose_lists WHERE dia_list_id = %1").arg(listId)).toString();
    const QStringList diagnoses = Column(kDiagnoses.arg(name));
    const QStringList rules = Column(kRules.arg(name));
    ASSERT_GE(diagnoses.size(), 2);
    // kRules writes a folder target as "code>F:folder" and a diagnosis target as "code>code".
    // Requiring more than zero folder rules but fewer than all rules makes sure both kinds are
    // exercised.
    const qsizetype folderRules = rules.filter(QStringLiteral(">F:")).size();
    ASSERT_TRUE(folderRules > 0 && folderRules < rules.size()) << "rules to folders and to diagnoses";
    ASSERT_FALSE(rules.filter(QStringLiteral(" Symptom")).isEmpty()) << "the demo names links to symptoms";
    const QString file = Export([listId](TFormRegExport& form) { form.ExportDiaList(listId); }, "diagnoses.xml");
    EXPECT_EQ(Listed(file), "Diagnoses: " + name + " (Overwrite)");

    // Removes the rules of all registers, so the ones compared below can only have come from the
    // file.
    Exec(QStringLiteral("DELETE FROM diagnose_item_links"));
    // Codes are left alone and names are all set to the same text, so the names in the comparison
    // must come from the file as well.
    Exec(QStringLiteral("UPDATE diagnose_items SET name = 'Changed' WHERE dia_list_id = %1").arg(listId));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Import(file));
        EXPECT_EQ(Lines(kDiagnoses.arg(name)), Text(diagnoses)) << "round " << round;
        EXPECT_EQ(Lines(kRules.arg(name)), Text(rules)) << "round " << round;
    }
    // The refill has to keep the register's id, as with the procedures.
    EXPECT_EQ(Id(QStringLiteral("SELECT dia_list_id FROM diagnose_lists WHERE name = '%1'").arg(name)), listId);
    // kDiagnoses shows both '' and 'N' as "-", so it cannot tell which of them was stored. This
    // count does, and accepts no empty value.
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM diagnose_items WHERE dia_list_id = %1 AND force_link = ''").arg(listId)), 0)
        << "none is stored as the diagnosis area writes it";
    // A parent id of 0 would look like a top folder in kDiagnoses, because the LEFT JOIN finds no
    // parent for 0 just as for NULL. Counting the zeros separately makes sure top folders are not
    // stored that way.
    EXPECT_EQ(
        Id(QStringLiteral("SELECT COUNT(*) FROM diagnose_folders WHERE dia_list_id = %1 AND parent_folder_id = 0").arg(listId)),
        0);
}

// A register that casebook rows point at: the register of the rows, its export, and each row's
// pointers as "row/version register: item", "lost" for an id that names no row.
struct LinkedRegister {
    const char* kind; // also the name of its file
    // Query for the lowest register id that casebook rows use; without such rows it yields NULL,
    // which Id() turns into 0.
    const char* registerOfRows;
    // Export method that takes a register id, called on the form through
    // (form.*exportRegister)(id).
    void (TFormRegExport::*exportRegister)(int);
    // A complete query without placeholders. It covers the casebook rows of every register of the
    // kind, so damage to a register other than the exported one shows too.
    const char* links;
};

// Every register the export writes whose rows casebook rows point at, exported and imported again
// over itself: the casebook rows still point at the same registers and items.
TEST_F(RegisterRoundTripTest, CasebookRowsStayLinkedToARegisterImportedOverItself)
{
    // Diagnoses and health issues are checked down to the item, procedures and drugs to the
    // register. The item joins also demand that the item belongs to the row's register. If an
    // import gave items new ids, the old pointer would match nothing and the row would end in
    // "lost" instead of the item's name.
    const LinkedRegister registers[] = {
        {"diagnoses", "SELECT MIN(m_dialistid) FROM diagnose_rows WHERE m_diaitemid > 0", &TFormRegExport::ExportDiaList,
         "SELECT r.data_row_id || '/' || r.version || ' ' || COALESCE(l.name, 'lost') || ': ' || "
         "COALESCE(i.code || ' ' || i.name, 'lost') FROM diagnose_rows r "
         "LEFT JOIN diagnose_lists l ON l.dia_list_id = r.m_dialistid "
         "LEFT JOIN diagnose_items i ON i.dia_item_id = r.m_diaitemid AND i.dia_list_id = r.m_dialistid "
         "WHERE r.m_diaitemid > 0 ORDER BY 1"},
        {"health issues", "SELECT MIN(m_healthissueslistid) FROM health_issue_rows WHERE m_healthissuesitemid > 0",
         &TFormRegExport::ExportHealthIssuesList,
         "SELECT r.data_row_id || '/' || r.version || ' ' || COALESCE(l.name, 'lost') || ': ' || COALESCE(i.name, 'lost') "
         "FROM health_issue_rows r LEFT JOIN health_issue_registers l ON l.health_issues_list_id = r.m_healthissueslistid "
         "LEFT JOIN health_issue_items i ON i.health_issues_item_id = r.m_healthissuesitemid "
         "AND i.health_issues_list_id = r.m_healthissueslistid WHERE r.m_healthissuesitemid > 0 ORDER BY 1"},
        {"procedures", "SELECT MIN(m_measurelistid) FROM measure_rows WHERE m_measurelistid > 0",
         &TFormRegExport::ExportMeasureList,
         "SELECT r.data_row_id || '/' || r.version || ' ' || COALESCE(l.name, 'lost') FROM measure_rows r "
         "LEFT JOIN measure_lists l ON l.measure_list_id = r.m_measurelistid WHERE r.m_measurelistid > 0 ORDER BY 1"},
        {"drugs", "SELECT MIN(m_prescregid) FROM presc_int_rows WHERE m_prescregid > 0", &TFormRegExport::ExportPrescReg,
         "SELECT r.data_row_id || '/' || r.version || ' ' || COALESCE(l.name, 'lost') FROM presc_int_rows r "
         "LEFT JOIN presc_int_registers l ON l.presc_reg_id = r.m_prescregid WHERE r.m_prescregid > 0 ORDER BY 1"},
    };
    for (const LinkedRegister& linked : registers) {
        SCOPED_TRACE(linked.kind);
        const int registerId = Id(QLatin1String(linked.registerOfRows));
        // Records the failure and goes on, so one kind without casebook rows does not hide the
        // results of the others.
        if (registerId <= 0) {
            ADD_FAILURE() << "the demo has casebook rows that point at the register";
            continue;
        }
        const QStringList before = Column(QLatin1String(linked.links));
        // Links already broken before the import would compare equal afterwards and prove nothing,
        // so the test stops here if there are any.
        ASSERT_TRUE(before.filter(QStringLiteral("lost")).isEmpty()) << Text(before);
        const QString file = Export([&](TFormRegExport& form) { (form.*linked.exportRegister)(registerId); }, linked.kind);
        // No rows are spoiled in between: the import over unchanged data is itself the step that
        // could break the links.
        EXPECT_TRUE(Import(file));
        EXPECT_EQ(Lines(QLatin1String(linked.links)), Text(before));
    }
}

// A register of folders of that many diagnoses each.
QString DiagnosisFolders(const QString& name, const QList<int>& folderSizes)
{
    // Sizes of {3} give one folder F0 with the diagnoses 0-0, 0-1 and 0-2. The folder number in
    // front keeps codes unique across folders, while names such as "Diagnosis 0" repeat.
    QString folders;
    for (int folder = 0; folder < folderSizes.size(); ++folder) {
        folders += QStringLiteral("<DiaFolder><Code>F%1</Code><Name>Folder %1</Name>").arg(folder);
        for (int item = 0; item < folderSizes[folder]; ++item)
            folders += QStringLiteral("<DiaItem><Code>%1-%2</Code><Name>Diagnosis %2</Name></DiaItem>").arg(folder).arg(item);
        folders += QStringLiteral("</DiaFolder>");
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside the name would stay
    // text.
    return QStringLiteral("<RegDiagnose><Name>%1</Name><Active>true</Active>%2</RegDiagnose>").arg(name, folders);
}

// However large, a diagnosis register travels in one call, and its diagnoses land in their folders.
TEST_F(RegisterRoundTripTest, ADiagnosisRegisterOfAnySizeIsOneCall)
{
    // The sizes put 2500 diagnoses in one folder, 3000 across five folders and 3 in a small
    // register, so both a large folder and a large total are covered.
    const struct {
        const char* name;
        QList<int> folderSizes;
    } cases[] = {{"One large folder", {2500}}, {"Five folders", {600, 600, 600, 600, 600}}, {"Small", {3}}};
    for (const auto& registerCase : cases) {
        const QString name = QLatin1String(registerCase.name);
        // The server's call list keeps growing during the test, so each case compares the counts
        // after its import with those taken here.
        const qsizetype imports = CallsOf("AdminDiaList.ImportDiaList");
        const qsizetype itemSaves = CallsOf("AdminDiaList.UpdateDiaItems");
        EXPECT_TRUE(Import(File("batches.xml", DiagnosisFolders(name, registerCase.folderSizes))));
        // Exactly one import call may be added, whatever the size. The check below makes sure the
        // items did not travel by separate saves instead.
        EXPECT_EQ(CallsOf("AdminDiaList.ImportDiaList") - imports, 1) << registerCase.name;
        EXPECT_EQ(CallsOf("AdminDiaList.UpdateDiaItems") - itemSaves, 0) << registerCase.name;
        // The expected rows are in folder order, for five folders "F0|600" to "F4|600". The query
        // sorts codes as text, which agrees with the numbers up to ten folders; F10 would sort
        // before F2.
        QStringList perFolder;
        for (int folder = 0; folder < registerCase.folderSizes.size(); ++folder)
            perFolder << QStringLiteral("F%1|%2").arg(folder).arg(registerCase.folderSizes[folder]);
        EXPECT_EQ(Column(QStringLiteral("SELECT f.code || '|' || COUNT(*) FROM diagnose_items i "
                                        "JOIN diagnose_folders f ON f.dia_folder_id = i.dia_folder_id "
                                        "JOIN diagnose_lists l ON l.dia_list_id = i.dia_list_id WHERE l.name = '%1' "
                                        "GROUP BY f.code ORDER BY f.code")
                             .arg(name)),
                  perFolder)
            << registerCase.name;
    }
}

// A tree register whose last item the server refuses keeps what it held; the message names the
// item by its place in the file.
TEST_F(RegisterRoundTripTest, AFileWhoseLastItemIsRefusedLeavesTheRegisterAsItWas)
{
    // A rule from Angina to Hypertension with a name of its own. It refers to both diagnoses by
    // name and code, so it can only be resolved once they are known.
    const QString link = QStringLiteral("<DiaRules><DiaLink><DiaItemName>Angina</DiaItemName><DiaItemCode>I20</DiaItemCode>"
                                        "<LinkDiaItemName>Hypertension</LinkDiaItemName><LinkDiaItemCode>I10</LinkDiaItemCode>"
                                        "<Name>Raised pressure</Name></DiaLink></DiaRules>");
    const struct {
        const char* what;
        // Only the last item changes between the good and the bad file; what comes before is
        // valid, so the refusal comes at the very end.
        QString file; // %1 in the last item, good or bad
        QString good;
        QString bad;
        QStringList stored; // queries of what the register holds
        // Start of the expected message. Items are counted in file order through the nesting: Arm
        // is 1, Hand 2 and Elbow 3. In the diagnosis file the folder is not counted, so I20 is 1
        // and I10 is 2.
        QString message;
    } registers[] = {
        {"radiology",
         "<RegRadiologyCatalog><Name>Tree</Name><Active>true</Active><RadiologyItem><Name>Arm</Name>"
         "<RadiologyItem><Name>Hand</Name><Location>L</Location></RadiologyItem>"
         "<RadiologyItem><Name>Elbow</Name>%1</RadiologyItem></RadiologyItem></RegRadiologyCatalog>",
         "<Location>B</Location>",
         "<Location>Q</Location>",
         {kExaminations.arg(QStringLiteral("Tree"))},
         "Row 3 \"Elbow\": The location is one of N, L, R and B, and the creatinine age at least one day"},
        {"procedures",
         "<RegMeasure><Name>Tree</Name><Active>true</Active><MeasureItem><Name>Skin</Name><MeasureItem><Name>Cut"
         "</Name><Code>C1</Code></MeasureItem><MeasureItem><Name>%1</Name><Code>C2</Code></MeasureItem></MeasureItem>"
         "</RegMeasure>",
         "Stitch",
         " ",
         {kProcedures.arg(QStringLiteral("Tree"))},
         "Row 3 \" \": "},
        {"diagnoses",
         "<RegDiagnose><Name>Tree</Name><Active>true</Active><DiaFolder><Code>I</Code><Name>Circulation</Name>"
         "<DiaItem><Code>I20</Code><Name>Angina</Name></DiaItem><DiaItem><Code>I10</Code><Name>Hypertension</Name>%1"
         "</DiaItem></DiaFolder>" +
             link + "</RegDiagnose>",
         "<Sex>F</Sex>",
         "<Sex>X</Sex>",
         {kDiagnoses.arg(QStringLiteral("Tree")), kRules.arg(QStringLiteral("Tree"))},
         "Row 2 \"Hypertension\": "},
    };
    for (const auto& tree : registers) {
        SCOPED_TRACE(tree.what);
        // Strings the results of all queries together, so that diagnoses and their rules are
        // compared as one state.
        const auto stored = [&] {
            QStringList rows;
            for (const QString& query : tree.stored)
                rows << Column(query);
            return rows;
        };
        // The good file creates the register that the bad one then tries to overwrite. Both use
        // the name "Tree", as otherwise the second import would not touch the first one's rows.
        ASSERT_TRUE(Import(File("tree.xml", tree.file.arg(tree.good))));
        const QStringList before = stored();
        // Three rows in each case: three tree items for radiology and procedures, two diagnoses
        // plus one rule for diagnoses.
        ASSERT_EQ(before.size(), 3) << Text(before);
        // A try block is used because the message has to be read; reaching ADD_FAILURE means that
        // the bad item was accepted.
        try {
            Import(File("tree.xml", tree.file.arg(tree.bad)));
            ADD_FAILURE() << "imported";
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message().startsWith(tree.message)) << error.Message().toStdString();
        }
        // If the import cleared or partly rewrote the register before the refusal, rows would be
        // missing or changed here.
        EXPECT_EQ(stored(), before);
    }
    // The loop only compares the rules with themselves. This checks that the link's name is really
    // the one given in the file.
    EXPECT_EQ(Column(QStringLiteral("SELECT k.link_name FROM diagnose_item_links k JOIN diagnose_items i "
                                    "ON i.dia_item_id = k.dia_item_id JOIN diagnose_lists l ON l.dia_list_id = "
                                    "i.dia_list_id WHERE l.name = 'Tree'")),
              QStringList{"Raised pressure"});
    // Builds on the diagnosis register "Tree" that the loop leaves behind, and checks that the
    // link name also makes the way back out.
    const int listId = Id(QStringLiteral("SELECT dia_list_id FROM diagnose_lists WHERE name = 'Tree'"));
    const QString file = Export([listId](TFormRegExport& form) { form.ExportDiaList(listId); }, "named.xml");
    EXPECT_TRUE(Read(file).contains("<Name>Raised pressure</Name>"));
}

// "name|direction|heading|form name|form|sign|watch|done before|input type|doc name|type" of a template.
const QString kDocType = QStringLiteral(
    "SELECT d.name || '|' || d.direction || '|' || COALESCE(t.term_name, '-') || '|' || COALESCE(f.FormName, '-') || "
    "'|' || COALESCE(CAST(f.DocFormId AS VARCHAR(20)), '-') || '|' || CASE WHEN d.sign_wanted THEN 'S' ELSE 's' END || "
    "CASE WHEN d.doc_watch THEN 'W' ELSE 'w' END || '|' || COALESCE(CAST(d.done_before AS VARCHAR(20)), '-') || '|' || "
    "d.input_type || '|' || d.doc_name || '|' || d.type FROM document_types d LEFT JOIN terms t ON t.term_id = d.heading_id "
    "LEFT JOIN doc_forms f ON f.DocFormId = d.doc_form_id WHERE d.doc_type_id = %1");

// Two templates are used so that their order in the file can be told, and one gets a form so that
// the form's travel is covered too.
TEST_F(RegisterRoundTripTest, DocumentTemplatesTravelInTheirOrderWithTheirHeadingAndForm)
{
    // The lowest id that has a heading and the highest id overall. They must differ, or there
    // would be no order to compare.
    const int first = Id(QStringLiteral("SELECT MIN(doc_type_id) FROM document_types WHERE heading_id IS NOT NULL"));
    const int second = Id(QStringLiteral("SELECT MAX(doc_type_id) FROM document_types"));
    ASSERT_GT(first, 0);
    ASSERT_NE(first, second);
    // Creates the form by an import of its own. The layout is base64 in the file and is compared
    // as raw bytes at the end.
    EXPECT_TRUE(Import(File("form.xml", QStringLiteral("<RegDocForm><FormName>Trip form</FormName><Form>%1</Form></RegDocForm>")
                                            .arg(QString::fromLatin1(QByteArray("layout").toBase64())))));
    Exec(QStringLiteral("UPDATE document_types SET sign_wanted = TRUE, doc_form_id = (SELECT DocFormId FROM doc_forms "
                        "WHERE FormName = 'Trip form') WHERE doc_type_id = %1")
             .arg(first));
    const QString firstRow = Scalar(kDocType.arg(first)).toString();
    const QString secondRow = Scalar(kDocType.arg(second)).toString();
    // Makes sure the form was really attached, so that its return is part of the comparison below.
    ASSERT_TRUE(firstRow.contains(QStringLiteral("|Trip form|"))) << firstRow.toStdString();
    // The higher id is passed first, so a file written in id order would fail the position check.
    const QString file = Export([&](TFormRegExport& form) { form.ExportDocTypes({second, first}); }, "doctypes.xml");
    const QByteArray content = Read(file);
    // The first "|" section of a row is the template's name; its first position in the file stands
    // for the template's place.
    EXPECT_LT(content.indexOf(secondRow.section(u'|', 0, 0).toUtf8()), content.indexOf(firstRow.section(u'|', 0, 0).toUtf8()));

    // Clears what the file must bring back: direction, signature mark, form and heading. The names
    // stay, so the templates can still be found by them.
    Exec(QStringLiteral("UPDATE document_types SET direction = 'N', sign_wanted = FALSE, doc_form_id = NULL, heading_id = NULL "
                        "WHERE doc_type_id IN (%1, %2)")
             .arg(first)
             .arg(second));
    // Spoils the layout as well, so that the bytes checked at the end can only come from the form
    // carried in the template file.
    Exec(QStringLiteral("UPDATE doc_forms SET Form = X'00' WHERE FormName = 'Trip form'"));
    EXPECT_TRUE(Import(file));
    // The row text includes the form's id, so the form must have been refilled under its old id
    // and not made anew.
    EXPECT_EQ(Scalar(kDocType.arg(first)).toString(), firstRow);
    EXPECT_EQ(Scalar(kDocType.arg(second)).toString(), secondRow);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Form FROM doc_forms WHERE FormName = 'Trip form'")).toByteArray(),
              QByteArray("layout"));
}

// "name|description|input type|unit|values" of the active terms of a usage.
const QString kUsageTerms = QStringLiteral(
    "SELECT t.term_name || '|' || t.description || '|' || t.input_type || '|' || t.unit || '|' || "
    "(SELECT COUNT(*) FROM term_values v WHERE v.term_id = t.term_id) FROM terms t "
    "JOIN term_list_entries e ON e.term_id = t.term_id JOIN term_usage_lists u ON u.list_id = e.list_id "
    "WHERE u.usage_id = %1 ORDER BY t.term_name");

// The first part runs the exports with a fixed usage each; the second exports the terms of a
// chosen usage and shows how they are matched on import.
TEST_F(RegisterRoundTripTest, TermAndKeywordRegistersComeBackAsTheyWere)
{
    // Pairs each export method with the usage whose terms it is expected to write. The element
    // name serves as the file's name and in failure messages.
    const struct {
        void (TFormRegExport::*write)();
        int usage;
        const char* element;
    } registers[] = {{&TFormRegExport::ExportKeywords, 4, "RegKeyword"},
                     {&TFormRegExport::ExportPatientCodeSystems, 6, "RegPatientCodeSys"},
                     {&TFormRegExport::ExportUserCodeSystems, 11, "RegUserCodeSys"},
                     {&TFormRegExport::ExportMeasurements, 15, "RegMeasurement"},
                     {&TFormRegExport::ExportAddressCodeSystems, 23, "RegAddressCodeSys"},
                     {&TFormRegExport::ExportUnitCodeSystems, 39, "RegUnitCodeSys"}};
    // A register may be empty in the demo, which is allowed for a single one. The count makes sure
    // that at least two compared real terms.
    int filled = 0;
    for (const auto& keywordRegister : registers) {
        const QStringList stored = Column(kUsageTerms.arg(keywordRegister.usage));
        filled += stored.isEmpty() ? 0 : 1;
        const QString file = Export([&](TFormRegExport& form) { (form.*keywordRegister.write)(); }, keywordRegister.element);
        // One keyword element per stored term; for an empty register the file must hold none.
        EXPECT_EQ(Read(file).count("<Keyword>"), stored.size()) << keywordRegister.element;
        // A text the file leaves empty is not written; what it carries comes back.
        Exec(QStringLiteral("UPDATE terms SET description = 'changed' || description, unit = 'u' || unit WHERE term_id IN "
                            "(SELECT e.term_id FROM term_list_entries e JOIN term_usage_lists u ON u.list_id = e.list_id "
                            "WHERE u.usage_id = %1) AND description <> '' AND unit <> ''")
                 .arg(keywordRegister.usage));
        EXPECT_TRUE(Import(file));
        EXPECT_EQ(Lines(kUsageTerms.arg(keywordRegister.usage)), Text(stored)) << keywordRegister.element;
    }
    EXPECT_GE(filled, 2) << "the demo has keywords and measurements";

    const int usage = Id(QStringLiteral("SELECT MIN(u.usage_id) FROM term_usage_lists u "
                                        "JOIN term_list_entries e ON e.list_id = u.list_id"));
    const QStringList terms = Column(kUsageTerms.arg(usage));
    ASSERT_FALSE(terms.isEmpty());
    const QString file = Export([usage](TFormRegExport& form) { form.ExportTerms(usage); }, "terms.xml");
    const QByteArray content = Read(file);
    EXPECT_TRUE(content.contains(
        QStringLiteral("<TermUsage><Id>%1</Id><Name>%2</Name></TermUsage>").arg(usage).arg(TermUsageName(usage)).toUtf8()));
    EXPECT_EQ(content.count("<TermName>"), terms.size());
    // Renames the stored terms after the export, so the names in the file no longer match any of
    // them.
    Exec(QStringLiteral("UPDATE terms SET term_name = term_name || ' (kept)' WHERE term_id IN (SELECT e.term_id "
                        "FROM term_list_entries e JOIN term_usage_lists u ON u.list_id = e.list_id WHERE u.usage_id = %1)")
             .arg(usage));
    EXPECT_TRUE(Import(file));
    QStringList renamedAndBack;
    // The import adds the file's terms and leaves the renamed ones, so each term appears twice:
    // "A|rest" gives "A|rest" and "A (kept)|rest". The pairs follow the query's sort by name as
    // long as no other name falls between the two.
    for (const QString& term : terms)
        renamedAndBack << term << term.section(u'|', 0, 0) + QStringLiteral(" (kept)|") + term.section(u'|', 1);
    EXPECT_EQ(Lines(kUsageTerms.arg(usage)), Text(renamedAndBack)) << "terms are matched by name";

    // For the usage number 999 the export must throw and not write an empty register.
    TFormRegExport form;
    EXPECT_THROW(form.ExportTerms(999), Exception);
}

// "number|parent|keyword|text|value" of the entries of a note template.
const QString kNoteEntries = QStringLiteral(
    "SELECT e.tterm_id || '|' || COALESCE(CAST(e.parent_tterm_id AS VARCHAR(20)), '-') || '|' || t.term_name || '|' || "
    "e.term_text || '|' || e.term_value FROM casebook_template_terms e JOIN terms t ON t.term_id = e.term_id "
    "WHERE e.template_id = %1 ORDER BY e.tterm_id");

// Unlike the registers, a note template is not overwritten: the import makes a second one beside
// the original.
TEST_F(RegisterRoundTripTest, ANoteTemplateIsMadeAgainWithItsTreeOfEntries)
{
    // Takes a template with at least one nested entry, so that the parent links are tested.
    const int templateId = Id(
        QStringLiteral("SELECT MIN(template_id) FROM casebook_template_terms WHERE parent_tterm_id IS NOT NULL"));
    ASSERT_GT(templateId, 0);
    const QStringList entries = Column(kNoteEntries.arg(templateId));
    // The import is given the journal type of the original, so the copy belongs to the same kind
    // of casebook.
    const int journalType = Id(
        QStringLiteral("SELECT journal_type_id FROM casebook_templates WHERE template_id = %1").arg(templateId));
    const QString file = Export([templateId](TFormRegExport& form) { form.ExportNoteTemplate(templateId); }, "note.xml");
    EXPECT_TRUE(Import(file, journalType));
    // The new template is the one with the highest id. If the import had made none, this could be
    // the original itself, which the next check rules out.
    const int copy = Id(QStringLiteral("SELECT MAX(template_id) FROM casebook_templates"));
    ASSERT_NE(copy, templateId);
    // The compared text holds the entry numbers and parent numbers, so the copy must keep the
    // numbering within the template and not just the same words.
    EXPECT_EQ(Lines(kNoteEntries.arg(copy)), Text(entries));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT template_name FROM casebook_templates WHERE template_id = %1").arg(copy)),
              Scalar(QStringLiteral("SELECT template_name FROM casebook_templates WHERE template_id = %1").arg(templateId)));
}

TEST_F(RegisterRoundTripTest, AMeasurementTemplateIsMadeAgainWithItsMeasurementsInTheirOrder)
{
    // Sorted by sort_order, so swapped measurements make the lists differ even if all of them
    // arrive.
    const QString terms = QStringLiteral("SELECT t.term_name || '|' || t.unit FROM measurement_template_items i "
                                         "JOIN terms t ON t.term_id = i.term_id WHERE i.template_id = %1 ORDER BY i.sort_order");
    const int templateId = Id(QStringLiteral("SELECT MIN(template_id) FROM measurement_template_items"));
    ASSERT_GT(templateId, 0);
    const QStringList measurements = Column(terms.arg(templateId));
    // A template of every casebook type comes into the one the import is given.
    const int journalType = Id(
        QStringLiteral("SELECT COALESCE(t.journal_type_id, MIN(j.journal_type_id)) FROM measurement_templates t, "
                       "journal_types j WHERE t.template_id = %1 GROUP BY t.journal_type_id")
            .arg(templateId));
    const QString file = Export([templateId](TFormRegExport& form) { form.ExportMeasurementTemplate(templateId); },
                                "measurement.xml");
    EXPECT_TRUE(Import(file, journalType));
    // As with the note template, the highest id has to be a new one; the original stays untouched
    // beside it.
    const int copy = Id(QStringLiteral("SELECT MAX(template_id) FROM measurement_templates"));
    ASSERT_NE(copy, templateId);
    EXPECT_EQ(Lines(terms.arg(copy)), Text(measurements));
}

// "occasion|activity|module" of a case template, occasions and activities in their order.
const QString kCaseTemplateQuery = QStringLiteral(
    "SELECT o.name || '|' || COALESCE(a.name, '-') || '|' || COALESCE(a.module, '-') FROM occasion_templates t "
    "JOIN occasion_template_occasions o ON o.occasion_template_id = t.occasion_template_id "
    "LEFT JOIN occasion_template_activities a ON a.occasion_template_id = o.occasion_template_id "
    "AND a.sort_order_occ = o.sort_order WHERE t.name = '%1' AND t.journal_type_id = %2 ORDER BY o.sort_order, a.sort_order");

// A case template is overwritten when name and journal type match, so it takes both to select it
// in the queries and in the import.
TEST_F(RegisterRoundTripTest, ACaseTemplateReplacesItselfAndLosesActivitiesOfNoOccasion)
{
    const int templateId = Id(QStringLiteral("SELECT MIN(occasion_template_id) FROM occasion_template_activities"));
    ASSERT_GT(templateId, 0);
    const int journalType = Id(
        QStringLiteral("SELECT journal_type_id FROM occasion_templates WHERE occasion_template_id = %1").arg(templateId));
    const QString name =
        Scalar(QStringLiteral("SELECT name FROM occasion_templates WHERE occasion_template_id = %1").arg(templateId)).toString();
    // Read before the orphan is added; the import has to reproduce exactly this state.
    const QStringList stored = Column(kCaseTemplateQuery.arg(name).arg(journalType));
    // Gives the template an activity for occasion 99, which is not among its occasions.
    Exec(QStringLiteral("INSERT INTO occasion_template_activities (occasion_template_id, sort_order_occ, sort_order, name) "
                        "VALUES (%1, 99, 0, 'Orphan')")
             .arg(templateId));
    const QString file = Export([&](TFormRegExport& form) { form.ExportCaseTemplate(templateId); }, "case.xml");
    // kCaseTemplateQuery starts from the occasions and could not show the orphan, so the file
    // itself is searched for it.
    EXPECT_FALSE(Read(file).contains("Orphan"));
    EXPECT_EQ(Listed(file, journalType), "Case template: " + name + " (Overwrite)");
    EXPECT_TRUE(Import(file, journalType));
    EXPECT_EQ(Lines(kCaseTemplateQuery.arg(name).arg(journalType)), Text(stored));
    // Exactly one template of that name and type may remain. Only the number is checked here, not
    // whether the id stayed the same.
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM occasion_templates WHERE name = '%1' AND journal_type_id = %2")
                     .arg(name)
                     .arg(journalType)),
              1);
}

// Each small register exported, its rows changed or added to at the server, and read back: the
// registers kept whole lose what the file lacks, those matched by name get the file's texts.
TEST_F(RegisterRoundTripTest, SmallRegistersComeBackAsTheyWereExported)
{
    const struct {
        const char* name;
        void (TFormRegExport::*write)();
        const char* rows;
        // Statements run after the export. The first three registers also get a stray row, which
        // must vanish; vaccines and symbols are only updated. There the name is left alone because
        // it is the key for matching, and empty texts are skipped because the file would not bring
        // them back.
        QStringList changes;
    } registers[] = {
        {"dosages",
         &TFormRegExport::ExportDrugDosages,
         "SELECT short_dosage || '|' || mask_text FROM presc_dosage_codes ORDER BY 1",
         {"UPDATE presc_dosage_codes SET mask_text = 'x'",
          "INSERT INTO presc_dosage_codes (short_dosage, mask_text) VALUES ('stray', 'stray')"}},
        {"zip codes",
         &TFormRegExport::ExportZipCodes,
         "SELECT zip_code || '|' || city || '|' || district || '|' || state || '|' || city_code || '|' || district_code "
         "|| '|' || state_code FROM zip_codes ORDER BY 1",
         {"UPDATE zip_codes SET state = 'x'", "INSERT INTO zip_codes (zip_code, city) VALUES ('00000', 'Stray')"}},
        {"ATC codes",
         &TFormRegExport::ExportAtcCodes,
         "SELECT atc_code || '|' || description FROM atc_codes ORDER BY 1",
         {"UPDATE atc_codes SET description = 'x'", "INSERT INTO atc_codes (atc_code, description) VALUES ('X00', 'Stray')"}},
        {"vaccines",
         &TFormRegExport::ExportVaccines,
         "SELECT name || '|' || disease || '|' || quantity || '|' || manufacturer || '|' || COALESCE(atc, '-') "
         "FROM vaccine_register WHERE active ORDER BY 1",
         {"UPDATE vaccine_register SET disease = 'x' || disease, quantity = 'x' || quantity WHERE disease <> '' "
          "AND quantity <> ''"}},
        {"drawing symbols",
         &TFormRegExport::ExportDrawSymbols,
         "SELECT name || '|' || symbol_type || '|' || description FROM draw_symbols WHERE active ORDER BY 1",
         {"UPDATE draw_symbols SET symbol_type = 9, description = 'x' || description WHERE description <> ''"}},
    };
    for (const auto& smallRegister : registers) {
        const QStringList stored = Column(QLatin1String(smallRegister.rows));
        // An empty register would make the round trip equal without testing anything.
        EXPECT_FALSE(stored.isEmpty()) << smallRegister.name;
        const QString file = Export([&](TFormRegExport& form) { (form.*smallRegister.write)(); }, smallRegister.name);
        for (const QString& change : smallRegister.changes)
            Exec(change);
        // Shows that the changes really took effect; otherwise an import that does nothing would
        // pass the last comparison.
        EXPECT_NE(Lines(QLatin1String(smallRegister.rows)), Text(stored)) << smallRegister.name;
        EXPECT_TRUE(Import(file));
        EXPECT_EQ(Lines(QLatin1String(smallRegister.rows)), Text(stored)) << smallRegister.name;
    }
}

TEST_F(RegisterRoundTripTest, AZipCodeWithoutDistrictStateOrCodesIsWrittenWithItsZipCodeAndCityAlone)
{
    // The texts a place lacks, as the server keeps them.
    Exec(QStringLiteral("INSERT INTO zip_codes (zip_code, city, district, state, city_code, district_code, state_code) "
                        "VALUES ('11111', 'Nowhere', '', '', '', '', ''), ('22222', 'Somewhere', 'Norr', '', '', '', '')"));
    const QString file = Export([](TFormRegExport& form) { form.ExportZipCodes(); }, "zip codes");
    // Drops white space between elements, so the checks below do not depend on how the file is
    // indented.
    const QString content = QString::fromUtf8(Read(file)).replace(QRegularExpression(QStringLiteral(">\\s+<")), "><");
    // The closing tag right after the city shows that the lacking texts are left out entirely and
    // not written as empty elements.
    EXPECT_TRUE(content.contains("<ZipCodeItem><ZipCode>11111</ZipCode><City>Nowhere</City></ZipCodeItem>"))
        << content.toStdString();
    EXPECT_TRUE(content.contains("<ZipCodeItem><ZipCode>22222</ZipCode><City>Somewhere</City><District>Norr</District>"
                                 "</ZipCodeItem>"))
        << "a place with a district writes it";
}

// The progress line of the zip-code and ATC exports at their last n-th row: record number and count.
TEST_F(RegisterRoundTripTest, TheWholeRegisterExportsCountTheirRows)
{
    // Pads the number to four digits, giving 90000 to 90099. A hundred added rows guarantee that
    // the step of 100 is reached at least once.
    for (int i = 0; i < 100; ++i)
        Exec(QStringLiteral("INSERT INTO zip_codes (zip_code, city) VALUES ('9%1', 'Extra')").arg(i, 4, 10, QLatin1Char('0')));
    // Gives Z00 to Z09, ten rows for the step of 10.
    for (int i = 0; i < 10; ++i)
        Exec(QStringLiteral("INSERT INTO atc_codes (atc_code, description) VALUES ('Z%1', 'Extra')")
                 .arg(i, 2, 10, QLatin1Char('0')));
    const struct {
        void (TFormRegExport::*write)();
        const char* table;
        const char* label;
        // Number of rows between two updates of the progress line.
        int step;
    } registers[] = {
        {&TFormRegExport::ExportZipCodes, "zip_codes", "Zipcode:", 100},
        {&TFormRegExport::ExportAtcCodes, "atc_codes", "AtcCode:", 10},
    };
    for (const auto& whole : registers) {
        const int count = Id(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(whole.table)));
        QString shown;
        // The label is read inside the callback, directly after the export method returns, while
        // the form it belongs to is at hand.
        Export(
            [&](TFormRegExport& form) {
                (form.*whole.write)();
                shown = form.findChild<QLabel*>(QStringLiteral("LabelProgress"))->text();
            },
            whole.table);
        // Integer division rounds down to the last full step: 234 zip codes at a step of 100 give
        // "Zipcode: 200 (234)".
        EXPECT_EQ(shown,
                  QStringLiteral("%1 %2 (%3)").arg(QLatin1String(whole.label)).arg(count / whole.step * whole.step).arg(count));
    }
}

// The ATC progress line changes at each tenth row, so that is the first point at which a waiting
// cancel can take effect.
TEST_F(RegisterRoundTripTest, ACancelSeenAtTheAtcExportsProgressLineKeepsThatRowOut)
{
    // More than ten rows are needed, so that the tenth is not also the last and the export has
    // something left to break off.
    ASSERT_GT(Id(QStringLiteral("SELECT COUNT(*) FROM atc_codes")), 10);
    // The form is driven directly here, because its cancel state and half-filled document are
    // examined after the export.
    TFormRegExport form;
    test::ShowWithCancelPending(form, Server());
    form.ExportAtcCodes();
    EXPECT_TRUE(form.Cancelled());
    // The register element itself is already in the document with the rows collected before the
    // cancel.
    ASSERT_EQ(form.Document().Data().RegAtcCode().Count(), 1);
    EXPECT_EQ(form.Document().Data().RegAtcCode().Items(0).Count(), 9) << "the tenth row's progress line saw the cancel";
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no save dialog after Cancel";
}

TEST_F(RegisterRoundTripTest, ABackgroundsImageDataTravelsAndAFileWithoutItKeepsWhatIsStored)
{
    const QString imageData = QStringLiteral("SELECT image_data FROM draw_body_images WHERE name = '%1'");
    // One image with data and one without, so that both the element's presence and its absence are
    // followed through the import.
    const QString mapped = Scalar(QStringLiteral("SELECT MIN(name) FROM draw_body_images WHERE image_data <> ''")).toString();
    const QString plain = Scalar(QStringLiteral("SELECT MIN(name) FROM draw_body_images WHERE image_data = ''")).toString();
    ASSERT_FALSE(mapped.isEmpty());
    ASSERT_FALSE(plain.isEmpty());
    const QString map = Scalar(imageData.arg(mapped)).toString();
    const QString file = Export([](TFormRegExport& form) { form.ExportDrawImages(); }, "backgrounds.xml");
    const QByteArray content = Read(file);
    // Counts the elements against the active images that have data, as inactive ones are not
    // expected in the file.
    EXPECT_EQ(content.count("<ImageData>"),
              Id(QStringLiteral("SELECT COUNT(*) FROM draw_body_images WHERE active AND image_data <> ''")))
        << "an image without data has no element";
    // The stored text travels as base64 of its UTF-8 bytes.
    EXPECT_TRUE(content.contains("<ImageData>" + map.toUtf8().toBase64() + "</ImageData>"));

    // Clears the data of all images, so that what is found after the import must come from the
    // file.
    Exec(QStringLiteral("UPDATE draw_body_images SET image_data = ''"));
    EXPECT_TRUE(Import(file));
    EXPECT_EQ(Scalar(imageData.arg(mapped)).toString(), map);
    EXPECT_EQ(Scalar(imageData.arg(plain)).toString(), QString());

    // Stores a value that differs from the exported one. If it survives, the import has left the
    // data alone; the old map or an empty text would show that it wrote something.
    Exec(QStringLiteral("UPDATE draw_body_images SET image_data = '<ImageData/>' WHERE name = '%1'").arg(mapped));
    QByteArray withoutData = content;
    // Removes just this image's data element; its name, picture and the other images remain in the
    // file.
    withoutData.replace("<ImageData>" + map.toUtf8().toBase64() + "</ImageData>", "");
    Write(file, withoutData);
    EXPECT_TRUE(Import(file));
    EXPECT_EQ(Scalar(imageData.arg(mapped)).toString(), QStringLiteral("<ImageData/>"));

    // The data is valid base64, but it decodes to the bytes FF FE, which cannot occur in UTF-8.
    // The refusal therefore has to come from reading the text and not from the base64.
    const QString broken = File("broken.xml", QStringLiteral("<RegDrawImage><DrawImage><Name>%1</Name><Image>%2</Image>"
                                                             "<ImageType>0</ImageType><ImageData>%3</ImageData></DrawImage>"
                                                             "</RegDrawImage>")
                                                  .arg(mapped, QString::fromLatin1(QByteArray("png").toBase64()),
                                                       QString::fromLatin1(QByteArray("\xff\xfe<").toBase64())));
    try {
        Import(broken);
        ADD_FAILURE() << "data that is no text was taken";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "ImageData of " + mapped + ": no UTF-8 text");
    }
    // The refused file must not have replaced the value kept by the previous import.
    EXPECT_EQ(Scalar(imageData.arg(mapped)).toString(), QStringLiteral("<ImageData/>"));
}

} // namespace
} // namespace qor
