/*
 * Checks which prescriptions the mini panel treats as current, first through ShowsInPrescMini and
 * then through the filled grid. Both halves use the same four saved rows, so a difference between
 * rule and display would show.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "PrescCasebookTest.h"
#include "PrescFacade.h"
#include "Presc_Mini.h"
#include "ZVMiniStringGrid.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;

class PrescMiniTest : public PrescCasebookTest {
protected:
    // Saves a prescription and returns its id. Without a valid end date the field stays null,
    // which makes the prescription continuous.
    int Save(const QString& name, const QDate& end = {})
    {
        FacadeDataSet row = NewRow(name);
        row->Edit();
        if (end.isValid())
            row->FieldByName(kEndDate).SetAsDateTime(end.startOfDay());
        row->Post();
        return FacadeProxy::Call(Anna(), PrescFacade::SavePrescription, *row);
    }
};

TEST_P(PrescMiniTest, OnlyCurrentPrescriptionsShowWithTheirDosage)
{
    const QDate today = QDate::currentDate();
    Save(QStringLiteral("continuous"));
    Save(QStringLiteral("ends today"), today);
    Save(QStringLiteral("ends tomorrow"), today.addDays(1));
    const int canceled = Save(QStringLiteral("discontinued"));
    // The 1 is the version of the row just saved; the discontinue call expects it next to the id.
    FacadeProxy::Call(Anna(), PrescFacade::CancelPrescription, canceled, 1, m_annaUserId, QDateTime(today, QTime()), QString());

    FacadeDataSet rows = FacadeProxy::Call(Anna(), PrescFacade::GetPrescriptions, m_marta, m_primary);
    QStringList shown;
    for (rows->First(); !rows->Eof(); rows->Next())
        if (ShowsInPrescMini(*rows, today))
            shown << rows->FieldByName(kName).AsString();
    // Sorted by name, so that the check doesn't depend on the order the facade returns.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"continuous", "ends tomorrow"}));

    RegisterPrescOverviewFrames();
    TfrmPrescMini mini;
    mini.resize(420, 400);
    mini.show();
    mini.SetParty(&m_party);
    // Four rows are saved, and the panel requests only one more than fits. A smaller grid could
    // cut off a current row and make the test fail for the wrong reason.
    ASSERT_GE(mini.Grid()->CalcVisibleRows(), 4) << "every row is asked for";
    mini.LoadData();
    QStringList texts;
    for (int row = 0; row < mini.Grid()->RowCount(); ++row)
        if (!mini.Grid()->Cells(1, row).isEmpty())
            texts << mini.Grid()->Cells(1, row);
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"continuous, 1 tablet daily", "ends tomorrow, 1 tablet daily"}));
    // The maker is set statically and would otherwise outlast this test.
    PrescMiniMaker::Set({});
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescMiniTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
