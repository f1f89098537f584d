/*
 * Makes TfrmStatusTable the class behind the status module's Table frame.
 */
#include "StatusTableFrames.h"

#include "StatusFrames.h"
#include "Status_Table.h"

namespace qor {

bool RegisterStatusTableFrames()
{
    StatusFrameMakers::SetClass<TfrmStatusTable>(TStatusFrame::Table);
    return true;
}

} // namespace qor
