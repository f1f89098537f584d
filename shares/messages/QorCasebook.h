#pragma once

#include "QorMessageTypes.h"

#include <QByteArray>

namespace qor::QorMessage {

// "QorCasebook": a casebook export from one care provider to another; Data is the export
// compressed as a zlib stream, then Base64.
class TXMLQorCasebook : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Data)
};

// The largest casebook export that a received message may inflate to.
inline constexpr qint64 kCasebookExportMaxBytes = qint64(64) * 1024 * 1024;

// Sets Data to the export, compressed and Base64-encoded.
void PackCasebookExport(TXMLQorCasebook body, const QByteArray& exportText);
// The export of a received body. Data that is not Base64, not one complete zlib stream (its
// checksum included) or larger than maxBytes when inflated throws MessageContentError; nothing
// is inflated beyond maxBytes.
QByteArray UnpackCasebookExport(TXMLQorCasebook body, qint64 maxBytes = kCasebookExportMaxBytes);

} // namespace qor::QorMessage
