/*
 * Holds the bill list's decisions as free functions without state, so they depend on nothing but
 * their arguments. A bill's flags become picture numbers, and the button rules later read those
 * numbers back as the bill's state, so a change to the picture choice also changes which buttons
 * are enabled. The remaining functions turn a date selection into an inclusive period and build
 * the texts that describe a selection.
 */
#include "EDkBillListRules.h"

#include "DateUtils.h"
#include "EDkTexts.h"

#include <QLocale>

#include <algorithm>

namespace qor::economydk {

int InvoiceImage(bool invoiced, bool toBeInvoiced)
{
    // Already invoiced wins over still to be invoiced when both flags are set.
    return invoiced ? kImageInvoiced : toBeInvoiced ? kImageToDo : kImageNone;
}

int CollectiveImage(bool collectivelyBilled, bool toBeCollectivelyBilled, bool toBeCompleted)
{
    if (collectivelyBilled)
        return kImageCollectivelyBilled;
    if (toBeCollectivelyBilled)
        return kImageToBeCollectivelyBilled;
    return toBeCompleted ? kImageToDo : kImageNone;
}

namespace {

bool CanComplete(const TBillRowState& row)
{
    // An image of -1 counts as open, but kImageNone does not: that row has nothing to complete.
    return row.collectiveImage == kImageToDo || row.collectiveImage == -1 || row.collectiveImage == kImageToBeCollectivelyBilled;
}

bool CanInvoice(const TBillRowState& row)
{
    return row.invoiceImage == kImageToDo || row.invoiceImage == -1;
}

bool CanDelete(const TBillRowState& row)
{
    // One finished step, invoiced or collectively billed, is enough to block deletion.
    return row.invoiceImage != kImageInvoiced && row.collectiveImage != kImageCollectivelyBilled;
}

} // namespace

TBillListButtons BillListButtons(const QList<TBillRowState>& checked, const std::optional<TBillRowState>& focused, bool canNew)
{
    TBillListButtons buttons;
    if (!checked.isEmpty()) {
        buttons.complete = std::all_of(checked.begin(), checked.end(), CanComplete);
        buttons.remove = std::all_of(checked.begin(), checked.end(), CanDelete);
        // One selectable row is enough here, whereas completing and deleting need every checked
        // row to qualify.
        buttons.patientCard = std::any_of(checked.begin(), checked.end(),
                                          [](const TBillRowState& row) { return row.cardStatusSelectable; });
        const TBillRowState& first = checked.first();
        // Comparing each row with the first suffices to prove that all share one patient and
        // agreement. Two open bills of patients 5 and 6 therefore disable the button.
        buttons.patientInvoice = std::all_of(checked.begin(), checked.end(), [&first](const TBillRowState& row) {
            return CanInvoice(row) && row.patientId == first.patientId && row.agreementId == first.agreementId;
        });
        buttons.sendInvoice = buttons.patientInvoice && checked.size() == 1;
    } else if (focused && focused->holdsBill) {
        buttons.complete = CanComplete(*focused);
        buttons.remove = CanDelete(*focused);
        buttons.patientCard = focused->cardStatusSelectable;
        buttons.patientInvoice = CanInvoice(*focused);
        buttons.sendInvoice = buttons.patientInvoice;
    }
    // Editing follows the delete rule, so it must be set after both branches; with no checked row
    // and no focused bill it stays false.
    buttons.edit = buttons.remove && canNew;
    return buttons;
}

TBillPeriod OpenBillPeriod(const QDate& today)
{
    // For 15 January 2024 the upper bound is 4 February 2025.
    return {QDate(), today.addYears(1).addDays(20)};
}

TBillPeriod SelectedBillPeriod(TDateSelection selection, const QDate& from, const QDate& to, int year, int month, int week)
{
    switch (selection) {
    case TDateSelection::Month: {
        const QDate first(year, month, 1);
        // Stepping back from the first of the next month handles month lengths and leap years:
        // February 2024 gives 1 March less a day, 29 February.
        return {first, first.addMonths(1).addDays(-1)};
    }
    case TDateSelection::Week:
        return WeekBounds(year, week);
    case TDateSelection::Interval:
        break;
    }
    return {from, to};
}

int IsoWeeksInYear(int year)
{
    // 28 December always lies in the last ISO week of its year, while 31 December can already
    // belong to week 1 of the next. For 2020 this gives 53, for 2021 it gives 52.
    return QDate(year, 12, 28).weekNumber();
}

QString WeekDatesText(int year, int week)
{
    const auto [monday, sunday] = WeekBounds(year, week);
    if (!monday.isValid())
        return QString();
    return DateToShortStr(monday) + QStringLiteral(" - ") + DateToShortStr(sunday);
}

QString BillSelectionCaption(const QString& agreementName, const QList<std::pair<QString, bool>>& statuses)
{
    // An empty status list counts as all checked, so the caption is then the agreement's name
    // alone.
    const bool all = std::all_of(statuses.begin(), statuses.end(), [](const auto& status) { return status.second; });
    QString caption = agreementName;
    if (all)
        return caption;
    for (const auto& [text, checked] : statuses)
        if (checked)
            caption += QStringLiteral(", ") + text;
    return caption;
}

} // namespace qor::economydk
