#include "AttachmentData.h"

#include "Error.h"
#include "XmlDocument.h"

namespace qor {

namespace {

const QString kRoot = QStringLiteral("AttachmentData");
const QString kReportPage = QStringLiteral("ReportPage");
const QString kData = QStringLiteral("Data");
const QString kName = QStringLiteral("Name");
const QString kValue = QStringLiteral("Value");

} // namespace

const QString* TXMLAttachmentDataType::TXMLReportPageType::Find(const QString& name) const
{
    for (const TXMLDataType& data : Data) {
        if (data.Name == name)
            return &data.Value;
    }
    return nullptr;
}

TXMLAttachmentDataType::TXMLReportPageType& TXMLAttachmentDataType::AddReportPage()
{
    m_pages.append(TXMLReportPageType());
    return m_pages.last();
}

QString TXMLAttachmentDataType::ToXml() const
{
    XmlDocument document = XmlDocument::Create(kRoot);
    XmlNode root = document.Root();
    for (const TXMLReportPageType& page : m_pages) {
        XmlNode pageNode = root.AppendElement(kReportPage);
        for (const TXMLDataType& data : page.Data) {
            XmlNode dataNode = pageNode.AppendElement(kData);
            dataNode.AppendElement(kName).SetText(data.Name);
            dataNode.AppendElement(kValue).SetText(data.Value);
        }
    }
    return document.ToString();
}

TXMLAttachmentDataType NewAttachmentData()
{
    return {};
}

TXMLAttachmentDataType GetAttachmentData(const QString& text)
{
    TXMLAttachmentDataType values;
    if (text.trimmed().isEmpty())
        return values;
    const XmlDocument document = XmlDocument::ParseText(text);
    const XmlNode root = document.Root();
    if (root.LocalName() != kRoot)
        throw Exception(QStringLiteral("The form values are not an AttachmentData document."));
    for (const XmlNode& pageNode : root.ChildElements(kReportPage)) {
        auto& page = values.AddReportPage();
        for (const XmlNode& dataNode : pageNode.ChildElements(kData))
            page.Add(dataNode.FirstChildElement(kName).Text(), dataNode.FirstChildElement(kValue).Text());
    }
    return values;
}

} // namespace qor
