#pragma once

#include "QorGeneralReferral.h"
#include "QorGeneralReferralAnswer.h"
#include "ReferralView.h"

#include <optional>

namespace qor {

// A stored general referral ("~G1") or referral answer ("~G2") in the document view, as rows
// of caption and text, and its printout "GeneralReferral_Card1" or "GeneralReferralAnswer_Card1".
class TFrameGenRefView : public TReferralView {
    Q_OBJECT

public:
    explicit TFrameGenRefView(QWidget* owner);
    ~TFrameGenRefView() override;

    // Set before loading: true for a referral, false for an answer.
    bool IsReferral = true;

    // Throws XmlError for content that is not the document the flag names.
    void LoadFromStream(QIODevice& stream) override;
    // Nothing without a loaded document.
    void Print() override;

private:
    void LoadReferral(const QByteArray& content);
    void LoadAnswer(const QByteArray& content);
    void PrintReferral();
    void PrintAnswer();

    std::optional<Referrals::TXMLQorGeneralReferral> m_referral;
    std::optional<Referrals::TXMLQorGeneralReferralAnswer> m_answer;
};

} // namespace qor
