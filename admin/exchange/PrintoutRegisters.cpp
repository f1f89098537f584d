#include "AdminFacades.h"
#include "AdminReportFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExternalPrintoutFacade.h"
#include "RegExport.h"
#include "ReportDefRegister.h"

#include <functional>

namespace qor {

namespace {

QString Text(const DataSet& row, QLatin1StringView name)
{
    return row.FieldByName(name).AsString();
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
                           [](TXMLData& data, const DataSet& row) {
                               WriteReportDef(data.RegReportDef().Add(), row);
                           }));
}

void TFormRegExport::ExportDocForms(const QList<int>& docFormIds)
{
    Export(TPrintoutExport("Report definition:", kAdminReportClass, AdminReportFacade::GetDocForm, docFormIds,
                           [](TXMLData& data, const DataSet& row) {
                               TXMLRegDocForm element = data.RegDocForm().Add();
                               element.SetFormName(Text(row, QLatin1StringView("FormName")));
                               element.SetForm(row.FieldByName(QStringLiteral("Form")).AsBytes());
                           }));
}

void TFormRegExport::ExportExternalPrintouts(const QList<int>& externalPrintoutIds)
{
    namespace fields = ExternalPrintoutFacade::Fields;
    Export(TPrintoutExport("External printout definition:", kExternalPrintoutClass,
                           ExternalPrintoutFacade::GetExternalPrintout, externalPrintoutIds,
                           [](TXMLData& data, const DataSet& row) {
                               TXMLRegExternalPrintout element = data.RegExternalPrintout().Add();
                               element.SetName(Text(row, fields::kName));
                               element.SetDescription(Text(row, fields::kDescription));
                               element.SetTypeOfPrintout(Text(row, fields::kTypeOfPrintout));
                               element.SetVer(Text(row, fields::kVer));
                               element.SetGuid(Text(row, fields::kGuid));
                               element.SetExe(row.FieldByName(fields::kAdminExe).AsBytes());
                           }));
}

} // namespace qor
