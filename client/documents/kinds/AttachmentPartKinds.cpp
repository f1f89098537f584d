#include "AttachmentPartKinds.h"

#include "AttachmentParts.h"
#include "FormAttachmentPart.h"
#include "frDocFile.h"
#include "frDocText.h"

namespace qor {

void RegisterAttachmentPartKinds()
{
    TAttachmentPartRegistry& registry = AttachmentParts();
    RegisterTextAttachmentPart(registry);
    RegisterFileAttachmentPart(registry);
    RegisterFormAttachmentPart(registry);
}

} // namespace qor
