#pragma once

#include "RegExport.h"
#include "RegImport.h"

namespace qor {

// The active planner codes as one "RegTmCode" element (without the web booking flag).
class TTmCodeExport : public TRegisterExport {
public:
    void Write(TFormRegExport& form, TXMLData data) const override;
};

// Each code of the file updates the planner code of its name, or is added, active; a code
// without a description clears the stored one. One save for the whole register.
void ImportRegTmCode(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
