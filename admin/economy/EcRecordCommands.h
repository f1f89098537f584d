#pragma once

#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetTypes.h"
#include "FacadeOp.h"
#include "QorAdminUtils.h"

#include <QDialog>
#include <QString>

#include <functional>

namespace qor {

using TEcRecordRead = FacadeOp<FacadeDataSet(int id)>;
using TEcRecordSave = FacadeOp<int(FacadeDelta rows)>;

// The operations by which a dialog reads and saves its record.
struct TEcRecordOps {
    FacadeOp<FacadeDataSet()> getNew;
    TEcRecordRead read;
    TEcRecordSave save;
};

// The record a dialog edits, current: a new one of the module, active where it has an active
// flag (isNew), or the stored one;
// std::runtime_error with notFound when the stored one is gone.
FacadeDataSet RecordToEdit(const TRemoteFacade& facade, const QString& ticket, const TEcRecordOps& ops, int id, bool isNew,
                           int ecModuleId, const QString& notFound);

// Shows the dialog (LoadRow, StoreRow) on the record; true when OK saved it, and a new record's
// id is handed to id. What hangs on the record is saved by saveLinks (id): a new record's after its
// row, which gives it the id, a stored record's before its row, which is saved last.
template <typename Dialog>
bool EditAndSaveRecord(Dialog& dialog, const TRemoteFacade& facade, const QString& ticket, const TEcRecordOps& ops, int& id,
                       bool isNew, int ecModuleId, const QString& notFound,
                       const std::function<void(int id)>& saveLinks = nullptr)
{
    const FacadeDataSet row = RecordToEdit(facade, ticket, ops, id, isNew, ecModuleId, notFound);
    dialog.LoadRow(*row);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    row->Edit();
    dialog.StoreRow(*row);
    row->Post();
    if (!isNew && saveLinks)
        saveLinks(id);
    const int saved = facade.Call(ticket, ops.save, FacadeDelta(*row));
    if (isNew) {
        id = saved;
        if (saveLinks)
            saveLinks(id);
    }
    return true;
}

// The question put with the record's name; true on Yes.
bool Confirmed(const QString& question, const QString& name);
// "<name> is in use and can not be deleted."
void ShowInUse(const QString& name);

// Reads one record and saves it deleted; false when there is not exactly one or the save was
// refused. Other failures pass.
bool DeleteRecord(const TZVScopeItem& node, const TEcRecordRead& read, const TEcRecordSave& save, int id);

// Deletes the record; one the server keeps (in use) is inactivated after a question when it is
// active, and reported in use when it is not. True when the record left the active list. Failures
// of the reads and of the inactivation pass.
bool DeleteOrInactivate(const TZVScopeItem& node, const QString& name, const TEcRecordRead& read, const TEcRecordSave& save,
                        int id);

// The delete of a record node: after "Do you want to delete <caption> ?" its record is deleted or
// inactivated; the node is read again unless it left its list or a failure was shown. True when
// it left the list.
bool DeleteOrInactivateNode(TZVScopeItem& node, const TEcRecordRead& read, const TEcRecordSave& save, int id);

// The delete of a row of the list: after "Do you want to delete <text> ?" its record is deleted
// or inactivated and the list is read again; a failure is shown and leaves the list as it was.
void DeleteOrInactivateRow(TZVScopeItem& list, const QString& text, const TEcRecordRead& read, const TEcRecordSave& save, int id);

} // namespace qor
