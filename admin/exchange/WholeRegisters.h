#pragma once

#include "RegExport.h"
#include "RegImport.h"

namespace qor {

// The zip-code register as a "RegZipCode" element.
class TZipCodeExport : public TRegisterExport {
public:
    void Write(TFormRegExport& form, TXMLData data) const override;
};

// The ATC code register as a "RegAtcCode" element.
class TAtcCodeExport : public TRegisterExport {
public:
    void Write(TFormRegExport& form, TXMLData data) const override;
};

// Each replaces the whole register by the file's rows, in one save.
void ImportRegZipCode(TFormRegImport& form, const TRegisterItem& item);
void ImportRegAtcCode(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
