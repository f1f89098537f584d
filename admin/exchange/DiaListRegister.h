#pragma once

#include "RegExport.h"
#include "RegImport.h"

namespace qor {

// One diagnosis register as a "RegDiagnose" element: its folder tree with the diagnoses and its
// rules by names and codes. An id that names no register gives an empty element.
class TDiaListExport : public TRegisterExport {
public:
    explicit TDiaListExport(int diaListId) : m_diaListId(diaListId) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    int m_diaListId;
};

// "Diagnoses:" and the register's name, marked when a register of that name exists.
QString DiaListCaption(TFormRegImport& form, const TRegisterItem& item);

// The register of that name, or a new one when there is none, is filled from the file in one call:
// the server keeps the stored folders and diagnoses of the file's codes under their ids.
void ImportRegDiagnose(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
