#pragma once

#include "ReferralEditor.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace qor {

// The answer to a general referral in the document editor (an electronic attachment "~G2"):
// the question, the answer and a result status. It fills the editor's work area; beside it
// only images from files may be added. It is saved and sent only with an answer, and sent to a
// receiver taking active referral answers.
class TZVGenRefAnswer : public TReferralEditor {
    Q_OBJECT

public:
    static inline const QString kMessageType = QStringLiteral("QorGeneralReferralAnswer");

    explicit TZVGenRefAnswer(QWidget* owner);
    ~TZVGenRefAnswer() override;

    void Initialize();

    bool FillsClientArea() override { return true; }
    void Print() override;
    QString GetFileExtension() const override { return QStringLiteral("~G2"); }
    // Writes nothing without an answer.
    void SaveToStream(QIODevice& stream) override;
    // XmlError for another document.
    void LoadFromStream(QIODevice& stream) override;
    bool CanSend() override;
    void ReceiverChanged(int addressId, DataSet* address, DataSet* person) override;
    int GetAllowedAttachmentKinds() override;
    // Refuses a save without an answer with its own message, shown by the editor.
    bool ConfirmSave(QString& message, bool& showMessage) override;
    void SetTitleSuffix(const QString& text) override;

    bool ReceiverAcceptsAnswer() const { return m_receiverAcceptsAnswer; }
    bool HasAnswer() const;

protected:
    QWidget* MainControl() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkChanged();
    QString StatusCode() const;

    bool m_loading = false;
    bool m_receiverAcceptsAnswer = false;
    QLabel* m_title;
    QPlainTextEdit* m_question;
    QPlainTextEdit* m_answer;
    QComboBox* m_status;
};

} // namespace qor
