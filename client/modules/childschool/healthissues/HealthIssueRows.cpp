/*
 * Answers questions about the current record of a health issue row and builds the texts shown for
 * it, without moving the row or changing it. The state tests build on each other: a current issue
 * is one that is neither discontinued nor ended. The tracking filter at the end decides row by row
 * whether a record belongs in a list.
 */
#include "HealthIssueRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "HealthIssueFacade.h"
#include "ZVFrameData.h"

#include <QCoreApplication>

namespace qor::HealthIssueRows {

using namespace HealthIssueFacade::Fields;

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("HealthIssueRows", text);
}

} // namespace

bool IsDiscontinued(const DataSet& row)
{
    return !row.FieldByName(kCancelDataRowID).IsNull();
}

bool IsEnded(const DataSet& row)
{
    // Tests the text and not null, so an end date stored as empty text counts as not ended.
    return !row.FieldByName(kEndDate).AsString().isEmpty();
}

bool IsCurrent(const DataSet& row)
{
    return !IsDiscontinued(row) && !IsEnded(row);
}

bool IsOnTracking(const DataSet& row)
{
    const Field& mark = row.FieldByName(kHPrivate);
    // A null mark counts as not on tracking.
    return !mark.IsNull() && mark.AsBoolean();
}

QString DiscontinuedText(const DataSet& row)
{
    if (row.FieldByName(kCanceledBy).IsNull())
        return QString();
    const QString user = SessionFrameData().GetUserByDataID(row.FieldByName(kCanceledBy).AsInteger()).Name();
    return DateToShortStr(true, row.FieldByName(kCanceledDate).AsDateTime()) + u' ' + Tr("by") + u' ' + user;
}

// Name "Asthma", start "2010" and end "2015" give "Asthma Debut 2010 Ended 2015"; a null start
// drops its part.
QString HeadText(const DataSet& row)
{
    QString text = row.FieldByName(kName).AsString();
    if (!row.FieldByName(kStartDate).IsNull())
        text += u' ' + Tr("Debut") + u' ' + row.FieldByName(kStartDate).AsString();
    if (IsEnded(row))
        text += u' ' + Tr("Ended") + u' ' + row.FieldByName(kEndDate).AsString();
    return text;
}

} // namespace qor::HealthIssueRows

namespace qor {

// Every condition that is set must hold. With classId 0, schoolYearId 3 and schoolId 12, a row of
// year 3 and school 12 passes whatever its class.
bool TTrackingFilter::Matches(const DataSet& row) const
{
    using namespace HealthIssueFacade::Fields;
    const std::pair<int, const QString&> ids[] = {{classId, kClassID}, {schoolYearId, kSchoolYearID}, {schoolId, kAddressID}};
    for (const auto& [id, field] : ids)
        if (id != 0 && row.FieldByName(field).AsInteger() != id)
            return false;
    // Names are compared as exact, case-sensitive text. An unset name accepts any row, while a set
    // but empty one accepts only rows with an empty name.
    if (registerName && row.FieldByName(kListName).AsString() != *registerName)
        return false;
    return !issueName || row.FieldByName(kName).AsString() == *issueName;
}

} // namespace qor
