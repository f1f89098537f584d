#pragma once

#include "Prescription_Data.h"
#include "Prescription_OverView.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <memory>

namespace qor::test {

// The overview of the party's casebook, initialised.
inline std::unique_ptr<TfrmPrescriptionOverView> OpenOverview(TZVParty& party, TZVPrescriptionData& module)
{
    auto overview = std::make_unique<TfrmPrescriptionOverView>();
    overview->SetParty(&party);
    overview->SetDataModule(&module);
    overview->SetModuleId(TModuleID::miPrescription);
    overview->InitializeFrame();
    return overview;
}

// The list index of the nth row of the DataRowID; -1 when the list has none.
inline int OverviewRowIndex(const TfrmPrescriptionOverView& overview, int dataRowId, int nth = 0)
{
    const TZVTreeList& list = *overview.List();
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *list.GetRow(index);
        if (!row.GetIsGroup() && row.GetCell(TfrmPrescriptionOverView::colDataRowID)->GetText() == QString::number(dataRowId) &&
            nth-- == 0)
            return index;
    }
    return -1;
}

// The nth row of the DataRowID; nullptr when the list has none.
inline TZVTreeListRow* OverviewRow(const TfrmPrescriptionOverView& overview, int dataRowId, int nth = 0)
{
    const int index = OverviewRowIndex(overview, dataRowId, nth);
    return index < 0 ? nullptr : overview.List()->GetRow(index);
}

inline void SelectOverviewRow(TfrmPrescriptionOverView& overview, int dataRowId)
{
    overview.List()->SetSelectedIndex(OverviewRowIndex(overview, dataRowId));
}

} // namespace qor::test
