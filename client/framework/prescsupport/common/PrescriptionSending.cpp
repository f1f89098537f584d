/*
 * Shares one process-wide sender pointer, null until installed, through a function-local static
 * that setter and getter both reach.
 */
#include "PrescriptionSending.h"

namespace qor {

namespace {

IPrescriptionSending*& Installed()
{
    static IPrescriptionSending* sending = nullptr;
    return sending;
}

} // namespace

void SetPrescriptionSending(IPrescriptionSending* sending)
{
    Installed() = sending;
}

IPrescriptionSending* PrescriptionSending()
{
    return Installed();
}

} // namespace qor
