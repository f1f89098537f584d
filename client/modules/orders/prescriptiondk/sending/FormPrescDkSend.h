#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qor {

class TRegItem;
class TfrmPrescriptionDkDelivery;

// A drug line of the form being sent.
struct TPrescDkSendLine {
    QString name;
    bool doseDispensed = false;
};

// "Send prescription forms": the drug lines to send, the prescriber's comment (at most 35
// characters), the receiving pharmacy (the patient's default one chosen first), "Wants copy"
// (shown only for a dose-dispensed line), "Print reminder" (from MsgReminder) and the delivery.
// "OK" needs a receiver; with "Print reminder" checked it runs the reminder, and a failed one
// keeps the dialog open.
class TZVPrescDkSend : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVPrescDkSend(FacadeSession session, int patientId, TRegItem& settingsTree, QWidget* owner = nullptr);

    void SetLines(const QList<TPrescDkSendLine>& lines);
    void SetComment(const QString& comment);
    void SetPrintReminder(std::function<bool()> printReminder) { m_printReminder = std::move(printReminder); }
    // Fills the receivers and the reminder choice and chooses the default receiver. Facade errors
    // pass.
    void Load();

    int ReceiverAddressID() const { return m_receiverAddressId; }
    QString DeliveryLetter() const;
    bool WantsCopy() const;
    QString Comment() const;

private:
    void ReceiverChosen(int index);
    void OkPressed();

    FacadeSession m_session;
    int m_patientId;
    TRegItem& m_settingsTree;
    std::function<bool()> m_printReminder;
    QListWidget* m_listBox1;
    QLineEdit* m_editComment;
    QComboBox* m_cmbReciver;
    QCheckBox* m_cbxWantCopy;
    QCheckBox* m_cbReminder;
    TfrmPrescriptionDkDelivery* m_delivery;
    QPushButton* m_btnOK;
    int m_receiverAddressId = -1;
};

} // namespace qor
