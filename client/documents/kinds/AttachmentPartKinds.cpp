/*
 * Fills the registry returned by AttachmentParts with the text, file, referral, form and image
 * parts by passing it to each kind's own registration function.
 */
#include "AttachmentPartKinds.h"

#include "AttachmentParts.h"
#include "FormAttachmentPart.h"
#include "ReferralPartKinds.h"
#include "frDocFile.h"
#include "frDocImage.h"
#include "frDocText.h"

namespace qor {

void RegisterAttachmentPartKinds()
{
    TAttachmentPartRegistry& registry = AttachmentParts();
    RegisterTextAttachmentPart(registry);
    RegisterFileAttachmentPart(registry);
    RegisterReferralAttachmentParts(registry);
    RegisterFormAttachmentPart(registry);
    RegisterImageAttachmentPart(registry);
}

} // namespace qor
