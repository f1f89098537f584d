/*
 * Creates, binds and serializes message documents; LoadQorMessage parses text and then goes
 * through GetQorMessage, so both share one root name check.
 */
#include "QorMessage.h"

namespace qor::QorMessage {

namespace {

const QString kRootName = QStringLiteral("QorMessage");

} // namespace

QString TXMLQorMessage::XML() const
{
    XmlWriteOptions options;
    options.declaration = false;
    QString markup = OwnerDocument().Document().ToString(options);
    // Cuts one closing line feed, so the text ends with the root's markup.
    if (markup.endsWith(u'\n'))
        markup.chop(1);
    return markup;
}

TXMLQorMessage NewQorMessage()
{
    return ModuleRoot<TXMLQorMessage>(NewModuleDocument(kRootName));
}

TXMLQorMessage GetQorMessage(XmlDocument document)
{
    return ModuleRoot<TXMLQorMessage>(AdoptModuleDocument(std::move(document), kRootName));
}

TXMLQorMessage LoadQorMessage(const QString& text)
{
    return GetQorMessage(XmlDocument::ParseText(text));
}

} // namespace qor::QorMessage
