/*
 * Imports note, measurement and case templates from small register files into the demo server and
 * checks what is then stored. Each test writes its XML to a file, looks at the line the import
 * lists for it and imports it into a casebook type, then reads the result back by SQL or through
 * the facade. Note and measurement templates are added again on every import, while a case
 * template replaces the one of its name in the same casebook type. The fixture looks up the
 * casebook type before each test.
 */
#include "AdminFacades.h"
#include "AdminMeasurementTemplateFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "ExchangeTest.h"

#include <algorithm>

namespace qor {
namespace {

// The templates a casebook type keeps, read from register files into the demo server's
// "Child health".
class JournalTemplateImportTest : public test::ExchangeTest {
protected:
    // Zero stands for "no casebook type" in Listed and Import, and a name that is not found also
    // reads as 0. The check for a positive id keeps the tests from quietly running the wrong case.
    void SetUp() override
    {
        m_childHealth = Scalar(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'")).toInt();
        ASSERT_GT(m_childHealth, 0);
    }

    // The name goes into the statement as it is, so it must hold no apostrophe.
    int TermCount(const char* name)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM terms WHERE term_name = '%1'").arg(QLatin1String(name))).toInt();
    }

    int m_childHealth = 0;
};

// The second entry hangs under the first through ParentTTermID 10. Its text has a bare "\n" inside
// and another at the end, so the stored text shows that the breaks were normalized.
const QString kNoteTemplate = QStringLiteral(
    "<RegNoteTemplate><TemplateName>Newborn visit</TemplateName>"
    "<TemplateTerm><Keyword><Term><TermName>Newborn feeding</TermName></Term><InputType>S</InputType>"
    "<KeywordValue><Term><TermName>Breastfed</TermName></Term><Term><TermName>Bottle-fed</TermName></Term></KeywordValue>"
    "</Keyword><TTermID>10</TTermID><Sortorder>0</Sortorder><TermValue>Breastfed</TermValue></TemplateTerm>"
    "<TemplateTerm><Keyword><Term><TermName>Night feeding remarks</TermName></Term><InputType>T</InputType></Keyword>"
    "<TTermID>11</TTermID><ParentTTermID>10</ParentTTermID><Sortorder>1</Sortorder><Text>Ask about\nthe nights\n</Text>"
    "</TemplateTerm></RegNoteTemplate>");

// Gives one line per entry, such as "10|-|Newborn feeding|Breastfed|". The parent needs COALESCE
// because joining a NULL with || makes the whole line NULL. The argument is a template id.
const QString kTemplateEntries = QStringLiteral(
    "SELECT e.tterm_id || '|' || COALESCE(CAST(e.parent_tterm_id AS VARCHAR(10)), '-') || '|' || t.term_name || '|' || "
    "e.term_value || '|' || e.term_text FROM casebook_template_terms e JOIN terms t ON t.term_id = e.term_id "
    "JOIN casebook_templates c ON c.template_id = e.template_id WHERE c.template_id = %1 ORDER BY e.tterm_id");

TEST_F(JournalTemplateImportTest, ANoteTemplateIsAddedToTheCasebookTypeOnEveryImportWithItsKeywordsOnce)
{
    const QString file = File("note.xml", kNoteTemplate);
    EXPECT_EQ(Listed(file, 0), "Note template: Newborn visit [off]") << "no casebook type to keep it";
    EXPECT_EQ(Listed(file, m_childHealth), "Note template: Newborn visit");

    // The second round shows both rules at once: the template is stored again, but its keywords
    // are found and reused.
    for (int round = 0; round < 2; ++round)
        EXPECT_TRUE(Import(file, m_childHealth));
    const QStringList templates = Column(QStringLiteral("SELECT template_id FROM casebook_templates WHERE template_name = "
                                                        "'Newborn visit' AND journal_type_id = %1 ORDER BY template_id")
                                             .arg(m_childHealth));
    ASSERT_EQ(templates.size(), 2);
    // Both templates hold entries numbered 10 and 11, so the numbers of the file are kept and are
    // unique within one template only.
    for (const QString& templateId : templates)
        EXPECT_EQ(Column(kTemplateEntries.arg(templateId)),
                  (QStringList{"10|-|Newborn feeding|Breastfed|", "11|10|Night feeding remarks||Ask about\r\nthe nights"}));
    EXPECT_EQ(TermCount("Newborn feeding"), 1);
    EXPECT_EQ(TermCount("Breastfed"), 1);
    // The values a keyword offers come back in the order of the file, and the second import has
    // not doubled them.
    EXPECT_EQ(Column(QStringLiteral("SELECT v.term_name FROM term_values k JOIN terms t ON t.term_id = k.term_id "
                                    "JOIN terms v ON v.term_id = k.value_term_id WHERE t.term_name = 'Newborn feeding' "
                                    "ORDER BY k.sort_order")),
              (QStringList{"Breastfed", "Bottle-fed"}));

    // Imported without a casebook type, the file's template is left out.
    EXPECT_TRUE(Import(file, 0));
    // The import still reports success, but the count stays at the two templates of the earlier
    // rounds.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM casebook_templates WHERE template_name = 'Newborn visit'")).toInt(), 2);
}

// Pulse is a term the demo server has already and the oxygen term is new, so one file covers both
// reuse and creation. The description ends with a line break that must not be stored.
const QString kMeasurementTemplate = QStringLiteral(
    "<RegMeasurementTemplate><TemplateName>Respiration</TemplateName><Description>At rest\n</Description>"
    "<MeasurementTemplateTerm><Keyword><Term><TermName>Oxygen saturation at rest</TermName></Term><InputType>N</InputType>"
    "<Unit>%</Unit></Keyword><Sortorder>0</Sortorder></MeasurementTemplateTerm>"
    "<MeasurementTemplateTerm><Keyword><Term><TermName>Pulse</TermName></Term><InputType>N</InputType>"
    "<Unit>/min</Unit></Keyword><Sortorder>1</Sortorder></MeasurementTemplateTerm></RegMeasurementTemplate>");

TEST_F(JournalTemplateImportTest, AnImportedMeasurementTemplateOffersItsMeasurementsAsTheConsoleDialogDoes)
{
    const QString file = File("measurement.xml", kMeasurementTemplate);
    EXPECT_EQ(Listed(file, 0), "Mesurement template: Respiration [off]");
    const int pulses = TermCount("Pulse");
    // Pulse has to be there exactly once beforehand; only then does a count of 1 after two imports
    // prove that the term was reused.
    ASSERT_EQ(pulses, 1);
    EXPECT_TRUE(Import(file, m_childHealth));
    EXPECT_TRUE(Import(file, m_childHealth));
    EXPECT_EQ(TermCount("Pulse"), 1) << "the demo's measurement is the file's";
    EXPECT_EQ(TermCount("Oxygen saturation at rest"), 1);

    // Reads the templates back through the facade and not from the tables, so the test also covers
    // whether the facade's own queries accept the imported rows.
    const TRemoteFacade remote = CoAdminMeasurementTemplate::CreateRemote(Server().GetServerName());
    const FacadeDataSet templates = remote.Call(Server().GetSessionTicket(),
                                                AdminMeasurementTemplateFacade::GetMeasurementTemplates, m_childHealth);
    QStringList found;
    // Goes through all rows without stopping at the first match, because the two imports should
    // have left two templates of this name.
    for (templates->First(); !templates->Eof(); templates->Next())
        if (templates->FieldByName(QStringLiteral("Name")).AsString() == QStringLiteral("Respiration")) {
            found << templates->FieldByName(QStringLiteral("Description")).AsString();
            const FacadeDataSet terms = remote.Call(Server().GetSessionTicket(), AdminMeasurementTemplateFacade::GetTemplateTerms,
                                                    templates->FieldByName(QStringLiteral("MeasurementTemplateID")).AsInteger());
            QStringList names;
            for (terms->First(); !terms->Eof(); terms->Next())
                names << terms->FieldByName(QStringLiteral("TermName")).AsString();
            // Sortorder 0 and 1 in the file decide this order.
            EXPECT_EQ(names, (QStringList{"Oxygen saturation at rest", "Pulse"}));
        }
    EXPECT_EQ(found, (QStringList{"At rest", "At rest"})) << "added again on every import";

    // A keyword created by the import must also turn up among the terms offered for new templates,
    // and its unit must have been kept.
    const FacadeDataSet offered = remote.Call(Server().GetSessionTicket(), AdminMeasurementTemplateFacade::GetMeasurementTerms);
    EXPECT_TRUE(offered->Locate(QStringLiteral("TermName"), QStringLiteral("Oxygen saturation at rest")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT unit FROM terms WHERE term_name = 'Oxygen saturation at rest'")).toString(), "%");
}

// Covers an activity with a module, one without, and an occasion type with no activities at all.
const QString kCaseTemplateXml = QStringLiteral(
    "<RegOccasionTemplate><OccasionTemplate><Name>Asthma follow-up</Name><Description>Yearly\n</Description>"
    "<OccasionType><Name>Nurse visit</Name><OccasionActivityType><Name>Spirometry</Name><Module>miLab</Module>"
    "</OccasionActivityType><OccasionActivityType><Name>Inhaler check</Name></OccasionActivityType></OccasionType>"
    "<OccasionType><Name>Doctor visit</Name></OccasionType></OccasionTemplate></RegOccasionTemplate>");

TEST_F(JournalTemplateImportTest, ACaseTemplateReplacesTheOneOfItsNameInTheCasebookTypeOnly)
{
    // Gives one row per template of the name, so a replacement leaves the list unchanged while an
    // addition makes it longer.
    const QString templates = QStringLiteral("SELECT journal_type_id FROM occasion_templates WHERE name = 'Asthma follow-up' "
                                             "ORDER BY journal_type_id");
    const QStringList before = Column(templates);
    // The demo server must hold the template in "Child health" already, or there would be nothing
    // to overwrite.
    ASSERT_TRUE(before.contains(QString::number(m_childHealth)));
    const int primaryCare =
        Scalar(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'")).toInt();
    const QString file = File("case.xml", kCaseTemplateXml);
    EXPECT_EQ(Listed(file, m_childHealth), "Case template: Asthma follow-up (Overwrite)");
    // The same name in another casebook type is no match, so this line carries no overwrite mark.
    EXPECT_EQ(Listed(file, primaryCare), "Case template: Asthma follow-up");

    EXPECT_TRUE(Import(file, m_childHealth));
    EXPECT_TRUE(Import(file, primaryCare));
    // Importing into "Child health" replaces a row and adds none, so the one extra id is that of
    // "Primary care".
    QStringList expected = before;
    expected.append(QString::number(primaryCare));
    // The query sorts the ids as numbers; sorted as text, "10" would come before "9" and the lists
    // could differ.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(Column(templates), expected);
    // The LEFT JOIN keeps an occasion without activities, whose joined columns are all NULL and
    // come out as "-". An activity is matched to its occasion by sort_order_occ, the occasion's
    // place in the template. One without a module ends in a blank, as in "1 Inhaler check ", so
    // its module is stored as empty text and not as NULL.
    const QString activities = QStringLiteral(
        "SELECT o.name || ':' || COALESCE(a.sort_order || ' ' || a.name || ' ' || a.module, '-') FROM occasion_templates t "
        "JOIN occasion_template_occasions o ON o.occasion_template_id = t.occasion_template_id "
        "LEFT JOIN occasion_template_activities a ON a.occasion_template_id = t.occasion_template_id "
        "AND a.sort_order_occ = o.sort_order WHERE t.name = 'Asthma follow-up' AND t.journal_type_id = %1 "
        "ORDER BY o.sort_order, a.sort_order");
    EXPECT_EQ(Column(activities.arg(m_childHealth)),
              (QStringList{"Nurse visit:0 Spirometry miLab", "Nurse visit:1 Inhaler check ", "Doctor visit:-"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT description FROM occasion_templates WHERE name = 'Asthma follow-up' AND "
                                    "journal_type_id = %1")
                         .arg(m_childHealth))
                  .toString(),
              "Yearly");
}

TEST_F(JournalTemplateImportTest, ACaseTemplateThatCannotBeStoredLeavesTheStoredOneAsItWas)
{
    // Lists the occasions of the stored template in their order, so a lost, added or changed
    // occasion shows up.
    const QString stored =
        QStringLiteral(
            "SELECT o.sort_order || ' ' || o.name FROM occasion_templates t JOIN occasion_template_occasions o "
            "ON o.occasion_template_id = t.occasion_template_id WHERE t.name = 'Asthma follow-up' AND t.journal_type_id = %1 "
            "ORDER BY o.sort_order")
            .arg(m_childHealth);
    const QStringList before = Column(stored);
    // With an empty list the comparison at the end would hold even if the import had removed the
    // template.
    ASSERT_FALSE(before.isEmpty());
    // The file has the name of the stored template, so its import is a replacement. The occasion
    // name of 101 characters makes it fail, and the old occasions must still be there afterwards.
    const QString refused = File("refused.xml",
                                 QStringLiteral("<RegOccasionTemplate><OccasionTemplate><Name>Asthma follow-up</Name>"
                                                "<OccasionType><Name>%1</Name></OccasionType></OccasionTemplate>"
                                                "</RegOccasionTemplate>")
                                     .arg(QString(101, u'x')));

    EXPECT_THROW(Import(refused, m_childHealth), Exception) << "an occasion name longer than a template keeps";
    EXPECT_EQ(Column(stored), before);
}

} // namespace
} // namespace qor
