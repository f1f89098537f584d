#pragma once

#include "AdminFacades.h"
#include "DataSet.h"
#include "FacadeOp.h"
#include "QorAdminUtils.h"
#include "ZVAddItems.h"

#include <functional>

namespace qor {

class TResultItem;

extern const TAdminCoClass kInventoryAdminClass;
extern const TAdminCoClass kAddressClass;
using CoInventoryAdmin = TAdminCoCreator<kInventoryAdminClass>;
using CoAddress = TAdminCoCreator<kAddressClass>;

// The inventory facade on the node's server.
TRemoteFacade InventoryOf(const TZVScopeItem& node);

// The (name, key) of every row an inventory read gives.
template <typename R, typename... A>
TNamedIds InventoryNamedIds(const FacadeSession& session, const FacadeOp<R(A...)>& read, const QString& nameField,
                            const QString& keyField, const std::type_identity_t<A>&... values)
{
    return NamedIdsOf(*CoInventoryAdmin::CreateRemote(session.serverName).Call(session.ticket, read, values...), nameField,
                      keyField);
}

// The (TermName, TermID) of the terms of a list.
TNamedIds TermListNamedIds(const FacadeSession& session, int listId);

// Deletes every row read and saves the deletions.
void DeleteRows(const TZVScopeItem& node, const FacadeDataSet& rows, const FacadeOp<void(FacadeDelta)>& save);

// For each chosen entry a row appended to an empty recordset of newRows, filled, and saved.
void SaveChosen(const TZVScopeItem& node, const TNamedIds& chosen, const FacadeOp<FacadeDataSet()>& newRows,
                const FacadeOp<void(FacadeDelta)>& save, const std::function<void(DataSet& row, const TNamedId& entry)>& fill);

// The picker offers what leftOut lacks; the chosen are saved as by SaveChosen. False on Cancel.
bool PickAndSave(const TZVScopeItem& node, const TPickerKind& picker, TNamedIds leftOut, const FacadeOp<FacadeDataSet()>& newRows,
                 const FacadeOp<void(FacadeDelta)>& save, const std::function<void(DataSet& row, const TNamedId& entry)>& fill);

// The key of a row of the inventory nodes.
int MemberIdOf(const TResultItem& row);

// "Do you want to delete item: caption ?"; on Yes the row read then is deleted when it is the
// only one. True when it was deleted; facade errors pass on.
bool DeleteTheOneRow(const TZVScopeItem& node, const TResultItem& row, const std::function<FacadeDataSet()>& read,
                     const FacadeOp<void(FacadeDelta)>& save);

// "Do you want to delete ... <caption>?"; true on Yes.
bool ConfirmInventoryDelete(const QString& question, const QString& caption);

} // namespace qor
