/*
 * Fills in a message's sender as one address row. Without a registered address id the row is built
 * from the envelope; otherwise it is copied from the address register.
 */
#include "SenderAddress.h"

#include "CommunicationCalls.h"
#include "DataSet.h"
#include "DocumentFacade.h"
#include "ZVMessageFrame.h"

namespace qor {

void AppendSenderAddress(DataSet& address, TZVMessageFrame& frame)
{
    // Ids below 1 mean no registered address. The row then gets no AddressId, and empty address
    // lines stay unset, while the name is always written.
    if (frame.FromAddressID() < 1) {
        QorMessage::TXMLFromSystem from = frame.Message().Envelope().FromSystem();
        address.Append();
        address.FieldByName(QStringLiteral("Name")).SetAsString(from.Name());
        const std::pair<const char*, QString> lines[] = {
            {"Address1", from.Address1()}, {"Address2", from.Address2()}, {"ZipCode", from.ZipCode()}, {"City", from.City()}};
        for (const auto& [name, text] : lines)
            if (!text.isEmpty())
                address.FieldByName(QLatin1String(name)).SetAsString(text);
        address.Post();
        return;
    }
    const FacadeDataSet registered = CallSession(DocumentFacade::GetAddress, frame.FromAddressID());
    // An id the register has no row for appends nothing; the envelope is not used instead.
    if (registered->IsEmpty())
        return;
    address.Append();
    for (const char* name : {"AddressId", "Name", "Address1", "Address2", "ZipCode", "City"})
        address.FieldByName(QLatin1String(name)).SetValue(registered->FieldByName(QLatin1String(name)).Value());
    address.Post();
}

} // namespace qor
