#pragma once

#include "AddressFacade.h"
#include "FacadeProxy.h"
#include "ZVFrameData.h"

#include <QString>

namespace qor {

// One call of the address register on the frame data's server with the session's ticket.
template <typename Signature, typename... Args>
auto CallAddressRegister(const FacadeOp<Signature>& operation, Args&&... args)
{
    TZVFrameData& frameData = SessionFrameData();
    return FacadeProxy::Call({frameData.ServerName(), frameData.Ticket()}, operation, std::forward<Args>(args)...);
}

// The field of the dataset's current row as text; empty without a row.
QString AddressFieldText(const DataSet& rows, QLatin1StringView field);

// The name comparison of the "GuthMatch" search: each letter of the shorter text must meet its
// match at most two places away in the other (case-sensitive). False when either is empty.
bool GuthMatch(const QString& searchText, const QString& name);

} // namespace qor
