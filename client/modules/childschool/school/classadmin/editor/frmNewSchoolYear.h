#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qor {

class DataSet;
class TZVClassAdminData;
class TZVDropDownMonthCalendar;

// "New school year": its name and days, and optionally the class structure of an earlier year
// copied into it. OK stores it; a refusal keeps the dialog open with what was entered.
class TfrmSchoolYear : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121008;

    TfrmSchoolYear(QWidget* owner, TZVClassAdminData& module);

    // The school years to inherit from, none chosen.
    void LoadSchoolYears();
    // Says what is missing or wrong and focuses its control; false then.
    bool ValidateSchoolYear();
    // Stores the year and, when asked, copies the chosen year's classes into it; false, after
    // showing the server's message, when the server refuses it.
    bool AddSchoolYear();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OkClicked();
    int SavedSchoolYearId(DataSet& years) const;

    TZVClassAdminData& m_module;
    QLineEdit* m_name;
    TZVDropDownMonthCalendar* m_fromDate;
    TZVDropDownMonthCalendar* m_toDate;
    QCheckBox* m_inherit;
    QComboBox* m_schoolYears;
};

} // namespace qor
