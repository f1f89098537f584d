/*
 * Carries the values of a document over to its reply: BuildReplyData writes them as XML, and
 * ReadReplyData takes them back when the reply is opened.
 */
#include "DocumentDataItems.h"

#include "DataSet.h"
#include "DocumentFacade.h"
#include "XmlError.h"

namespace qor {

namespace {

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// The id of the recordset's first row, 0 without a row.
int FirstId(const DataSet& rows, const QString& field)
{
    return rows.IsEmpty() ? 0 : rows.FieldByName(field).AsInteger();
}

} // namespace

// document must have a current row, as its fields are read directly. address and person may be
// empty; their ids then become 0.
QString BuildReplyData(const DataSet& document, const DataSet& address, const DataSet& person)
{
    using namespace DocumentFacade::Fields;
    Referrals::DocumentContext context;
    context.ourRef = document.FieldByName(QStringLiteral("DataRowID")).AsInteger();
    context.headId = document.FieldByName(kHeadingId).AsInteger();
    context.direction = Text(document, kDirection);
    // The source's own message reference becomes YourRef, as the reply sees it from the other
    // side.
    context.yourRef = Text(document, kMsgOurRef);
    context.addressId = FirstId(address, kAddressId);
    context.personId = FirstId(person, kPersonId);
    context.validated = Text(document, kValidated);
    context.vPrio = Text(document, kVPrio);
    context.vComm = Text(document, kVComm);
    return Referrals::WriteDocumentData(context);
}

std::optional<Referrals::DocumentContext> ReadReplyData(const QString& xml)
{
    if (xml.isEmpty())
        return std::nullopt;
    try {
        return Referrals::ReadDocumentData(xml);
    } catch (const XmlError&) {
        // Only XmlError counts as unreadable data; other exceptions reach the caller.
        return std::nullopt;
    }
}

} // namespace qor
