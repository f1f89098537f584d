#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class TZVParty;

// Who sends: the session, the party's care-liable user and patient, the login name for the
// password re-entry.
struct TPrescSendContext {
    FacadeSession session;
    int careLiableUserId = 0;
    QString patientCodeNumberType;
    QString loginName;
};

// The context of the party's session, care-liable user and patient.
TPrescSendContext SendContextOf(const TZVParty& party, const QString& loginName);

// The user's choices of the last send, from the prescription settings; RememberReceiver keeps
// the receiver chosen when the dialog ends with OK.
struct TPrescSendDefaults {
    int PrescriberFee = 0;
    int MsgReceiver = -1;
    bool MsgReminder = false;
    std::function<void(int receiverId)> RememberReceiver;
};

// A receiver of the list: 1 ordinary pharmacy, 2 central pharmacy, 4 one that delivers elsewhere.
struct TPharmacy {
    int AddressID = 0;
    int Kind = 1;
};

// "Send prescription forms": the prescriber confirms what is sent, picks the receiving pharmacy,
// a comment, an alternative delivery location, the fee and a printed reminder. It sends
// nothing: the caller reads the choices after OK.
class TZVPrescSvSend : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVPrescSvSend(QWidget* owner, TPrescSendContext context, TPrescSendDefaults defaults);

    // The selected receiver's address id; -1 without one.
    int ReceiverID = -1;
    // The errors that block sending to a receiver; empty: none.
    std::function<QString(int receiverId)> OnGetErrors;
    void SetOnPrintReminder(std::function<bool()> onPrintReminder) { m_onPrintReminder = std::move(onPrintReminder); }
    void SetOnFeeChanged(std::function<void(int fee)> onFeeChanged) { m_onFeeChanged = std::move(onFeeChanged); }

    // Loads the prescriber settings; when they ask for it, the password must be confirmed.
    // False when the user gave up: the dialog is then not shown.
    bool PrepareSend();

    bool FeeChecked() const;
    int Fee() const;
    QString DeliveryLocation() const;
    QString Comment() const;
    const QList<TPharmacy>& Receivers() const { return m_receivers; }

    QListWidget* lstPrescriptions = nullptr;
    QLineEdit* edtComment = nullptr;
    QCheckBox* chkDeliveryLocation = nullptr;
    QLineEdit* edtDeliveryLocation = nullptr;
    QComboBox* cmbReceiver = nullptr;
    QCheckBox* chkFee = nullptr;
    QLineEdit* edtFee = nullptr;
    QCheckBox* chkPrintReminder = nullptr;
    QWidget* pnlError = nullptr;
    QPlainTextEdit* memError = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void LoadPrescriberSettings();
    void FillReceivers();
    void ReceiverChanged();
    void UpdateDeliveryLocation();
    void UpdateErrorPanel();
    void UpdateOkButton();
    void FeeClicked();
    void ValidateFee();
    void OkPressed();
    const TPharmacy* SelectedReceiver() const;

    TPrescSendContext m_context;
    TPrescSendDefaults m_defaults;
    std::function<bool()> m_onPrintReminder;
    std::function<void(int)> m_onFeeChanged;
    QStringList m_centralPharmacies;
    QStringList m_delegatePharmacies;
    bool m_passwordRequired = false;
    bool m_settingsLoaded = false;
    QList<TPharmacy> m_receivers;
    int m_lastFee = 0;
    QWidget* m_choices = nullptr;
    QWidget* m_buttons = nullptr;
};

} // namespace qor
