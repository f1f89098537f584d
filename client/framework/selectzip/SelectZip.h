#pragma once

#include "ZVStoredPosForm.h"

#include <QString>

class QListWidget;
class QPushButton;

namespace qor {

class DataSet;

// Lets the user choose one of several places that share a zip code. Each line of lstZips shows
// a row's ZipCode, City, District and State; selecting a line moves the dataset to its row, and
// OK is enabled exactly while a line is selected.
class TfrmSelectZip : public TZVStoredPosForm {
    Q_OBJECT

public:
    // "Select Zip", help context 35.
    explicit TfrmSelectZip(QWidget* owner = nullptr);

    // Keeps the dataset (not owned), lists its rows from the first and selects the first line.
    void FillList(DataSet& places);

private:
    void lstZipsClick();

    QListWidget* m_lstZips = nullptr;
    QPushButton* m_btnOK = nullptr;
    DataSet* m_places = nullptr;
};

// Looks a zip code up in the zip-code register of the frame data's server, for one lookup:
// one place is taken as it is; among several the user chooses in TfrmSelectZip.
class TZVSelectZip {
public:
    // The choice dialog, when needed, is shown over dialogOwner.
    explicit TZVSelectZip(QWidget* dialogOwner = nullptr) : m_dialogOwner(dialogOwner) {}

    void SetZipCode(const QString& zipCode) { m_zipCode = zipCode; }
    // True when a place was taken: the outputs hold its fields. False, the outputs empty, when
    // the register holds no place for the zip code or the choice was cancelled. Facade errors
    // pass out.
    bool Execute();

    const QString& ZipCode() const { return m_zipCode; }
    const QString& City() const { return m_city; }
    const QString& District() const { return m_district; }
    const QString& State() const { return m_state; }
    const QString& CityCode() const { return m_cityCode; }
    const QString& DistrictCode() const { return m_districtCode; }
    const QString& StateCode() const { return m_stateCode; }

private:
    bool ChoosePlace(DataSet& places);
    void TakePlace(const DataSet& places);
    void ClearPlace();

    QWidget* m_dialogOwner;
    QString m_cityCode;
    QString m_district;
    QString m_districtCode;
    QString m_state;
    QString m_zipCode;
    QString m_stateCode;
    QString m_city;
};

} // namespace qor
