/*
 * Checks the texts TPrescriptionPreviews makes from casebook rows, once for each backend that
 * AllBackends lists. A test stores rows through the fixture, then reads one of three outputs: the
 * caption and value table of the preview form, the recorded lines of the journal, or the document
 * of the patient card. Most comparisons take a whole list, so a row that moves or appears twice
 * fails just as a changed text does. Expected dates are built with DateToShortStr, so no date
 * format is written into the expectations.
 */
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "PreviewRecording.h"
#include "PatientCardView.h"
#include "PrescriptionFixture.h"
#include "PrescriptionPreviews.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;
using Line = RecordedLines::Line;

QString Date(const QDate& date)
{
    return DateToShortStr(date);
}

// The base fixture supplies the session, the facade's data sets and the medication helpers; this
// class adds the two ways of reading a stored row back as text.
class PrescriptionPreviewsTest : public PrescriptionCasebookTest {
protected:
    // Built anew for each call, so nothing held by a previews object can carry over from one
    // rendering to the next.
    TPrescriptionPreviews Previews() const { return TPrescriptionPreviews(m_module->Session(), 43); }

    // Loads the row into a form that lives only for this call and returns the text of its table as
    // caption and value pairs, in table order.
    QList<QPair<QString, QString>> PreviewRows(int dataRowId)
    {
        TfrmDataRowPreViewRich preview;
        Previews().LoadPreview(preview, dataRowId, -1);
        return PreviewTableRows(preview);
    }

    // Renders into a recorder instead of a journal. A Line is a caption, a number and a text; in
    // the expectations below the number is 0 for the first line of a data row and 1 for the lines
    // after it.
    QList<Line> JournalLines(int dataRowId) const
    {
        RecordedLines lines(dataRowId);
        Previews().RenderDataRow(lines);
        return lines.lines;
    }

    // Earlier than every end, change and discontinuation date used below.
    const QDate m_start{2026, 2, 1};
};

// Comparing the captions as one list fixes the place of the notes: after the prescription's own
// row and before the form, with the dosage change ahead of the discontinuation.
TEST_P(PrescriptionPreviewsTest, AChangedAndDiscontinuedMedicationShowsBothNotesBeforeTheDrug)
{
    AddMedication(11, QStringLiteral("Alvedon"), m_start);
    EditLastMedication([&](DataSet& row) {
        // An empty QTime beside a valid date gives midnight; the note is expected to show the date
        // alone.
        row.FieldByName(kDoseChangedDate).SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime()));
        row.FieldByName(kDoseChangedBy).SetAsInteger(m_annaData);
        row.FieldByName(kCanceledDate).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime()));
        row.FieldByName(kCanceledBy).SetAsInteger(m_annaData);
        row.FieldByName(kComment).SetAsString(QStringLiteral("Magbesvär"));
    });
    const auto rows = PreviewRows(11);
    QStringList captions;
    for (const auto& row : rows)
        captions << row.first;
    EXPECT_EQ(captions,
              (QStringList{"Prescription", "Dosage changed", "Discontinued", "Form", "Strength", "ATC code", "Comment"}));
    // The first value holds name and dosage on one line and the period on the next. It reads
    // "Continuous" because the medication has neither an end date nor the when-necessary mark.
    EXPECT_EQ(rows[0].second, QStringLiteral("Alvedon, 1 tablett 3 gånger dagligen\nContinuous from ") + Date(m_start));
    EXPECT_EQ(rows[1].second, Date(QDate(2026, 3, 1)) + QStringLiteral(" by Anna Berg"));
    EXPECT_EQ(rows[2].second, Date(QDate(2026, 3, 2)) + QStringLiteral(" by Anna Berg"));
    EXPECT_EQ(rows[5].second, QStringLiteral("N02BE01"));
}

