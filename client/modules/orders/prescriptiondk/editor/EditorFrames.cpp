/*
 * Registers a maker that builds a new editor under the given owner, leaving the module data and
 * the open command unused.
 */
#include "EditorFrames.h"

#include "PrescriptionDkFrames.h"
#include "PrescriptionDk_EDIT.h"

namespace qor {

bool RegisterPrescriptionDkEditorFrames()
{
    PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::Edit,
                                   [](TZVPrescriptionDkData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                       return new TfrmPrescriptionDkEdit(owner);
                                   });
    return true;
}

} // namespace qor
