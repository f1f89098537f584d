#pragma once

#include "EcFunctionParams.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QRadioButton;

namespace qor {

// The free-pass settings of an item whose primary function is "Date limited free of charge".
class TFormFreepassSeetings : public TZVStoredPosForm {
    Q_OBJECT

public:
    // items: the items the details may be saved to, name and Tag.
    TFormFreepassSeetings(const QList<std::pair<QString, QString>>& items, QWidget* owner = nullptr);
    void Load(const TFreePassParams& params);
    TFreePassParams Stored() const;

    QRadioButton* RadioNoNumber = nullptr;
    QRadioButton* RadioVoluntaryNumber = nullptr;
    QRadioButton* RadioMandatoryNumber = nullptr;
    QCheckBox* CheckBoxToDateMandatory = nullptr;
    QCheckBox* CheckBoxShowFee = nullptr;
    QCheckBox* CheckBoxFilter = nullptr;
    QCheckBox* CheckBoxAlert = nullptr;
    QLineEdit* EditLimitFee = nullptr;
    QComboBox* ComboBoxSaveTo = nullptr;
};

// "Kilometer reimbursement details", or "Travel reimbursement" without the amount per kilometer.
class TFormKMReimbDetails : public TZVStoredPosForm {
    Q_OBJECT

public:
    TFormKMReimbDetails(bool withAmount, QWidget* owner = nullptr);
    void Load(const TKilometerParams& params);
    TKilometerParams Stored() const;

    QLabel* LabelAmount = nullptr;
    QLineEdit* EditAmount = nullptr;
    QLineEdit* EditThreshold = nullptr;
    QRadioButton* RadioSubtract = nullptr;
    QRadioButton* RadioAdd = nullptr;
};

// The dialogs on the parameter text; after OK it holds the new text. True on OK.
bool EditFreePassDetails(QString& parameters, const QList<std::pair<QString, QString>>& items, QWidget* owner);
bool EditKilometerDetails(QString& parameters, bool withAmount, QWidget* owner);

} // namespace qor
