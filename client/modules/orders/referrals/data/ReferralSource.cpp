/*
 * Reads referral data from the server through the facades. Each method makes its own call under a
 * session built from the party given at construction, keeps nothing between calls and hands the
 * dataset to the caller. The party is held as a bare pointer, so it must outlive the source.
 */
#include "ReferralSource.h"

#include "DataSet.h"
#include "DocumentFacade.h"
#include "DocumentRadiologyFacade.h"
#include "FacadeProxy.h"
#include "PartySession.h"

namespace qor::Referrals {

std::unique_ptr<DataSet> FacadeReferralSource::AddressMessageTypes(int addressId)
{
    return FacadeProxy::Call(PartySession(m_party), DocumentFacade::GetAddressMessageTypes, addressId);
}

std::unique_ptr<DataSet> FacadeReferralSource::RadiologyCatalogues(int addressId)
{
    return FacadeProxy::Call(PartySession(m_party), DocumentRadiologyFacade::GetRadiologyCatalogues, addressId);
}

std::unique_ptr<DataSet> FacadeReferralSource::RadiologyCatalogueItems(int catId)
{
    return FacadeProxy::Call(PartySession(m_party), DocumentRadiologyFacade::GetRadiologyCatalogueItems, catId);
}

std::unique_ptr<DataSet> FacadeReferralSource::RadiologyReceivers()
{
    return FacadeProxy::Call(PartySession(m_party), DocumentRadiologyFacade::GetRadiologyReceivers);
}

// Asks the source anew on each call, except for an id of 0 or less, which is answered without a
// read. The first matching row decides; an inactive row does not end the search when activeOnly is
// set.
bool ReceiverAccepts(IReferralSource& source, int addressId, const QString& messageType, bool activeOnly)
{
    if (addressId <= 0)
        return false;
    const std::unique_ptr<DataSet> types = source.AddressMessageTypes(addressId);
    for (types->First(); !types->Eof(); types->Next())
        if (types->FieldByName(DocumentFacade::Fields::kMsgType).AsString() == messageType &&
            (!activeOnly || types->FieldByName(DocumentFacade::Fields::kActive).AsBoolean()))
            return true;
    return false;
}

} // namespace qor::Referrals
