#include "XmlDocument.h"

#include "XmlError.h"
#include "XmlLibrary.h"
#include "XmlLibxml.h"
#include "XmlParser.h"

#include <QFile>

#include <libxml/xmlsave.h>

#include <memory>

namespace qor {

namespace {

// Reads at most one byte more than allowed, so that an oversized file is refused by the
// parser's size check, also one whose size is not known in advance.
QByteArray ReadCapped(const QString& fileName, qint64 maxBytes)
{
    constexpr qint64 kChunk = 256 * 1024;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw XmlError(QStringLiteral("Cannot open file %1: %2").arg(fileName, file.errorString()));
    QByteArray bytes;
    if (!file.isSequential())
        bytes.reserve(qsizetype(qMin(file.size(), maxBytes) + 1));
    while (bytes.size() <= maxBytes) {
        const QByteArray chunk = file.read(qMin(kChunk, maxBytes + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError)
        throw XmlError(QStringLiteral("Cannot read file %1: %2").arg(fileName, file.errorString()));
    return bytes;
}

} // namespace

XmlDocument XmlDocument::Parse(const QByteArray& bytes, qint64 maxBytes)
{
    return XmlDocument(ParseUntrusted(bytes, {maxBytes}));
}

XmlDocument XmlDocument::ParseText(const QString& text, qint64 maxBytes)
{
    return XmlDocument(ParseUntrusted(text.toUtf8(), {maxBytes, true}));
}

XmlDocument XmlDocument::ParseFile(const QString& fileName, qint64 maxBytes)
{
    return Parse(ReadCapped(fileName, maxBytes), maxBytes);
}

XmlDocument XmlDocument::Create(const QString& rootName, const QString& namespaceUri)
{
    EnsureXmlLibraries();
    XmlDocument document(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    InsertNewElement(reinterpret_cast<xmlNodePtr>(document.m_doc), nullptr, nullptr, rootName, namespaceUri);
    return document;
}

XmlDocument::XmlDocument(xmlDocPtr doc) : m_doc(doc)
{
    if (m_doc == nullptr)
        throw XmlError(QStringLiteral("Out of memory for an XML document"));
    m_doc->_private = this;
}

XmlDocument::XmlDocument(XmlDocument&& other) noexcept : m_doc(other.m_doc)
{
    other.m_doc = nullptr;
    if (m_doc != nullptr)
        m_doc->_private = this;
}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept
{
    if (this != &other) {
        Free();
        m_doc = other.m_doc;
        other.m_doc = nullptr;
        if (m_doc != nullptr)
            m_doc->_private = this;
    }
    return *this;
}

XmlDocument::~XmlDocument()
{
    Free();
}

void XmlDocument::Free() noexcept
{
    if (m_doc != nullptr)
        xmlFreeDoc(m_doc);
    m_doc = nullptr;
}

XmlNode XmlDocument::Root() const
{
    return XmlAccess::Wrap(m_doc != nullptr ? xmlDocGetRootElement(m_doc) : nullptr);
}

QByteArray XmlDocument::ToBytes(const XmlWriteOptions& options) const
{
    std::unique_ptr<xmlBuffer, XmlFree<xmlBuffer, xmlBufferFree>> buffer(xmlBufferCreate());
    const int saveOptions = (options.declaration ? 0 : XML_SAVE_NO_DECL) | (options.indent ? XML_SAVE_FORMAT : 0);
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer.get(), "UTF-8", saveOptions);
    if (save == nullptr)
        throw XmlError(QStringLiteral("The XML document cannot be written"));
    const long written = xmlSaveDoc(save, m_doc);
    xmlSaveClose(save);
    if (written < 0)
        throw XmlError(QStringLiteral("The XML document cannot be written"));
    return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())), xmlBufferLength(buffer.get()));
}

QString XmlDocument::ToString(const XmlWriteOptions& options) const
{
    return QString::fromUtf8(ToBytes(options));
}

QString TakeXmlString(xmlChar* text)
{
    const QString result = FromXmlChars(text);
    xmlFree(text);
    return result;
}

} // namespace qor
