#pragma once

#include "ModuleFrameTable.h"

#include <functional>

class QWidget;

namespace qor {

class TZVOpenModuleCommand;
class TZVPrescriptionDkData;

// The frames of the Danish prescription module. Each is built in its own library, which installs
// its maker at start; the module makes a frame only when its maker is installed.
enum class TPrescriptionDkFrame {
    Settings,   // mcSettings
    OverView,   // mcOverView
    Edit,       // mcNew, and mcEdit with the parameters "Edit"
    DoseChange, // mcEdit with the parameters "DoseCh"
    View,       // mcView
    Graph,      // mcCustom1
};

using TPrescriptionDkFrameMaker =
    std::function<QWidget*(TZVPrescriptionDkData& module, QWidget* owner, const TZVOpenModuleCommand& command)>;

// Installs the maker for the process, replacing an earlier one; an empty maker removes it.
void SetPrescriptionDkFrameMaker(TPrescriptionDkFrame frame, TPrescriptionDkFrameMaker make);
const TPrescriptionDkFrameMaker* PrescriptionDkFrameMaker(TPrescriptionDkFrame frame);

// The mini panels "1" (current prescriptions) and "2" (prescription forms) are made by one maker.
void SetPrescriptionDkMiniMaker(TModuleFrameTable::TMiniFactory make);
const TModuleFrameTable::TMiniFactory& PrescriptionDkMiniMaker();

} // namespace qor
