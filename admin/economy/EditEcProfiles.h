#pragma once

#include "ZVStoredPosForm.h"

#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace qor {

class DataSet;

// "Edit application profile": the profile's name; OK only with a name, without a message.
class TFormEditEcModuleProfile : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormEditEcModuleProfile(QWidget* owner = nullptr);
    void LoadRow(DataSet& row);
    void StoreRow(DataSet& row) const;
    void accept() override;

    QLineEdit* DBEditProfileName = nullptr;
};

// "Edit reimbursement unit price": a name and the price of one reimbursement unit.
class TFormEditPriceLevel : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormEditPriceLevel(QWidget* owner = nullptr);
    void LoadRow(DataSet& row);
    void StoreRow(DataSet& row) const;
    void accept() override;

    QLineEdit* cxDBTextEditName = nullptr;
    QLineEdit* cxDBCurrencyEditPrice = nullptr;
};

// "Edit fee calculation": a name, the formula, its variables (a "name=value" a line), the VAT
// rate, whether the fee includes VAT, and the order.
class TFormEditFeeCalculate : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormEditFeeCalculate(QWidget* owner = nullptr);
    void LoadRow(DataSet& row);
    void StoreRow(DataSet& row) const;
    void accept() override;
    // A new variable row, current.
    void AddVariable();
    void DeleteVariable();

    QLineEdit* cxDBTextEditName = nullptr;
    QPlainTextEdit* DBMemoFormula = nullptr;
    QTableWidget* ValueListEditor1 = nullptr;
    QPushButton* ButtonAddVariable = nullptr;
    QPushButton* ButtonDeleteVariable = nullptr;
    QLineEdit* MaskEditTaxPercentage = nullptr;
    QCheckBox* cxDBCheckBoxFeeInclVat = nullptr;
    QSpinBox* cxDBSpinEditSortOrder = nullptr;
};

// The VAT rate typed ("25", "25,00%", the locale's separator or a point): none for an empty
// field or the separator alone; std::runtime_error for a text that is no number.
std::optional<double> VatFromText(const QString& text);
// The rate with two decimals and the locale's separator, then "%".
QString VatText(double rate);

// "Edit summation type": a name, a description, whether all cash registers or one selected one
// are included, and the active flag.
class TFormEditSummationType : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormEditSummationType(QWidget* owner = nullptr);
    void LoadRow(DataSet& row);
    void StoreRow(DataSet& row) const;
    void accept() override;

    QLineEdit* cxDBTextEditName = nullptr;
    QPlainTextEdit* cxDBMemo1 = nullptr;
    QComboBox* ComboBoxMode = nullptr;
    QCheckBox* cxDBCheckBoxActive = nullptr;
};

// Each dialog on a new record of the application (isNew; the id receives a new profile's id) or
// on the stored one; true when OK saved it. Failures pass to the opening node.
void EditEcModuleProfile(int& ecModuleProfileId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId);
bool EditEcPriceLevel(int ecPriceLevelId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId);
bool EditEcFeeCalculate(int ecFeeCalculateId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId);
bool EditEcSummationType(int ecSummationTypeId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId);

} // namespace qor
