#pragma once

#include "FacadeSession.h"
#include "ZVPatientPropertyFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

class DataSet;

// "Prescription (SV)" on the patient card: whether the patient gets machine-dispensed doses, a
// delivery location, an information text, the local pharmacy and the language of the dispensing
// label, kept as the patient's one settings row on the server. A row left empty is not kept.
class TfrmPrescriptionPatientAttributes : public TZVPatientPropertyFrame {
    Q_OBJECT

public:
    static constexpr int kTextLength = 50;

    explicit TfrmPrescriptionPatientAttributes(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionPatientAttributes() override;

    QCheckBox& ApoDos() const { return *m_apoDos; }
    QLineEdit& DeliveryLocation() const { return *m_deliveryLocation; }
    QLineEdit& Information() const { return *m_information; }
    QComboBox& Language() const { return *m_language; }
    // The pharmacy's name, "Address1 Address2" and "ZipCode City".
    QList<QLabel*> PharmacyLabels() const { return {m_pharmacyName, m_pharmacyAddress, m_pharmacyCity}; }
    int PharmacyID() const { return m_pharmacyId; }

    // Sets the pharmacy (0 or less: none) and marks the page changed, as "Address..." and "Clear" do.
    void ChoosePharmacy(int addressId);

    QString GetPageCaption(int pageIndex) const override;
    void RefreshPage() override;
    void SavePage() override;
    void CancelPage() override {}
    void ActivatePage() override;

private:
    FacadeSession Session() const;
    void Load();
    void FillLanguages();
    void ShowPharmacy();
    void PickPharmacy();
    void MarkChanged();
    // The code of the chosen label language; empty for none.
    QString LanguageCode() const;

    QCheckBox* m_apoDos;
    QLineEdit* m_deliveryLocation;
    QLineEdit* m_information;
    QComboBox* m_language;
    QLabel* m_pharmacyName;
    QLabel* m_pharmacyAddress;
    QLabel* m_pharmacyCity;
    int m_pharmacyId = 0;
    bool m_loading = false;
};

} // namespace qor
