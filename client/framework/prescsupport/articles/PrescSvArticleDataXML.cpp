#include "PrescSvArticleDataXML.h"

#include "XmlError.h"
#include "XmlValue.h"

namespace qor {

namespace {

const QString kRootName = QStringLiteral("PrescSvArticleData");

} // namespace

int TXMLArticle::Quantity() const
{
    const QString text = Text(QStringLiteral("Quantity"));
    return text.isEmpty() ? 0 : XmlToInt(text);
}

QString TXMLArticle::Text(const QString& name) const
{
    return Node().FirstChildElement(name).IsNull() ? QString() : Node().FirstChildElement(name).Text();
}

TXMLPrescSvArticleData::TXMLPrescSvArticleData(XmlNode element) : XmlBindingNode(element)
{
    if (element.LocalName() != kRootName)
        throw XmlError(QStringLiteral("\"%1\" is not an article data document").arg(element.LocalName()));
}

IXMLPrescSvArticleData NewPrescSvArticleData()
{
    return IXMLPrescSvArticleData(XmlDocument::Create(kRootName));
}

TXMLPrescSvArticleData GetPrescSvArticleData(const XmlDocument& document)
{
    return TXMLPrescSvArticleData(document.Root());
}

IXMLPrescSvArticleData LoadPrescSvArticleData(const QString& text)
{
    return IXMLPrescSvArticleData(XmlDocument::ParseText(text));
}

} // namespace qor
