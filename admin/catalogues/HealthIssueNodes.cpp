#include "HealthIssueNodes.h"

#include "AdminFacades.h"
#include "AdminHealthIssuesFacade.h"
#include "AdminImages.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EditHealthIssues.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "ImportHelpers.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = AdminHealthIssuesFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVHealthIssuesModule", text);
}

TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminHealthIssues::CreateRemote(node.GetServerName());
}

// Whether the update was refused because the issue is in use.
bool IsInUse(const std::exception& failure)
{
    const auto* error = dynamic_cast<const EOleException*>(&failure);
    return error && FacadeErrorCode(error->ErrorCode()) == facade::kIssueInUseCode;
}

} // namespace

TZVHealthIssuesListItem::TZVHealthIssuesListItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Health issues-register"));
    SetImageIndex(-1);
    SetOpenImageIndex(-1);
    SetHasChildren(true);
    Columns = {{Translated("Health issues-register"), 250}, {Translated("State"), 100}};
    m_menu = std::make_unique<QMenu>();
    m_newRegister = AddMenuAction(*m_menu, Translated("New register"), "miNewHealthIssuesType");
    m_import = AddMenuAction(*m_menu, Translated("Import"), "Import1");
    QObject::connect(m_newRegister, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { NewRegister(); }); });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { ImportIntoNode(*this); });
    ContextMenu = m_menu.get();
}

TZVHealthIssuesListItem::~TZVHealthIssuesListItem() = default;

void TZVHealthIssuesListItem::Populate()
{
    const FacadeDataSet lists = Remote(*this).Call(GetSessionTicket(), facade::GetHealthIssuesLists);
    for (lists->First(); !lists->Eof(); lists->Next()) {
        const bool active = lists->FieldByName(QStringLiteral("Active")).AsBoolean();
        auto& list = ScopeItems().Add<TZVHealthIssuesRootItem>(
            lists->FieldByName(QStringLiteral("HealthIssuesListID")).AsInteger(), active);
        list.SetText(FieldText(*lists, "Name"));
        ShowRegisterState(list, active);
    }
}

void TZVHealthIssuesListItem::NewRegister()
{
    const TRemoteFacade remote = Remote(*this);
    FacadeDataSet list = remote.Call(GetSessionTicket(), facade::NewHealthIssuesList);
    const std::optional<QString> name = Dialogs().AskText(
        {Translated("New Health issues-register"), Translated("Name"), QString()});
    if (!name)
        return;
    list->Append();
    list->FieldByName(QStringLiteral("Name")).SetAsString(*name);
    list->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    list->Post();
    remote.Call(GetSessionTicket(), facade::UpdateHealthIssuesLists, FacadeDelta(*list));
    Refresh();
}

TZVHealthIssuesFolderItem::TZVHealthIssuesFolderItem(TScopeItems& collection, int healthIssuesListId, bool inactive)
    : TZVScopeItem(collection), HealthIssuesListID(healthIssuesListId), m_inactive(inactive)
{
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    OnResultProperties = [this](TResultItem& row) {
        if (auto* issue = dynamic_cast<TZVCatalogueItem*>(&row))
            EditIssue(issue->ID());
    };
}

void TZVHealthIssuesFolderItem::Populate()
{
    if (!m_inactive)
        ScopeItems().Add<TZVHealthIssuesInactiveItem>(HealthIssuesListID);
    const FacadeDataSet issues = Remote(*this).Call(GetSessionTicket(), facade::GetHealthIssuesItems, HealthIssuesListID);
    for (issues->First(); !issues->Eof(); issues->Next()) {
        if (issues->FieldByName(QStringLiteral("Active")).AsBoolean() == m_inactive)
            continue;
        auto& row = ResultItems().Add<TZVCatalogueItem>(issues->FieldByName(QStringLiteral("HealthIssuesItemID")).AsInteger());
        row.SetText(FieldText(*issues, "Name"));
        row.SetSubItems({ReplaceLineBreaks(FieldText(*issues, "Description"))});
        row.SetImageIndex(kImageTerm);
    }
}

