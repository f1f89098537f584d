#pragma once

#include "RadiologyResultXML.h"
#include "ReferralView.h"

#include <optional>

namespace qor {

// A stored radiology result ("~R2") in the document view: a row per examination, method and
// group of findings, the status and the medical opinion; the printout "RadiologyResult_Card1".
class TFrameRadResultView : public TReferralView {
    Q_OBJECT

public:
    explicit TFrameRadResultView(QWidget* owner);
    ~TFrameRadResultView() override;

    // Throws XmlError for content that is no radiology result, and the date's conversion error.
    void LoadFromStream(QIODevice& stream) override;
    // Nothing without a loaded result.
    void Print() override;

    // The caption of a known code; any other code, the empty one included, the empty text.
    static QString LocationText(const QString& code);

private:
    std::optional<Referrals::TXMLQorRadiologyResultType> m_result;
};

} // namespace qor
