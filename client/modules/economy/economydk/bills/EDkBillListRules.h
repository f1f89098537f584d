#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace qor::economydk {

// The state pictures of a bill list row.
inline constexpr int kImageInvoiced = 0;
inline constexpr int kImageCollectivelyBilled = 1;
inline constexpr int kImageToBeCollectivelyBilled = 2;
inline constexpr int kImageReferral = 3;
inline constexpr int kImagePatientCard = 7;
inline constexpr int kImageNone = 8;
inline constexpr int kImageToDo = 9;

int InvoiceImage(bool invoiced, bool toBeInvoiced);
int CollectiveImage(bool collectivelyBilled, bool toBeCollectivelyBilled, bool toBeCompleted);

// What the bill list's buttons read of a row; an image of -1 is no image.
struct TBillRowState {
    bool holdsBill = false;
    int invoiceImage = -1;
    int collectiveImage = -1;
    int patientId = 0;
    int agreementId = 0;
    bool cardStatusSelectable = false;
};

struct TBillListButtons {
    bool complete = false;
    bool patientCard = false;
    bool remove = false;
    bool edit = false;
    bool patientInvoice = false; // the bills can go on one invoice: one patient and agreement
    bool sendInvoice = false;    // one bill to invoice
};

// The checked rows decide when there are any, else the focused row; Edit also needs New.
TBillListButtons BillListButtons(const QList<TBillRowState>& checked, const std::optional<TBillRowState>& focused, bool canNew);

enum class TDateSelection { Interval, Month, Week };

// The days a bill list shows, both inclusive; a null from is no lower bound.
using TBillPeriod = std::pair<QDate, QDate>;
// Without a date selection: from any day up to one year and 20 days after today.
TBillPeriod OpenBillPeriod(const QDate& today);
// The interval as given, the whole month of the year, or Monday to Sunday of the ISO week.
TBillPeriod SelectedBillPeriod(TDateSelection selection, const QDate& from, const QDate& to, int year, int month, int week);

// The number of ISO weeks of the year (52 or 53).
int IsoWeeksInYear(int year);
// The short dates of Monday and Sunday of the ISO week joined by " - "; empty for a week the year lacks.
QString WeekDatesText(int year, int week);

// The agreement's name, then, unless every status is checked, ", " and each checked status's text.
QString BillSelectionCaption(const QString& agreementName, const QList<std::pair<QString, bool>>& statuses);

} // namespace qor::economydk
