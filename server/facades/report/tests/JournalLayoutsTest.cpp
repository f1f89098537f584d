/*
 * Tests the journal list and the note card in two ways. The first test compares the fields their
 * layouts bind with those handed over, using the fixture's database and session. The second needs
 * no database: it loads the note card's layout from the program's resources, fills two datasets by
 * hand, generates the pages and searches the text on them.
 */
#include "DataSet.h"
#include "DemoLayoutFixture.h"
#include "Error.h"
#include "LayoutXml.h"
#include "PageList.h"
#include "ReportEngine.h"
#include "ReportEvaluator.h"
#include "ReportLayout.h"
#include "ReportPipeline.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutCase;
using test::PrintedFields;

// A class of its own gives these tests their own suite name, so the instantiation at the end of
// the file applies to them alone.
class JournalLayoutsTest : public test::DemoLayoutTest {};

// The journal list and the casebook note print only the fields their frames hand to the report:
// the journal-row fields, plus each one's own.
TEST_P(JournalLayoutsTest, JournalAndNoteLayoutsBindWhatTheFramesPrint)
{
    const QSet<QString> journalRow{"JournalTypeName", "OwnedByName", "SignedByName", "OwnedByInit", "SignedByInit",
                                   "UnitName",        "DataDate",    "SignedDate",   "OwnedBy",     "SignedBy",
                                   "DataRowId",       "Version",     "Private",      "UseTime",     "DateTimeString"};
    const QSet<QString> patient{"Name", "DisplayCodeNumber"};
    // Both printouts use the pipeline Casebook but with different extra fields: Casebook.MemoText
    // passes for the card and fails for the list.
    const DemoLayoutCase cases[] = {
        {"Journal_List1", true, "Casebook",
         {{"Casebook", journalRow + QSet<QString>{"UnitId", "Keyword", "SubKeyword", "Journal"}},
          {"Patient", patient}}},
        {"BookMemo_Card1", true, "Casebook",
         {{"Casebook", journalRow + QSet<QString>{"MemoText", "Title"}}, {"Patient", patient}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

// The note card's layout takes no formulas.
class NoFormulas final : public ReportEvaluator {
public:
    QVariant Evaluate(const QString& formula, const Lookup&) const override
    {
        // Throwing, rather than returning an empty value, keeps a formula in the layout from
        // passing unnoticed.
        throw Exception(QStringLiteral("Unexpected formula ") + formula);
    }
};

// The note view hands the note over as RTF with its title; the card shows both with the patient.
TEST(BookMemoCardTest, TheCardPrintsTheTitleTheNotesRtfTextAndThePatient)
{
    QFile file(QStringLiteral(":/reportdemo/BookMemo/BookMemoCard.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Layout layout = LoadLayout(file.readAll());
    DataSet note;
    // Fields left without a value below are still defined, so that a layout binding them finds
    // them in the dataset.
    for (const char* name : {"Title", "DateTimeString", "JournalTypeName", "UnitName", "OwnedByName", "SignedByName"})
        note.AddFieldDef({QString::fromLatin1(name), FieldType::String, 100});
    note.AddFieldDef({QStringLiteral("SignedDate"), FieldType::DateTime});
    note.AddFieldDef({QStringLiteral("MemoText"), FieldType::Blob});
    note.Append();
    note.FieldByName("Title").SetAsString(QStringLiteral("Sore throat"));
    note.FieldByName("OwnedByName").SetAsString(QStringLiteral("Anna Lindqvist, Physician"));
    // The space after the ansi control word only ends that word, and par ends the paragraph, so
    // the text left to print is "Fever since Monday."
    note.FieldByName("MemoText").SetAsBytes(QByteArray("{\\rtf1\\ansi Fever since Monday.\\par}"));
    note.Post();
    DataSet patient;
    patient.AddFieldDef({QStringLiteral("Name"), FieldType::String, 80});
    patient.AddFieldDef({QStringLiteral("DisplayCodeNumber"), FieldType::String, 20});
    patient.Append();
    patient.FieldByName("Name").SetAsString(QString::fromUtf8("Öberg, Märta Åsa"));
    patient.FieldByName("DisplayCodeNumber").SetAsString(QStringLiteral("19480312-2383"));
    patient.Post();
    DataContext context;
    // The first two arguments have to match the pipeline names that the layout binds.
    context.AddPipeline(QStringLiteral("Casebook"), QStringLiteral("Casebook"), note);
    context.AddPipeline(QStringLiteral("Patient"), QStringLiteral("Patient"), patient);

    // The temporary evaluator lives until the end of this statement, which covers the whole
    // generation.
    const PageList pages = ReportEngine(NoFormulas()).Generate(layout, context);
    // This has to stop the test, because front() below is undefined on an empty list.
    ASSERT_EQ(pages.Pages().size(), 1U);
    QStringList texts;
    for (const PageItem& shown : pages.Pages().front().items)
        if (const auto* run = std::get_if<TextRun>(&shown))
            texts << run->text;
    // The separator keeps a match from running across two pieces of text: each expected string
    // must lie within one run, and "Fever since|Monday." would not match.
    const QString page = texts.join(u'|');
    for (const QString& expected : {QStringLiteral("Sore throat"), QStringLiteral("Fever since Monday."),
                                    QStringLiteral("Anna Lindqvist, Physician"), QStringLiteral("19480312-2383")})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << " in " << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("rtf1"))) << "the note prints as text, not as its RTF";
}

// With one backend listed, each parameterised test of this class runs once.
INSTANTIATE_TEST_SUITE_P(Backends, JournalLayoutsTest, ::testing::Values(test::TestBackend::SQLite),
                         test::BackendParamName);

} // namespace
} // namespace qor
