// The cash register view's agreement levels after a payment or a cancellation: the level the
// server answers for an agreement becomes its units' level.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"

namespace qor {

using namespace EcClientFacade::Fields;

void TfrmeconomyOverView::RefreshAgreementLevels(DataSet& levels)
{
    m_agreements = FacadeProxy::Call(m_session->Facade(), EcClientFacade::GetActiveEcContracts, int(m_session->EcModuleID));
    for (levels.First(); !levels.Eof(); levels.Next()) {
        const int ecContractId = levels.FieldByName(kEcContractID).AsInteger();
        const int level = levels.FieldByName(kCurrentReimbLevel).AsInteger();
        for (QList<TEcUnitComboListObejct>* units : {&m_ecUnitObjects, &m_allEcUnitObjects})
            for (TEcUnitComboListObejct& unit : *units)
                if (unit.EcContractID == ecContractId)
                    unit.CurrentReimbLevel = level;
    }
    SelectEcUnit(GetLiableUserID(), GetQorUnitID());
}

} // namespace qor
