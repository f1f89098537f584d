#pragma once

#include "ModuleFrameTable.h"

#include <functional>

class QWidget;

namespace qor {

class TZVOpenModuleCommand;
class TZVPrescriptionData;

// The frames of the prescription module. Each is built in its own library, which installs its
// maker at start; the module makes a frame only when its maker is installed.
enum class TPrescriptionFrame {
    Settings,          // mcSettings
    OverView,          // mcOverView
    Graph,             // mcOverView with the parameters "graph"
    Edit,              // mcNew, and mcEdit with the parameters "Edit"
    DoseChange,        // mcEdit with the parameters "DoseCh"
    View,              // mcView
    PatientAttributes, // mcPatAttributes
};

using TPrescriptionFrameMaker =
    std::function<QWidget*(TZVPrescriptionData& module, QWidget* owner, const TZVOpenModuleCommand& command)>;

// Installs the maker for the process, replacing an earlier one; an empty maker removes it.
void SetPrescriptionFrameMaker(TPrescriptionFrame frame, TPrescriptionFrameMaker make);
const TPrescriptionFrameMaker* PrescriptionFrameMaker(TPrescriptionFrame frame);
// Installs a maker that makes the frame class over its owner.
template <typename FrameClass>
void SetPrescriptionFrameClass(TPrescriptionFrame frame)
{
    SetPrescriptionFrameMaker(frame, [](TZVPrescriptionData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
        return new FrameClass(owner);
    });
}

// The mini panels "1" (current prescriptions) and "2" (prescription forms) are made by one maker.
void SetPrescriptionMiniMaker(TModuleFrameTable::TMiniFactory make);
const TModuleFrameTable::TMiniFactory& PrescriptionMiniMaker();

} // namespace qor
