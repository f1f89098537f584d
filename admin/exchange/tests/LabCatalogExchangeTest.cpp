/*
 * Takes laboratory registers through export and import and compares their rows before and after.
 * One query flattens a register into text lines, which the fixture sorts and joins, so that two
 * states can be compared as one string. The tests cover a round trip of a demo register, a new
 * register read from XML, and files that fail halfway. A failed import must leave the register's
 * rows untouched.
 */
#include "Error.h"
#include "ExchangeTest.h"
#include "RegExport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Everything of a register but its category terms, one line per row.
const QString kContents = QStringLiteral(
    "SELECT 'S|' || name || '|' || COALESCE(code, '-') FROM lab_specimens WHERE cat_id = %1 "
    "UNION ALL SELECT 'L|' || name || '|' || COALESCE(code, '-') FROM lab_catalog_locations WHERE cat_id = %1 "
    "UNION ALL SELECT 'I|' || name || '|' || info_type || '|' || COALESCE(limit_high, '-') FROM lab_addinfo_types "
    "WHERE cat_id = %1 "
    "UNION ALL SELECT 'A|' || analysis || '|' || specimen || '|' || COALESCE(CAST(cost AS VARCHAR(20)), '-') "
    "FROM lab_analyses WHERE cat_id = %1 "
    "UNION ALL SELECT 'AL|' || analysis || '|' || location FROM lab_locations WHERE cat_id = %1 "
    "UNION ALL SELECT 'AI|' || a.analysis || '|' || t.name FROM lab_addinfo_analyses a JOIN lab_addinfo_types t "
    "ON t.info_type_id = a.info_type_id WHERE a.cat_id = %1 "
    "UNION ALL SELECT 'G|' || name || '|' || CAST(sort_order AS VARCHAR(10)) || '|' || "
    "CASE WHEN result_group THEN 'R' ELSE '-' END FROM lab_groups WHERE cat_id = %1 "
    "UNION ALL SELECT 'M|' || g.name || '|' || m.analysis || '|' || CAST(m.sort_no AS VARCHAR(10)) "
    "FROM lab_group_members m JOIN lab_groups g ON g.group_id = m.group_id WHERE m.cat_id = %1");

