/*
 * Does the shared server work of the inventory nodes: reaching the facade, turning reads into name
 * and key lists, and saving changed rows as deltas. PickAndSave runs the picker and hands the
 * chosen entries to SaveChosen; DeleteTheOneRow asks, reads the row and hands it to DeleteRows.
 * Nothing here catches exceptions, so a failed call ends the sequence and reaches the calling
 * node.
 */
#include "InventoryFacades.h"

#include "AddressFacade.h"
#include "AdminLinkNodes.h"
#include "AdminTermFacade.h"
#include "DataSetField.h"
#include "FacadeSession.h"
#include "InventoryAdminFacade.h"
#include "MessageDialogs.h"

#include <QCoreApplication>

namespace qor {

const TAdminCoClass kInventoryAdminClass{"CoInventoryAdmin", "{6C3C7CD2-3096-4272-AE0B-E878E021C6AE}",
                                         InventoryAdminFacade::kCoClass};
const TAdminCoClass kAddressClass{"CoAddress", "{62403C74-1F29-487F-AF90-2EBE2A0D4E73}", AddressFacade::kCoClass};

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
    // The cursor is set to the first row on each pass, so the loop does not depend on where a
    // deletion leaves it. The delta is built after the loop so that it holds the deletions; an
    // empty read is still sent.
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
        // Each entry has its own recordset and its own save, so an exception at the third entry
        // comes after the first two were sent.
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
    // leftOut goes in as the entries to hide and comes back as the entries chosen. It is a
    // by-value copy, so the caller's list is untouched.
    if (!SelectItems(picker, {node.GetServerName(), node.GetSessionTicket()}, leftOut, true))
        return false;
    SaveChosen(node, leftOut, newRows, save, fill);
    return true;
}

int MemberIdOf(const TResultItem& row)
{
    // The cast is to a reference: a row of another type throws std::bad_cast.
    return dynamic_cast<const TZVLinkResultItem&>(row).MemberID();
}

bool DeleteTheOneRow(const TZVScopeItem& node, const TResultItem& row, const std::function<FacadeDataSet()>& read,
                     const FacadeOp<void(FacadeDelta)>& save)
{
    if (ShowMessageDlg(QCoreApplication::translate("InventoryFacades", "Do you want to delete item: %1 ?").arg(row.Text()),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    const FacadeDataSet rows = read();
    // Zero rows or several give the same false as a No, and nothing is deleted.
    if (rows->RecordCount() != 1)
        return false;
    DeleteRows(node, rows, save);
    return true;
}

bool ConfirmInventoryDelete(const QString& question, const QString& caption)
{
    return ShowMessageDlg(question.arg(QStringLiteral("<%1>").arg(caption)), MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

} // namespace qor
