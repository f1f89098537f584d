// The cash register view's agreements: choosing one and narrowing the unit list to its units.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAgreementUnits.h"
#include "EcClaimFacade.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"

#include <QComboBox>

namespace qor {

using namespace EcClientFacade::Fields;

// The switch for narrowing by agreement: while it is false, ApplyCompanyAgreement, ApplyAgreement
// and ApplyAgreementUnits leave the unit list as it is.
bool TfrmeconomyOverView::AgreementsByAddress() const
{
    return SwePrivate() && m_moduleSettings->SetEcContractByAddressID() == 1;
}

void TfrmeconomyOverView::ChooseAgreement()
{
    int ecContractId = 0;
    // Choosing the agreement of the current unit again stops here too, so the list is not rebuilt
    // and the selected unit stays.
    if (!SelectEcContract(m_session->Facade(), m_session->EcModuleID, ecContractId, 0) || ecContractId <= 0 ||
        ecContractId == GetEcUnitContractID())
        return;
    const FacadeDataSet units = FacadeProxy::Call(m_session->Facade(), EcClaimFacade::GetEcContractUnits, ecContractId);
    ApplyAgreementUnits(units.get());
}

void TfrmeconomyOverView::ApplyCompanyAgreement(int addressId)
{
    if (!AgreementsByAddress() || m_allEcUnitObjects.isEmpty())
        return;
    // A single agreement is taken without a question, several let the user choose. An id still at
    // 0, as without an address or without agreements, passes null on below.
    int ecContractId = 0;
    if (addressId > 0) {
        const FacadeDataSet agreements = FacadeProxy::Call(m_session->Facade(), EcClientFacade::GetEcContractsByAddress,
                                                           int(m_session->EcModuleID), addressId);
        agreements->First();
        if (agreements->RecordCount() == 1)
            ecContractId = agreements->FieldByName(kEcContractID).AsInteger();
        else if (agreements->RecordCount() > 1)
            SelectEcContract(m_session->Facade(), m_session->EcModuleID, ecContractId, addressId);
    }
    if (ecContractId > 0)
        ApplyAgreement(ecContractId);
    else
        ApplyAgreementUnits(nullptr);
}

void TfrmeconomyOverView::ApplyAgreement(int ecContractId)
{
    if (!AgreementsByAddress())
        return;
    const FacadeDataSet units = FacadeProxy::Call(m_session->Facade(), EcClaimFacade::GetEcContractUnits, ecContractId);
    ApplyAgreementUnits(units.get());
}

void TfrmeconomyOverView::ApplyAgreementUnits(DataSet* units)
{
    if (!AgreementsByAddress() || m_allEcUnitObjects.isEmpty())
        return;
    // Null leaves ids without a value, while a data set without rows gives an empty list, so
    // AgreementUnitIndexes can tell no agreement from an agreement without units.
    std::optional<QList<int>> ids;
    if (units) {
        ids.emplace();
        for (units->First(); !units->Eof(); units->Next())
            ids->append(units->FieldByName(kEcUnitID).AsInteger());
    }
    // The indexes are worked out from the full list, not the narrowed one, so one agreement does
    // not limit the next. The current unit's id is read before the list changes.
    ShowEcUnits(AgreementUnitIndexes(m_allEcUnitObjects, ids), GetEcUnitID());
    SelectEcUnit(0, 0);
}

} // namespace qor
