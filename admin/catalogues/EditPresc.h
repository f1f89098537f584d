#pragma once

#include "ZVStoredPosForm.h"

#include <QComboBox>

class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

class DataSet;

// A line edit of the dialogs with its object name and its most characters.
QLineEdit* NewNamedEdit(QWidget* parent, const char* name, int maxLength);
// A memo of the dialogs with its object name.
QPlainTextEdit* NewNamedMemo(QWidget* parent, const char* name);

// The hint of an info URL edit: the syntax CheckInfoUrlSyntax accepts.
QString InfoUrlHint();

// A drop-down of a lookup whose Delete key clears the choice.
class TZVClearableLookup : public QComboBox {
    Q_OBJECT
public:
    explicit TZVClearableLookup(QWidget* parent);
    // The choices: the rows' key field and their shown texts, none chosen.
    void SetChoices(DataSet& rows, const QString& keyField, const std::function<QString(DataSet&)>& textOf);
    // The chosen key; a null value when none is chosen.
    QVariant Key() const;
    void SetKey(const QVariant& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// "Edit form": a drug form's abbreviation, singular and plural; checks nothing.
class TZVEditPrescForm : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditPrescForm(QWidget* owner = nullptr);

    void LoadRow(const DataSet& row);
    void StoreRow(DataSet& row) const;

    QLineEdit* DBEditForm = nullptr;
    QLineEdit* DBEditSingular = nullptr;
    QLineEdit* DBEditPlural = nullptr;
};

// "Edit drug": a drug of a register with its form from the drug form list.
class TZVEditPrescRegItem : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditPrescRegItem(QWidget* owner = nullptr);

    void SetForms(DataSet& forms);
    void LoadRow(const DataSet& row);
    void StoreRow(DataSet& row) const;
    // OK: stays open without a name or with an info URL the syntax check refuses.
    void btnOKClick();

    QLineEdit* DBEditName = nullptr;
    QLineEdit* DBEditStrength = nullptr;
    QLineEdit* DBEditATC = nullptr;
    QLineEdit* DBEditManufacturer = nullptr;
    QDoubleSpinBox* DBEditDDD = nullptr;
    QDoubleSpinBox* DBEditCost = nullptr;
    QLineEdit* DBEditPackage = nullptr;
    QLineEdit* DBEditPackageID = nullptr;
    QLineEdit* DBEditDrugID = nullptr;
    QPlainTextEdit* DBMemoDescription = nullptr;
    QPlainTextEdit* DBMemoInfoURL = nullptr;
    TZVClearableLookup* DBLookupForm = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace qor
