#pragma once

#include "ZVStoredPosForm.h"

#include <QDate>
#include <QList>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QTreeWidget;

namespace qor {

class TZVClassAdminData;
class TZVDropDownMonthCalendar;

// One mentor period as the dialog edits it, with the key it was loaded by.
struct TSchoolMentors {
    int schoolPupilMentorId = 0;
    int personId = 0;
    QDate startDate;
    int storedPersonId = 0;
    QDate storedStartDate;
    QDate endDate;
    QString comment;
    bool isNew = false;
};

// "Add mentor": the mentor periods of one pupil, each with a person of the school, its days and
// a comment; OK stores the added, changed and removed periods.
class TSchoolPupilMentorNew : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121011;

    // newStart and newEnd: the days a new period starts with (the editor's view date and the
    // school year's end).
    TSchoolPupilMentorNew(QWidget* owner, TZVClassAdminData& module, const QDate& newStart, const QDate& newEnd);

    void Setup(int patientId, int schoolId);
    void NewPeriod();
    void DeleteSelected();
    void SelectPeriod(int index);
    // Writes the inputs into the selected period.
    void MoveData();
    // Removes the removed periods by the key they were loaded with, stores the new ones whose
    // mentor and start are free and the changed ones that do not collide with another.
    void SaveMentors();

    const std::vector<TSchoolMentors>& Periods() const { return m_periods; }

private:
    void LoadMentors();
    void ShowSelected();
    void ShowItem(int index);
    void SetInputsEnabled(bool enabled);
    int SelectedIndex() const;
    void OkClicked();

    TZVClassAdminData& m_module;
    QDate m_newStart;
    QDate m_newEnd;
    int m_patientId = 0;
    std::vector<TSchoolMentors> m_periods;
    std::vector<TSchoolMentors> m_removed;
    bool m_showing = false;
    QComboBox* m_mentor;
    TZVDropDownMonthCalendar* m_fromDate;
    TZVDropDownMonthCalendar* m_toDate;
    QPlainTextEdit* m_comment;
    QTreeWidget* m_list;
};

} // namespace qor
