#include "AttachmentPartKinds.h"

#include "AttachmentParts.h"
#include "frDocFile.h"
#include "frDocText.h"

namespace qor {

void RegisterAttachmentPartKinds()
{
    TAttachmentPartRegistry& registry = AttachmentParts();
    RegisterTextAttachmentPart(registry);
    RegisterFileAttachmentPart(registry);
}

} // namespace qor
