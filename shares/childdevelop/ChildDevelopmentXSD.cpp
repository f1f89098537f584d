#include "ChildDevelopmentXSD.h"

#include "XmlError.h"
#include "XmlSchema.h"

#include <QFile>

namespace qor {

namespace {

const QString kRootName = QStringLiteral("ChildDevelopmentXSD");

bool ReadRemark(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == QStringLiteral("true"))
        return true;
    if (word == QStringLiteral("false"))
        return false;
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    if (!isNumber)
        throw XmlError(QStringLiteral("'%1' is not a valid Boolean value in Remark").arg(text));
    return number != 0;
}

QByteArray SchemaText()
{
    QFile file(QStringLiteral(":/qor/childdevelop/ChildDevelopmentXSD.xsd"));
    if (!file.open(QIODevice::ReadOnly))
        throw XmlError(QStringLiteral("the child development schema is missing"));
    return file.readAll();
}

} // namespace

TXMLCheckupItem::TXMLCheckupItem(std::shared_ptr<XmlDocument> document, XmlNode element)
    : m_document(std::move(document)), m_node(element)
{
}

bool TXMLCheckupItem::Remark()
{
    return ReadRemark(m_node.ChildText(QStringLiteral("Remark")));
}

TXMLCheckupItemList::TXMLCheckupItemList(std::shared_ptr<XmlDocument> document, ChildDevelop::CheckupGroup group)
    : m_document(std::move(document)), m_group(group)
{
}

int TXMLCheckupItemList::Count() const
{
    return int(m_document->Root().ChildElements(ChildDevelop::GroupElementName(m_group)).size());
}

TXMLCheckupItem TXMLCheckupItemList::Items(int index) const
{
    const QList<XmlNode> items = m_document->Root().ChildElements(ChildDevelop::GroupElementName(m_group));
    if (index < 0 || index >= items.size())
        throw XmlError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return TXMLCheckupItem(m_document, items[index]);
}

TXMLCheckupItem TXMLCheckupItemList::Add()
{
    return TXMLCheckupItem(m_document, m_document->Root().AppendElement(ChildDevelop::GroupElementName(m_group)));
}

TXMLChildDevelopmentXSD::TXMLChildDevelopmentXSD(std::shared_ptr<XmlDocument> document) : m_document(std::move(document))
{
    const XmlNode root = m_document->Root();
    if (root.LocalName() != kRootName || !root.NamespaceUri().isEmpty())
        throw XmlError(QStringLiteral("Interface not supported: the root is '%1', not '%2'").arg(root.Name(), kRootName));
    for (ChildDevelop::CheckupGroup group : ChildDevelop::AllGroups())
        m_lists.append(TXMLCheckupItemList(m_document, group));
}

TXMLCheckupItemList& TXMLChildDevelopmentXSD::Group(ChildDevelop::CheckupGroup group)
{
    return m_lists[int(group) - 1];
}

int TXMLChildDevelopmentXSD::ItemCount() const
{
    return int(m_document->Root().ChildElements().size());
}

QList<TCheckupEntry> TXMLChildDevelopmentXSD::AllItems() const
{
    QList<TCheckupEntry> entries;
    for (const XmlNode& element : m_document->Root().ChildElements())
        for (ChildDevelop::CheckupGroup group : ChildDevelop::AllGroups())
            if (element.LocalName() == ChildDevelop::GroupElementName(group))
                entries.append({group, TXMLCheckupItem(m_document, element)});
    return entries;
}

QByteArray TXMLChildDevelopmentXSD::ToBytes() const
{
    ChildDevelopmentSchema().ValidateOrThrow(*m_document);
    return m_document->ToBytes();
}

const XmlSchema& ChildDevelopmentSchema()
{
    static const XmlSchema schema(SchemaText());
    return schema;
}

TXMLChildDevelopmentXSD NewChildDevelopmentXSD()
{
    return TXMLChildDevelopmentXSD(std::make_shared<XmlDocument>(XmlDocument::Create(kRootName)));
}

TXMLChildDevelopmentXSD GetChildDevelopmentXSD(const QByteArray& text)
{
    auto document = std::make_shared<XmlDocument>(XmlDocument::Parse(text));
    TXMLChildDevelopmentXSD root(document);
    ChildDevelopmentSchema().ValidateOrThrow(*document);
    return root;
}

TXMLChildDevelopmentXSD NewExaminationDocument(int examType)
{
    TXMLChildDevelopmentXSD root = NewChildDevelopmentXSD();
    for (const ChildDevelop::ExamGroupItems& items : ChildDevelop::ExamItems(examType))
        for (const QString& name : items.names) {
            TXMLCheckupItem item = root.Group(items.group).Add();
            if (ChildDevelop::WritesItemName(examType, items.group))
                item.SetName(name);
            item.SetValue(QString());
            item.SetComment(QString());
            item.SetRemark(false);
        }
    return root;
}

} // namespace qor
