/*
 * Runs catalogue imports against the demo server and checks the outcome in its database. A test
 * gets its file either by exporting a stored register or by writing a short XML text, often
 * changes the file or the stored rows, imports, and compares SQL results with the expected lines.
 * The shared queries join a row's columns with '|' so that one string comparison covers the whole
 * row. Several tests import the same file twice, to show whether a repeat updates, merges or adds.
 */
#include "Error.h"
#include "ExchangeTest.h"
#include "SecretSeal.h"

namespace qor {
namespace {

// The catalogue lists and settings on the embedded demo server: exported, changed and read back,
// or read from small files of the test's.
class CatalogueImportTest : public test::ExchangeTest {};

// Gives a line of name|strength|form|atc per drug. COALESCE is needed because joining a NULL with
// || makes the whole line NULL, and the LEFT JOIN keeps drugs that have no form.
const QString kDrugs = QStringLiteral(
    "SELECT i.name || '|' || i.strength || '|' || COALESCE(f.form, '-') || '|' || COALESCE(i.atc, '-') "
    "FROM presc_int_register_items i JOIN presc_int_registers r ON r.presc_reg_id = i.presc_reg_id "
    "LEFT JOIN presc_int_forms f ON f.presc_form_id = i.presc_form_id WHERE r.name = 'Demo drug register' "
    "ORDER BY i.name, i.strength");

// Exports the register, disturbs both the stored rows and the file, and imports twice. The list
// taken right after the export is the reference, so the stored changes made later must vanish.
TEST_F(CatalogueImportTest, ADrugRegisterComesBackWithExactlyTheFilesDrugsAndAChangedFormIsRewritten)
{
    const int regId =
        Scalar(QStringLiteral("SELECT presc_reg_id FROM presc_int_registers WHERE name = 'Demo drug register'")).toInt();
    // A register that isn't found gives 0 through toInt, which would make the export below
    // meaningless.
    ASSERT_GT(regId, 0);
    const QString file = Export([regId](TFormRegExport& form) { form.ExportPrescReg(regId); }, "drugs.xml");
    const QStringList exported = Column(kDrugs);
    // Makes sure the later comparisons don't pass on an empty or nearly empty list.
    ASSERT_GE(exported.size(), 8);
    EXPECT_EQ(Listed(file), "Drug register: Demo drug register (Overwrite)");

    // A drug the file lacks goes, a changed one returns as the file has it; the plural the file
    // gives a stored form rewrites it; a new form is added.
    Exec(QStringLiteral("UPDATE presc_int_register_items SET atc = 'X' WHERE name = 'Ibufen'"));
    Exec(QStringLiteral("INSERT INTO presc_int_register_items (presc_reg_id, name) VALUES (%1, 'Stray')").arg(regId));
    QByteArray content = Read(file);
    // QByteArray::replace does nothing when the text is absent, so these two checks prove that the
    // edits below really take place.
    ASSERT_TRUE(content.contains("<FormPlural>Creams</FormPlural>"));
    ASSERT_TRUE(content.contains("<Form>SOL</Form>"));
    // replace changes content itself and returns it, so the second replacement works on the result
    // of the first.
    Write(file, content.replace("<FormPlural>Creams</FormPlural>", "<FormPlural>Tubes of cream</FormPlural>")
                    .replace("<Form>SOL</Form>", "<Form>DRP</Form>"));
    const int forms = Scalar(QStringLiteral("SELECT COUNT(*) FROM presc_int_forms")).toInt();
    // The second round shows that the drugs are replaced and not added once more.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Import(file));
        QStringList expected = exported;
        // The separators restrict the replacement to a whole column: "|SOL|" becomes "|DRP|",
        // while a drug name that merely contains SOL is left alone. The order holds, as the query
        // sorts by name and strength.
        expected.replaceInStrings(QStringLiteral("|SOL|"), QStringLiteral("|DRP|"));
        EXPECT_EQ(Column(kDrugs), expected) << "round " << round;
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT form_plural FROM presc_int_forms WHERE form = 'CRE'")).toString(), "Tubes of cream");
    // Just one more form after two rounds: DRP was added once and then found, and the changed
    // plural rewrote CRE without adding a form.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM presc_int_forms")).toInt(), forms + 1);
    // The single id equals the first one, so the import filled the existing register and made no
    // second one of that name.
    EXPECT_EQ(Column(QStringLiteral("SELECT presc_reg_id FROM presc_int_registers WHERE name = 'Demo drug register'")),
              QStringList{QString::number(regId)});

    // Under a name the server does not have, the listing loses its "(Overwrite)" and the import
    // creates a register with as many drugs as were exported.
    Write(file, Read(file).replace("<Name>Demo drug register</Name>", "<Name>Travel drugs</Name>"));
    EXPECT_EQ(Listed(file), "Drug register: Travel drugs");
    EXPECT_TRUE(Import(file));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM presc_int_register_items i JOIN presc_int_registers r "
                                    "ON r.presc_reg_id = i.presc_reg_id WHERE r.name = 'Travel drugs'"))
                  .toInt(),
              exported.size());
}

