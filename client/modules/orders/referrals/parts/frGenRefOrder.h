#pragma once

#include "ReferralEditor.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace qor {

class TReferralDiagnoses;

namespace Referrals {
class IPatientClinicalValues;
} // namespace Referrals

// The general referral of the document editor (an electronic attachment "~G1"): anamnesis,
// previous examinations, the question at issue, a comment, the patient's diagnoses and an
// urgency flag. It fills the editor's work area; beside it only images from files may be
// added. It may be sent to a receiver taking active general referrals.
class TZVGenRefOrder : public TReferralEditor {
    Q_OBJECT

public:
    static inline const QString kMessageType = QStringLiteral("QorGeneralReferral");

    explicit TZVGenRefOrder(QWidget* owner);
    ~TZVGenRefOrder() override;

    // Without them "Find..." stays disabled; after SetParty.
    void SetClinicalValues(Referrals::IPatientClinicalValues* values);
    void Initialize();

    bool FillsClientArea() override { return true; }
    void Print() override;
    QString GetFileExtension() const override { return QStringLiteral("~G1"); }
    void SaveToStream(QIODevice& stream) override;
    // XmlError for another document or a referral without a readable "Urgent".
    void LoadFromStream(QIODevice& stream) override;
    bool CanSend() override;
    void ReceiverChanged(int addressId, DataSet* address, DataSet* person) override;
    int GetAllowedAttachmentKinds() override;
    void SetTitleSuffix(const QString& text) override;

    bool ReceiverAcceptsReferral() const { return m_receiverAcceptsReferral; }

protected:
    QWidget* MainControl() const override;

private:
    void MarkChanged();

    bool m_loading = false;
    bool m_receiverAcceptsReferral = false;
    QLabel* m_title;
    QPlainTextEdit* m_anamnesis;
    QPlainTextEdit* m_previousExam;
    QPlainTextEdit* m_question;
    QPlainTextEdit* m_referral;
    QCheckBox* m_urgent;
    TReferralDiagnoses* m_diagnoses;
};

} // namespace qor
