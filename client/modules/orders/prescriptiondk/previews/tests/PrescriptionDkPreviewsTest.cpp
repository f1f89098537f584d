/*
 * Checks the exact texts of previews and journal lines for Danish prescriptions and forms, against
 * each server backend. The tests save data through the facade, let the module fill a real preview
 * or a recording row, and compare the complete list of rows or lines. Whole lists are compared in
 * most places, so an added, lost or reordered row fails as well as a changed text.
 */
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "PreviewRecording.h"
#include "PrescriptionDkPreviews.h"
#include "PrescriptionDkServerFixture.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;
using Line = RecordedLines::Line;
using Rows = QList<QPair<QString, QString>>;

// Expected dates are formatted with the default locale instead of being written out, so they do
// not depend on the date format of the machine.
QString Date(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

class PrescriptionDkPreviewsTest : public PrescriptionDkServerCasebookTest {
protected:
    // Version -1 is the newest, as in the previews themselves. Each call fills a new preview, so
    // no rows remain from an earlier one.
    Rows PreviewRows(int dataRowId, int version = -1)
    {
        TfrmDataRowPreViewRich preview;
        m_module->FillPreview(preview, dataRowId, version);
        return PreviewTableRows(preview);
    }

    // Records what is rendered as tuples of title, level and text, in the order the lines were
    // added.
    QList<Line> JournalLines(int dataRowId)
    {
        RecordedLines lines(dataRowId);
        m_module->RenderDataRowPreview(lines);
        return lines.lines;
    }

    // Saves a new row as the successor of the given one. The old prescription then points to it
    // through DoseChangedDataRowID.
    void ChangeDose(int dataRowId, const QString& name)
    {
        const FacadeDataSet row = NewPrescriptionRow({name});
        FacadeProxy::Call(Anna(), dk::SaveDoseChange, *row, dataRowId);
    }

    // The period of a fixture prescription saved without an end date.
    const QString m_period = QStringLiteral("Continuous from ") + Date(QDate(2026, 1, 10));
};

TEST_P(PrescriptionDkPreviewsTest, APrescriptionShowsItsSummaryPeriodAndMarks)
{
    const int id = SavePrescription({QStringLiteral("Metformin"), {}, 0, QStringLiteral("med mad")});
    // Form, strength and ATC code keep their rows when empty; the comment has one because it is
    // filled.
    EXPECT_EQ(PreviewRows(id), (Rows{{"Prescription (DK)", "Metformin, 1 tablet daglig\n" + m_period},
                                     {"Form", ""},
                                     {"Strength", ""},
                                     {"ATC code", ""},
                                     {"Comment", "med mad"}}));
    FacadeProxy::Call(Anna(), dk::CancelPrescription, id, 1, m_annaUserId, QDateTime(QDate(2026, 3, 2), QTime(8, 0)), QString());
    const Rows rows = PreviewRows(id);
    // Stops here if the mark is missing, since rows[1] would otherwise be read out of range.
    ASSERT_GE(rows.size(), 2);
    // The mark sits directly below the summary because there is no dose change to come before it.
    EXPECT_EQ(rows[1], (QPair<QString, QString>{"Discontinued", Date(QDate(2026, 3, 2)) + " by Anna Berg"}));
    // Five rows again: summary, form, strength, ATC code and comment, without the mark that the
    // newest version has.
    EXPECT_EQ(PreviewRows(id, 1).size(), 5) << "the first version was not discontinued";

    const int temporary = SavePrescription({QStringLiteral("Ibuprofen"), QDate(2026, 2, 1)});
    EXPECT_EQ(PreviewRows(temporary).first().second, "Ibuprofen, 1 tablet daglig\nTemporary - time limited from " +
                                                         Date(QDate(2026, 1, 10)) + " to " + Date(QDate(2026, 2, 1)));
}

TEST_P(PrescriptionDkPreviewsTest, AFormShowsEachDrugWithItsPackagesRunTogether)
{
    // Quantity 2 prints as "2xA", while quantity 0 drops the prefix and leaves "B". The second
    // drug has no packages and must not pick up those of the first.
    const int form = SaveForm({{QStringLiteral("Metformin"), 1, 0, {"2xA", "0xB"}}, {QStringLiteral("Ibuprofen"), 2}});
    const Rows drug{{"Form", ""}, {"Strength", ""}, {"ATC code", ""}};
    Rows expected{{"Prescription form (DK)", "Metformin"}};
    // The closing empty pair is the separator row, expected after the last drug too.
    expected << drug << Rows{{"Package", "2xA, B"}, {"Dispenses:", "1"}, {"Not interchangeable", "Yes"}, {"", ""}};
    expected << Rows{{"Prescription form (DK)", "Ibuprofen"}} << drug
             << Rows{{"Package", ""}, {"Dispenses:", "1"}, {"Not interchangeable", "Yes"}, {"", ""}};
    EXPECT_EQ(PreviewRows(form), expected);
}

TEST_P(PrescriptionDkPreviewsTest, JournalLinesTellHowAPrescriptionStarted)
{
    const int first = SavePrescription({QStringLiteral("Simvastatin")});
    ChangeDose(first, QStringLiteral("Simvastatin"));
    // Read after the dose change, because the link to the new row is set by it.
    const int changed = FacadeProxy::Call(Anna(), dk::GetPrescription, first)->FieldByName(kDoseChangedDataRowID).AsInteger();
    // The double line break is the empty indication between dosage and period.
    const QString text = QStringLiteral("1 tablet daglig\n\n") + m_period;
    const QList<Line> started = JournalLines(first);
    ASSERT_EQ(started.size(), 3);
    EXPECT_EQ(started[0], (Line{"Prescription", 0, "Simvastatin  "}));
    EXPECT_EQ(started[1], (Line{"Start medication", 1, text}));
    // Only the words before the first colon are compared; what follows is left open.
    EXPECT_EQ(std::get<2>(started[2]).section(u':', 0, 0), QStringLiteral("Dosage changed"));
    // The row created by the change is titled "Dosage changed" where the first one says "Start
    // medication", and it has no third line.
    EXPECT_EQ(JournalLines(changed), (QList<Line>{{"Prescription", 0, "Simvastatin  "}, {"Dosage changed", 1, text}}));

    // The fixture row has no external mark, so it is edited before saving.
    FacadeDataSet external = NewPrescriptionRow({QStringLiteral("Atorvastatin")});
    external->Edit();
    external->FieldByName(kExternalPrescription).SetAsBoolean(true);
    external->Post();
    const int fromElsewhere = FacadeProxy::Call(Anna(), dk::SavePrescription, *external);
    // The mark ends with a line break of its own, which is part of the expected text.
    EXPECT_EQ(std::get<2>(JournalLines(fromElsewhere)[1]), text + QStringLiteral("\nExternal prescription\n"))
        << "on its own line after the period";
}

TEST_P(PrescriptionDkPreviewsTest, JournalLinesOfAFormListEveryDrug)
{
    const int form = SaveForm({{QStringLiteral("Metformin"), 1}, {QStringLiteral("Ibuprofen"), 2}});
    // The title appears once, with the first drug. The "\n" lines are an empty dosage and an empty
    // indication, and the single empty line stands between the drugs, with none after the second.
    EXPECT_EQ(JournalLines(form), (QList<Line>{{"Prescription form", 0, "Metformin "},
                                               {"", 1, "\n"},
                                               {"", 1, "Dispenses: 1, Not interchangeable"},
                                               {"", 1, ""},
                                               {"", 1, "Ibuprofen "},
                                               {"", 1, "\n"},
                                               {"", 1, "Dispenses: 1, Not interchangeable"}}));
}

// Runs each test once per backend. A TEST_P without an instantiation has no parameters to run
// with.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkPreviewsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
