#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qor {

namespace QorMessage {
class TXMLBody;
}

// The electronic attachment a received radiology result, general referral or referral answer
// becomes: the extension of its kind and the stored document's XML (UTF-8).
struct TElectronicContent {
    QString extension;
    QByteArray xml;
};

// The body of the message type as its stored document; none for another type (a plain
// "QorDocument"). XmlError for a body value the document does not take (a location that is no
// body-side code, a date that is not an XML date).
std::optional<TElectronicContent> ElectronicContentOf(const QString& messageType, QorMessage::TXMLBody body);

} // namespace qor
