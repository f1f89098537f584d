/*
 * Passes the one shared registry to the text, file, form and image registration functions in turn;
 * each adds its own kinds.
 */
#include "AttachmentPartKinds.h"

#include "AttachmentParts.h"
#include "FormAttachmentPart.h"
#include "frDocFile.h"
#include "frDocImage.h"
#include "frDocText.h"

namespace qor {

void RegisterAttachmentPartKinds()
{
    TAttachmentPartRegistry& registry = AttachmentParts();
    RegisterTextAttachmentPart(registry);
    RegisterFileAttachmentPart(registry);
    RegisterFormAttachmentPart(registry);
    RegisterImageAttachmentPart(registry);
}

} // namespace qor
