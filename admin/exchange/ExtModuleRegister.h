#pragma once

#include "RegExport.h"
#include "RegImport.h"

namespace qor {

// One external module of the register as a "RegExtModule" element; an id that names no
// module gives an empty element.
class TExtModuleExport : public TRegisterExport {
public:
    explicit TExtModuleExport(int extModuleId) : m_extModuleId(extModuleId) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    int m_extModuleId;
};

// The id of the external module of that name on the dialog's server; -1 when there is none.
int FindExtModule(TFormRegImport& form, const QString& name);

// "Integrated software:" and the module's name, marked when a module of that name exists.
QString ExtModuleCaption(TFormRegImport& form, const TRegisterItem& item);

// The module of that name is updated in place, or added when there is none, in one save.
void ImportRegExtModule(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
