#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace qor {

// " Delivery ": how the medicine reaches the patient ("Collected", "By post", "By messenger") and,
// for post or messenger, to whom ("Patient" or "Other address" with its name, address, zip code
// and city).
class TfrmPrescriptionDkDelivery : public QGroupBox {
    Q_OBJECT

public:
    explicit TfrmPrescriptionDkDelivery(QWidget* owner = nullptr);

    // "P" by post, "M" by messenger, else "C".
    QString DeliveryLetter() const;

private:
    void DeliveryChanged();
    void AddressChanged();

    QRadioButton* m_rbCollected;
    QRadioButton* m_rbByPost;
    QRadioButton* m_rbByMessenger;
    QLabel* m_lblTo;
    QRadioButton* m_rbPatient;
    QRadioButton* m_rbOtherAddress;
    QList<QWidget*> m_addressControls;
};

} // namespace qor
