/*
 * Sets the frame classes behind the OrderWatch and ResultWatch keys of LabFrameMakers; the result
 * is always true.
 */
#include "LabWatchFrames.h"

#include "LabFrames.h"
#include "Lab_OrderWatch.h"
#include "Lab_ResultWatch.h"

namespace qor {

bool RegisterLabWatchFrames()
{
    LabFrameMakers::SetClass<TfrmLabOrderWatch>(TLabFrame::OrderWatch);
    LabFrameMakers::SetClass<TfrmLabResultWatch>(TLabFrame::ResultWatch);
    return true;
}

} // namespace qor
