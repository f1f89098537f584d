/*
 * Ties TfrmLabResultOverView to the ResultOverView entry of the lab frame makers.
 */
#include "LabResultOverviewFrames.h"

#include "LabFrames.h"
#include "Lab_ResultOverView.h"

namespace qor {

bool RegisterLabResultOverviewFrames()
{
    LabFrameMakers::SetClass<TfrmLabResultOverView>(TLabFrame::ResultOverView);
    return true;
}

} // namespace qor
