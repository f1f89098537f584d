/*
 * Builds the address that hands form-encoded values to an outside page and fetches the unit's EID
 * and ticket from the server. FormQueryAddress puts each value, but not its name, through
 * FormEncode; SessionUnitTicket works on its own.
 */
#include "TicketPage.h"

#include "AddressServiceFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"

namespace qor {

namespace {

bool StaysAsItIs(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || QByteArrayView("!$'()*-._@").contains(c);
}

} // namespace

QString FormEncode(const QString& text)
{
    QString encoded;
    // The loop runs over UTF-8 bytes, not characters, so "å" gives two escapes, "%c3%a5"; uchar
    // keeps bytes above 127 from being read as negative.
    for (const char c : text.toUtf8()) {
        if (StaysAsItIs(c))
            encoded += QLatin1Char(c);
        else if (c == ' ')
            encoded += u'+';
        else
            encoded += u'%' + QStringLiteral("%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    }
    return encoded;
}

QString FormQueryAddress(const QString& url, const TQueryParameters& parameters)
{
    QStringList pairs;
    for (const auto& [name, value] : parameters)
        pairs << name + u'=' + FormEncode(value);
    return url + u'?' + pairs.join(u'&');
}

std::optional<TUnitTicket> SessionUnitTicket(const FacadeSession& session)
{
    const FacadeDataSet tickets = FacadeProxy::Call(session, AdminOrvexFacade::GetAuthentTickets);
    if (tickets->IsEmpty())
        return std::nullopt;
    tickets->First();
    TUnitTicket unit{tickets->FieldByName(QStringLiteral("EAN")).AsString(),
                     tickets->FieldByName(QStringLiteral("AuthentTicket")).AsString()};
    // A row with either text empty counts as no ticket.
    if (unit.eid.isEmpty() || unit.ticket.isEmpty())
        return std::nullopt;
    return unit;
}

} // namespace qor
