#pragma once

#include <QCborArray>
#include <QString>

namespace qor {

class CallContext;
class DataSet;

// Server codes of the template store (texts in FacadeErrorTexts.cpp).
inline constexpr int kTemplateListReadOnlyCode = 365; // a common list without admin level 1 or 2, another's list
inline constexpr int kTemplateListNoAccessCode = 366; // another user's private list
inline constexpr int kTemplateNotFoundCode = 367;
inline constexpr int kTemplateGroupInvalidCode = 368; // a parent that is no subgroup of the item's list
inline constexpr int kTemplateNameMissingCode = 369;

// Rights, read per call: a common list (UserID 0) is read by everyone and written with admin
// level 1 or 2; a private list is read and written by its owner only.

// userId 0: the common lists; the caller's id: the common lists and the caller's own; 366 for
// another user's id.
QCborArray TemplateListsResult(CallContext& context, int userId);
// The list's row; no row for an unknown list; 366.
QCborArray TemplateListResult(CallContext& context, int listId);
QCborArray NewTemplateListResult(CallContext& context);
// One New or Modified row; the stored list's id. 369 without a name, 367 for an unknown list, 365.
int StoreTemplateList(CallContext& context, const DataSet& delta);
// The list and all its items; 367, 365.
void RemoveTemplateList(CallContext& context, int listId);

// listIds ",1,2,"; FacadeProtocolError for anything but ids between the commas; 366.
QCborArray TemplateItemsResult(CallContext& context, const QString& listIds);
// The item's row with the UserID of its list; no row for an unknown item; 366.
QCborArray TemplateItemResult(CallContext& context, int itemId);
QCborArray NewTemplateItemResult(CallContext& context);
// One New, Modified or Deleted row; the stored item's id. A deleted subgroup takes everything
// below it. 369, 367, 368 (also for a subgroup moved below itself), 365.
int StoreTemplateItem(CallContext& context, const DataSet& delta);
// The subgroup and everything below it; 367, 368 for an item that is no subgroup, 365.
void RemoveTemplateGroup(CallContext& context, int itemId);

} // namespace qor
