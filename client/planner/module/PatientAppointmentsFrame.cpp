#include "PatientAppointmentsFrame.h"

#include "PlannerPatientOverView.h"
#include "ZVParty.h"

#include <QVBoxLayout>

namespace qor {

TfrmplannerPatientOverview::TfrmplannerPatientOverview(IPlannerPatientOverViewHost& host, QWidget* owner,
                                                       TZVBusDispatcher& bus)
    : TZVFrame(owner, bus), m_appointments(new TPlannerPatientOverViewFrame(this))
{
    setObjectName(QStringLiteral("frmplannerPatientOverview"));
    m_appointments->SetHost(&host);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_appointments);
    SetCanRefresh(true);
}

void TfrmplannerPatientOverview::InitializeFrame()
{
    TZVFrame::InitializeFrame();
    RefreshData();
}

void TfrmplannerPatientOverview::RefreshData()
{
    if (!Party())
        return;
    m_appointments->SetPatientID(Party()->Patient().ID());
    m_appointments->Load();
}

void TfrmplannerPatientOverview::TogglePreview() { m_appointments->TogglePreview(); }

} // namespace qor
