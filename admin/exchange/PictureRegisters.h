#pragma once

#include "RegImport.h"

namespace qor {

// "RegDrawImage", "RegDrawSymbol": the drawing backgrounds or symbols of the file, each matched
// by name with the register as it stood before, updated in place or added, made active.
void ImportRegDrawImage(TFormRegImport& form, const TRegisterItem& item);
void ImportRegDrawSymbol(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
