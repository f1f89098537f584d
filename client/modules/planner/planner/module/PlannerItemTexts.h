#pragma once

#include <QDate>
#include <QString>

namespace qor {

class DataSet;
class TSPPlanItem;
class TZVPatient;
class TZVPlannerSettings;

// What the planner settings choose of a plan item's texts.
struct TPlanItemTextSettings {
    // 0 the code number, 1 the birth date (else the code number), 2 "Decesed" or a phone number,
    // any other nothing.
    int patCodeDisplay = 0;
    bool showPatAge = false;
    bool appWhy = true;
    bool appShowToDo = false;
};
TPlanItemTextSettings PlanItemTextSettingsOf(const TZVPlannerSettings& settings);

// A patient's line in a plan item's title: the call name, ", ", what patCodeDisplay chooses and,
// with showPatAge, the age in whole years on today.
QString PlanItemPatientTitle(const TZVPatient& patient, const TPlanItemTextSettings& settings, const QDate& today);

// The title (InfoText) and text (NoteText) of an appointment's plan item from its list row: the
// patient or the number of patients over the reason and planned procedures, or the reason alone
// without patients; line breaks of the texts become blanks.
void FillPlanItemText(TSPPlanItem& item, const DataSet& row, const TPlanItemTextSettings& settings, const QDate& today);

} // namespace qor
