/*
 * Builds the identity text and the page address for the download; the caller encrypts the first
 * before passing it to the second.
 */
#include "AddressDownload.h"

#include "TicketPage.h"

namespace qor {

QString IdentityDocument(const QString& eid, int userId)
{
    // The unit ID is escaped so its characters cannot break the markup; a number needs no
    // escaping.
    return QStringLiteral("<Info><UnitId>") + eid.toHtmlEscaped() + QStringLiteral("</UnitId><UserId>") +
           QString::number(userId) + QStringLiteral("</UserId><UserIdType>docId</UserIdType></Info>");
}

QString AddressDownloadPage(const QString& url, const QString& eid, const QString& encryptedInfo)
{
    return FormQueryAddress(url, {{QStringLiteral("UnitId"), eid},
                                  {QStringLiteral("Info"), encryptedInfo},
                                  {QStringLiteral("Client"), QStringLiteral("Qor")},
                                  {QStringLiteral("DecryptMethod"), QStringLiteral("Ticket")}});
}

} // namespace qor
