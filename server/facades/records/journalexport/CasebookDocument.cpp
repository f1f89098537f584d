/*
 * Writes a casebook document as XML text and reads such text back into the same structure. Reading
 * is strict: an unknown attribute or element, a repeated field or a half-given signature is
 * refused rather than skipped, so nothing the sender wrote is lost unnoticed. The version is
 * checked before the layout, and the text is turned into rows only after both have passed.
 * Failures leave as FacadeError, with a code of its own for a foreign version.
 */
#include "CasebookDocument.h"

#include "FacadeError.h"
#include "XmlDocument.h"
#include "XmlError.h"

#include <QSet>

namespace qor {

namespace {

const QString kRoot = QStringLiteral("Casebook");
const QString kRow = QStringLiteral("Row");
const QString kField = QStringLiteral("Field");

// Returns the error instead of throwing it, so that each caller writes the throw and the compiler
// sees where the path ends.
FacadeError Malformed(const QString& why)
{
    return FacadeError(kCasebookMalformedCode, QStringLiteral("The casebook does not read: %1").arg(why));
}

QString DateText(const QDateTime& date)
{
    return date.isValid() ? date.toString(Qt::ISODateWithMs) : QString();
}

// Takes the format DateText writes, milliseconds included, and refuses anything Qt cannot parse,
// empty text too.
QDateTime DateOf(const QString& text)
{
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        throw Malformed(QStringLiteral("\"%1\" is not a date").arg(text));
    return date;
}

// The element's attribute, which must be there and, unless it may be empty, not empty.
QString Required(const XmlNode& element, const QString& name, bool mayBeEmpty = false)
{
    if (!element.HasAttribute(name) || (!mayBeEmpty && element.Attribute(name).isEmpty()))
        throw Malformed(QStringLiteral("%1 has no %2").arg(element.Name(), name));
    return element.Attribute(name);
}

// Only the attributes given and only child elements of the name given (none when empty).
void RequireShape(const XmlNode& element, const QSet<QString>& attributes, const QString& children)
{
    for (const QString& name : element.AttributeNames()) {
        if (!attributes.contains(name))
            throw Malformed(QStringLiteral("%1 has an unknown attribute %2").arg(element.Name(), name));
    }
    for (const XmlNode& child : element.ChildElements()) {
        // With an empty name given, every child element fails this test, which is how a Field is
        // kept to plain text.
        if (child.Name() != children)
            throw Malformed(QStringLiteral("%1 holds an unknown element %2").arg(element.Name(), child.Name()));
    }
}

CasebookRow ReadRow(const XmlNode& element)
{
    RequireShape(element,
                 {QStringLiteral("module"), QStringLiteral("author"), QStringLiteral("signedBy"), QStringLiteral("signedDate")},
                 kField);
    // The author must be present but may be empty, while signedBy may be missing altogether and
    // then reads as empty, meaning unsigned.
    CasebookRow row{.module = Required(element, QStringLiteral("module")),
                    .author = Required(element, QStringLiteral("author"), true),
                    .signedBy = element.Attribute(QStringLiteral("signedBy")),
                    .signedDate = {},
                    .fields = {}};
    // Equal sides mean a mismatch: no signer but a date gives true == true, a signer without a
    // date gives false == false. Both or neither pass.
    if (row.signedBy.isEmpty() == element.HasAttribute(QStringLiteral("signedDate")))
        throw Malformed(QStringLiteral("a row is signed without a date or dated without a signer"));
    if (!row.signedBy.isEmpty())
        row.signedDate = DateOf(element.Attribute(QStringLiteral("signedDate")));
    QSet<QString> names;
    for (const XmlNode& field : element.ChildElements()) {
        RequireShape(field, {QStringLiteral("name")}, QString());
        const QString name = Required(field, QStringLiteral("name"));
        // The rows hold fields as a list, so a repeated name would otherwise come through twice.
        if (names.contains(name))
            throw Malformed(QStringLiteral("the field %1 repeats").arg(name));
        names.insert(name);
        // An empty text is kept as a field; only a field that was null at the sender is missing.
        row.fields.append({name, field.Text()});
    }
    return row;
}

} // namespace

QString WriteCasebookDocument(const CasebookDocument& document)
{
    XmlDocument xml = XmlDocument::Create(kRoot);
    XmlNode root = xml.Root();
    root.SetAttribute(QStringLiteral("version"), QString::number(kCasebookDocumentVersion));
    root.SetAttribute(QStringLiteral("exportId"), document.exportId.toString(QUuid::WithBraces));
    root.SetAttribute(QStringLiteral("codeNumber"), document.codeNumber);
    for (const CasebookRow& row : document.rows) {
        XmlNode element = root.AppendElement(kRow);
        element.SetAttribute(QStringLiteral("module"), row.module);
        element.SetAttribute(QStringLiteral("author"), row.author);
        // Signer and date are written together or not at all, since ReadRow refuses one without
        // the other.
        if (!row.signedBy.isEmpty()) {
            element.SetAttribute(QStringLiteral("signedBy"), row.signedBy);
            element.SetAttribute(QStringLiteral("signedDate"), DateText(row.signedDate));
        }
        for (const auto& [name, text] : row.fields) {
            XmlNode field = element.AppendElement(kField);
            field.SetAttribute(QStringLiteral("name"), name);
            field.SetText(text);
        }
    }
    return xml.ToString();
}

CasebookDocument ReadCasebookDocument(const QString& text)
{
    // The lambda lets the document be initialised in one step while a parser error is turned into
    // the malformed code.
    XmlDocument xml = [&text] {
        try {
            return XmlDocument::ParseText(text);
        } catch (const XmlError& error) {
            throw Malformed(error.Detail());
        }
    }();
    const XmlNode root = xml.Root();
    if (root.Name() != kRoot || !root.NamespaceUri().isEmpty())
        throw Malformed(QStringLiteral("the root is not %1").arg(kRoot));
    const QString version = Required(root, QStringLiteral("version"));
    // Compared as text, so "01" is not version 1.
    if (version != QString::number(kCasebookDocumentVersion))
        throw FacadeError(kCasebookVersionUnknownCode,
                          QStringLiteral("The casebook is of version %1, this server reads version %2")
                              .arg(version)
                              .arg(kCasebookDocumentVersion));
    // Comes after the version check, so that a later version with new attributes is reported as an
    // unknown version and not as malformed.
    RequireShape(root, {QStringLiteral("version"), QStringLiteral("exportId"), QStringLiteral("codeNumber")}, kRow);
    CasebookDocument document{.exportId = QUuid::fromString(Required(root, QStringLiteral("exportId"))),
                              .codeNumber = Required(root, QStringLiteral("codeNumber"), true),
                              .rows = {}};
    // QUuid gives a null id for text it cannot parse, and the id is needed to recognise a casebook
    // imported before.
    if (document.exportId.isNull())
        throw Malformed(QStringLiteral("the export id is not a GUID"));
    for (const XmlNode& row : root.ChildElements())
        document.rows.append(ReadRow(row));
    return document;
}

} // namespace qor
