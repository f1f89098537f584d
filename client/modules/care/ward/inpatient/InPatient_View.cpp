/*
 * Supplies the version view's base class with what is particular to a stay: its versions, the
 * rendered preview of one version and the printed card. These go through the module bound to the
 * frame and the frame's record guid, so the module must be set before InitializeFrame.
 */
#include "InPatient_View.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "InPatient_Data.h"
#include "PreViewRich.h"

namespace qor {

using namespace InPatientFacade;

TfrmInPatientView::TfrmInPatientView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVVersionViewFrame(owner, bus, TModuleID::miInPatient, tr("View inpatient"), kHelpContext,
                          QString(TZVInPatientData::kStayParam))
{
}

void TfrmInPatientView::InitializeFrame()
{
    TZVVersionViewFrame::InitializeFrame();
    // The caption depends on the container, which is asked of the module and so can't be settled
    // in the constructor.
    SetCaption(InPatientModule(*this).InMyWork() ? tr("View inpatient") : tr("View care episode"));
}

std::unique_ptr<DataSet> TfrmInPatientView::FetchVersions()
{
    return FacadeProxy::Call(InPatientModule(*this).Session(), GetStayVersions, RecordGuid());
}

std::unique_ptr<DataSet> TfrmInPatientView::FillPreview(int version)
{
    return InPatientModule(*this).RenderStay(Preview(), RecordGuid(), TZVInPatientData::kWithPatient, version);
}

void TfrmInPatientView::DoStyleChanged(TModuleID moduleID)
{
    TZVVersionViewFrame::DoStyleChanged(moduleID);
    Preview().Reformat();
}

void TfrmInPatientView::Print()
{
    TZVInPatientData& module = InPatientModule(*this);
    // The guid alone selects the stay here; the version chosen in the panel is not passed on.
    auto [main, attachments, careProviders] = FacadeProxy::Call(module.Session(), GetStay, RecordGuid());
    module.PrintStays(QString(TZVInPatientData::kCardReport), *main, careProviders.get(), false);
}

} // namespace qor