void TZVHealthIssuesFolderItem::EditIssue(int healthIssuesItemId)
{
    const TRemoteFacade remote = Remote(*this);
    const bool isNew = healthIssuesItemId == 0;
    FacadeDataSet issue = RowToEdit(isNew ? remote.Call(GetSessionTicket(), facade::NewHealthIssuesItem)
                                          : remote.Call(GetSessionTicket(), facade::GetHealthIssuesItem, healthIssuesItemId),
                                    isNew);
    TZVEditHealthIssues dialog(Snapin().MainWindow());
    dialog.setWindowTitle(isNew ? Translated("New Health issue") : Translated("Edit Health issue"));
    dialog.LoadRow(*issue);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.StoreRow(*issue);
    if (isNew)
        issue->FieldByName(QStringLiteral("HealthIssuesListID")).SetAsInteger(HealthIssuesListID);
    issue->Post();
    remote.Call(GetSessionTicket(), facade::UpdateHealthIssuesItems, FacadeDelta(*issue));
    Refresh();
}

TZVHealthIssuesRootItem::TZVHealthIssuesRootItem(TScopeItems& collection, int healthIssuesListId, bool active)
    : TZVHealthIssuesFolderItem(collection, healthIssuesListId, false), Active(active)
{
    SetHasChildren(true);
    m_menu = std::make_unique<QMenu>();
    m_newIssue = AddMenuAction(*m_menu, Translated("New health issue"), "miNewHealthIssues");
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExportHealthIssuesList");
    QObject::connect(m_newIssue, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { EditIssue(0); }); });
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] {
        ExportFromNode(*this, [id = HealthIssuesListID](TFormRegExport& form) { form.ExportHealthIssuesList(id); });
    });
    ContextMenu = m_menu.get();
    OnScopeProperties = [this] { EditProperties(); };
    OnScopeDelete = [this] { return DeleteRegister(); };
    OnResultDelete = [this](TResultItem& row) {
        if (auto* issue = dynamic_cast<TZVCatalogueItem*>(&row); issue && DeleteIssue(issue->ID(), issue->Text()))
            Refresh();
    };
}

TZVHealthIssuesRootItem::~TZVHealthIssuesRootItem() = default;

void TZVHealthIssuesRootItem::EditProperties()
{
    const TRemoteFacade remote = Remote(*this);
    FacadeDataSet list = remote.Call(GetSessionTicket(), facade::GetHealthIssuesList, HealthIssuesListID);
    TZVEditHealthIssuesList dialog(Snapin().MainWindow());
    if (!dialog.EditRow(*list))
        return;
    remote.Call(GetSessionTicket(), facade::UpdateHealthIssuesLists, FacadeDelta(*list));
    ParentNode(*this).Refresh(); // frees this node: nothing may follow
}

bool TZVHealthIssuesRootItem::DeleteRegister()
{
    if (ShowMessageDlg(Translated("Do you want to delete Health issues-register: %1?").arg(Text()), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    const TRemoteFacade remote = Remote(*this);
    DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetHealthIssuesList, HealthIssuesListID),
                  facade::UpdateHealthIssuesLists);
    ParentNode(*this).Refresh(); // frees this node: nothing may follow
    return false;
}

bool TZVHealthIssuesRootItem::DeleteIssue(int healthIssuesItemId, const QString& caption)
{
    if (ShowMessageDlg(Translated("Do you want to delete Health issue: %1 ?").arg(caption), MsgDlgType::mtConfirmation,
                       mbYesNo) != mrYes)
        return false;
    try {
        const TRemoteFacade remote = Remote(*this);
        try {
            DeleteOnlyRow(remote, GetSessionTicket(),
                          remote.Call(GetSessionTicket(), facade::GetHealthIssuesItem, healthIssuesItemId),
                          facade::UpdateHealthIssuesItems);
            return true;
        } catch (const std::exception& refused) {
            if (!IsInUse(refused))
                throw;
        }
        if (ShowMessageDlg(Translated("Item is in use, do you want to inactivate the item?"), MsgDlgType::mtConfirmation,
                           mbYesNo) != mrYes)
            return false;
        FacadeDataSet issue = remote.Call(GetSessionTicket(), facade::GetHealthIssuesItem, healthIssuesItemId);
        issue->First();
        issue->Edit();
        issue->FieldByName(QStringLiteral("Active")).SetAsBoolean(false);
        issue->Post();
        remote.Call(GetSessionTicket(), facade::UpdateHealthIssuesItems, FacadeDelta(*issue));
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

TZVHealthIssuesInactiveItem::TZVHealthIssuesInactiveItem(TScopeItems& collection, int healthIssuesListId)
    : TZVHealthIssuesFolderItem(collection, healthIssuesListId, true)
{
    SetText(Translated("Inactive"));
    SetHasChildren(false);
}

} // namespace qor
