/*
 * Checks the sort number, the derived print fields and the list printout for Danish prescriptions,
 * against each server backend. Prescriptions are saved and discontinued through the facade, read
 * back as a recordset and passed to the print functions together with a fixed date. No report is
 * printed; the tests end at the data sets a report would receive.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "PrescriptionDkPrint.h"
#include "PrescriptionDkServerFixture.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

class PrescriptionDkPrintTest : public PrescriptionDkServerCasebookTest {
protected:
    // Fetches anew on each call, so it has to be called after the prescriptions a test needs are
    // saved.
    FacadeDataSet Prescriptions() { return FacadeProxy::Call(Anna(), dk::GetPrescriptions, m_soren, m_primary); }

    // Fixed rather than read from the clock, because the cases lie a day apart around it.
    const QDate m_today{2026, 6, 15};
};

TEST_P(PrescriptionDkPrintTest, RowsSortByWhetherTheyRunAndHaveAnEnd)
{
    // The name doubles as the drug name, which is how a row read back is matched to its case.
    struct Case {
        const char* name;
        QDate end;
        bool discontinued;
        int sort;
    };
    // Covers both sides of the end-date limit: 16 June is after today and gives 3, 15 June is not
    // and gives 6. The discontinued cases show that the mark ends a row and the end date then
    // chooses between 4 and 6.
    const Case cases[] = {
        {"continuous", {}, false, 1},
        {"ends tomorrow", QDate(2026, 6, 16), false, 3},
        {"ends today", QDate(2026, 6, 15), false, 6},
        {"discontinued", {}, true, 4},
        {"discontinued and ended", QDate(2026, 5, 1), true, 6},
    };
    for (const Case& test : cases) {
        const int id = SavePrescription({QString::fromLatin1(test.name), test.end});
        if (test.discontinued)
            FacadeProxy::Call(Anna(), dk::CancelPrescription, id, 1, m_annaUserId, QDateTime(m_today, QTime(8, 0)), QString());
    }
    FacadeDataSet rows = Prescriptions();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString name = rows->FieldByName(kName).AsString();
        // Looked up by name, so the order in which the server returns the rows does not matter.
        const auto found = std::find_if(std::begin(cases), std::end(cases),
                                        [&](const Case& test) { return name == QLatin1String(test.name); });
        // Must stop the test, as the next line reads through the iterator.
        ASSERT_NE(found, std::end(cases));
        EXPECT_EQ(PrescriptionDkPrintSort(*rows, m_today), found->sort) << found->name;
    }
}

TEST_P(PrescriptionDkPrintTest, ABlankStrengthPrintsTheNumberAndUnitAndNamesTheUsers)
{
    FacadeDataSet row = NewPrescriptionRow({QStringLiteral("Metformin")});
    row->Edit();
    // Two blanks rather than an empty text, to show that the strength is trimmed before it is
    // judged missing.
    row->FieldByName(kStrength).SetAsString(QStringLiteral("  "));
    row->FieldByName(kStrengthNum).SetAsFloat(500);
    row->FieldByName(kStrengthUnit).SetAsString(QStringLiteral("mg"));
    row->Post();
    const int id = FacadeProxy::Call(Anna(), dk::SavePrescription, *row);
    // Sets the discontinuing user whose name is expected below; the dose-change user stays null.
    FacadeProxy::Call(Anna(), dk::CancelPrescription, id, 1, m_annaUserId, QDateTime(m_today, QTime(8, 0)), QString());
    FacadeDataSet prescriptions = Prescriptions();
    const std::unique_ptr<DataSet> printed = PrescriptionDkPrintRows(*prescriptions, m_today);
    printed->First();
    EXPECT_EQ(printed->FieldByName(QStringLiteral("StrengthStr")).AsString(), QStringLiteral("500 mg"));
    EXPECT_EQ(printed->FieldByName(QStringLiteral("CanceledByName")).AsString(), QStringLiteral("Anna Berg"));
    // A null user gives an empty name.
    EXPECT_TRUE(printed->FieldByName(QStringLiteral("DoseChangedByName")).AsString().isEmpty());
    EXPECT_TRUE(printed->FieldByName(kEndDate).IsNull()) << "null stays null";
    // Discontinued without an end date, hence 4 and not 6.
    EXPECT_EQ(printed->FieldByName(QStringLiteral("Sort")).AsInteger(), 4);
}

TEST_P(PrescriptionDkPrintTest, TheCurrentListAsksForTheCommentAndLeavesOutEndedRows)
{
    SavePrescription({QStringLiteral("Running")});
    // Ended on 1 February, well before the fixed date, so it gets 6 and falls outside the current
    // list.
    SavePrescription({QStringLiteral("Ended"), QDate(2026, 2, 1)});
    FacadeDataSet prescriptions = Prescriptions();

    int asked = 0;
    // The same recordset serves all three printouts; each one that builds rows starts again from
    // the first.
    const TPrescriptionDkPrintout cancelled = PrescriptionDkListPrintout(kCurrentPrescriptionsDkReport, *prescriptions, m_today,
                                                                         [&] {
                                                                             ++asked;
                                                                             // An empty optional means the user cancelled, which
                                                                             // differs from an optional holding an empty text.
                                                                             return std::optional<QString>();
                                                                         });
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(cancelled.rows) << "cancel prints nothing";

    const TPrescriptionDkPrintout current =
        PrescriptionDkListPrintout(kCurrentPrescriptionsDkReport, *prescriptions, m_today,
                                   [] { return std::optional<QString>(QStringLiteral("Til apoteket")); });
    // Both are dereferenced below, so the test has to stop if either is missing.
    ASSERT_TRUE(current.rows && current.comment);
    EXPECT_EQ(Column(*current.rows, kName), QStringList{"Running"});
    current.comment->First();
    EXPECT_EQ(current.comment->FieldByName(kComment).AsString(), QStringLiteral("Til apoteket"));

    // This asker would cancel if it were called, so both the unchanged count and the presence of
    // rows show that it was not.
    const TPrescriptionDkPrintout all = PrescriptionDkListPrintout(kAllPrescriptionsDkReport, *prescriptions, m_today, [&] {
        ++asked;
        return std::optional<QString>();
    });
    EXPECT_EQ(asked, 1) << "only the current list asks";
    EXPECT_FALSE(all.comment);
    // Running has sort 1 and Ended 6, and no filter applies, so both appear in this order.
    EXPECT_EQ(Column(*all.rows, kName), (QStringList{"Running", "Ended"}));
}

// Supplies the backends as parameters, so every test above runs once for each.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkPrintTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