// Takes the register's name as %1 and gives name|description|on or off, in the stored sort order
// with the id as tie-breaker. An issue with an empty description reads "Headache||on".
const QString kChildIssues = QStringLiteral(
    "SELECT i.name || '|' || i.description || '|' || CASE WHEN i.active THEN 'on' ELSE 'off' END "
    "FROM health_issue_items i JOIN health_issue_registers r ON r.health_issues_list_id = i.health_issues_list_id "
    "WHERE r.name = '%1' ORDER BY i.sort_order, i.health_issues_item_id");

// Shows the merge rules on a stored register first, then imports the same issues under a new
// register name, where there is nothing to merge with.
TEST_F(CatalogueImportTest, AHealthIssueRegisterMergesItsIssuesByNameAndInactivatesTheOthers)
{
    const int listId =
        Scalar(QStringLiteral("SELECT health_issues_list_id FROM health_issue_registers WHERE name = 'Child health issues'"))
            .toInt();
    const QString file = Export([listId](TFormRegExport& form) { form.ExportHealthIssuesList(listId); }, "issues.xml");
    EXPECT_EQ(Listed(file), "HealthIssue register: Child health issues (Overwrite)");
    // Taken before 'Speech delay' is switched off, so the expected list demands that the import
    // switches it on again.
    const QStringList before = Column(kChildIssues.arg(QStringLiteral("Child health issues")));
    ASSERT_EQ(before.first(), "Asthma|Recurrent wheezing or asthma diagnosed by a physician|on");

    // The file names asthma in other letters with another text, lacks hearing impairment and
    // brings a new issue; a stored issue that was inactive is back.
    Exec(QStringLiteral("UPDATE health_issue_items SET active = FALSE WHERE name = 'Speech delay'"));
    QByteArray content = Read(file);
    ASSERT_TRUE(content.contains("<Name>Hearing impairment</Name>"));
    content
        .replace("<Name>Asthma</Name><Description>Recurrent wheezing or asthma diagnosed by a physician</Description>",
                 "<Name>ASTHMA</Name><Description>Changed</Description>")
        .replace("<Name>Hearing impairment</Name>", "<Name>Dyslexia</Name><Description>Line one\nline two\n</Description>");
    Write(file, content);
    // Guards the long replacement above, which would silently do nothing if the exported text of
    // asthma differed.
    ASSERT_TRUE(Read(file).contains("ASTHMA"));
    EXPECT_TRUE(Import(file));
    QStringList expected = before;
    // The asthma line is deliberately left as it was: "ASTHMA" finds the stored issue regardless
    // of case, and neither its name nor the text "Changed" is taken over. Hearing impairment is
    // kept but switched off.
    expected.replace(before.indexOf(QStringLiteral("Hearing impairment||on")), QStringLiteral("Hearing impairment||off"));
    // The new issue comes last. Its inner line break is stored as CR LF and the one at the end is
    // dropped.
    expected.append(QStringLiteral("Dyslexia|Line one\r\nline two|on"));
    EXPECT_EQ(Column(kChildIssues.arg(QStringLiteral("Child health issues"))), expected);

    Write(file, Read(file).replace("<Name>Child health issues</Name>", "<Name>Adolescent issues</Name>"));
    EXPECT_TRUE(Import(file));
    const QStringList added = Column(kChildIssues.arg(QStringLiteral("Adolescent issues")));
    // The file swapped one issue for another, so the count equals that of the original register;
    // no inactive leftover is added to it.
    EXPECT_EQ(added.size(), before.size());
    EXPECT_EQ(added.filter(QStringLiteral("|off")), QStringList{}) << "a new register's issues are active";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT active FROM health_issue_registers WHERE name = 'Adolescent issues'")).toBool(),
              true);
}

