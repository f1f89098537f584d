/*
 * Makes TfrmStatusOverView the frame created for the status module's overview.
 */
#include "StatusOverviewFrames.h"

#include "StatusFrames.h"
#include "Status_OverView.h"

namespace qor {

bool RegisterStatusOverviewFrames()
{
    StatusFrameMakers::SetClass<TfrmStatusOverView>(TStatusFrame::OverView);
    return true;
}

} // namespace qor
