#pragma once

#include "ZVEditPropertyFrame.h"

#include <QList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TZVPatientattributes2Data;

// The patient card's page of the patient's addresses besides the domicile address (work, summer
// address, ...). It holds all the patient's address rows, lists the typed ones that are not the
// domicile address and edits the selected one. At most one address of the patient is active: the
// owning frame links this page's active mark with the personal data page's. Stores on SavePage
// only. Needs its data module (TZVPatientattributes2Data) and a session.
class TAttrib_OtherAddresses : public TZVEditPropertyFrame {
    Q_OBJECT

public:
    using TActiveAddressChangedHandler = std::function<void(TAttrib_OtherAddresses& page)>;

    static constexpr int kHelpContext = 104008;
    // The image of the active address in the list.
    static constexpr int kActiveImage = 2;

    // Caption "Other addresses".
    explicit TAttrib_OtherAddresses(QWidget* owner = nullptr);
    ~TAttrib_OtherAddresses() override;

    // All the patient's address rows, the domicile address included.
    DataSet& AddressRows() const { return *m_rows; }

    // Bound by the owning frame: an address of this page took the active mark, or a reload
    // changed the shown mark.
    void SetOnActiveAddressChanged(TActiveAddressChangedHandler handler) { m_onActiveAddressChanged = std::move(handler); }
    // The domicile address took the active mark: every other address loses it (loading the page
    // first). Before the owning frame placed the page, the page does so when it is loaded.
    void ClearOtherActiveAddresses();
    // An address other than the domicile address is active; false before the rows are read.
    bool HasOtherActiveAddress() const;

    // Stores the id; a new id of a loaded page is written into every row.
    void SetPatientID(int patientId) override;
    // Saves the changed rows, then tells the mini panels of an existing patient.
    void SavePage() override;
    void CancelPage() override;
    // Reads the rows again, dropping the edits.
    void RefreshPage() override;
    // Reads the rows on the first activation and selects the first address.
    void ActivatePage() override;
    // Clears the other active addresses when the domicile address took the mark before.
    void LoadPage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildTypeGroup();
    QWidget* BuildAddressGroup();
    void ConnectHandlers();
    // The twelve edits, named "edt" + their field.
    QList<QLineEdit*> AddressEdits() const;
    TZVPatientattributes2Data& Module() const;

    void LoadAddresses();
    void FillTypeList();
    void FillList();
    void SelectItem(int index);
    // Moves to the selected item's row; false when none is selected.
    bool GotoSelectedRow();
    void ShowAddress();
    void ClearEdits();
    void UpdateControls();
    void WriteAddress();
    void DeactivateOtherAddresses();
    void SetRowsPatientID();
    void FireActiveAddressChanged();

    void ItemSelected();
    void AddressChanged();
    void ActiveAddressClicked();
    void AddressTypeChosen();
    void AddAddress();
    void DeleteAddress();
    void LookupZip(bool onlyWhenChanged);

    std::unique_ptr<DataSet> m_rows;
    TActiveAddressChangedHandler m_onActiveAddressChanged;
    bool m_clearActiveOnLoad = false;

    QComboBox* m_cmbAddressType = nullptr;
    QPushButton* m_btnDoAddNewAddress = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QTreeWidget* m_listView1 = nullptr;
    QWidget* m_grpDomicileAddr = nullptr;
    QLineEdit* m_edtCareOf = nullptr;
    QLineEdit* m_edtAddress1 = nullptr;
    QLineEdit* m_edtAddress2 = nullptr;
    QLineEdit* m_edtZipCode = nullptr;
    QLineEdit* m_edtCity = nullptr;
    QLineEdit* m_edtDistrict = nullptr;
    QLineEdit* m_edtState = nullptr;
    QLineEdit* m_edtCountry = nullptr;
    QLineEdit* m_edtPhoneNumber = nullptr;
    QLineEdit* m_edtCityCode = nullptr;
    QLineEdit* m_edtDistrictCode = nullptr;
    QLineEdit* m_edtStateCode = nullptr;
    QCheckBox* m_chkActiveAddress = nullptr;
};

} // namespace qor
