#pragma once

#include "ZVStoredPosForm.h"

class QListWidget;
class QPushButton;

namespace qor {

class TZVDataRowLinkList;

// Asks which patient's links to paste when the links belong to more than one patient.
class TfrmSelectLinkedPatient : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmSelectLinkedPatient(QWidget* owner = nullptr);

    // Lists each patient of the links once, in the order of the links, by name.
    void FillFromLinks(const TZVDataRowLinkList& links);
    // -1 when none is selected.
    int SelectedPatientID() const;

private:
    void BuildControls();
    void lstPatientsClick();
    void lstPatientsDblClick();
    bool IsListed(int patientId) const;

    QListWidget* m_list = nullptr;
    QPushButton* m_btnOk = nullptr;
};

// Shows the picker for the links; the chosen patient's id, -1 when the picker was not confirmed.
// Facade errors while naming the patients pass out.
int PickLinkedPatient(const TZVDataRowLinkList& links);

} // namespace qor