// The two names differ only in case. A new register has no stored issues to match, so both are
// added; importing again makes the difference visible.
TEST_F(CatalogueImportTest, ANewHealthIssueRegisterTakesEveryIssueOfTheFileEvenOneNamedTwice)
{
    const QString file = File("twice.xml", QStringLiteral("<RegHealthIssuesReg><Name>Twice named issues</Name>"
                                                          "<HealthIssuesRegItem><Name>Headache</Name></HealthIssuesRegItem>"
                                                          "<HealthIssuesRegItem><Name>headache</Name>"
                                                          "<Description>In the morning</Description></HealthIssuesRegItem>"
                                                          "</RegHealthIssuesReg>"));
    EXPECT_TRUE(Import(file));
    EXPECT_EQ(Column(kChildIssues.arg(QStringLiteral("Twice named issues"))),
              (QStringList{"Headache||on", "headache|In the morning|on"}));

    // Into the stored register the file merges by name: both of its issues find the first one.
    EXPECT_TRUE(Import(file));
    // With both entries matched to "Headache", nothing in the file matches the second stored
    // issue, and it goes off. The first also keeps its empty description although the second entry
    // brings one.
    EXPECT_EQ(Column(kChildIssues.arg(QStringLiteral("Twice named issues"))),
              (QStringList{"Headache||on", "headache|In the morning|off"}));
}

// Compares the event log before and after an import, first with the file as exported and then with
// one issue renamed in it.
TEST_F(CatalogueImportTest, AnUnchangedReimportLogsNoChangeAndAChangedIssueItsOwnEvent)
{
    const int listId =
        Scalar(QStringLiteral("SELECT health_issues_list_id FROM health_issue_registers WHERE name = 'Child health issues'"))
            .toInt();
    const QString file = Export([listId](TFormRegExport& form) { form.ExportHealthIssuesList(listId); }, "issues.xml");
    // Lists only events with an id above the given one, so entries from the setup or from an
    // earlier import don't count.
    const auto eventsAfter = [this](int last) {
        return Column(
            QStringLiteral("SELECT event_code || ' ' || event_action || ' ' || name1 || ' / ' || name2 FROM admin_events "
                           "WHERE admin_event_id > %1 ORDER BY admin_event_id")
                .arg(last));
    };
    // COALESCE turns the maximum of an empty log into 0, from which eventsAfter lists every event.
    const auto lastEvent = [this] {
        return Scalar(QStringLiteral("SELECT COALESCE(MAX(admin_event_id), 0) FROM admin_events")).toInt();
    };

    int last = lastEvent();
    EXPECT_TRUE(Import(file));
    EXPECT_EQ(eventsAfter(last), QStringList{}) << "nothing changed";

    // The file brings a new issue in place of one it lacks, which is inactivated.
    Write(file, Read(file).replace("<Name>Hearing impairment</Name>", "<Name>Dyslexia</Name>"));
    // Read again, so that the second check covers its own import alone.
    last = lastEvent();
    EXPECT_TRUE(Import(file));
    QStringList events = eventsAfter(last);
    // Sorted because the test doesn't prescribe whether the addition or the inactivation is logged
    // first.
    events.sort();
    EXPECT_EQ(events, (QStringList{"HIsI I Dyslexia / Child health issues", "HIsI M Hearing impairment / Child health issues"}));
}

// Here %1 is the register type and the name is fixed, so registers of the same name but another
// type can be read apart. A '-' marks a missing size or price.
const QString kArticles = QStringLiteral(
    "SELECT a.articleno || '|' || a.name || '|' || COALESCE(a.size, '-') || '|' || COALESCE(CAST(a.price AS VARCHAR(20)), '-') "
    "FROM aid_register_articles a JOIN aid_registers r ON r.aid_prov_reg_id = a.aid_prov_reg_id "
    "WHERE r.name = 'Walking aids' AND r.reg_type = '%1' ORDER BY a.articleno");

// Wraps the given articles in a register that is the same each time except for its type. The
// two-argument arg fills both places in one pass, so a "%1" inside the articles would not be
// replaced.
QString AidRegister(const char* type, const QString& articles)
{
    return QStringLiteral("<RegAidProv><Name>Walking aids</Name><RegType>%1</RegType><Active>true</Active>"
                          "<Description>Canes and walkers</Description>%2</RegAidProv>")
        .arg(QLatin1String(type), articles);
}

