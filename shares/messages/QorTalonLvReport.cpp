/*
 * Carries a talon export in a message: the document becomes bytes, then Base64 text, and back in
 * reverse.
 */
#include "QorTalonLvReport.h"

namespace qor::QorMessage {

void PackTalonExport(TXMLQorTalonLvReport body, const XmlDocument& talonExport)
{
    body.SetData(BytesToBase64(talonExport.ToBytes()));
}

XmlDocument UnpackTalonExport(TXMLQorTalonLvReport body)
{
    return XmlDocument::Parse(Base64ToBytes(QStringLiteral("Data"), body.Data()));
}

} // namespace qor::QorMessage
