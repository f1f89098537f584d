/*
 * Hands the module's registries two factory lambdas, each building a new widget for the owner it
 * is given; the overview's factory ignores the module data and the open command, while the mini
 * panel's passes the bus on.
 */
#include "PrescriptionOverviewFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_Mini.h"
#include "Prescription_OverView.h"

namespace qor {

bool RegisterPrescriptionOverviewFrames()
{
    PrescriptionFrameMakers::Set(TPrescriptionFrame::OverView,
                                 [](TZVPrescriptionData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                     return new TfrmPrescriptionOverView(owner);
                                 });
    PrescriptionMiniMaker::Set(
        [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new TfrmPrescriptionMini(owner, bus); });
    return true;
}

} // namespace qor
