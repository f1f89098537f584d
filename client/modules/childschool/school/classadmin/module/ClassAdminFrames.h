#pragma once

#include "ModuleFrameMakers.h"

#include <QLatin1StringView>

namespace qor {

class TZVClassAdminData;

// The frames of the class administration module, made through ClassAdminFrameMakers: each
// frame's library installs its maker at start (ClassAdminFrameMakers::SetClass<TfrmX>(...) or
// Set(...)); while none is installed the module makes no frame for it.
enum class TClassAdminFrame {
    Edit,                  // mcNew, mcEdit: the class administration editor (TfrmClassAdminEdit)
    OverView,              // mcOverView in "My work": the class overview (TfrmClassAdminOverView)
    PupilOverView,         // mcOverView in a casebook or patient administration (TfrmPupilOverview)
    View,                  // mcView: the class note view (TfrmClassAdminView)
    NoteEdit,              // mcCustom1: the class note editor (TfrmEditNotes)
    PatientSearch,         // mcGetPatient: the pupil search page (TfrmClassAdminPlugIn)
    MiniActivity,          // mcMini "MMActivity" in "My work" (TfrmClassAdminMiniActivity)
    MiniCurrentAttendance, // mcMini "MMCurrent" in a casebook or patient administration (TfrmClassAdminMiniCurrAtt)
    MiniAttendances,       // mcMini "MMAll" there (TfrmClassAdminMiniAtt)
};

using ClassAdminFrameMakers = TModuleFrameMakers<TZVClassAdminData, TClassAdminFrame>;

// The mini variants' parameter texts.
inline constexpr auto kMiniActivity = QLatin1StringView("MMActivity");
inline constexpr auto kMiniCurrentAttendance = QLatin1StringView("MMCurrent");
inline constexpr auto kMiniAllAttendances = QLatin1StringView("MMAll");

} // namespace qor
