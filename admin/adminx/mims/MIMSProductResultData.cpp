/*
 * Builds the product request for the drug database and turns its answer, once parsed and checked
 * by LoadMIMSResult, into the typed views of the header.
 */
#include "MIMSProductResultData.h"

namespace qor::MIMSProductResultData {

IXMLResultType GetMIMSProductResult(const QString& answer)
{
    return IXMLResultType(LoadMIMSResult(answer));
}

QString MIMSProductRequest(const QString& drugId)
{
    // The quotes are escaped as well, so an identifier with a quote in it stays inside the
    // reference attribute. The empty elements follow the reference in one line without breaks.
    return QStringLiteral("<Request><Detail><Product reference=\"") + drugId.toHtmlEscaped() +
           QStringLiteral("\"><Items /><Packages /><Images /><TherapeuticClasses /><ATCCodes /><Companies />"
                          "<Identifiers /></Product></Detail></Request>");
}

} // namespace qor::MIMSProductResultData
