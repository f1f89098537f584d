/*
 * Carries a planner drag's data inside the process, with the exchange document held as XML text
 * and parsed again on each read.
 */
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

TzvDragObjectData::TzvDragObjectData()
{
    // The empty payload only makes the format visible to drop targets; the data stays in the drag
    // object.
    setData(QString::fromLatin1(kMimeType), {});
}

TzvDragObject* DragObjectOf(const QMimeData* data)
{
    // Recognizes the drag by its C++ type, not its MIME format; null data also gives nullptr.
    auto* carried = qobject_cast<const TzvDragObjectData*>(data);
    return carried ? &const_cast<TzvDragObjectData*>(carried)->Object() : nullptr;
}

} // namespace qor
