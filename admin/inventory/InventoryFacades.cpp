#include "InventoryFacades.h"

#include "AdminTermFacade.h"
#include "DataSetField.h"
#include "FacadeSession.h"
#include "InventoryAdminFacade.h"
#include "MessageDialogs.h"

namespace qor {

const TAdminCoClass kInventoryAdminClass{"CoInventoryAdmin", "{6C3C7CD2-3096-4272-AE0B-E878E021C6AE}",
                                         InventoryAdminFacade::kCoClass};
const TAdminCoClass kAdminTermClass{"CoAdminTerm", "{5279CBFB-30B9-489D-9444-80FFA4B5D483}", AdminTermFacade::kCoClass};

TRemoteFacade InventoryOf(const TZVScopeItem& node)
{
    return CoInventoryAdmin::CreateRemote(node.GetServerName());
}

TNamedIds TermListNamedIds(const FacadeSession& session, int listId)
{
    return NamedIdsOf(*CoAdminTerm::CreateRemote(session.serverName).Call(session.ticket, AdminTermFacade::GetTermList, listId),
                      QStringLiteral("TermName"), QStringLiteral("TermID"));
}

void DeleteRows(const TZVScopeItem& node, const FacadeDataSet& rows, const FacadeOp<void(FacadeDelta)>& save)
{
    while (!rows->IsEmpty()) {
        rows->First();
        rows->Delete();
    }
    InventoryOf(node).Call(node.GetSessionTicket(), save, FacadeDelta(*rows));
}

void SaveChosen(const TZVScopeItem& node, const TNamedIds& chosen, const FacadeOp<FacadeDataSet()>& newRows,
                const FacadeOp<void(FacadeDelta)>& save, const std::function<void(DataSet& row, const TNamedId& entry)>& fill)
{
    const QString ticket = node.GetSessionTicket();
    for (const TNamedId& entry : chosen) {
        FacadeDataSet row = InventoryOf(node).Call(ticket, newRows);
        if (!row->IsEmpty())
            continue;
        row->Append();
        fill(*row, entry);
        row->Post();
        InventoryOf(node).Call(ticket, save, FacadeDelta(*row));
    }
}

bool PickAndSave(const TZVScopeItem& node, const TPickerKind& picker, TNamedIds leftOut, const FacadeOp<FacadeDataSet()>& newRows,
                 const FacadeOp<void(FacadeDelta)>& save, const std::function<void(DataSet& row, const TNamedId& entry)>& fill)
{
    if (!SelectItems(picker, {node.GetServerName(), node.GetSessionTicket()}, leftOut, true))
        return false;
    SaveChosen(node, leftOut, newRows, save, fill);
    return true;
}

bool ConfirmInventoryDelete(const QString& question, const QString& caption)
{
    return ShowMessageDlg(question.arg(QStringLiteral("<%1>").arg(caption)), MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

} // namespace qor
