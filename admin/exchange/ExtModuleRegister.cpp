/*
 * Moves one external module between a server and a register file, in both directions. Export reads
 * the module by id and fills an element; import looks the module up by name, because that is the
 * key the two sides share, and edits or appends a row that is saved as a delta. Both directions
 * run through the same flag table, so a flag added there is exported and imported alike.
 */
#include "ExtModuleRegister.h"

#include "AdminExtModuleFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "ImportHelpers.h"

namespace qor {

namespace {

namespace facade = AdminExtModuleFacade;

const QString kLabel = QStringLiteral("Integrated software:");

// The field name serves both as the dataset column and as the XML child's name, so the two must
// match. The member pointer is the element's setter used on export.
struct TModuleFlag {
    const char* field;
    void (TXMLRegExtModule::*write)(bool);
    bool keptWhenAbsent = false; // older files lack it, so the stored value stays
};

constexpr TModuleFlag kFlags[] = {
    {"Casebook", &TXMLRegExtModule::SetCasebook},
    {"Mywork", &TXMLRegExtModule::SetMywork},
    {"Minimodule", &TXMLRegExtModule::SetMinimodule},
    {"SendTo", &TXMLRegExtModule::SetSendTo, true},
};

} // namespace

void TExtModuleExport::Write(TFormRegExport& form, TXMLData data) const
{
    form.ShowProgress(kLabel);
    const FacadeDataSet module =
        CoAdminExtModule::CreateRemote(form.ServerName()).Call(form.SessionTicket(), facade::GetExtModule, m_extModuleId);
    // The element is added before the row is tested, which is why an unknown id still leaves an
    // empty one in the file.
    TXMLRegExtModule element = data.RegExtModule().Add();
    if (module->IsEmpty())
        return;
    element.SetName(module->FieldByName(QStringLiteral("Name")).AsString());
    element.SetClassID(module->FieldByName(QStringLiteral("ClassID")).AsString());
    element.SetTemplate(module->FieldByName(QStringLiteral("Template")).AsString());
    for (const TModuleFlag& flag : kFlags)
        (element.*flag.write)(module->FieldByName(QLatin1String(flag.field)).AsBoolean());
}

void TFormRegExport::ExportExtModule(int extModuleId)
{
    Export(TExtModuleExport(extModuleId));
}

int FindExtModule(TFormRegImport& form, const QString& name)
{
    const FacadeDataSet modules = CoAdminExtModule::CreateRemote(form.Server()).Call(form.Session(), facade::GetExtModules);
    return FindIdByKey(*modules, QStringLiteral("Name"), name, QStringLiteral("ExtModuleID"));
}

QString ExtModuleCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegExtModule>().Name();
    return OverwriteCaption(kLabel, name, FindExtModule(form, name) != -1);
}

void ImportRegExtModule(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegExtModule element = item.As<TXMLRegExtModule>();
    const QString name = element.Name();
    // The name decides between update and insert, so a blank one is refused before the server is
    // called. Index counts from 0, so the first register is reported as 1.
    if (name.trimmed().isEmpty())
        throw Exception(QStringLiteral("%1 register %2 of the file has no Name").arg(kLabel).arg(item.Index + 1));
    auto remote = CoAdminExtModule::CreateRemote(form.Server());
    const int id = FindExtModule(form, name);
    // A new module needs a row set to append to, an existing one its stored row to edit; from
    // there on both take the same path.
    const FacadeDataSet module = id == -1 ? remote.Call(form.Session(), facade::GetNewExtModules)
                                          : remote.Call(form.Session(), facade::GetExtModule, id);
    if (id == -1)
        module->Append();
    else
        module->Edit();
    module->FieldByName(QStringLiteral("Name")).SetAsString(name);
    module->FieldByName(QStringLiteral("ClassID")).SetAsString(element.ClassID());
    module->FieldByName(QStringLiteral("Template")).SetAsString(NormalizeText(element.Template()));
    for (const TModuleFlag& flag : kFlags) {
        const QString field = QLatin1String(flag.field);
        // Without a SendTo child a stored SendTo of true survives, whereas a missing Casebook
        // child sets Casebook to false.
        if (!flag.keptWhenAbsent || element.HasChild(field))
            module->FieldByName(field).SetAsBoolean(ChildBooleanOrFalse(element, field));
    }
    module->Post();
    remote.Call(form.Session(), facade::SaveExtModules, FacadeDelta(*module));
}

} // namespace qor