// Crosses the two inputs that decide the wording. When necessary wins over the end date, which
// then only adds the "to" part; without it, an end date turns "Continuous" into "Temporary - time
// limited".
TEST_P(PrescriptionPreviewsTest, ThePeriodTellsWhenNecessaryContinuousAndTemporary)
{
    const QDate end(2026, 2, 10);
    const struct {
        QDate end;
        bool whenNecessary;
        QString period;
    } cases[] = {{QDate(), true, "When necessary from " + Date(m_start)},
                 {end, true, "When necessary from " + Date(m_start) + " to " + Date(end)},
                 {QDate(), false, "Continuous from " + Date(m_start)},
                 {end, false, "Temporary - time limited from " + Date(m_start) + " to " + Date(end)}};
    int id = 20;
    for (const auto& c : cases) {
        // Each case gets a row id of its own, 21 to 24, so the medications of earlier cases stay
        // in place without affecting the one read.
        AddMedication(++id, QStringLiteral("Alvedon"), m_start, c.end, c.whenNecessary);
        // Section 1 onwards drops the name and dosage line and keeps the period. value(0) gives an
        // empty pair when the preview has no rows, so the case fails instead of indexing an empty
        // list.
        EXPECT_EQ(PreviewRows(id).value(0).second.section(u'\n', 1), c.period);
    }
}

// The number beside each drug is its package count. The preview writes it from 1 on, "1x30 st",
// and leaves it out for 0, "30 st"; the journal lines tested further down write it only from 2 on.
// An empty pair closes each drug, the last one included.
TEST_P(PrescriptionPreviewsTest, APrescriptionPreviewShowsEachDrugWithItsPackages)
{
    AddPrescription(31, m_start, {{QStringLiteral("Morfin"), 1}, {QStringLiteral("Alvedon"), 0}});
    DataSet& drugs = m_facade.Drugs();
    // Only the first drug, Morfin, is edited. Alvedon keeps the fixture's values and so shows the
    // texts without an interval and without a "Quantity" row.
    drugs.First();
    drugs.Edit();
    // Interval 3 with period "W" becomes "interval: 3 weeks" after the number of dispenses.
    drugs.FieldByName(kIterationInterval).SetAsInteger(3);
    drugs.FieldByName(kIterationIntervalPeriod).SetAsString(QStringLiteral("W"));
    // True in this field is shown as "Not interchangeable", "Yes", the opposite of what the
    // field's name suggests.
    drugs.FieldByName(kSubstitute).SetAsBoolean(true);
    drugs.FieldByName(kQuantityText).SetAsString(QStringLiteral("100 st"));
    drugs.Post();
    const QList<QPair<QString, QString>> expected{{"Prescription form", "Morfin, 1 dagligen"},
                                                  {"Form", ""},
                                                  {"Strength", "10 mg"},
                                                  {"ATC code", ""},
                                                  {"Package", "1x30 st"},
                                                  {"Quantity", "100 st"},
                                                  {"Dispenses:", "2, interval: 3 weeks"},
                                                  {"Not interchangeable", "Yes"},
                                                  {"", ""},
                                                  {"Prescription form", "Alvedon, 1 dagligen"},
                                                  {"Form", ""},
                                                  {"Strength", "10 mg"},
                                                  {"ATC code", ""},
                                                  {"Package", "30 st"},
                                                  {"Dispenses:", "2"},
                                                  {"Not interchangeable", "No"},
                                                  {"", ""}};
    EXPECT_EQ(PreviewRows(31), expected);
}

// The origin row decides the caption: 11 has none and reads "Start medication", while 12 points
// back to 11 and reads "Dosage changed". The external mark is added to the period's text with a
// line break, and the comment gets a line without a caption.
TEST_P(PrescriptionPreviewsTest, JournalLinesOfAMedicationTellHowItStarted)
{
    AddMedication(11, QStringLiteral("Alvedon"), m_start);
    AddMedication(12, QStringLiteral("Alvedon"), m_start);
    EditLastMedication([](DataSet& row) {
        row.FieldByName(kOriginDataRowID).SetAsInteger(11);
        row.FieldByName(kExternalPrescription).SetAsBoolean(true);
        row.FieldByName(kComment).SetAsString(QStringLiteral("Halverad dos"));
    });
    const QString period = QStringLiteral("1 tablett 3 gånger dagligen\nContinuous from ") + Date(m_start);
    EXPECT_EQ(JournalLines(11), (QList<Line>{{"Prescription", 0, "Alvedon Tablett 500 mg"}, {"Start medication", 1, period}}));
    EXPECT_EQ(JournalLines(12), (QList<Line>{{"Prescription", 0, "Alvedon Tablett 500 mg"},
                                             {"Dosage changed", 1, period + " External prescription\n"},
                                             {"", 1, "Halverad dos"}}));
}

