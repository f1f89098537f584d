/*
 * Summarises the wards of the session's unit in a small grid, one ward per row. Refill() passes
 * the login user and the present time to the facade, which returns the counts ready made, so the
 * code here only sorts and formats them.
 */
#include "InPatient_MiniUser.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "InPatientFacade.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

TfrmInPatientMiniUser::TfrmInPatientMiniUser(QWidget* owner, TZVBusDispatcher& bus)
    : TInPatientMiniFrame(owner, tr("Inpatients"), {120, 25, 25, 60}, bus)
{
}

void TfrmInPatientMiniUser::Refill()
{
    using namespace InPatientFacade;
    using namespace InPatientFacade::Fields;
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    const std::optional<FacadeSession> session = Session();
    if (!session)
        return;
    const FacadeDataSet wards = FacadeProxy::Call(*session, GetWardSummary, session->unitId,
                                                  Party()->FrameData()->LoginUser().ID(), Now());
    wards->SetSort(QStringLiteral("WardID DESC"));
    const int shown = ShownRows();
    int row = 0;
    for (wards->First(); !wards->Eof() && row < shown; wards->Next(), ++row) {
        const QString name = wards->FieldByName(kWardName).AsString();
        const int patients = wards->FieldByName(kPatientCount).AsInteger();
        const int mine = wards->FieldByName(kMyPatientCount).AsInteger();
        // Patients without a named ward still get a row, under a substitute text.
        grid.SetCells(0, row, name.isEmpty() ? tr("[Ward not specified]") : name);
        grid.SetCells(1, row, QString::number(patients));
        // With 5 patients of whom 2 are the user's, the row reads "5", "(2)", "patients". With
        // none of the user's, this cell stays blank.
        grid.SetCells(2, row, mine > 0 ? QStringLiteral("(%1)").arg(mine) : QString());
        grid.SetCells(3, row, patients > 1 ? tr("patients") : tr("patient"));
    }
}

} // namespace qor
