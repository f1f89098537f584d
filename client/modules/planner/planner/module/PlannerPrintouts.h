#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace qor {

class DataSet;
class TZVParty;

// One printout of a report item over the planner's datasets.
struct TPlannerPrintout {
    QString reportName;
    DataSet* main = nullptr;
    QString mainName;
    QList<std::pair<DataSet*, QString>> extras;
    int patientId = -1;
    bool directPrint = false;
};

// Makes the printout; true when it was made (not cancelled).
using TPlannerPrinter = std::function<bool(const TPlannerPrintout& printout)>;

// Through the report manager of the party, keeping the last report.
TPlannerPrinter ReportManagerPrinter(const TZVParty* party);

// The appointment card's datasets: "planner" (the Items row's UnitID, UserID, CreatedBy, Created,
// Description, CancelType, AppStart and AppStop), "AppointmentPersons" (ResourceName, Title,
// Initial) and "AppointmentResources" (ResourceName), the last two empty.
std::unique_ptr<DataSet> AppointmentCardRow(const DataSet& items);
std::unique_ptr<DataSet> NewAppointmentPersons();
std::unique_ptr<DataSet> NewAppointmentResources();

// The report names of the waiting-list printouts.
inline constexpr auto kWaitingCallReport = "Waiting_Call1";
inline constexpr auto kWaitingCardReport = "Waiting_Card1";
inline constexpr auto kWaitingListReport = "Waiting_List1";

// What the waiting-list rows take of the session: names of lists, users and terms.
struct TWaitingPrintNames {
    std::function<QString(int tmWaitListId)> listName;
    std::function<QString(int userDataId)> userName;
    std::function<QString(int termId)> termName;
};

// The "planner" dataset of a waiting-list printout: one row per entry row, with the fields of the
// report (those the entries have), the list, category and creator names, and the priority as
// "1" (high), "2" (normal) or "3" (low). Nullptr for another report name.
std::unique_ptr<DataSet> WaitingPrintRows(const QString& reportName, DataSet& entries, const TWaitingPrintNames& names);

} // namespace qor
