#pragma once

#include <QString>

#include <optional>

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

namespace qor {

// Which tracking rows a tracking list shows and prints: those of the class, school year and school
// (each 0 for any), of the register and of the issue of that name when given.
struct TTrackingFilter {
    int classId = 0;
    int schoolYearId = 0;
    int schoolId = 0;
    std::optional<QString> registerName = std::nullopt;
    std::optional<QString> issueName = std::nullopt;

    bool Matches(const DataSet& row) const;
};

} // namespace qor
