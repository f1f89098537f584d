#pragma once

#include "ZVStoredPosForm.h"

#include <QString>
#include <array>

class QCheckBox;
class QComboBox;

namespace qor {

// The seven usage letters of a code system of an application ("N", "O", "M").
struct TEcCodeSysLetters {
    QString ecUnit;
    QString owner;
    QString cashRegister;
    QString item;
    QString qorUnit;
    QString article;
    QString paymentType;
};

// "Codesystem - <name>": how the code system is connected to each kind of economy object, one list
// per kind ("No connection", "Voluntary connection", "Mandatory connection").
class TZVEditCodeSysStatus : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditCodeSysStatus(QWidget* owner = nullptr);
    // Each list selects its letter's entry; a letter none of the three leaves it without one.
    void LoadLetters(const TEcCodeSysLetters& letters);
    // Every list with a selection writes its letter; one without leaves the letter.
    void StoreLetters(TEcCodeSysLetters& letters) const;

    QComboBox* ComboBoxEcUnit = nullptr;
    QComboBox* ComboBoxOwner = nullptr;
    QComboBox* ComboBoxCashReg = nullptr;
    QComboBox* ComboBoxEcItem = nullptr;
    QComboBox* ComboBoxQorUnit = nullptr;
    QComboBox* ComboBoxEcArticle = nullptr;
    QComboBox* ComboBoxEcPaymentType = nullptr;

private:
    std::array<QComboBox*, 7> Lists() const;
};

// The connection dialog on the code system's letters; true after OK, the letters then changed.
bool EditEcCodeSysStatus(const QString& name, TEcCodeSysLetters& letters);

// The alert flag of a patient code system of an application; its caller sets the caption.
class TFormEditEcPatCodeSys : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormEditEcPatCodeSys(QWidget* owner = nullptr);

    QCheckBox* CheckBoxAlert = nullptr;
};

} // namespace qor
