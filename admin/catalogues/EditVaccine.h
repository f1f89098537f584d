#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

class DataSet;
class TZVClearableLookup;

// "Vaccine": one vaccine of the register with its way of administration and location from their
// terms. OK stays open without a name or with an info URL the syntax check refuses.
class TfrmVaccine : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TfrmVaccine(QWidget* owner = nullptr);

    void SetTerms(DataSet& administrations, DataSet& locations);
    void LoadRow(const DataSet& row);
    void StoreRow(DataSet& row) const;
    void btnOKClick();

    QLineEdit* DBEditName = nullptr;
    QLineEdit* DBEditManufacturer = nullptr;
    TZVClearableLookup* DBLookupAdministration = nullptr;
    TZVClearableLookup* DBLookupLocation = nullptr;
    QLineEdit* DBEditQuantity = nullptr;
    QPlainTextEdit* DBMemoDisease = nullptr;
    QLineEdit* DBEditATC = nullptr;
    QPlainTextEdit* DBMemoInfoURL = nullptr;
    QPlainTextEdit* DBMemoDescription = nullptr;
    QCheckBox* DBCheckActive = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace qor
