#pragma once

#include "FramePrescriptionBase.h"
#include "LineRows.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace qor {

class TDispenseControls;
class TOptionalDateEdit;

// The line of a drug typed by the prescriber (free text, extempore or licence drug): name,
// form, strength, ATC code and dosage, and on the form one package with its number, benefit,
// dispensing and, for a special drug, the strength and amount as text. No interactions, marks
// or cost.
class TZVPrescriptionFree : public TZVPrescriptionBase {
    Q_OBJECT

public:
    explicit TZVPrescriptionFree(QWidget* parent = nullptr);

    // "660000" extempore, "670000" licence drug, else empty; set by ActivateLine.
    QString ArticleNo;

    void InitNewLine(const sil::Drug* drug) override;
    void LoadFreeLine(DataSet& drugs, DataSet& articles) override;
    void ActivateLine() override;
    bool Validate() override;
    void WriteMedication(DataSet& medication) override;
    void WriteFormLine(DataSet& drugs, DataSet& articles) override;
    qint64 GetCost() override { return 0; }
    void UpdateInteractionState(const QString&) override {}
    void AddToPrintData(DataSet& printData) override;
    IZVPrescTemplate FillTemplate() override;

    void WriteFreeFields(DataSet& row);

    QGroupBox* GroupBox1;
    QLineEdit* edtName;
    QLineEdit* edtForm;
    QLineEdit* edtStrength;
    QLineEdit* edtDosage;
    QLineEdit* edtAtc;
    QPlainTextEdit* memDosage;
    QLabel* Label6;
    TOptionalDateEdit* CalendarFrom;
    TOptionalDateEdit* CalendarTo;
    QCheckBox* cbExternal;
    QCheckBox* cbNecessary;
    QGroupBox* GroupBox2;
    TDispenseControls* Dispensing;
    TOptionalDateEdit* CalendarValidTo;
    QCheckBox* cbExchange;
    QCheckBox* cbStartPackage;
    QComboBox* cmbBenefit;
    QCheckBox* cbSpecialDrug;
    QLabel* lblStrengthStr;
    QLineEdit* edtStrengthStr;
    QLabel* lblAmountStr;
    QLineEdit* edtAmountStr;
    QLineEdit* edtQuantity;
    QSpinBox* SpinEditQuantity;
    QPlainTextEdit* memComment;
    QCheckBox* cbForm;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QDate PrescriptionDay() const { return PrescriptionDate.date(); }
    TFormLineChoices FormLineChoices() const;
    void BuildForm();
    void ConnectRules();
    void HideMedicationControls();
    void SpecialDrugClicked();
    void FormClicked();
    bool BenefitChosen() const;
    void SetBenefit(bool benefit);
};

} // namespace qor