// Contents is what the tests compare; it runs kContents for a register and puts the lines into a
// fixed order.
class LabCatalogExchangeTest : public test::ExchangeTest {
protected:
    // MIN gives one id even when several registers share the name, and NULL when there is none,
    // which toInt turns into 0.
    int CatId(const QString& name)
    {
        return Scalar(QStringLiteral("SELECT MIN(cat_id) FROM lab_catalogs WHERE name = '%1'").arg(name)).toInt();
    }
    // One line per row, sorted and joined for a readable failure.
    QString Contents(int catId) { return Joined(Column(kContents.arg(catId))); }
    // The UNION ALL query promises no order of rows, so the lines are sorted before they are
    // compared.
    static QString Joined(QStringList lines)
    {
        lines.sort();
        return lines.join(QLatin1Char('\n'));
    }
    // The message the import of the file fails with; empty when it is imported.
    QString ImportError(const QString& file)
    {
        try {
            Import(file);
        } catch (const Exception& error) {
            return error.Message();
        }
        return {};
    }
    static QByteArray Read(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

TEST_F(LabCatalogExchangeTest, AnExportedRegisterIsFilledAgainAndKeepsItsRecord)
{
    const int catId = CatId(QStringLiteral("Klinisk kemi"));
    ASSERT_GT(catId, 0);
    // Switches off every group of the register before Lipider is added, which makes Lipider the
    // only group to be exported.
    Exec(QStringLiteral("UPDATE lab_groups SET active = FALSE WHERE cat_id = %1").arg(catId));
    // The place 2 is chosen so that the import has something to renumber: as the only group in the
    // file, Lipider comes back as number 1.
    Exec(QStringLiteral("INSERT INTO lab_groups (cat_id, name, sort_order) VALUES (%1, 'Lipider', 2)").arg(catId));
    const QStringList contents = Column(kContents.arg(catId));
    // The link must exist now, or its return after the deletion below would prove nothing.
    ASSERT_TRUE(contents.contains(QStringLiteral("AI|P-Glukos|Vikt"))) << contents.join(QLatin1Char('\n')).toStdString();
    const QString file = Export([catId](TFormRegExport& form) { form.ExportLabCatalog(catId); }, "lab.xml");
    EXPECT_EQ(Listed(file), QStringLiteral("Analysis-register: Klinisk kemi (Overwrite)"));
    EXPECT_FALSE(Read(file).contains("Diabetes")) << "an inactive group is left out";

    // Changes the register between export and import. The import should put back the description
    // and the deleted links, but leave the active mark as it is set here.
    Exec(QStringLiteral("UPDATE lab_catalogs SET description = 'Changed', active = FALSE WHERE cat_id = %1").arg(catId));
    Exec(QStringLiteral("DELETE FROM lab_addinfo_analyses WHERE cat_id = %1").arg(catId));
    EXPECT_TRUE(Import(file));
    QStringList expected = contents;
    // Removes each line that names Diabetes, both the group's own and those of its members.
    expected.removeIf([](const QString& line) { return line.contains(QStringLiteral("Diabetes")); });
    // The insert above gave no result_group, yet the row reads "R", so the column is true by
    // default. Only the number changes, from 2 to 1.
    expected.replace(expected.indexOf(QStringLiteral("G|Lipider|2|R")), QStringLiteral("G|Lipider|1|R"));
    EXPECT_EQ(Contents(catId), Joined(expected));
    EXPECT_EQ(Column(QStringLiteral("SELECT description || '|' || CASE WHEN active THEN 'on' ELSE 'off' END "
                                    "FROM lab_catalogs WHERE cat_id = %1")
                         .arg(catId)),
              QStringList{"Analyses of Klinisk kemi|off"})
        << "the file's description; the active mark stays";
}

// The register's name makes it new to the demo server. The analysis S-IgE names one info type in
// other case and one that the file does not define, and the second group leaves out ResultGroup.
// The argument puts further elements at the end, after the valid ones.
const QString kFile = QStringLiteral(
    "<RegLabCatalog><Name>Allergi</Name>"
    "<LabSpecimen><Name>Serum</Name><Code>S</Code></LabSpecimen>"
    "<LabLocation><Name>Mottagning</Name></LabLocation>"
    "<LabAddInfo><Name>Symtom</Name><InfoType>C</InfoType><Items>Klåda\r\nEksem</Items></LabAddInfo>"
    "<LabAnalysis><Analysis>S-IgE</Analysis><Specimen>Serum</Specimen><Cost>120.5</Cost>"
    "<Category><Term><TermName>Allergologi</TermName></Term></Category>"
    "<Location>Mottagning</Location><AddInfo>symtom</AddInfo><AddInfo>Okänd</AddInfo><ResultOnly>false</ResultOnly>"
    "</LabAnalysis>"
    "<LabAnalysis><Analysis>S-Tryptas</Analysis><ResultOnly>true</ResultOnly></LabAnalysis>"
    "<LabGroup><Name>Bas</Name><Analysis>S-Tryptas</Analysis><Analysis>S-IgE</Analysis>"
    "<ResultGroup>false</ResultGroup></LabGroup>"
    "<LabGroup><Name>Utökad</Name><Analysis>S-IgE</Analysis></LabGroup>"
    "%1</RegLabCatalog>");

TEST_F(LabCatalogExchangeTest, ANewRegisterLinksItsRowsByNameAndNumbersItsGroups)
{
    EXPECT_EQ(Listed(File("new.xml", kFile.arg(QString()))), QStringLiteral("Analysis-register: Allergi"));
    EXPECT_TRUE(Import(File("new.xml", kFile.arg(QString()))));
    const int catId = CatId(QStringLiteral("Allergi"));
    // The cost 120.5 is stored in ten-thousandths as 1205000. Groups and their members are
    // numbered from 1 in the order of the file, so in Bas S-Tryptas is 1 and S-IgE is 2. A group
    // without ResultGroup gets "R", a missing code shows as "-" and a missing specimen as empty
    // text.
    EXPECT_EQ(Contents(catId), Joined({"A|S-IgE|Serum|1205000", "A|S-Tryptas||-", "AI|S-IgE|Symtom", "AL|S-IgE|Mottagning",
                                       "G|Bas|1|-", "G|Utökad|2|R", "I|Symtom|C|-", "L|Mottagning|-", "M|Bas|S-IgE|2",
                                       "M|Bas|S-Tryptas|1", "M|Utökad|S-IgE|1", "S|Serum|S"}))
        << "a type named in other case links, an unknown one not";
    // The analyses keep the order of the file too, which the sorted lines above cannot show.
    EXPECT_EQ(Column(QStringLiteral("SELECT analysis FROM lab_analyses WHERE cat_id = %1 ORDER BY sort_no").arg(catId)),
              (QStringList{"S-IgE", "S-Tryptas"}));
    // The joins return the category only if it is linked to the register and its term is also
    // entered in a list of usage 18.
    EXPECT_EQ(Column(QStringLiteral("SELECT c.term_name FROM lab_categories c JOIN term_list_entries e ON e.term_id = c.term_id "
                                    "JOIN term_usage_lists u ON u.list_id = e.list_id AND u.usage_id = 18 "
                                    "WHERE c.cat_id = %1")
                         .arg(catId)),
              QStringList{"Allergologi"});
}

TEST_F(LabCatalogExchangeTest, AFileThatFailsLeavesTheRegisterAsItWas)
{
    // The first import gives the register a known state for the broken file of the same name to be
    // tried on.
    EXPECT_TRUE(Import(File("new.xml", kFile.arg(QString()))));
    const int catId = CatId(QStringLiteral("Allergi"));
    const QString before = Contents(catId);
    // The faulty info type comes last, behind rows that are all valid, so a partial write would be
    // seen in the contents.
    const QString broken = File("broken.xml",
                                kFile.arg(QStringLiteral("<LabAddInfo><Name>Fel</Name><InfoType>X</InfoType></LabAddInfo>")));
    EXPECT_EQ(ImportError(broken), QStringLiteral("The type of additional info is one of K, V, B, C, D and A"));
    EXPECT_EQ(Contents(catId), before) << "neither cleared nor written";
}

TEST_F(LabCatalogExchangeTest, AnAnalysisKeepsItsResultOnlyFlagAndOneWithoutItCannotBeRead)
{
    EXPECT_TRUE(Import(File("new.xml", kFile.arg(QString()))));
    const int catId = CatId(QStringLiteral("Allergi"));
    // S-IgE says false and S-Tryptas says true, so just the latter may be selected.
    EXPECT_EQ(
        Column(QStringLiteral("SELECT analysis FROM lab_analyses WHERE cat_id = %1 AND result_only ORDER BY sort_no").arg(catId)),
        QStringList{"S-Tryptas"});
    const QString before = Contents(catId);
    // Unlike ResultGroup, ResultOnly has no default: when the element is missing, its text reads
    // as "" and is refused as a Boolean.
    const QString without = File("without.xml", kFile.arg(QStringLiteral("<LabAnalysis><Analysis>S-Histamin</Analysis>"
                                                                         "</LabAnalysis>")));
    EXPECT_EQ(ImportError(without), QStringLiteral("XML error: Element \"ResultOnly\": \"\" is not a Boolean"));
    EXPECT_EQ(Contents(catId), before) << "neither cleared nor written";
}

} // namespace
} // namespace qor
