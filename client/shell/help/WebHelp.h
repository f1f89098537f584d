#pragma once

#include <QLocale>
#include <QString>

namespace qor {

// The three-letter language abbreviation the web help expects ("ENU", "SVE", "DAN", ...), "ENU"
// for a language it does not know.
QString WebHelpLanguage(const QLocale& locale);

// Only an http or https base address that the fields can follow (ending in "?" or "&") is used
// for the web help.
bool IsWebHelpBase(const QString& baseUrl);

// The base as stored (ending in "?" or "&") followed by hc=<context>&la=<language>&ci=<customer
// id>&ap=QorClient&ve=<major.minor>; the customer id and version are form-encoded (letters,
// digits and !$'()*-._@ kept, a blank as "+", every other byte as "%" and two lower-case hex
// digits).
QString WebHelpUrl(const QString& baseUrl, int helpContext, const QString& language, const QString& customerId,
                   const QString& version);

// The program version's major and minor numbers, "0.0" without a version.
QString MajorMinorVersion(const QString& version);

} // namespace qor
