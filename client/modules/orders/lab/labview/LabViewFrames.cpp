/*
 * Ties TfrmLabView to the TLabFrame::View entry of LabFrameMakers.
 */
#include "LabViewFrames.h"

#include "LabFrames.h"
#include "Lab_View.h"

namespace qor {

bool RegisterLabViewFrames()
{
    LabFrameMakers::SetClass<TfrmLabView>(TLabFrame::View);
    return true;
}

} // namespace qor
