#pragma once

#include "EDkPrintData.h"

#include <QString>

namespace qor {
class ImageList;
class TfrmPreViewRich;
} // namespace qor

namespace qor::economydk {

class TEconomyDk;
class TReferrals;

enum class TReferralPreviewKind { Compact = 1, Full = 2 };

inline constexpr int kReferralHeaderImage = 4;

// The type number, ", " and its description, with the referral's own type text on a line
// below when it has one.
QString ReferralTypeLines(const TReferrals& referral);

// Fills the preview with the referral; nothing for an id of 0 or less, DataError for a text
// that is no number.
void RenderReferralPreview(const TEconomyDk& economy, const TPatientOf& patientOf, const ImageList& headerImages,
                           TfrmPreViewRich& preview, const QString& referralIdText, TReferralPreviewKind kind);

} // namespace qor::economydk