// Imports three articles, then a file with two of them, and finally a register of the same name
// with another type.
TEST_F(CatalogueImportTest, AidArticlesFollowTheFileByArticleNumberRegardlessOfCase)
{
    const QString first = File(
        "aids.xml",
        AidRegister("A",
                    QStringLiteral(
                        "<AidProvItem><Name>Cane</Name><ArticleNo>ab-1</ArticleNo><Size>M</Size><Price>12.5</Price></AidProvItem>"
                        "<AidProvItem><Name>Walker</Name><ArticleNo>W-2</ArticleNo><Price>1200</Price></AidProvItem>"
                        "<AidProvItem><Name>Crutch</Name><ArticleNo>C-3</ArticleNo></AidProvItem>")));
    EXPECT_EQ(Listed(first), "Aid / Provision register: Walking aids");
    EXPECT_TRUE(Import(first));
    // Prices are stored multiplied by 10000: 12.5 becomes 125000 and 1200 becomes 12000000. The
    // lower-case "ab-1" sorts after the capitals.
    EXPECT_EQ(Column(kArticles.arg(QLatin1Char('A'))),
              (QStringList{"C-3|Crutch|-|-", "W-2|Walker|-|12000000", "ab-1|Cane|M|125000"}));
    // Remembered to tell an updated article from one that was deleted and added again.
    const QString caneId = Column(QStringLiteral("SELECT article_id FROM aid_register_articles WHERE name = 'Cane'")).value(0);

    // The cane's number in other letters, without size, at a price of 0; the crutch left out.
    const QString second = File(
        "aids2.xml",
        AidRegister("A", QStringLiteral(
                             "<AidProvItem><Name>Cane, light</Name><ArticleNo>AB-1</ArticleNo><Price>0</Price></AidProvItem>"
                             "<AidProvItem><Name>Walker</Name><ArticleNo>W-2</ArticleNo><Price>1200</Price></AidProvItem>")));
    EXPECT_EQ(Listed(second), "Aid / Provision register: Walking aids (Overwrite)");
    EXPECT_TRUE(Import(second));
    // The article number takes the file's letters, the missing size is cleared, and a price of 0
    // is stored as no price. The crutch is gone altogether, not just inactivated as a health issue
    // would be.
    EXPECT_EQ(Column(kArticles.arg(QLatin1Char('A'))), (QStringList{"AB-1|Cane, light|-|-", "W-2|Walker|-|12000000"}));
    // The same id under the new number proves that "AB-1" was matched to "ab-1" and the record was
    // kept.
    EXPECT_EQ(Column(QStringLiteral("SELECT article_id FROM aid_register_articles WHERE articleno = 'AB-1'")),
              QStringList{caneId});

    EXPECT_TRUE(Import(
        File("provisions.xml",
             AidRegister("P", QStringLiteral("<AidProvItem><Name>Insoles</Name><ArticleNo>I-1</ArticleNo></AidProvItem>")))));
    EXPECT_EQ(Column(kArticles.arg(QLatin1Char('P'))), QStringList{"I-1|Insoles|-|-"}) << "another type, another register";
    // The import of type P left both articles of type A in place.
    EXPECT_EQ(Column(kArticles.arg(QLatin1Char('A'))).size(), 2);
}

// Of two registers of one name and type the import fills the later one.
TEST_F(CatalogueImportTest, AnAidRegisterNamedTwiceOnTheServerIsImportedIntoTheLaterOne)
{
    // Two rows alike in name, type and state, so only the id can tell them apart.
    for (int copy = 0; copy < 2; ++copy)
        Exec(QStringLiteral("INSERT INTO aid_registers (name, active, reg_type) VALUES ('Walking aids', TRUE, 'A')"));
    EXPECT_TRUE(Import(File(
        "aids.xml", AidRegister("A", QStringLiteral("<AidProvItem><Name>Cane</Name><ArticleNo>A-1</ArticleNo></AidProvItem>")))));
    // The article must hang on the register with the highest id and on no other; a copy in both
    // would give two lines here.
    EXPECT_EQ(Column(QStringLiteral("SELECT r.aid_prov_reg_id FROM aid_register_articles a JOIN aid_registers r "
                                    "ON r.aid_prov_reg_id = a.aid_prov_reg_id WHERE a.articleno = 'A-1'")),
              Column(QStringLiteral("SELECT MAX(aid_prov_reg_id) FROM aid_registers WHERE name = 'Walking aids'")));
    // Still two, so the ambiguous name did not lead to a third register.
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM aid_registers WHERE name = 'Walking aids'")),
              QStringList{QStringLiteral("2")});
}

