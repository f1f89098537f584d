/*
 * Packs a casebook export into the message body and unpacks it in reverse order, turning Base64
 * and zlib errors into one exception type.
 */
#include "QorCasebook.h"

#include "DataError.h"
#include "XmlError.h"
#include "Zlib.h"

namespace qor::QorMessage {

void PackCasebookExport(TXMLQorCasebook body, const QByteArray& exportText)
{
    body.SetData(BytesToBase64(ZlibCompress(exportText)));
}

QByteArray UnpackCasebookExport(TXMLQorCasebook body, qint64 maxBytes)
{
    const auto refuse = [](const QString& why) {
        // Returns the exception instead of throwing it, so the throw stands in each handler and
        // visibly ends that path.
        return MessageContentError(QStringLiteral("The casebook cannot be imported: %1").arg(why));
    };
    QByteArray compressed;
    try {
        compressed = Base64ToBytes(QStringLiteral("Data"), body.Data());
    } catch (const XmlError& error) {
        throw refuse(error.Detail());
    }
    try {
        return ZlibDecompress(compressed, maxBytes);
    } catch (const DataError& error) {
        throw refuse(error.Message());
    }
}

} // namespace qor::QorMessage
