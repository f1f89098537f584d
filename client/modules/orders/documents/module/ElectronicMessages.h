#pragma once

#include "QorDocument.h"
#include "QorMessage.h"

#include <QByteArray>
#include <QString>

namespace qor {

// Fills the body of a message that sends a document whose first attachment is an electronic
// document: the body element of its sub-kind ("~R1" QorRadiologyOrder, "~R2"
// QorRadiologyResult, "~G1" QorGeneralReferral, "~G2" QorGeneralReferralAnswer) gets the
// document part, then the content of the electronic document (UTF-8 XML) as each kind copies
// it. False, with nothing filled, for another extension; XmlError for content that does not
// read or whose root is not the sub-kind's.
bool FillElectronicMessage(QorMessage::TXMLQorMessage& message, const QString& extension, const QByteArray& content,
                           const QorMessage::DocumentMessage& document);

} // namespace qor
