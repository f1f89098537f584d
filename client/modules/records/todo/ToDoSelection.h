#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace qor {

class DataSet;

// The groups of the to-do overview.
enum class TToDoGroup { Current, Future, Completed };

// Which of the user's items the overview lists: typed predicates on the item record the dataset
// stands on, never filter text.
struct TToDoSelection {
    std::optional<QString> priority; // "H", "M" or "L"
    std::optional<int> categoryId;
    std::optional<int> patientId;

    bool Matches(const DataSet& items) const;
};

// The group of the item the dataset stands on: completed once DoneDate is set, else current
// from its start date on, future before.
TToDoGroup GroupOf(const DataSet& items, const QDate& today);

// The sort of the rows inside a group: by priority, or by due date.
QString ToDoSort(bool byPriority);

} // namespace qor
