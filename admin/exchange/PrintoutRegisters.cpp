#include "PrintoutRegisters.h"

#include "AdminFacades.h"
#include "AdminReportFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkRegisters.h"
#include "ExternalPrintoutFacade.h"
#include "FacadeProxy.h"
#include "ImportHelpers.h"
#include "RegExport.h"
#include "ReportDefRegister.h"
#include "ReportFacade.h"

#include <functional>

namespace qor {

namespace {

QString Text(const DataSet& row, QLatin1StringView name)
{
    return row.FieldByName(name).AsString();
}

namespace report = ReportFacade;
namespace reportFields = ReportFacade::Fields;

const QString kReportDefLabel = QStringLiteral("Report definition:");
const QString kDocFormLabel = QStringLiteral("Form:");
const QString kExternalPrintoutLabel = QStringLiteral("External printouts:");

FacadeSession SessionOf(const TFormRegImport& form)
{
    return {form.Server(), form.Session()};
}

// The id of the report item's first definition of that name; -1 when it has none.
int StoredReportDef(const FacadeSession& session, const QString& reportName, const QString& name)
{
    const FacadeDataSet definitions = FacadeProxy::Call(session, report::GetReportDefinitions, reportName);
    return FindIdByKey(*definitions, reportFields::kName, name, reportFields::kReportDefId);
}

// The id of the first document form of that name; -1 when there is none.
int StoredDocForm(const FacadeSession& session, const QString& formName)
{
    const FacadeDataSet forms = FacadeProxy::Call(session, report::GetDocForms);
    return FindIdByKey(*forms, reportFields::kFormName, formName, reportFields::kDocFormId);
}

// One register element per id, in the order given, each filled from the entry's one row; an id
// that reads no row writes an element from the empty recordset.
class TPrintoutExport : public TRegisterExport {
public:
    using TWriter = std::function<void(TXMLData& data, const DataSet& row)>;

    TPrintoutExport(const char* caption, const TAdminCoClass& coClass, const FacadeOp<FacadeDataSet(int id)>& read,
                    const QList<int>& ids, TWriter write)
        : m_caption(caption), m_coClass(coClass), m_read(read), m_ids(ids), m_write(std::move(write))
    {
    }

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QLatin1String(m_caption));
        for (int id : m_ids) {
            const FacadeDataSet row = TRemoteFacade(m_coClass, form.ServerName()).Call(form.SessionTicket(), m_read, id);
            row->First();
            m_write(data, *row);
        }
    }

private:
    const char* m_caption;
    const TAdminCoClass& m_coClass;
    const FacadeOp<FacadeDataSet(int id)>& m_read;
    QList<int> m_ids;
    TWriter m_write;
};

} // namespace

void TFormRegExport::ExportReportDefs(const QList<int>& reportDefIds)
{
    Export(TPrintoutExport("Report definition:", kAdminReportClass, AdminReportFacade::GetReportDef, reportDefIds,
                           [](TXMLData& data, const DataSet& row) { WriteReportDef(data.RegReportDef().Add(), row); }));
}

void TFormRegExport::ExportDocForms(const QList<int>& docFormIds)
{
    Export(TPrintoutExport("Report definition:", kAdminReportClass, AdminReportFacade::GetDocForm, docFormIds,
                           [](TXMLData& data, const DataSet& row) { WriteDocForm(data.RegDocForm().Add(), row); }));
}

void TFormRegExport::ExportExternalPrintouts(const QList<int>& externalPrintoutIds)
{
    namespace fields = ExternalPrintoutFacade::Fields;
    Export(TPrintoutExport("External printout definition:", kExternalPrintoutClass, ExternalPrintoutFacade::GetExternalPrintout,
                           externalPrintoutIds, [](TXMLData& data, const DataSet& row) {
                               TXMLRegExternalPrintout element = data.RegExternalPrintout().Add();
                               element.SetName(Text(row, fields::kName));
                               element.SetDescription(Text(row, fields::kDescription));
                               element.SetTypeOfPrintout(Text(row, fields::kTypeOfPrintout));
                               element.SetVer(Text(row, fields::kVer));
                               element.SetGuid(Text(row, fields::kGuid));
                               element.SetExe(row.FieldByName(fields::kAdminExe).AsBytes());
                               element.SetSignature(row.FieldByName(fields::kSignature).AsBytes());
                           }));
}

