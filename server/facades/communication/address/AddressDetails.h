#pragma once

#include <QCborArray>
#include <QString>

namespace qor {

class CallContext;
class DataSet;

// Codes of an address in the code kinds of the address scope: rows AddressID, TermID, Code.
QCborArray CodeSystemsResult(CallContext& context);      // TermID, TermName
QCborArray AddressCodeTermsResult(CallContext& context); // TermID, TermName, Description
QCborArray AddressCodesResult(CallContext& context, int addressId);
// Deleted rows remove the code; new and changed rows store it. A code kind outside the scope or
// an address that does not exist is refused (15); a code of blanks removes the code.
void SaveAddressCodes(CallContext& context, const DataSet& delta);

// The catalogue (MsgType, Active) and the types an address accepts (MsgType, AddressID,
// ReceiptWanted). Changes need an administrator (197); a type outside the catalogue's active
// ones is refused (15).
QCborArray MessageTypesResult(CallContext& context);
QCborArray AddressMessageTypesResult(CallContext& context, int addressId);
void SaveAddressMessageTypes(CallContext& context, const DataSet& delta);
// The stored address accepts the type from now on, with or without a receipt; no rights checked.
void AcceptMessageType(CallContext& context, int addressId, const QString& msgType, bool receiptWanted);

// The usages of an address (AddressUsageID). Changes need an administrator (197); ids outside 0
// to 7 are refused (15).
QCborArray AddressUsagesResult(CallContext& context, int addressId);
void SetAddressUsage(CallContext& context, int addressId, int usageId, bool has);

} // namespace qor
