#pragma once

#include "RegExport.h"
#include "RegImport.h"

namespace qor {

// One procedure register as a "RegMeasure" element: its name, state and entry tree. An id that
// names no register gives an empty element.
class TMeasureListExport : public TRegisterExport {
public:
    explicit TMeasureListExport(int measureListId) : m_measureListId(measureListId) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    int m_measureListId;
};

// "Procedure:" and the register's name, marked when a register of that name exists.
QString MeasureListCaption(TFormRegImport& form, const TRegisterItem& item);

// The register of that name is emptied, or made when there is none, and filled from the file, all
// in one call: a file the server refuses leaves the register as it was.
void ImportRegMeasure(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
