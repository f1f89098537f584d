#pragma once

#include "DataSet.h"
#include "Migrations.h"

#include <QHash>
#include <QList>
#include <functional>

namespace qor {

class CallContext;
class Dispatcher;

inline constexpr auto kToDoSchemaArea = QLatin1StringView("todo");
inline constexpr int kOtherUsersToDosCode = 614;
inline constexpr int kToDoOfOtherUserCode = 615;
inline constexpr int kToDoNotFoundCode = 616;
inline constexpr int kCategoryNotOwnCode = 617;
inline constexpr int kLinkOutsideCasebookCode = 618;
inline constexpr int kToDoPriorityCode = 619;
// "The patient does not exist", shared with the yellow notes.
inline constexpr int kToDoPatientNotFoundCode = 612;

// The tables todo_categories, todo_items and todo_links.
QList<Migration> ToDoMigrations();

// The client module id of the data rows of a module table; 0 for a table of no module.
using ModuleIdOfTable = std::function<int(const QString& table)>;

// The co-class "ToDo" (shares/facades/records/ToDoFacade.h). Items and categories belong to their
// owner, the session's user: a UserID argument must be the session's, and an item or category
// is read, changed or deleted by its owner only. A new item's Owner and CreatedDate are the
// server's. A link names a casebook the session's unit reads, or a data row of that casebook
// (not another unit's private row); its ModuleID comes from the row.
void RegisterToDoFacade(Dispatcher& dispatcher, ModuleIdOfTable moduleIdOfTable);

} // namespace qor
