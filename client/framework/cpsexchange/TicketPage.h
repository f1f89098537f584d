#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace qor {

struct FacadeSession;

// The pages of the outside services that take an information text encrypted with the unit's
// ticket (TicketEncryption.h).

// Letters, digits and ! $ ' ( ) * - . _ @ stay, a blank becomes "+", every other byte of the
// UTF-8 text "%" and two lower-case hexadecimal digits.
QString FormEncode(const QString& text);

using TQueryParameters = QList<std::pair<QString, QString>>;

// url, "?", then name=value of each parameter joined by "&", every value form-encoded.
QString FormQueryAddress(const QString& url, const TQueryParameters& parameters);

// The session unit's EID and its authentication ticket (Base64) for the outside services.
struct TUnitTicket {
    QString eid;
    QString ticket;
};

// The server's ticket row of the session's unit (AdminOrvex.GetAuthentTickets); none when the
// unit has no ticket. The facade's errors pass out.
std::optional<TUnitTicket> SessionUnitTicket(const FacadeSession& session);

} // namespace qor