TEST_F(CatalogueImportTest, AnAidPriceThatIsNoAmountStopsTheImport)
{
    // With prices stored in steps of 1/10000, 1.23456 would be 12345.6 steps, which is not a whole
    // number.
    const QString file = File(
        "price.xml",
        AidRegister("A", QStringLiteral(
                             "<AidProvItem><Name>Cane</Name><ArticleNo>A-1</ArticleNo><Price>1.23456</Price></AidProvItem>")));
    try {
        Import(file);
        // Reached only when Import returns normally; without it the test would pass although no
        // exception came.
        ADD_FAILURE() << "the price was taken";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Price: 1.23456 is no amount");
    }
    // The refused price left no article behind.
    EXPECT_EQ(Column(kArticles.arg(QLatin1Char('A'))), QStringList{});
}

// Gives parent/name|code|price for an item, with F in place of the price for a folder. Top-level
// items have no parent and show '-', which the LEFT JOIN makes possible.
const QString kRadiologyTree = QStringLiteral(
    "SELECT COALESCE(p.name, '-') || '/' || i.name || '|' || COALESCE(i.code, '-') || '|' || "
    "CASE WHEN i.folder THEN 'F' ELSE COALESCE(CAST(i.price AS VARCHAR(20)), '-') END "
    "FROM radiology_catalogue_items i JOIN radiology_catalogues c ON c.cat_id = i.cat_id "
    "LEFT JOIN radiology_catalogue_items p ON p.item_id = i.parent_item_id WHERE c.name = '%1' "
    "ORDER BY COALESCE(p.name, ''), i.name");

// Disturbs one field of the catalogue's own record and one of an item after the export; the first
// must survive the import and the second must be undone.
TEST_F(CatalogueImportTest, ARadiologyCatalogueIsFilledAgainAndKeepsItsOwnRecord)
{
    const QString name = QStringLiteral("Konventionell röntgen och DT");
    const int catId = Scalar(QStringLiteral("SELECT cat_id FROM radiology_catalogues WHERE name = '%1'").arg(name)).toInt();
    ASSERT_GT(catId, 0);
    const QStringList tree = Column(kRadiologyTree.arg(name));
    // Confirms that the tree holds a nested item with code and price, and prints the whole tree if
    // it doesn't.
    ASSERT_TRUE(tree.contains(QStringLiteral("Skelett/Knä|NGC|6500000"))) << tree.join(QLatin1Char('\n')).toStdString();
    const QString file = Export([catId](TFormRegExport& form) { form.ExportRadiologyCatalog(catId); }, "radiology.xml");
    EXPECT_EQ(Listed(file), "Radiology catalog: " + name + " (Overwrite)");

    Exec(QStringLiteral("UPDATE radiology_catalogues SET description = 'Kept' WHERE cat_id = %1").arg(catId));
    Exec(QStringLiteral("UPDATE radiology_catalogue_items SET code = 'X' WHERE name = 'Knä'"));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Import(file));
        // Equal in both rounds, so the items were replaced, not doubled, and the code 'X' is gone.
        EXPECT_EQ(Column(kRadiologyTree.arg(name)), tree) << "round " << round;
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT description FROM radiology_catalogues WHERE cat_id = %1").arg(catId)).toString(),
              "Kept");

    // Under a new name: a new catalogue with the file's record; an unmarked item with items under
    // it is a folder.
    QByteArray content = Read(file);
    // All folder marks are removed along with the old name, so the import can recognize a folder
    // only by the items under it.
    content.replace(name.toUtf8(), "Akut").replace("<Folder>true</Folder>", "");
    Write(file, content);
    EXPECT_TRUE(Import(file));
    // The query doesn't output the catalogue's name, so the two trees can be compared directly,
    // folder marks F included.
    EXPECT_EQ(Column(kRadiologyTree.arg(QStringLiteral("Akut"))), tree);
    // As many catalogues as distinct names: the repeated imports added none under a name that was
    // already there.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM radiology_catalogues")).toInt(),
              Scalar(QStringLiteral("SELECT COUNT(DISTINCT name) FROM radiology_catalogues")).toInt());
}

