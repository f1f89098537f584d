#pragma once

#include "ClassAdminScope.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class TZVDropDownMonthCalendar;

// One attendance period of the pupil as the dialog edits it; SAID 0 for a period added here.
struct TSchoolAddendance {
    QDate startDate;
    QDate endDate;
    QString grade;
    int patientId = 0;
    int classId = 0; // of a new period
    QString className;
    QString schoolName;
    int said = 0;
    bool isNew = false;
};

// "School attendance:": the pupil's attendance periods in the scope's school year, their days and
// grade changed, periods added in the scope's class and deleted, all stored at once on OK. In
// move mode it adds the period in the class itself and stores it without being shown when the
// previous period can end the day before the view date.
class TfrmEditAddendance : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121004;

    TfrmEditAddendance(QWidget* owner, const TClassAdminScope& scope);

    // Loads the pupil's periods; in move mode adds the new period and, when its days fit,
    // stores everything: true then, and the dialog is not to be shown.
    bool Setup(bool moveMode, int patientId, int focusedSAID = 0);
    // Appends a period of the scope's class over the whole school year and selects it.
    void AddNewPeriod();
    // Places the selected new period from the view date on, ending the period before it the day
    // before; false when that period cannot end then.
    bool SetNewPeriodDates();
    // Says what is wrong with the periods; false then.
    bool ValidatePeriods();
    // Stores the inserted, changed and deleted periods in one call.
    void SavePeriods();
    // Drops the selected period.
    void DeleteSelected();

    const std::vector<TSchoolAddendance>& Periods() const { return m_periods; }
    int SelectedIndex() const;
    void SelectPeriod(int index);

private:
    void LoadAttendances();
    void AppendItem(const TSchoolAddendance& period);
    void ShowPeriod(int index);
    void ShowSelected();
    void TakeEdits();
    void OkClicked();
    bool IsUnplaced(const TSchoolAddendance& period) const;
    bool InYear(const QDate& day) const;

    TClassAdminScope m_scope;
    bool m_moveMode = false;
    int m_patientId = 0;
    QString m_className;
    QString m_schoolName;
    std::vector<TSchoolAddendance> m_periods;
    QList<int> m_deleted;
    bool m_showing = false;
    QLabel* m_patientName;
    QTreeWidget* m_list;
    TZVDropDownMonthCalendar* m_fromDate;
    TZVDropDownMonthCalendar* m_toDate;
    QLineEdit* m_grade;
    QPushButton* m_setDate = nullptr; // hidden; for a new period only
};

} // namespace qor
