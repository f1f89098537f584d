#pragma once

#include "SMS_Rules.h"
#include "ZVToolFrame.h"

#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmNotatInfo;
class TZVPatientAddressCard;

// The parameter text of a new SMS to the patient of the link clipboard's first link.
inline constexpr char kPasteLinkParam[] = "PasteLink";

// "New SMS" / "Edit SMS": writes a new SMS record, a copy of a stored one ("NEWCOPY" = "COPY"
// with "SMSGUID") or edits a stored one (vsEdit, "SMSGUID"). The receiver is the patient, a
// relative, an address-book person or any number ("Send to:"); the patient the message is
// about sits on the card under "Regarding patient:" and its code number and name can open the
// text ("Include patient info in SMS"), which is then kept from being edited. "&Send" stores the
// record for sending, "Save as &draft" stores it unsent; both need a number and a text.
class TfrmSMSEdit : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmSMSEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmSMSEdit() override;

    void InitializeFrame() override;
    // The editor cannot print.
    void Print() override {}
    // Stores the record with the send flag of the last button ("&Send" true); false when the
    // record was not stored. Facade errors other than 196 pass out.
    bool Save() override;
    // Also "&Send" follows the mark.
    bool MarkModified() override;
    void ClearModified() override;

    bool SaveAndClose(bool send);

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InCasebook() const;
    QWidget* BuildPatientGroup();
    QWidget* BuildReceiverGroup();
    QWidget* BuildMessageGroup();
    void ReadCommand();
    void LoadFromRecord(const DataSet& record);
    void BindPartyPatient();

    // Receivers.
    TSMSReceiverType SelectedReceiver() const;
    void SelectReceiver(TSMSReceiverType receiver);
    void ReceiverChosen(TSMSReceiverType receiver);
    void ChoosePatientNumbers();
    void ChooseRelativeNumbers();
    void ChooseAddressPersonNumbers();
    void ChooseOther();
    void AddEntries(const QString& description, const QStringList& numbers);
    void SelectEntry(int index);
    void ClearEntries();
    void UpdateReceiverOptions();

    // The patient part.
    bool CardHoldsPatient() const;
    void ShowPatient(int patientId);
    void RegardingClicked();
    void AddPatientClicked();
    void RemovePatientClicked();
    void ClearPatientNumbers();

    // The message.
    void IncludeInfoClicked();
    void MessageChanged();
    void KeepCaretOutOfPrefix();
    bool PrefixGuarded() const;
    void UpdateSendState();

    std::unique_ptr<DataSet> m_record;
    QStringList m_numbers;
    QStringList m_descriptions;
    QString m_prefix;
    int m_prefixEnd = 0; // the caret position just after the "." that follows the prefix
    bool m_loadedFromRecord = false;
    bool m_patientFromLink = false;
    bool m_send = false;
    bool m_prefixRemoved = false;
    bool m_suppressAddressDialog = false;
    bool m_limitingText = false;

    QToolButton* m_btnSend;
    QToolButton* m_btnDraft;
    TfrmNotatInfo* m_noteStrip;
    QCheckBox* m_chkRegarding;
    TZVPatientAddressCard* m_card;
    QToolButton* m_btnAdd;
    QToolButton* m_btnRemove;
    QCheckBox* m_chkIncludeInfo;
    QRadioButton* m_rbPatient;
    QRadioButton* m_rbRelative;
    QRadioButton* m_rbAddressPerson;
    QRadioButton* m_rbOther;
    QComboBox* m_cmbChoose;
    QLineEdit* m_edtSendTo;
    QLineEdit* m_edtOtherDescription;
    QPlainTextEdit* m_memMessage;
    QLabel* m_lblCharacters;
    QLabel* m_lblMessages;
    QPlainTextEdit* m_memComment;
};

} // namespace qor
