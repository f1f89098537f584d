#pragma once

#include "AdminFormX.h"
#include "LogDateRange.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace qor {

class TLogPageModel;

// "Opened casebooks": who opened which patient's casebook, in which unit, and when it was
// opened and closed, for all patients or one, by unit, casebook type, user and days.
class TZVJournalAccessLogReportX : public TZVAdminFormX {
    Q_OBJECT
public:
    explicit TZVJournalAccessLogReportX(QWidget* parent);

    // "&Update": the openings of the filters; false when a message stopped it before the query.
    bool UpdateExecute();

protected:
    void StartOnServer() override;

private:
    // The id of the one patient with the typed code, or 0 after saying there is none.
    int PatientOfTypedCode() const;

    TLogPageModel* m_openings;
    QTableView* m_grid;
    QRadioButton* m_allPatients;
    QRadioButton* m_byPatient;
    QLineEdit* m_patientCode;
    QComboBox* m_unit;
    QComboBox* m_casebook;
    QComboBox* m_user;
    TLogDateRange m_dates;
};

} // namespace qor
