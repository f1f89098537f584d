#pragma once

class QAction;

namespace qor {

// The main window's own actions, named as their objectNames.
struct TMainActions {
    // On the active container.
    QAction* act03ClosePatient = nullptr;
    QAction* act03GetPatient = nullptr;
    QAction* act03NoSplit = nullptr;
    QAction* act03SplitH = nullptr;
    QAction* act03SplitV = nullptr;
    QAction* act03ToggleSplit = nullptr;
    QAction* act03SplitUp = nullptr;
    QAction* act01ToggleFocus = nullptr;
    QAction* act03Refresh = nullptr;
    QAction* act00Refresh = nullptr;
    QAction* act00CtrlPgUp = nullptr;
    QAction* act00CtrlPgDn = nullptr;
    QAction* act02Print = nullptr;
    QAction* act00Help = nullptr;
    // Switching between the containers.
    QAction* act03ToggleStart_patient = nullptr;
    QAction* act03PreviusPatient = nullptr;
    // The session and the program.
    QAction* act01ChangeUser = nullptr;
    QAction* act00Close = nullptr;
    QAction* Terminate = nullptr;
    // Start lists and macros of the open views.
    QAction* act01SaveJob = nullptr;
    QAction* act03MakeRunList = nullptr;
    QAction* act03UseDefaultRunList = nullptr;
    QAction* act00MakeCommonRunList = nullptr;
    QAction* act00AddTools = nullptr;
    QAction* act00ModulSettings = nullptr;
    QAction* act03SendCaseBook = nullptr;
    // The main popup menu's first entry and the parent of the "Send to" entries.
    QAction* act00MakeNew = nullptr;
    QAction* act00SendTo = nullptr;
    QAction* act03TogleFullScreen = nullptr;
    QAction* act13SelectCareSupply = nullptr;
    QAction* act05UnitNotPrivate = nullptr;
    QAction* act05UnitPrivate = nullptr;
    // Edit and link commands.
    QAction* act02EditCopy = nullptr;
    QAction* act02EditCut = nullptr;
    QAction* act02EditPaste = nullptr;
    QAction* act02EditSelectAll = nullptr;
    QAction* act03CopyLink = nullptr;
    QAction* act03PasteLink = nullptr;
    QAction* act01PreView = nullptr;
    QAction* act01Slide = nullptr;
    QAction* act01Macro = nullptr;
    QAction* act00About = nullptr;
    QAction* act01HideWorkSpace = nullptr;
    QAction* act03NavigatorOnOff = nullptr;
    QAction* act03NavigatorRefresh = nullptr;
};

} // namespace qor
