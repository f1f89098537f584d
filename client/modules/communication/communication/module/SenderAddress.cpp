/*
 * Gives the sender of a received message one address row, copied from the address register when
 * the frame has an address id of 1 or more and built from the envelope's sending system otherwise.
 */
#include "SenderAddress.h"

#include "CommunicationCalls.h"
#include "DataSet.h"
#include "DocumentFacade.h"
#include "LabResultMapping.h"
#include "ZVMessageFrame.h"

namespace qor {

void AppendSenderAddress(DataSet& address, TZVMessageFrame& frame)
{
    if (frame.FromAddressID() < 1)
        AppendSendingSystemAddress(address, frame.Message().Envelope().FromSystem());
    else
        AppendRegisteredSenderAddress(address, frame.FromAddressID());
}

void AppendRegisteredSenderAddress(DataSet& address, int addressId)
{
    const FacadeDataSet registered = CallSession(DocumentFacade::GetAddress, addressId);
    if (registered->IsEmpty())
        return;
    // Append waits for the empty check above, so a missing register row leaves no blank address
    // behind.
    address.Append();
    for (const char* name : {"AddressId", "Name", "Address1", "Address2", "ZipCode", "City"})
        address.FieldByName(QLatin1String(name)).SetValue(registered->FieldByName(QLatin1String(name)).Value());
    address.Post();
}

} // namespace qor
