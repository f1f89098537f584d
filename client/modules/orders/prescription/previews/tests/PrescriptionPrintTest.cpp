/*
 * Checks how stored medications become the rows of the printed list: their sort numbers, the texts
 * and user names filled in, and what each of the two reports contains. Tests store medications
 * through the fixture, fetch them through the facade and hand them to the print functions with a
 * fixed day, so whether a row counts as ended does not depend on the clock. The comment question
 * is a lambda, which lets a test answer it, cancel it or count the calls.
 */
#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescriptionFixture.h"
#include "PrescriptionPrint.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;

class PrescriptionPrintTest : public PrescriptionCasebookTest {
protected:
    // The medication rows as the overview prints them.
    std::unique_ptr<DataSet> Medications()
    {
        // The caller owns the result. Used as *Medications() in an argument, it lives until that
        // statement ends, so the printed rows read afterwards must hold their own values.
        return FacadeProxy::Call(m_module->Session(), PrescSVFacade::GetMedications, kPatientId, m_journalType);
    }

    const QDate m_today{2026, 6, 15};
    const QDate m_start{2026, 1, 10};
};

// An ended row gets the number of its kind plus 3: a temporary one ending today 3 + 3 = 6, a
// continuous one that was discontinued 1 + 3 = 4. The last case would end nine days ahead, but
// being discontinued makes it 2 + 3 = 5. An end date of tomorrow still counts as current.
TEST_P(PrescriptionPrintTest, RowsSortByPeriodKindAndWhetherTheyEnded)
{
    const struct {
        QDate end;
        bool whenNecessary;
        bool discontinued;
        int sort;
    } cases[] = {{QDate(), false, false, 1},         {QDate(), true, false, 2}, {m_today.addDays(1), false, false, 3},
                 {m_today, false, false, 6},         {m_today, true, false, 5}, {QDate(), false, true, 4},
                 {m_today.addDays(9), true, true, 5}};
    int id = 0;
    for (const auto& c : cases) {
        ++id;
        AddMedication(id, QStringLiteral("Drug %1").arg(id), m_start, c.end, c.whenNecessary);
        if (c.discontinued)
            EditLastMedication(
                [](DataSet& row) { row.FieldByName(kCanceledDate).SetAsDateTime(QDateTime(QDate(2026, 5, 1), QTime())); });
    }
    std::unique_ptr<DataSet> rows = PrescriptionPrintRows(*Medications(), m_today);
    // Must hold before the loop, which uses the row's position as an index into cases.
    ASSERT_EQ(rows->RecordCount(), int(std::size(cases)));
    int index = 0;
    // The rows are expected in the order they were stored, not sorted by Sort; sorting comes
    // later, in PrescriptionPrintout.
    for (rows->First(); !rows->Eof(); rows->Next(), ++index)
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Sort")).AsInteger(), cases[index].sort) << index;
}

TEST_P(PrescriptionPrintTest, RowsCarryTheStrengthTextOrNumberAndTheUsersNames)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_start);
    AddMedication(2, QStringLiteral("Morfin"), m_start);
    EditLastMedication([this](DataSet& row) {
        // With the strength text null, the printed strength is put together from number and unit,
        // "2.5 mg". The first medication keeps its text, "500 mg".
        row.FieldByName(kStrength).Clear();
        row.FieldByName(kStrengthNum).SetAsFloat(2.5);
        row.FieldByName(kStrengthUnit).SetAsString(QStringLiteral("mg"));
        row.FieldByName(kCanceledDate).SetAsDateTime(QDateTime(QDate(2026, 5, 1), QTime()));
        row.FieldByName(kCanceledBy).SetAsInteger(m_annaData);
    });
    std::unique_ptr<DataSet> rows = PrescriptionPrintRows(*Medications(), m_today);
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("StrengthStr")).AsString(), QStringLiteral("500 mg"));
    // A medication nobody discontinued has a null name here, not an empty string.
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("CanceledByName")).IsNull());
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataRowId")).AsInteger(), 1);
    rows->Next();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("StrengthStr")).AsString(), QStringLiteral("2.5 mg"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("CanceledByName")).AsString(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Canceledby")).AsInteger(), m_annaData);
    EXPECT_EQ(rows->FieldByName(kName).AsString(), QStringLiteral("Morfin"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedByName")).AsString(), QStringLiteral("Anna Berg"));
}

// The second medication ends on the print day, so it is missing from the current list and comes
// last in the full one, with Sort 6 after 1 and 2, although it was stored before "Behov".
TEST_P(PrescriptionPrintTest, TheCurrentListAsksForTheCommentAndLeavesOutEndedRows)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_start);
    AddMedication(2, QStringLiteral("Ends today"), m_start, m_today);
    AddMedication(3, QStringLiteral("Behov"), m_start, QDate(), true);
    int asked = 0;
    // Counts the questions and answers each as cancelled, which must still give a comment row,
    // with an empty text.
    const auto cancelled = [&asked]() -> std::optional<QString> {
        ++asked;
        return std::nullopt;
    };
    TPrescriptionPrintout current = PrescriptionPrintout(kCurrentPrescriptionsReport, *Medications(), m_today, cancelled);
    EXPECT_EQ(asked, 1);
    ASSERT_NE(current.comment, nullptr);
    current.comment->First();
    EXPECT_EQ(current.comment->RecordCount(), 1);
    EXPECT_EQ(current.comment->FieldByName(kComment).AsString(), QString());
    QStringList names;
    for (current.rows->First(); !current.rows->Eof(); current.rows->Next())
        names << current.rows->FieldByName(kName).AsString();
    EXPECT_EQ(names, (QStringList{"Alvedon", "Behov"}));

    TPrescriptionPrintout all = PrescriptionPrintout(kAllPrescriptionsReport, *Medications(), m_today, cancelled);
    // Still 1: the full list is made without asking.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(all.comment, nullptr);
    names.clear();
    for (all.rows->First(); !all.rows->Eof(); all.rows->Next())
        names << all.rows->FieldByName(kName).AsString();
    EXPECT_EQ(names, (QStringList{"Alvedon", "Behov", "Ends today"}));
}

// Counterpart to the cancelled question: the text given must reach the comment row unchanged.
TEST_P(PrescriptionPrintTest, AnAnsweredCommentIsPrinted)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_start);
    TPrescriptionPrintout current = PrescriptionPrintout(kCurrentPrescriptionsReport, *Medications(), m_today, [] {
        return std::optional<QString>(QStringLiteral("Inför operation"));
    });
    current.comment->First();
    EXPECT_EQ(current.comment->FieldByName(kComment).AsString(), QStringLiteral("Inför operation"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionPrintTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
