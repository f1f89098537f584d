/*
 * Loads, creates, writes and extends register exchange files. Both ways of saving end in
 * WriteBytes, which replaces the file as a whole. Appending loads the existing file, copies the
 * new registers into its tree and writes everything back.
 */
#include "QorData.h"

#include "XmlError.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace qor {

namespace {

const QString kRootName = QStringLiteral("QorData");

bool DeclaresEncoding(const QByteArray& bytes)
{
    // The match cannot run past the first ">", so an encoding attribute on a later element does
    // not count.
    static const QRegularExpression declaration(QStringLiteral(R"(^\s*<\?xml[^>]*\sencoding\s*=)"));
    return declaration.match(QString::fromUtf8(bytes.left(200))).hasMatch();
}

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    // QSaveFile replaces the target only in commit(), so a failure before that leaves the old file
    // intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        throw Exception(QStringLiteral("The file \"%1\" cannot be written: %2").arg(fileName, file.errorString()));
}

} // namespace

// Elements, their attributes and their text, a CDATA section kept as one; the document holds
// no mixed content.
void AppendXmlCopy(XmlNode parent, const XmlNode& source)
{
    XmlNode copy = parent.AppendElement(source.Name());
    for (const QString& attribute : source.AttributeNames())
        copy.SetAttribute(attribute, source.Attribute(attribute));
    const QList<XmlNode> children = source.ChildElements();
    // Text is copied for an element without child elements only.
    if (children.isEmpty()) {
        const QString text = source.Text();
        if (source.HoldsCData())
            copy.SetCDataText(text);
        else if (!text.isEmpty())
            copy.SetText(text);
        return;
    }
    for (const XmlNode& child : children)
        AppendXmlCopy(copy, child);
}

TXMLQorData LoadQorData(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw XmlError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    ModuleXmlDocumentPtr owner = AdoptModuleDocument(XmlDocument::Parse(bytes), kRootName);
    // The output is UTF-8, so a declared ISO-8859-1 must become UTF-8; a file without a
    // declaration gets none.
    if (DeclaresEncoding(bytes))
        owner->DeclareUtf8Encoding();
    return ModuleRoot<TXMLQorData>(std::move(owner));
}

TXMLQorData NewQorData()
{
    return ModuleRoot<TXMLQorData>(NewModuleDocument(kRootName));
}

void WriteQorDataToFile(TXMLQorData document, const QString& fileName)
{
    document.DeclareUtf8Encoding();
    WriteBytes(fileName, document.DocumentBytes());
}

void AppendQorDataToFile(const QString& fileName, TXMLQorData document)
{
    // Loading comes first: if it throws, the file has not been touched.
    TXMLQorData target = LoadQorData(fileName);
    XmlNode targetData = target.Data().Node();
    for (const XmlNode& child : document.Data().Node().ChildElements())
        AppendXmlCopy(targetData, child);
    WriteBytes(fileName, target.DocumentBytes());
}

} // namespace qor
