#pragma once

namespace qor {

// Registers every attachment kind of the document module in AttachmentParts(); registering again
// replaces the kinds with themselves.
void RegisterAttachmentPartKinds();

} // namespace qor
