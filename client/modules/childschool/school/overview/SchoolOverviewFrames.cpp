/*
 * Ties eight frame kinds of the class administration module to the form classes that implement
 * them, by handing each pair to ClassAdminFrameMakers. A new kind of frame in this folder needs
 * its own line here.
 */
#include "SchoolOverviewFrames.h"

#include "ClassAdminFrames.h"
#include "ClassAdminMinis.h"
#include "ClassAdmin_EditNotes.h"
#include "ClassAdmin_OverView.h"
#include "ClassAdmin_PlugIn.h"
#include "ClassAdmin_Pupil_Overview.h"
#include "ClassAdmin_View.h"

namespace qor {

bool RegisterSchoolOverviewFrames()
{
    using Frame = TClassAdminFrame;
    ClassAdminFrameMakers::SetClass<TfrmClassAdminOverView>(Frame::OverView);
    ClassAdminFrameMakers::SetClass<TfrmPupilOverview>(Frame::PupilOverView);
    ClassAdminFrameMakers::SetClass<TfrmClassAdminView>(Frame::View);
    ClassAdminFrameMakers::SetClass<TfrmEditNotes>(Frame::NoteEdit);
    ClassAdminFrameMakers::SetClass<TfrmClassAdminPlugIn>(Frame::PatientSearch);
    ClassAdminFrameMakers::SetClass<TfrmClassAdminMiniActivity>(Frame::MiniActivity);
    ClassAdminFrameMakers::SetClass<TfrmClassAdminMiniCurrAtt>(Frame::MiniCurrentAttendance);
    ClassAdminFrameMakers::SetClass<TfrmClassAdminMiniAtt>(Frame::MiniAttendances);
    // The result is the constant true, so it tells a caller nothing about how the registration
    // went.
    return true;
}

} // namespace qor
