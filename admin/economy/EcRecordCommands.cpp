/*
 * Edits and deletes single server records by reading them into a data set, changing the row there
 * and sending the delta to a save operation. The delete functions build on each other: the node
 * and row variants ask first, then DeleteOrInactivate tries DeleteRecord and falls back to
 * clearing the active flag. Errors are handled by level: a refused delete becomes false, other
 * failures pass through DeleteOrInactivate, and the node and row variants show them.
 */
#include "EcRecordCommands.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "MessageDialogs.h"

#include <QCoreApplication>

#include <stdexcept>

namespace qor {

namespace {

// All texts are looked up in this one translation context, whichever function shows them.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

} // namespace

FacadeDataSet RecordToEdit(const TRemoteFacade& facade, const QString& ticket, const TEcRecordOps& ops, int id, bool isNew,
                           int ecModuleId, const QString& notFound)
{
    using namespace EcAdminFacade::Fields;
    FacadeDataSet row = isNew ? facade.Call(ticket, ops.getNew) : facade.Call(ticket, ops.read, id);
    if (isNew) {
        row->Append();
        row->FieldByName(kEcModuleID).SetAsInteger(ecModuleId);
        // FindField is used because its null result tells that this kind of record has no active
        // flag.
        if (Field* active = row->FindField(kActive))
            active->SetAsBoolean(true);
        // The new row is posted so that it counts as a record in the check below, which serves new
        // and stored records alike.
        row->Post();
    }
    row->First();
    if (row->IsEmpty())
        throw std::runtime_error(notFound.toStdString());
    return row;
}

bool Confirmed(const QString& question, const QString& name)
{
    return ShowMessageDlg(question.arg(name), MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

void ShowInUse(const QString& name)
{
    ShowMessageDlg(Translated("%1 is in use and can not be deleted.").arg(name), MsgDlgType::mtCustom, mbOK);
}

bool DeleteRecord(const TZVScopeItem& node, const TEcRecordRead& read, const TEcRecordSave& save, int id)
{
    const TRemoteFacade facade = CoEcAdmin::CreateRemote(node.GetServerName());
    const FacadeDataSet row = facade.Call(node.GetSessionTicket(), read, id);
    if (row->RecordCount() != 1)
        return false;
    row->First();
    // This deletes only in the local data set; the server learns of it through the delta sent
    // below.
    row->Delete();
    // Only the save is guarded. A failed read passes to the caller, so it is not mistaken for a
    // record in use.
    try {
        facade.Call(node.GetSessionTicket(), save, FacadeDelta(*row));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool DeleteOrInactivate(const TZVScopeItem& node, const QString& name, const TEcRecordRead& read, const TEcRecordSave& save,
                        int id)
{
    if (DeleteRecord(node, read, save, id))
        return true;
    const TRemoteFacade facade = CoEcAdmin::CreateRemote(node.GetServerName());
    // The record is read afresh because the data set in DeleteRecord already had its row deleted.
    // When it is gone by now, the result is false.
    const FacadeDataSet row = facade.Call(node.GetSessionTicket(), read, id);
    if (row->RecordCount() != 1)
        return false;
    row->First();
    Field& active = row->FieldByName(EcAdminFacade::Fields::kActive);
    // An inactive record has no milder step left to offer, so the user is only told.
    if (!active.AsBoolean()) {
        ShowInUse(name);
        return false;
    }
    if (!Confirmed(Translated("%1 is in use. Do you want to inactivate instead ?"), name))
        return false;
    row->Edit();
    active.SetAsBoolean(false);
    row->Post();
    facade.Call(node.GetSessionTicket(), save, FacadeDelta(*row));
    return true;
}

bool DeleteOrInactivateNode(TZVScopeItem& node, const TEcRecordRead& read, const TEcRecordSave& save, int id)
{
    if (!Confirmed(Translated("Do you want to delete %1 ?"), node.Text()))
        return false;
    try {
        const bool removed = DeleteOrInactivate(node, node.Text(), read, save, id);
        // False also covers a declined inactivation. A node that left its list is not touched
        // again.
        if (!removed)
            node.Refresh();
        return removed;
    } catch (const std::exception& failure) {
        // The tree stays as it was.
        ShowFailure(failure);
        return false;
    }
}

void DeleteOrInactivateRow(TZVScopeItem& list, const QString& text, const TEcRecordRead& read, const TEcRecordSave& save, int id)
{
    if (!Confirmed(Translated("Do you want to delete %1 ?"), text))
        return;
    try {
        // The result is not needed: the list is read again whether the record was deleted,
        // inactivated or kept.
        DeleteOrInactivate(list, text, read, save, id);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    list.Refresh();
}

} // namespace qor
