#pragma once

#include "ModuleFrameTable.h"

#include "ViewStates.h"

#include <functional>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QWidget;

namespace qor {

class TfrmNotatInfo;
class TZVOpenModuleCommand;
class TZVParty;
class TZVPrescData;

// The frames of the international prescription module. Each is built in its own library, which
// installs its maker at start; the module makes a frame only when its maker is installed.
enum class TPrescFrame {
    Settings,   // mcSettings
    OverView,   // mcOverView
    Graph,      // mcOverView with the parameters "graph"
    Edit,       // mcNew, and mcEdit with the parameters "Edit"
    DoseChange, // mcEdit with the parameters "DoseCh"
    View,       // mcView
};

using TPrescFrameMaker =
    std::function<QWidget*(TZVPrescData& module, QWidget* owner, const TZVOpenModuleCommand& command)>;

// Installs the maker for the process, replacing an earlier one; an empty maker removes it.
void SetPrescFrameMaker(TPrescFrame frame, TPrescFrameMaker make);
const TPrescFrameMaker* PrescFrameMaker(TPrescFrame frame);

// The mini panel of the module.
void SetPrescMiniMaker(TModuleFrameTable::TMiniFactory make);
const TModuleFrameTable::TMiniFactory& PrescMiniMaker();

// The note tool bar of the module's frames: each button by its tag from the party, the note strip
// and the modified state; the strip takes the mode it gives.
void UpdatePrescNoteToolBar(const TZVParty& party, TfrmNotatInfo& strip, bool modified, TViewState viewState,
                            std::initializer_list<std::pair<QAbstractButton*, int>> taggedButtons);

} // namespace qor
