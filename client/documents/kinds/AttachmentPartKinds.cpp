#include "AttachmentPartKinds.h"

#include "AttachmentParts.h"
#include "frDocText.h"

namespace qor {

void RegisterAttachmentPartKinds()
{
    TAttachmentPartRegistry& registry = AttachmentParts();
    RegisterTextAttachmentPart(registry);
}

} // namespace qor
