#pragma once

#include "ModuleFrameMakers.h"

#include "ViewStates.h"

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QWidget;

namespace qor {

class TfrmNotatInfo;
class TZVParty;
class TZVPrescData;

// The frames of the international prescription module, made through PrescFrameMakers.
enum class TPrescFrame {
    Settings,   // mcSettings
    OverView,   // mcOverView
    Graph,      // mcOverView with the parameters "graph"
    Edit,       // mcNew, and mcEdit with the parameters "Edit"
    DoseChange, // mcEdit with the parameters "DoseCh"
    View,       // mcView
};

// PrescFrameMakers::SetClass<TfrmPrescView>(TPrescFrame::View) installs a frame at start.
using PrescFrameMakers = TModuleFrameMakers<TZVPrescData, TPrescFrame>;
// The mini panel of the module.
using PrescMiniMaker = TModuleMiniMaker<TZVPrescData>;

// The note tool bar of the module's frames: each button by its tag from the party, the note strip
// and the modified state; the strip takes the mode it gives.
void UpdatePrescNoteToolBar(const TZVParty& party, TfrmNotatInfo& strip, bool modified, TViewState viewState,
                            std::initializer_list<std::pair<QAbstractButton*, int>> taggedButtons);

} // namespace qor
