/*
 * Moves a code number type between server and file as a whole XML definition and not field by
 * field. The export parses the stored text and copies its tree into the register element; the
 * import hands the name and the element's outer XML to one server call.
 */
#include "CodeNumberTypeRegister.h"

#include "AdminCodeNumbertypeFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "ImportHelpers.h"
#include "XmlDocument.h"

namespace qor {

namespace {

namespace facade = AdminCodeNumbertypeFacade;

const QString kLabel = QStringLiteral("Codenumber type:");
const QString kExportLabel = QStringLiteral("Codenumber type");

} // namespace

void TCodeNumberTypeExport::Write(TFormRegExport& form, TXMLData data) const
{
    form.ShowProgress(kExportLabel);
    auto remote = CoAdminCodeNumbertype::CreateRemote(form.ServerName());
    // Several matches end the export just as none does, before the element is added.
    if (remote.Call(form.SessionTicket(), facade::GetCodeNumberType, m_name)->RecordCount() != 1)
        return;
    const QString definition = remote.Call(form.SessionTicket(), facade::GetCodeNumberTypeDefinition, m_name);
    TXMLRegCodeNumbertype element = data.RegCodeNumbertype().Add();
    // A type without a stored definition is still written with its name, which the import passes
    // to the server next to the XML.
    if (definition.isEmpty()) {
        element.CodeNumber().SetName(m_name);
        return;
    }
    AppendXmlCopy(element.Node(), XmlDocument::ParseText(definition).Root());
}

void TFormRegExport::ExportCodeNumberType(const QString& name)
{
    Export(TCodeNumberTypeExport(name));
}

QString CodeNumberTypeCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegCodeNumbertype>().CodeNumber().Name();
    const FacadeDataSet types =
        CoAdminCodeNumbertype::CreateRemote(form.Server()).Call(form.Session(), facade::GetCodeNumberType, name);
    // Asks for exactly one match, the same test the export makes.
    return OverwriteCaption(kLabel, name, types->RecordCount() == 1);
}

void ImportRegCodeNumbertype(TFormRegImport& form, const TRegisterItem& item)
{
    form.ShowProgress(kLabel);
    TXMLCodeNumber definition = item.As<TXMLRegCodeNumbertype>().CodeNumber();
    CoAdminCodeNumbertype::CreateRemote(form.Server())
        .Call(form.Session(), facade::ImportCodeNumberType, definition.Name(), definition.Node().OuterXml());
}

} // namespace qor
