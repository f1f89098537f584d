#pragma once

#include "ModuleFrameMakers.h"

namespace qor {

class TZVPrescriptionData;

// The frames of the prescription module, made through PrescriptionFrameMakers.
enum class TPrescriptionFrame {
    Settings,          // mcSettings
    OverView,          // mcOverView
    Graph,             // mcOverView with the parameters "graph"
    Edit,              // mcNew, and mcEdit with the parameters "Edit"
    DoseChange,        // mcEdit with the parameters "DoseCh"
    View,              // mcView
    PatientAttributes, // mcPatAttributes
};

// PrescriptionFrameMakers::SetClass<TfrmPrescriptionView>(TPrescriptionFrame::View) installs a frame at start.
using PrescriptionFrameMakers = TModuleFrameMakers<TZVPrescriptionData, TPrescriptionFrame>;
// The mini panels "1" (current prescriptions) and "2" (prescription forms) are made by one maker.
using PrescriptionMiniMaker = TModuleMiniMaker<TZVPrescriptionData>;

} // namespace qor
