#pragma once

namespace qor {

class TAttachmentPartRegistry;

// The form kind "F": in the editor a form of a definition is filled in (a new one from the
// layout, a stored one from its values); the view, and the editor for a stored form without
// definition, show the stored printout read-only.
void RegisterFormAttachmentPart(TAttachmentPartRegistry& registry);

} // namespace qor
