/*
 * Gives the find-patient page its module id and caption, nothing more.
 */
#include "Groups_GetPatient.h"

namespace qor {

TfrmGroupsGetPatient::TfrmGroupsGetPatient(QWidget* owner) : TZVGetPatientFrame(owner)
{
    SetModuleId(TModuleID::miGroups);
    SetCaption(tr("Groups"));
}

} // namespace qor
