#pragma once

#include "DataSetTypes.h"
#include "FacadeProxy.h"
#include "ZVStoredPosForm.h"

#include <QDate>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace qor {

// The first day of the start month in the year of today, or in the year before when the start
// month is still to come.
QDate AccumulationStart(const QDate& today, int startMonth);
// The reset year an agreement shows: one more than five years past becomes next year.
int CurrentResetYear(int resetYear, int currentYear);
// The typed agreement id: none for a blank text; std::runtime_error for one that is no 32-bit number.
std::optional<int> AgreementIdFromText(const QString& text);

// "Edit agreement": one agreement of an economy application with its limits, its current level
// and accumulated reimbursement, its counter-party and the units (specialties) under it.
class TFormEditEcContract : public TZVStoredPosForm {
    Q_OBJECT

public:
    // Reads the agreement (a new one for 0 with the starting values) and its units; facade
    // failures pass on.
    TFormEditEcContract(const FacadeSession& session, int ecContractId, int ecModuleId, QWidget* owner = nullptr);

    int EcContractID() const { return m_ecContractId; }
    // Saves the agreement and writes it into the listed units; false when a check or a save failed
    // (shown).
    bool SaveAll();
    void accept() override;

    QLineEdit* cxDBTextEditName = nullptr;
    QLineEdit* cxMaskEditAgreementID = nullptr;
    QLineEdit* cxDBTextEditAgreementCode = nullptr;
    QLineEdit* EditReimbursementLimit1 = nullptr;
    QLineEdit* EditReimbursementLimit2 = nullptr;
    QLineEdit* EditInitialReimbursement = nullptr;
    QSpinBox* SpinEditStartMonth = nullptr;
    QSpinBox* SpinEditResetYear = nullptr;
    QCheckBox* CheckBoxActive = nullptr;
    QCheckBox* CheckBoxManualLevelShift = nullptr;
    QComboBox* ComboBoxReimbLevel = nullptr;
    QLabel* LabelAckFrom = nullptr;
    QLabel* LabelAckReimbursement = nullptr;
    QLabel* LabelCounterParty = nullptr;
    QListWidget* cxListBoxEcUnit = nullptr;
    QPushButton* ButtonApply = nullptr;

    // The buttons' commands.
    void AddSpecialties();
    void DeleteSpecialty();
    void AddCounterParty();
    void ClearCounterParty();
    void Apply();

private:
    void LoadAgreement(int ecContractId);
    void ShowStatus();
    void ListUnits();
    void ShowCounterParty();
    // The edits into the row; false (shown) for an agreement id that is no number.
    bool StoreRow();
    void SaveAgreement();

    FacadeSession m_session;
    int m_ecContractId = 0;
    int m_ecModuleId = 0;
    FacadeDataSet m_row;
};

// The dialog on a new agreement of the application (ecContractId 0) or on the stored one; true
// when OK saved it. Failures are shown and answer false.
bool EditEcContract(int ecContractId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId);

} // namespace qor
