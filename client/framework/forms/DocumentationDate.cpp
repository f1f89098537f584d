/*
 * Lets a date near today pass silently and asks the user to confirm one that is ahead or, on
 * request, long past.
 */
#include "DocumentationDate.h"

#include "Clock.h"
#include "DateUtils.h"
#include "MessageDialogs.h"

namespace qor {

namespace {

constexpr int kOldAfterDays = 21;

bool IsInFuture(bool useTime, const QDateTime& date)
{
    return useTime ? date > Now() : date.date() > Today();
}

// A date 21 days back is not old yet, one 22 days back is; a future date gives a negative count.
bool IsOld(const QDateTime& date)
{
    return date.date().daysTo(Today()) > kOldAfterDays;
}

} // namespace

bool ConfirmDocumentationDate(bool askIfOld, bool useTime, const QDateTime& date)
{
    if (!IsInFuture(useTime, date) && !(askIfOld && IsOld(date)))
        return true;
    const QString question =
        QStringLiteral("Do you want to change documentation date to: %1 ?").arg(DateToShortStr(useTime, date));
    return ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

} // namespace qor
