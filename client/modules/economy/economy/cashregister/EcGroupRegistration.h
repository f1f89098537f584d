#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <memory>
#include <optional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;

// The patient finder with its search pages and the registration of a new patient, without the
// casebook choice: the first patient chosen; none when the user cancels.
std::optional<int> PickOnePatient();

// The patients of a group registration in the order added: PatientID, Name and VisitDate.
std::unique_ptr<DataSet> NewGroupList();

// "Group registration": the patients the new payment is registered for, each with its visit
// date. "Add patient..." takes them from the patient finder; OK refuses a visit date after now.
class TFormGroupRegistration final : public TZVStoredPosForm {
    Q_OBJECT

public:
    enum TColumn { colName = 0, colVisitDate };

    TFormGroupRegistration(DataSet& group, const FacadeSession& facade, QWidget* owner = nullptr);

    void ButtonAddPatientClick();
    void ButtonOKClick();

    QTreeWidget& Grid() const { return *m_grid; }
    QPushButton& AddPatientButton() const { return *m_addPatient; }
    QPushButton& OkButton() const { return *m_ok; }

protected:
    // While "Add patient..." has the focus OK is not the default button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The patient appended to the list and the grid, visiting now.
    void AddPatient(int patientId);
    void VisitDateEdited(QTreeWidgetItem* row, int column);

    DataSet& m_group;
    FacadeSession m_facade;
    QTreeWidget* m_grid;
    QPushButton* m_addPatient;
    QPushButton* m_ok;
};

} // namespace qor