void WriteDocForm(TXMLRegDocForm element, const DataSet& row)
{
    element.SetFormName(Text(row, QLatin1StringView("FormName")));
    element.SetForm(row.FieldByName(QStringLiteral("Form")).AsBytes());
}

void ImportRegReportDef(TFormRegImport& form, const TRegisterItem& item)
{
    form.ShowProgress(kReportDefLabel);
    ImportReportDef(form, item.As<TXMLRegReportDef>());
}

QString ReportDefCaption(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegReportDef element = item.As<TXMLRegReportDef>();
    const QString name = element.Name();
    return OverwriteCaption(kReportDefLabel, name, StoredReportDef(SessionOf(form), element.ReportName(), name) != -1);
}

int ImportDocForm(TFormRegImport& form, TXMLRegDocForm element)
{
    const FacadeSession session = SessionOf(form);
    const QString formName = element.FormName();
    const int id = StoredDocForm(session, formName);
    const FacadeDataSet row = id == -1 ? FacadeProxy::Call(session, report::NewDocForm)
                                       : FacadeProxy::Call(session, report::GetDocForm, id);
    EditOrAppend(*row);
    row->FieldByName(reportFields::kFormName).SetAsString(formName);
    row->FieldByName(reportFields::kActive).SetAsBoolean(true);
    row->FieldByName(reportFields::kForm).SetAsBytes(element.Form());
    row->Post();
    FacadeProxy::Call(session, report::SaveDocForms, FacadeDelta(*row));
    return id == -1 ? StoredDocForm(session, formName) : id;
}

void ImportRegDocForm(TFormRegImport& form, const TRegisterItem& item)
{
    ImportDocForm(form, item.As<TXMLRegDocForm>());
}

QString DocFormCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString formName = item.As<TXMLRegDocForm>().FormName();
    return OverwriteCaption(kDocFormLabel, formName, StoredDocForm(SessionOf(form), formName) != -1);
}

int ImportExternalPrintout(TFormRegImport& form, TXMLRegExternalPrintout element)
{
    namespace printout = ExternalPrintoutFacade;
    namespace fields = ExternalPrintoutFacade::Fields;
    const TRemoteFacade remote = CoExternalPrintout::CreateRemote(form.Server());
    const QString guid = element.Guid();
    FacadeDataSet stored = remote.Call(form.Session(), printout::GetExternalPrintouts);
    int sameGuid = 0;
    for (stored->First(); !stored->Eof(); stored->Next()) {
        if (stored->FieldByName(fields::kGuid).AsString() == guid)
            ++sameGuid;
    }
    if (sameGuid == 1 && stored->Locate(QString(fields::kGuid), guid)) {
        stored->Delete();
        remote.Call(form.Session(), printout::UpdateExternalPrintouts, FacadeDelta(*stored));
    }
    const FacadeDataSet added = remote.Call(form.Session(), printout::GetNewExternalPrintout);
    EditOrAppend(*added);
    added->FieldByName(fields::kDescription).SetAsString(element.Description());
    added->FieldByName(fields::kTypeOfPrintout).SetAsInteger(element.TypeOfPrintout().toInt());
    added->FieldByName(fields::kName).SetAsString(element.Name());
    added->FieldByName(fields::kVer).SetAsString(element.Ver());
    added->FieldByName(fields::kGuid).SetAsString(guid);
    added->FieldByName(fields::kAdminExe).SetAsBytes(element.Exe());
    added->FieldByName(fields::kSignature).SetAsBytes(element.Signature());
    added->Post();
    return remote.Call(form.Session(), printout::SaveExternalPrintout, FacadeDelta(*added));
}

void ImportRegExternalPrintout(TFormRegImport& form, const TRegisterItem& item)
{
    form.ShowProgress(kExternalPrintoutLabel);
    ImportExternalPrintout(form, item.As<TXMLRegExternalPrintout>());
}

} // namespace qor
