#include "Tickets.h"

#include "Sodium.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <algorithm>
#include <sodium.h>

namespace qor {

namespace {

constexpr int kTicketBytes = 16;

bool IsLowerHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

} // namespace

QString NewTicket()
{
    EnsureSodium();
    QByteArray bytes(kTicketBytes, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return QString::fromLatin1(bytes.toHex());
}

bool IsTicketForm(const QString& text)
{
    return text.size() == 2 * kTicketBytes && std::all_of(text.cbegin(), text.cend(), IsLowerHexDigit);
}

QString TicketHash(const QString& ticket)
{
    return QString::fromLatin1(QCryptographicHash::hash(ticket.toLatin1(), QCryptographicHash::Sha256).toHex());
}

} // namespace qor
