#include "XmlSchema.h"

#include "XmlError.h"
#include "XmlErrorLog.h"
#include "XmlLibrary.h"
#include "XmlLibxml.h"

#include <libxml/xmlschemas.h>

#include <memory>
#include <utility>

namespace qor {

namespace {

using SchemaParser = std::unique_ptr<xmlSchemaParserCtxt, XmlFree<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt>>;
using Schema = std::unique_ptr<xmlSchema, XmlFree<xmlSchema, xmlSchemaFree>>;
using SchemaValidator = std::unique_ptr<xmlSchemaValidCtxt, XmlFree<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt>>;

Schema Compile(const XmlDocument& source, const XmlResolver& resolver)
{
    XmlErrorLog log;
    XmlResolverScope loads(resolver);
    XmlErrorScope threadErrors(log);
    SchemaParser parser(xmlSchemaNewDocParserCtxt(XmlAccess::Doc(source)));
    if (!parser)
        throw XmlError(QStringLiteral("Out of memory for a schema"));
    xmlSchemaSetParserStructuredErrors(parser.get(), XmlErrorLog::CollectStructured, &log);
    Schema schema(xmlSchemaParse(parser.get()));
    if (!loads.Problems().isEmpty())
        throw XmlError(loads.Problems().first());
    if (!schema || !log.IsEmpty())
        log.ThrowFirst(QStringLiteral("The schema cannot be compiled"));
    return schema;
}

XmlErrorLog ValidationLog(xmlSchemaPtr schema, const XmlDocument& document)
{
    XmlErrorLog log;
    SchemaValidator validator(xmlSchemaNewValidCtxt(schema));
    if (!validator)
        throw XmlError(QStringLiteral("Out of memory for schema validation"));
    xmlSchemaSetValidStructuredErrors(validator.get(), XmlErrorLog::CollectStructured, &log);
    if (xmlSchemaValidateDoc(validator.get(), XmlAccess::Doc(document)) != 0 && log.IsEmpty())
        log.Add(QStringLiteral("The document cannot be validated"));
    return log;
}

} // namespace

XmlSchema::XmlSchema(const QByteArray& xsd, const XmlResolver& resolver)
    : m_source(XmlDocument::Parse(xsd)), m_schema(Compile(m_source, resolver).release())
{
}

XmlSchema::~XmlSchema()
{
    Free();
}

XmlSchema::XmlSchema(XmlSchema&& other) noexcept
    : m_source(std::move(other.m_source)), m_schema(std::exchange(other.m_schema, nullptr))
{
}

XmlSchema& XmlSchema::operator=(XmlSchema&& other) noexcept
{
    if (this != &other) {
        Free();
        m_source = std::move(other.m_source);
        m_schema = std::exchange(other.m_schema, nullptr);
    }
    return *this;
}

void XmlSchema::Free() noexcept
{
    if (m_schema != nullptr)
        xmlSchemaFree(m_schema);
    m_schema = nullptr;
}

QStringList XmlSchema::Validate(const XmlDocument& document) const
{
    return ValidationLog(m_schema, document).Texts();
}

void XmlSchema::ValidateOrThrow(const XmlDocument& document) const
{
    const XmlErrorLog log = ValidationLog(m_schema, document);
    if (!log.IsEmpty())
        log.ThrowFirst({});
}

} // namespace qor
