/*
 * Turns a DocumentContext into XML text and back, as a flat list of named items under one root.
 * Writing starts a new document, adds an item for each field worth storing and returns the text.
 * Reading parses the text, checks the root and its children, then feeds the items one by one into
 * a context that starts from its defaults, so an absent key keeps its default.
 */
#include "DocumentDataXml.h"

#include "XmlError.h"

#include <QSet>

namespace qor::Referrals {

namespace {

const QString kRootName = QStringLiteral("DocumentData");
const QString kItemName = QStringLiteral("Item");

void AddItem(TXMLDocumentData& root, const char* name, const QString& value)
{
    TXMLItem item = root.Add();
    item.SetName(QString::fromLatin1(name));
    item.SetValue(value);
}

void CheckChildren(const XmlNode& root)
{
    // The first child with another name ends the read; a root without children passes and gives a
    // default context.
    for (const XmlNode& child : root.ChildElements()) {
        if (child.Name() != kItemName)
            throw XmlError(QStringLiteral("Element \"%1\" does not belong in \"%2\"").arg(child.Name(), kRootName));
    }
}

// The value of one key into the context; unknown keys are left alone.
void ReadItem(DocumentContext& context, const QString& name, const QString& value)
{
    // Keys match in exact letter case, so "AddressID" and "PersonId" must stay spelled as
    // WriteDocumentData spells them.
    if (name == u"OurRef")
        context.ourRef = ModuleXmlToInt(name, value);
    else if (name == u"HeadId")
        context.headId = value.toInt();
    else if (name == u"Direction") {
        // An item with an empty value is refused too: no direction is expressed by leaving the
        // item out.
        if (value != u"I" && value != u"O")
            throw XmlError(QStringLiteral("Item \"Direction\": \"%1\" is not a direction").arg(value));
        context.direction = value;
    } else if (name == u"YourRef")
        context.yourRef = value;
    else if (name == u"AddressID")
        context.addressId = ModuleXmlToInt(name, value);
    else if (name == u"PersonId")
        context.personId = ModuleXmlToInt(name, value);
    else if (name == u"Validated")
        context.validated = value;
    else if (name == u"VPrio")
        context.vPrio = value;
    else if (name == u"VComm")
        context.vComm = value;
}

DocumentContext ReadContext(TXMLDocumentData root)
{
    CheckChildren(root.Node());
    DocumentContext context;
    QSet<QString> seen;
    for (int i = 0; i < root.Count(); ++i) {
        TXMLItem item = root.Items(i);
        RefuseRepeated(item.Node(), {QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("DataType")});
        const QString name = item.Name();
        // Unknown keys count here as well, so two items named "Foo" are refused although ReadItem
        // would ignore one.
        if (seen.contains(name))
            throw XmlError(QStringLiteral("Item \"%1\" is given more than once").arg(name));
        seen.insert(name);
        ReadItem(context, name, item.Value());
    }
    return context;
}

} // namespace

TXMLDocumentData NewDocumentData()
{
    return ModuleRoot<TXMLDocumentData>(NewModuleDocument(kRootName));
}

TXMLDocumentData GetDocumentData(XmlDocument document)
{
    return ModuleRoot<TXMLDocumentData>(AdoptModuleDocument(std::move(document), kRootName));
}

QString WriteDocumentData(const DocumentContext& context)
{
    TXMLDocumentData root = NewDocumentData();
    // OurRef and HeadId are written even when they are 0.
    AddItem(root, "OurRef", QString::number(context.ourRef));
    AddItem(root, "HeadId", QString::number(context.headId));
    // Another direction is dropped, because ReadItem would throw on it.
    if (context.direction == u"I" || context.direction == u"O")
        AddItem(root, "Direction", context.direction);
    if (!context.yourRef.isEmpty())
        AddItem(root, "YourRef", context.yourRef);
    // An id of -5 is left out just like 0, and so reads back as 0.
    if (context.addressId > 0)
        AddItem(root, "AddressID", QString::number(context.addressId));
    if (context.personId > 0)
        AddItem(root, "PersonId", QString::number(context.personId));
    // An empty code is written, since leaving it out would make it read back as "U".
    if (context.validated != u"U")
        AddItem(root, "Validated", context.validated);
    if (!context.vPrio.isEmpty())
        AddItem(root, "VPrio", context.vPrio);
    if (!context.vComm.isEmpty())
        AddItem(root, "VComm", context.vComm);
    ModuleXmlDocument& document = root.OwnerDocument();
    document.DeclareUtf8Encoding();
    return document.ToString();
}

DocumentContext ReadDocumentData(const QString& text)
{
    try {
        // Parsing, the root check and the item reading share this try, so an XmlError from any of
        // them gets the same label.
        return ReadContext(GetDocumentData(XmlDocument::ParseText(text)));
    } catch (const XmlError& error) {
        ThrowReadingError(QStringLiteral("The document context"), error);
    }
}

} // namespace qor::Referrals
