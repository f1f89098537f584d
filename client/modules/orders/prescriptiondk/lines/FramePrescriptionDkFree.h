#pragma once

#include "DkLineControls.h"
#include "FramePrescriptionDkBase.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace qor {

// The line of a drug typed by the prescriber: name, form, strength, ATC code, dosage,
// indication, quantity, treatment period, continuous or temporary, comment and, on the
// prescription form, dispenses with their interval, dose dispensing, substitution and benefit.
// No interactions, marks or price.
class TZVPrescriptionDkFree : public TZVPrescriptionDkBase {
    Q_OBJECT

public:
    explicit TZVPrescriptionDkFree(QWidget* parent = nullptr);

    void LoadStoredFreeLine(DataSet& drugs, DataSet* prescriptions, DataSet& packages) override;
    void Initialize() override {}
    bool Validate() override;
    void SaveToPrescriptionRow(DataSet& prescription) override;
    void SaveToFormRows(DataSet& drugs, DataSet& packages) override;
    qint64 GetTotalPrice() override { return 0; }
    void CheckInteractions(const QString&) override {}
    void AppendPrintRows(DataSet& printRows) override;
    bool IsDoseDispensed() const override;

    QLineEdit* edtName;
    QLineEdit* edtForm;
    QLineEdit* edtStrength;
    QLineEdit* edtAtc;
    QLineEdit* edtDosage;
    QLineEdit* edtIndication;
    QGroupBox* GroupBox2;
    QLineEdit* edtQuantity;
    QCheckBox* cbForm;
    TDkLineControls Common;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void ConnectRules();
    void SetPrescriptionForm(bool checked);
    void ExternalClicked();
    void LoadStoredQuantity(DataSet& drugs, DataSet& packages);
    void WriteDrugFields(DataSet& row) const;
    int Substitute() const;
};

} // namespace qor
