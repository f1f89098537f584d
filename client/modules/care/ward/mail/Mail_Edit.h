#pragma once

#include "ZVToolFrame.h"

#include <QList>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace qor {

class DataSet;
class TfrmAttatchments;

// One message of the logged-in user: written new (vsNew), a draft or a reply being edited
// (vsEdit) or read (vsView), the view state, MailID and reply mode ("reSender", "reAll",
// "reForward") from the parameters "<state>:<MailID>:<mode>". It saves as a draft or sends; a
// message read for the first time is marked read.
class TfrmMailEdit : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 107002;
    enum class TSaveKind { Draft = 1, Send = 3 };

    explicit TfrmMailEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmMailEdit() override;

    int MailID() const { return m_mailId; }
    int PatientID() const { return m_patientId; }
    bool IsDraft() const { return m_isDraft; }
    const QString& ReplyMode() const { return m_replyMode; }
    QLineEdit& Subject() const { return *m_edtSubject; }
    QPlainTextEdit& Body() const { return *m_memText; }
    QListWidget& Receivers() const { return *m_lstReceivers; }
    QLabel& FromLabel() const { return *m_lblFrom; }
    QLabel& PatientLabel() const { return *m_lblPatient; }
    QToolButton& SendButton() const { return *m_btnSend; }
    QToolButton& DraftButton() const { return *m_btnDraft; }
    QToolButton& CancelButton() const { return *m_btnCancel; }
    QToolButton& ReplyButton(const QString& mode) const;
    QRadioButton& PriorityButton(const QString& importance) const;
    QCheckBox& Receipt() const { return *m_chkReceipt; }
    TfrmAttatchments& Links() const { return *m_links; }

    // The receivers as (name, user id).
    QList<std::pair<QString, int>> ReceiverEntries() const;
    void SetReceivers(const QList<std::pair<QString, int>>& receivers);
    void SelectReceivers();
    void SetPatient(int patientId);
    void PasteLink();
    bool HasContent() const;
    // The buttons: "Save as draft" and "&Send" save as their kind and close after success.
    void SaveAsDraftClicked();
    void SendClicked();
    // Closes this frame and opens the message in the reply mode in its place.
    void ReplyClicked(const QString& mode);

    // TZVFrame
    void InitializeFrame() override;
    bool Save() override;
    void Print() override;
    bool MarkModified() override;
    void ClearModified() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoLinkClipboardChanged() override;
    void PasteLinks() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    bool IsSameCommand(const QString& paramCommand) const override;
    bool TakeSameCommand(const QString& paramCommand) override;

protected:
    // A click on the page background takes back the Paste Link offer; on the work area too it
    // focuses the frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildMessagePage();
    QWidget* BuildPropertiesPage();
    void ApplyParams();
    void StartNewMail();
    void LoadMail();
    void PrepareReply();
    void UpdateControls();
    bool Validate();
    QString CheckedImportance() const;
    void ShowReceiverProperties();
    void OpenPatient();
    void WriteRows();

    QToolButton* m_btnCancel;
    QToolButton* m_btnSend;
    QToolButton* m_btnDraft;
    QToolButton* m_btnReplySender;
    QToolButton* m_btnReplyAll;
    QToolButton* m_btnForward;
    QTabWidget* m_pages;
    QLabel* m_lblFrom;
    QLabel* m_lblSent;
    QListWidget* m_lstReceivers;
    QLineEdit* m_edtSubject;
    QPushButton* m_btnReceiver;
    QLabel* m_lblPatient;
    QPushButton* m_btnOpenPatient;
    QPlainTextEdit* m_memText;
    TfrmAttatchments* m_links;
    QRadioButton* m_rdoHigh;
    QRadioButton* m_rdoLow;
    QRadioButton* m_rdoNormal;
    QCheckBox* m_chkReceipt;
    std::unique_ptr<DataSet> m_mail;
    std::unique_ptr<DataSet> m_attachments;
    std::unique_ptr<DataSet> m_receivers;
    int m_mailId = 0;
    int m_patientId = -1;
    TSaveKind m_saveKind = TSaveKind::Draft;
    bool m_isDraft = false;
    QString m_replyMode;
    // The answered message's sender and receivers, for the reply's receiver list.
    int m_answeredSender = 0;
    QList<int> m_answeredReceivers;
};

} // namespace qor
