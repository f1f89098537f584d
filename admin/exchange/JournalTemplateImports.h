#pragma once

#include "RegImport.h"

namespace qor {

// The templates of a casebook type, each imported as a new template of the dialog's casebook type.

// "RegNoteTemplate": the template with its tree of keyword entries; the keywords are matched by
// name and get the file's definitions and values.
void ImportRegNoteTemplate(TFormRegImport& form, const TRegisterItem& item);
// "RegMeasurementTemplate": the template with its measurements in the file's order; each
// measurement is matched by name, gets the file's definition and values and is offered as a
// measurement to the measurement editor and the template dialog.
void ImportRegMeasurementTemplate(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
