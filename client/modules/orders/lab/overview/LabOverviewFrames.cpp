/*
 * Sets the frame classes behind two TLabFrame keys; both are set before the function returns true.
 */
#include "LabOverviewFrames.h"

#include "LabFrames.h"
#include "Lab_OrderOverView.h"
#include "Lab_ResultOverView.h"

namespace qor {

bool RegisterLabOverviewFrames()
{
    LabFrameMakers::SetClass<TfrmLabResultOverView>(TLabFrame::ResultOverView);
    LabFrameMakers::SetClass<TfrmLabOrderOverView>(TLabFrame::OrderOverView);
    return true;
}

} // namespace qor
