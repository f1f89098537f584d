#pragma once

#include <QString>

namespace qor {
class DataSet;
}

// What the frames read of a health issue row's current record.
namespace qor::HealthIssueRows {

// Discontinued: the row carries its discontinuation's row id.
bool IsDiscontinued(const DataSet& row);
// Ended: an end date was typed.
bool IsEnded(const DataSet& row);
// Current: neither ended nor discontinued; otherwise the issue is a previous one.
bool IsCurrent(const DataSet& row);
// On tracking: HPrivate is true ("Public").
bool IsOnTracking(const DataSet& row);
// "<CanceledDate> by <the discontinuing user's name>"; empty without CanceledBy.
QString DiscontinuedText(const DataSet& row);
// Name, then " Debut <StartDate>" and " Ended <EndDate>" when given: the row's journal head.
QString HeadText(const DataSet& row);

} // namespace qor::HealthIssueRows