// Symbols are not matched by name, unlike the other registers tested here, so two imports of one
// file add two rows.
TEST_F(CatalogueImportTest, SymbolsAreAddedOnEveryImportWithTheirPicturesAsTheyStand)
{
    // Contains line breaks on purpose: the description's line break becomes CR LF on import, while
    // the picture's bytes have to come back unchanged. Base64 carries them through the XML.
    const QByteArray picture = QByteArrayLiteral("\x89PNG\r\n\x1a\n-not-decoded-");
    const QString file = File("symbols.xml", QStringLiteral("<RegSymbol><Symbol><Name>Imported mark</Name><Image>%1</Image>"
                                                            "<Description>Red\nmark</Description></Symbol></RegSymbol>")
                                                 .arg(QString::fromLatin1(picture.toBase64())));
    const int before = Scalar(QStringLiteral("SELECT COUNT(*) FROM symbol_catalogue")).toInt();
    EXPECT_TRUE(Import(file));
    EXPECT_TRUE(Import(file));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM symbol_catalogue")).toInt(), before + 2);
    SqlQuery stored(m_world->Db(),
                    QStringLiteral("SELECT image, description FROM symbol_catalogue WHERE name = 'Imported mark'"));
    stored.Exec();
    // The checks in the loop would pass unnoticed if the query found no row, so the rows are
    // counted.
    int count = 0;
    while (stored.Next()) {
        ++count;
        EXPECT_EQ(stored.Value(0).toByteArray(), picture);
        EXPECT_EQ(stored.Value(1).toString(), "Red\r\nmark");
    }
    EXPECT_EQ(count, 2);
}

// Imports a full file and then a sparser one. Each query expects a single line both times, which
// shows that the second import rewrote the record and did not add another.
TEST_F(CatalogueImportTest, TheServiceSettingsAreOneRecordEachThatTheFileRewrites)
{
    // The fixed parts are the same in both files; the arguments put in the elements that the
    // second file leaves out.
    const auto settings = [this](const QString& cps, const QString& roots) {
        return QStringLiteral("<RegCPSInfo><HCOID>HCO-7</HCOID>%1</RegCPSInfo>"
                              "<RegOrvexServer><EAN>7350000000017</EAN><PubKey>-----KEY-----\nabc\n</PubKey>%2</RegOrvexServer>")
            .arg(cps, roots);
    };
    const QString full = File("services.xml",
                              settings(QStringLiteral("<CPSTicket>t-1</CPSTicket><URL>https://portal.example</URL>"
                                                      "<CPSID>C-9</CPSID>"),
                                       QStringLiteral("<RootServer>https://a.example</RootServer>"
                                                      "<RootServer>https://b.example</RootServer>")));
    const QString cpsRow = QStringLiteral("SELECT hco_id || '|' || COALESCE(cps_id, '-') FROM cps_settings");
    const QString cpsTicket = QStringLiteral("SELECT COALESCE(cps_ticket, '-') FROM cps_settings");
    const QString serverRow = QStringLiteral("SELECT server_ean || '|' || server_pub_key || '|' || root_server_list "
                                             "FROM message_server");
    EXPECT_TRUE(Import(full));
    EXPECT_EQ(Column(cpsRow), QStringList{"HCO-7|C-9"});
    // The ticket is not stored as plain text, so it has to be opened with OpenSecret before it can
    // be compared.
    EXPECT_EQ(OpenSecret(Column(cpsTicket).value(0)), "t-1");
    // Each root server is followed by CR LF, the last one too, while the key loses its final line
    // break.
    EXPECT_EQ(Column(serverRow), QStringList{"7350000000017|-----KEY-----\r\nabc|https://a.example\r\nhttps://b.example\r\n"});

    EXPECT_TRUE(Import(File("fewer.xml", settings(QStringLiteral("<URL>https://portal.example</URL>"), QString()))));
    EXPECT_EQ(Column(cpsRow), QStringList{"HCO-7|-"}) << "what the file leaves empty is cleared";
    // A ticket missing from the file leaves NULL in the column, which COALESCE shows as '-'.
    EXPECT_EQ(Column(cpsTicket), QStringList{"-"});
    // The root server list becomes an empty text and not NULL; a NULL would have made the whole
    // joined line NULL.
    EXPECT_EQ(Column(serverRow), QStringList{"7350000000017|-----KEY-----\r\nabc|"});
}

} // namespace
} // namespace qor
