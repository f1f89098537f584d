#pragma once

#include <QString>

namespace qor {

// A new session ticket: 128 random bits as 32 lower-case hexadecimal digits.
QString NewTicket();
// Whether the text has the form of a ticket.
bool IsTicketForm(const QString& text);
// The form a ticket is stored in: its SHA-256 in hexadecimal.
QString TicketHash(const QString& ticket);

} // namespace qor