TEST_P(PrescriptionPreviewsTest, JournalLinesOfADiscontinuedMedicationCarryTheNote)
{
    AddMedication(11, QStringLiteral("Alvedon"), m_start);
    EditLastMedication([&](DataSet& row) {
        row.FieldByName(kCanceledDate).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime()));
        row.FieldByName(kCanceledBy).SetAsInteger(m_annaData);
    });
    const QList<Line> lines = JournalLines(11);
    // Stops the test here when the note is missing, since the next line indexes the third entry.
    ASSERT_EQ(lines.size(), 3);
    // The journal puts "Discontinued: " into the text and leaves the caption empty, unlike the
    // preview table, where it is the caption.
    EXPECT_EQ(lines[2], (Line{"", 1, "Discontinued: " + Date(QDate(2026, 3, 2)) + " by Anna Berg"}));
}

// One package is written "30 st", three "3x30 st". Only the first drug carries the "Prescription
// form" caption; an empty line parts it from the next.
TEST_P(PrescriptionPreviewsTest, JournalLinesOfAPrescriptionShowQuantitiesFromTwoOn)
{
    AddPrescription(31, m_start, {{QStringLiteral("Morfin"), 1}, {QStringLiteral("Alvedon"), 3}});
    DataSet& drugs = m_facade.Drugs();
    // Moves to Alvedon, the drug added last. Its renewal mark becomes the caption of the dosage
    // line, and the substitute mark is added to the dispenses line.
    drugs.Last();
    drugs.Edit();
    drugs.FieldByName(kFormRenew).SetAsBoolean(true);
    drugs.FieldByName(kSubstitute).SetAsBoolean(true);
    drugs.Post();
    EXPECT_EQ(JournalLines(31), (QList<Line>{{"Prescription form", 0, "Morfin 10 mg, 30 st"},
                                             {"", 1, "1 dagligen"},
                                             {"", 1, "Dispenses: 2"},
                                             {"", 1, ""},
                                             {"", 1, "Alvedon 10 mg, 3x30 st"},
                                             {"Form renewal", 1, "1 dagligen"},
                                             {"", 1, "Dispenses: 2, Not interchangeable"}}));
}

TEST_P(PrescriptionPreviewsTest, ThePatientCardGetsTheSectionOnlyWithASettingsRow)
{
    TPatientCardView view;
    // The same view is used again below, so anything written by this call would also show up in
    // the final list.
    Previews().AddPatientPreview(view, kPatientId);
    EXPECT_TRUE(view.document()->isEmpty());

    DataSet& settings = m_facade.PatientSettings();
    settings.Append();
    settings.FieldByName(kPatientID).SetAsInteger(kPatientId);
    settings.FieldByName(kApoDos).SetAsBoolean(true);
    settings.FieldByName(kInformation).SetAsString(QStringLiteral("Tolk behövs"));
    // Spaces and capitals in the stored code must not keep the language name from being found.
    settings.FieldByName(kLanguage).SetAsString(QStringLiteral(" EN "));
    // Has to equal the AddressID appended below; that match brings the pharmacy's name and address
    // into the section.
    settings.FieldByName(kPharmacyID).SetAsInteger(5);
    settings.Post();
    DataSet& addresses = m_facade.Addresses();
    addresses.Append();
    addresses.FieldByName(QStringLiteral("AddressID")).SetAsInteger(5);
    addresses.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Apoteket Norrby"));
    addresses.FieldByName(QStringLiteral("Address1")).SetAsString(QStringLiteral("Storgatan 1"));
    addresses.FieldByName(QStringLiteral("Address2")).SetAsString(QStringLiteral("Box 2"));
    addresses.FieldByName(QStringLiteral("ZipCode")).SetAsString(QStringLiteral("123 45"));
    addresses.FieldByName(QStringLiteral("City")).SetAsString(QStringLiteral("Norrby"));
    addresses.Post();
    Previews().AddPatientPreview(view, kPatientId);
    QStringList lines = view.document()->toPlainText().split(u'\n');
    // An object embedded in the document, such as an image, appears in plain text as this
    // placeholder character; it is removed so that only the words are compared.
    lines[1].remove(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(lines, (QStringList{"Prescription info (SV)", "  APODOS", "Information: Tolk behövs", "Language: engelska",
                                  "Local pharmacy:", "  Apoteket Norrby", "  Storgatan 1 Box 2", "  123 45 Norrby"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionPreviewsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
