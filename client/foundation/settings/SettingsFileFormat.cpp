#include "SettingsFileFormat.h"

#include "RegItem.h"
#include "SettingsValues.h"
#include "XmlDocument.h"
#include "XmlError.h"

namespace qor {
namespace {

const QString kRootName = QStringLiteral("settings");
const QString kItemName = QStringLiteral("item");
const QString kVersion = QStringLiteral("1");

// Thrown while reading; reported with the source by SettingsBranchFromXml.
class EBadSettingsXml : public Exception {
public:
    using Exception::Exception;
};

QString ValueText(const TRegItem& item)
{
    switch (item.DataType()) {
    case TRegDataType::dtInteger:
        return item.Value().isNull() ? QString() : QString::number(IntegerValueOf(item));
    case TRegDataType::dtBinary:
        return QString::fromLatin1(item.Value().toByteArray().toBase64());
    case TRegDataType::dtString:
    case TRegDataType::dtKey:
        break;
    }
    return item.GetValueText();
}

void WriteItems(const TRegItem& parent, XmlNode element)
{
    for (int i = 0; i < parent.Count(); ++i) {
        const TRegItem& item = *parent.GetChild(i);
        XmlNode child = element.AppendElement(kItemName);
        child.SetAttribute(QStringLiteral("name"), item.Name());
        child.SetAttribute(QStringLiteral("type"), QString::number(int(item.DataType())));
        if (item.DataType() != TRegDataType::dtKey) {
            if (item.Count() > 0)
                child.SetAttribute(QStringLiteral("value"), ValueText(item));
            else
                child.SetText(ValueText(item));
        }
        WriteItems(item, child);
    }
}

TRegDataType TypeOf(const XmlNode& element)
{
    bool ok = false;
    const int type = element.Attribute(QStringLiteral("type")).toInt(&ok);
    if (!ok || type < int(TRegDataType::dtString) || type > int(TRegDataType::dtKey))
        throw EBadSettingsXml(QStringLiteral("item \"%1\" has the unknown type \"%2\"")
                                  .arg(element.Attribute(QStringLiteral("name")), element.Attribute(QStringLiteral("type"))));
    return TRegDataType(type);
}

QVariant ValueOf(const XmlNode& element, TRegDataType type)
{
    const QString name = element.Attribute(QStringLiteral("name"));
    const QString text = element.HasAttribute(QStringLiteral("value"))
                             ? element.Attribute(QStringLiteral("value"))
                             : (element.ChildElements().isEmpty() ? element.Text() : QString());
    switch (type) {
    case TRegDataType::dtString:
        return text;
    case TRegDataType::dtInteger: {
        if (text.isEmpty())
            return QVariant();
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok)
            throw EBadSettingsXml(QStringLiteral("item \"%1\" holds no whole number: \"%2\"").arg(name, text));
        return value;
    }
    case TRegDataType::dtBinary: {
        if (text.isEmpty())
            return QVariant();
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw EBadSettingsXml(QStringLiteral("item \"%1\" holds no Base64 data").arg(name));
        return *decoded;
    }
    case TRegDataType::dtKey:
        break;
    }
    return QVariant();
}

void ReadItems(const XmlNode& element, TRegItem& parent)
{
    for (const XmlNode& child : element.ChildElements()) {
        if (child.LocalName() != kItemName)
            throw EBadSettingsXml(QStringLiteral("unexpected element <%1>").arg(child.Name()));
        if (!child.HasAttribute(QStringLiteral("name")))
            throw EBadSettingsXml(QStringLiteral("an item has no name"));
        const TRegDataType type = TypeOf(child);
        TRegItem* item = parent.Add(
            std::make_unique<TRegItem>(child.Attribute(QStringLiteral("name")), type, ValueOf(child, type)));
        ReadItems(child, *item);
    }
}

std::unique_ptr<TRegItem> ParseBranch(const QByteArray& xml, const QString& branchName)
{
    const XmlDocument document = XmlDocument::Parse(xml);
    const XmlNode root = document.Root();
    if (root.LocalName() != kRootName)
        throw EBadSettingsXml(QStringLiteral("the root element is <%1>, not <settings>").arg(root.Name()));
    if (root.Attribute(QStringLiteral("version")) != kVersion)
        throw EBadSettingsXml(QStringLiteral("version \"%1\" is not known").arg(root.Attribute(QStringLiteral("version"))));
    auto branch = std::make_unique<TRegItem>(branchName);
    ReadItems(root, *branch);
    branch->SetChanged(false);
    return branch;
}

} // namespace

QByteArray SettingsBranchToXml(const TRegItem& branch)
{
    XmlDocument document = XmlDocument::Create(kRootName);
    document.Root().SetAttribute(QStringLiteral("version"), kVersion);
    WriteItems(branch, document.Root());
    return document.ToBytes(XmlWriteOptions{true, true});
}

std::unique_ptr<TRegItem> SettingsBranchFromXml(const QByteArray& xml, const QString& branchName, const QString& source)
{
    try {
        return ParseBranch(xml, branchName);
    } catch (const XmlError& error) {
        throw ESettingsError(QStringLiteral("The settings in %1 are corrupt: %2").arg(source, error.Message()));
    } catch (const EBadSettingsXml& error) {
        throw ESettingsError(QStringLiteral("The settings in %1 are corrupt: %2").arg(source, error.Message()));
    }
}

} // namespace qor
