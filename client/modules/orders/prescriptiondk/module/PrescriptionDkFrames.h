#pragma once

#include "ModuleFrameMakers.h"

namespace qor {

class TZVPrescriptionDkData;

// The frames of the Danish prescription module, made through PrescriptionDkFrameMakers.
enum class TPrescriptionDkFrame {
    Settings,   // mcSettings
    OverView,   // mcOverView
    Edit,       // mcNew, and mcEdit with the parameters "Edit"
    DoseChange, // mcEdit with the parameters "DoseCh"
    View,       // mcView
    Graph,      // mcCustom1
};

// PrescriptionDkFrameMakers::SetClass<TfrmPrescriptionDkView>(TPrescriptionDkFrame::View) installs a frame at start.
using PrescriptionDkFrameMakers = TModuleFrameMakers<TZVPrescriptionDkData, TPrescriptionDkFrame>;
// The mini panels "1" (current prescriptions) and "2" (prescription forms) are made by one maker.
using PrescriptionDkMiniMaker = TModuleMiniMaker<TZVPrescriptionDkData>;

} // namespace qor
