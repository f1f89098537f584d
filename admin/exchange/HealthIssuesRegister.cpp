/*
 * Exports a health-issue register with the name and description of its issues, and merges such an
 * element into a server. On import the register is matched by name; a missing one is created
 * first, since its issues need its id. For an existing one the stored issues are all switched off
 * and those named in the file switched on again, so nothing is deleted. The issue changes collect
 * in one dataset and go to the server as a single delta at the end.
 */
#include "AdminFacades.h"
#include "AdminHealthIssuesFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "CatalogueImports.h"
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

    // The list of issues supplies only the ids; each issue is then fetched by a call of its own,
    // so the time taken grows with the number of issues.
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
            // Progress is shown at every tenth issue: with 25 issues the label changes at 10 and
            // 20. Issues skipped further down count as well.
            if (++number % 10 == 0)
                form.ShowProgress(kCaption + QStringLiteral(" %1 (%2)").arg(number).arg(count));
            // Cancelling ends the loop but keeps the element with the issues written so far.
            if (form.Cancelled())
                break;
            const FacadeDataSet issue = remote.Call(form.SessionTicket(), facade::GetHealthIssuesItem,
                                                    issues->FieldByName(QStringLiteral("HealthIssuesItemID")).AsInteger());
            // An id that does not give exactly one row is passed over, and no item is added for
            // it.
            if (issue->RecordCount() != 1)
                continue;
            issue->First();
            TXMLHealthIssuesRegItem item = element.HealthIssuesRegItem().Add();
            item.SetName(FieldText(*issue, "Name"));
            // A null description leaves the child out instead of writing an empty one.
            if (HasValue(*issue, "Description"))
                item.SetDescription(FieldText(*issue, "Description"));
        }
    }

private:
    int m_healthIssuesListId;
};

// Gives -1 when no register has exactly this name; the comparison is case-sensitive, unlike the
// one for issues during import.
int FindHealthIssuesList(TFormRegImport& form, const QString& name)
{
    const FacadeDataSet lists =
        CoAdminHealthIssues::CreateRemote(form.Server()).Call(form.Session(), facade::GetHealthIssuesLists);
    return FindIdByKey(*lists, QStringLiteral("Name"), name, QStringLiteral("HealthIssuesListID"));
}

// Saves the register at once and returns the result of that save, which the caller uses as the id
// for the issue rows.
int NewHealthIssuesList(TFormRegImport& form, const TRemoteFacade& remote, const QString& name)
{
    const FacadeDataSet list = remote.Call(form.Session(), facade::NewHealthIssuesList);
    list->Append();
    list->FieldByName(QStringLiteral("Name")).SetAsString(name);
    list->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    list->Post();
    return remote.Call(form.Session(), facade::UpdateHealthIssuesLists, FacadeDelta(*list));
}

} // namespace

void TFormRegExport::ExportHealthIssuesList(int healthIssuesListId)
{
    Export(THealthIssuesListExport(healthIssuesListId));
}

QString HealthIssuesRegCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegHealthIssuesReg>().Name();
    return OverwriteCaption(QStringLiteral("HealthIssue register:"), name, FindHealthIssuesList(form, name) != -1);
}

void ImportRegHealthIssuesReg(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegHealthIssuesReg element = item.As<TXMLRegHealthIssuesReg>();
    const TRemoteFacade remote = CoAdminHealthIssues::CreateRemote(form.Server());
    int listId = FindHealthIssuesList(form, element.Name());
    const bool newList = listId == -1;
    FacadeDataSet issues;
    if (newList) {
        listId = NewHealthIssuesList(form, remote, element.Name());
        issues = remote.Call(form.Session(), facade::NewHealthIssuesItem);
    } else {
        issues = remote.Call(form.Session(), facade::GetHealthIssuesItems, listId);
        // With A and B stored and B and C in the file, A ends up inactive, B is switched on again
        // by the loop below and C is appended. Skipping this pass would leave A active although
        // the file no longer has it.
        for (issues->First(); !issues->Eof(); issues->Next()) {
            issues->Edit();
            issues->FieldByName(QStringLiteral("Active")).SetAsBoolean(false);
            issues->Post();
        }
    }
    TXMLHealthIssuesRegItemList list = element.HealthIssuesRegItem();
    for (int i = 0; i < list.Count(); ++i) {
        TXMLHealthIssuesRegItem issue = list.Items(i);
        // A new register takes every issue of the file; a stored issue keeps its description.
        if (!newList && issues->Locate(QStringLiteral("Name"), issue.Name(), LocateOption::CaseInsensitive)) {
            // The match ignores case, so "asthma" in the file finds a stored "Asthma", which also
            // keeps its own spelling; only Active changes.
            issues->Edit();
        } else {
            issues->Append();
            // Ties the appended row to its register, whether that was just created or found.
            issues->FieldByName(QStringLiteral("HealthIssuesListID")).SetAsInteger(listId);
            issues->FieldByName(QStringLiteral("Name")).SetAsString(issue.Name());
            SetTextIfNotEmpty(*issues, "Description", NormalizeText(issue.Description()));
        }
        // Applies to both branches: it reverses the switching off for a matched issue and sets the
        // flag on a new one.
        issues->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        issues->Post();
    }
    remote.Call(form.Session(), facade::UpdateHealthIssuesItems, FacadeDelta(*issues));
}

} // namespace qor
