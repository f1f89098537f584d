#pragma once

#include "ModuleFrameMakers.h"
#include "ModuleFrameTable.h"

#include <functional>
#include <optional>

class QWidget;

namespace qor {

class TZVStatusData;

// The frames of the status module, made through StatusFrameMakers.
enum class TStatusFrame {
    Settings, // mcSettings
    OverView, // mcOverView
    Edit,     // mcNew and mcEdit
    View,     // mcView
    Table,    // mcCustom1
};

// StatusFrameMakers::SetClass<TfrmStatusView>(TStatusFrame::View) installs a frame at start.
using StatusFrameMakers = TModuleFrameMakers<TZVStatusData, TStatusFrame>;
// The one maker of the module's mini panels (variants "1" and "2").
using StatusMiniMaker = TModuleMiniMaker<TZVStatusData>;

// What the user chose in the mini panel's dialog.
struct TStatusMiniChoice {
    int templateID = 0;
    QString templateName;
    int journalTypeID = -1;
};

// Shows the mini panel's dialog modally for the module's party; nullopt when not confirmed.
using TStatusMiniDialog = std::function<std::optional<TStatusMiniChoice>(TZVStatusData& module, QWidget* parent)>;
// Installs the dialog for the process, replacing an earlier one; an empty one removes it.
void SetStatusMiniDialog(TStatusMiniDialog dialog);
const TStatusMiniDialog& StatusMiniDialog();

} // namespace qor
