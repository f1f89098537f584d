/*
 * Saves one growth row for the test patient through the growth facade in Anna's session and
 * returns the id of the stored row.
 */
#include "GrowthCasebookTest.h"

#include "DataSetField.h"
#include "FacadeProxy.h"
#include "GrowthFacade.h"

namespace qor::test {

int GrowthCasebookTest::AddGrowth(const Growth& growth)
{
    std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), GrowthFacade::kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(growth.dataDate);
    for (const auto& [field, value] : growth.values)
        rs->FieldByName(field).SetValue(value);
    rs->Post();
    // The id is read from the returned set, because rs was filled without a DataRowID.
    std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), GrowthFacade::kRows.SaveRecordset, *rs);
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
