#include "AdminFacades.h"
#include "AdminHealthIssuesFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "RegExport.h"

namespace qor {

namespace {

namespace facade = AdminHealthIssuesFacade;

const QString kCaption = QStringLiteral("HealthIssue:");

// One health-issue register with its issues, active and inactive, as "RegHealthIssuesReg".
class THealthIssuesListExport : public TRegisterExport {
public:
    explicit THealthIssuesListExport(int healthIssuesListId) : m_healthIssuesListId(healthIssuesListId) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(kCaption);
        const TRemoteFacade remote = CoAdminHealthIssues::CreateRemote(form.ServerName());
        TXMLRegHealthIssuesReg element = data.RegHealthIssuesReg().Add();
        const FacadeDataSet list = remote.Call(form.SessionTicket(), facade::GetHealthIssuesList, m_healthIssuesListId);
        list->First();
        element.SetName(FieldText(*list, "Name"));
        const FacadeDataSet issues = remote.Call(form.SessionTicket(), facade::GetHealthIssuesItems, m_healthIssuesListId);
        const int count = issues->RecordCount();
        int number = 0;
        for (issues->First(); !issues->Eof(); issues->Next()) {
            if (++number % 10 == 0)
                form.ShowProgress(kCaption + QStringLiteral(" %1 (%2)").arg(number).arg(count));
            if (form.Cancelled())
                break;
            const FacadeDataSet issue = remote.Call(form.SessionTicket(), facade::GetHealthIssuesItem,
                                                    issues->FieldByName(QStringLiteral("HealthIssuesItemID")).AsInteger());
            if (issue->RecordCount() != 1)
                continue;
            issue->First();
            TXMLHealthIssuesRegItem item = element.HealthIssuesRegItem().Add();
            item.SetName(FieldText(*issue, "Name"));
            if (HasValue(*issue, "Description"))
                item.SetDescription(FieldText(*issue, "Description"));
        }
    }

private:
    int m_healthIssuesListId;
};

} // namespace

void TFormRegExport::ExportHealthIssuesList(int healthIssuesListId)
{
    Export(THealthIssuesListExport(healthIssuesListId));
}

} // namespace qor
