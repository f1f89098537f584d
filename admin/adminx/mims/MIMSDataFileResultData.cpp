/*
 * Turns the answer text into the typed result through the shared LoadMIMSResult.
 */
#include "MIMSDataFileResultData.h"

namespace qor::MIMSDataFileResultData {

IXMLResultType GetMIMSDataFileResult(const QString& answer)
{
    return IXMLResultType(LoadMIMSResult(answer));
}

} // namespace qor::MIMSDataFileResultData
