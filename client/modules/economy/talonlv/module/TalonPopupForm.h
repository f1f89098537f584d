#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace qor {

class TZVTreeList;

// "Talon": asked when a data row was added in a casebook. The patient's open talons, the contact
// type and the emergency mark; "&New" closes with mrOk, "&Continue" with mrYes for the chosen
// open talon.
class TFormTalonPopup : public TZVStoredPosForm {
    Q_OBJECT

public:
    enum TColumn { colCreated, colTalonID, colStartDate, colDiagnosis, kColumnCount };
    enum TContactType { ctInstitution, ctHomeCall, ctHomeCallMedical, kContactTypeCount };

    explicit TFormTalonPopup(QWidget* owner = nullptr);

    void SetPatientID(int patientId) { m_patientId = patientId; }
    // The patient's open talons at the session's unit; facade errors pass out.
    void LoadOpenTalons(const FacadeSession& session);

    int ContactType() const;
    void SetContactType(int index);
    bool Emergency() const;
    // The talon chosen in the list and its start date (ISO text); empty without a choice.
    const QString& ChosenTalonID() const { return m_chosenTalonId; }
    const QString& ChosenStartDate() const { return m_chosenStartDate; }

    TZVTreeList& TreeList() const { return *m_treeList; }
    QPushButton& ButtonNew() const { return *m_buttonNew; }
    QPushButton& ButtonContinue() const { return *m_buttonContinue; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupColumns();
    void SelectRow(int index);
    void ButtonNewClick();

    int m_patientId = 0;
    QString m_chosenTalonId;
    QString m_chosenStartDate;
    TZVTreeList* m_treeList;
    QRadioButton* m_contactTypes[kContactTypeCount];
    QCheckBox* m_checkEmergency;
    QPushButton* m_buttonNew;
    QPushButton* m_buttonContinue;
};

} // namespace qor
