#include "ZVDragObject.h"

#include "Error.h"
#include "XmlDocument.h"

namespace qor {

void TzvDragObject::SetExchangeDocument(const ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    ExchangeXML = document.OwnerDocument().ToString();
}

std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> TzvDragObject::GetExchangeDocument() const
{
    if (ExchangeXML.isEmpty())
        return std::nullopt;
    try {
        return ModuleDataExchange::GetQorModuleDataExchange(XmlDocument::ParseText(ExchangeXML));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace qor
