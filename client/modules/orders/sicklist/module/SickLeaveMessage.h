#pragma once

#include "QorSickLeaveSv.h"

#include <QString>

namespace qor {

// The "QorSickLeaveSv" message of one version of a certificate: the body from the record's
// XMLData, OurRef and OurRefVer the row's DataRowID and Version. Only a 2007 certificate is
// sent: an older one would go out without the values of its own form, so it is refused with
// qor::Exception asking to open and save it first; a text that does not parse throws XmlError.
// Nothing else than the body is written (no envelope, header, signature or xslversion).
QorMessage::SickLeaveCertificate SickLeaveBodyOf(const QString& xmlData, int dataRowId, int version);
// The XML text of the QorMessage root that carries the body.
QString SickLeaveMessageXml(const QorMessage::SickLeaveCertificate& body);

} // namespace qor
