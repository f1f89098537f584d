#pragma once

#include "RegExport.h"
#include "RegImport.h"

namespace qor {

// The short dosage expressions as one "RegDrugDosage" element.
class TDrugDosageExport : public TRegisterExport {
public:
    void Write(TFormRegExport& form, TXMLData data) const override;
};

// The server's expressions become exactly those of the file, in one save.
void ImportRegDrugDosage(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
