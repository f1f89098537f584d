#pragma once

#include "RegImport.h"

namespace qor {

// The id of the document template of that name on the dialog's server; -1 when there is none.
int FindDocType(TFormRegImport& form, const QString& name);

// "Document template:" and the template's name, marked when a template of that name exists.
QString DocTypeCaption(TFormRegImport& form, const TRegisterItem& item);

// The template of that name updated in place, or added to the dialog's casebook type; its heading
// term and the form it carries are imported first. A new template without a casebook type to go
// to ends the import.
void ImportRegDocType(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
