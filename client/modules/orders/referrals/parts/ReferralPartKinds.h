#pragma once

namespace qor {

class TAttachmentPartRegistry;

// The electronic attachment kinds of referrals and radiology: the radiology order "~R1" and
// result "~R2", the general referral "~G1" and its answer "~G2", each made as its editor in the
// document editor and as its read-only view in the document view.
void RegisterReferralAttachmentParts(TAttachmentPartRegistry& registry);
// Registers them in AttachmentParts() at start.
bool RegisterReferralAttachmentPartKinds();

} // namespace qor
