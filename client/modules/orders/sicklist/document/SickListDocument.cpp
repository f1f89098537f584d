/*
 * Creates, loads and prints the certificate documents. Both loaders go through LoadRoot, which
 * parses the text, has the document adopted under the expected root name and wraps its root in the
 * binding class.
 */
#include "SickListDocument2007.h"
#include "SickListDocumentOld.h"

#include "XmlDocument.h"

namespace qor::SickListDocument {

namespace {

template <class Root>
Root LoadRoot(const QString& text, QLatin1StringView rootName)
{
    return ModuleRoot<Root>(AdoptModuleDocument(XmlDocument::ParseText(text), rootName));
}

} // namespace

TXMLSicklist_2007 NewSickListDocument2007()
{
    ModuleXmlDocumentPtr document = NewModuleDocument(kRoot2007);
    document->DeclareUtf8Encoding();
    // The document moves into the root, through which SickListDocumentText later reaches it.
    return ModuleRoot<TXMLSicklist_2007>(std::move(document));
}

TXMLSicklist_2007 LoadSickListDocument2007(const QString& text)
{
    return LoadRoot<TXMLSicklist_2007>(text, kRoot2007);
}

QString SickListDocumentText(const TXMLSicklist_2007& root)
{
    return root.OwnerDocument().ToString();
}

TXMLSicklist LoadSickListDocument(const QString& text)
{
    return LoadRoot<TXMLSicklist>(text, kRootOld);
}

} // namespace qor::SickListDocument
