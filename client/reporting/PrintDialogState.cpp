/*
 * Gives all callers the same dialog state, created on first use.
 */
#include "PrintDialogState.h"

namespace qor {

PrintDialogState& ProcessPrintDialogState()
{
    static PrintDialogState state;
    return state;
}

} // namespace qor
