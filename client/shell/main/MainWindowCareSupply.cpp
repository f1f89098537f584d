#include "MainWindow.h"

#include "BusMessages.h"
#include "DocumentationDate.h"
#include "JournalCommand.h"
#include "ModuleIds.h"
#include "PartyWorkingDate.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "frmFrameInterface.h"
#include "frmGetDate_WokFor.h"

#include <QLocale>

namespace qor {

namespace {

constexpr int kLevelReadOnly = 1;

void PostPartyMessage(uint msg, const TZVParty& party)
{
    ApplicationBus().Post(msg, int(TModuleID::miAll), reinterpret_cast<qintptr>(&party));
}

// The journal part's work-for when it has one.
const TZVWorkForCommand* AssignedWorkFor(const TZVOpenJournalCommand* journal)
{
    return journal && journal->WorkFor().Assigned() ? &journal->WorkFor() : nullptr;
}

} // namespace

// "Select date/care provider...": the active container's working date and care provider.
void TfrmMain::act13SelectCareSupplyExecute()
{
    TZVFramesetContainer* active = ActiveContainer();
    if (!active)
        return;
    SelectWorkingDate({m_activeIndex, active->Party().JournalTypeID(), true, false, nullptr, nullptr, active->Kind()});
    active->GetParty().SetWorkingDateConfirmed(true);
    UpdateContainerCaption();
}

// A command whose work-for the container already has asks nothing. Otherwise the dialog, preset
// from the work-for or from the container, and with the work-for's question; the answer goes to
// the party given, else to the containers.
bool TfrmMain::SelectWorkingDate(TWorkingDateRequest request)
{
    const TZVWorkForCommand* workFor = AssignedWorkFor(request.journal);
    if (workFor) {
        const TZVParty& current = m_containers[request.index]->Party();
        if (current.CareLiable().DataID() == workFor->UserID() && current.DataDate().date() == workFor->Date())
            return true;
    }
    if (request.kind == ContainerType::ctUser)
        request.index = 0;
    TfrmFrameInterface dialog(this);
    TfrmGetDate_WokFor& frame = *dialog.Frame();
    PresetWorkingDateDialog(frame, request);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted && request.party)
        ApplyWorkForToParty(frame, *request.party);
    else if (accepted)
        TakeWorkingDateAnswer(frame, request.index, request.kind);
    UpdateContainerCaption();
    return accepted;
}

void TfrmMain::PresetWorkingDateDialog(TfrmGetDate_WokFor& frame, const TWorkingDateRequest& request)
{
    const TZVWorkForCommand* workFor = AssignedWorkFor(request.journal);
    const TZVParty& defaults = m_containers[request.index]->Party();
    const TZVParty& party = request.party ? *request.party : ActiveContainer()->Party();
    frame.SetFrameData(m_frameData.get());
    frame.SetJournalTypeID(request.journalTypeId);
    frame.SetPatientID(party.Patient().ID());
    frame.SetUseTime(party.UseTime());
    frame.SetPatientPrivate(party.NewRowsPrivate());
    frame.SetContainerKind(request.kind);
    frame.SetCareLiableID(workFor ? workFor->UserID() : defaults.CareLiable().DataID());
    frame.SetDataDate(workFor ? workFor->Date().startOfDay() : defaults.DataDate());
    frame.SetCancelAllowed(request.allowCancel);
    const WorkForMode ownMode = request.index == 0 ? WorkForMode::MyWork : WorkForMode::Casebook;
    if (workFor) {
        frame.SetMode(request.journal->Assigned() ? WorkForMode::ChoiceHidden : ownMode);
        frame.SetMessage(
            WorkForQuestion(*workFor, request.journal->JournalTypeID(), request.journal->PatientID(), !request.alreadyOpen));
    } else {
        frame.SetMode(ownMode);
    }
    frame.LoadWorkForUsers();
}

// "Default when opening a casebook" is kept for casebooks opened later; with it, a casebook's
// choice goes to "My work" too.
void TfrmMain::TakeWorkingDateAnswer(const TfrmGetDate_WokFor& frame, int index, ContainerType kind)
{
    m_defaultInNew = frame.GetDefaultInNew();
    TZVParty& active = ActiveContainer()->GetParty();
    active.SetUseTime(frame.GetUseTime());
    active.SetNewRowsPrivate(frame.GetPatientPrivate());
    const int chosen = frame.GetSelectedUserDataID();
    if (chosen > 0 && chosen != m_containers[index]->Party().CareLiable().DataID())
        ChangeCareProvider(chosen, index, kind);
    const QDateTime date = frame.GetDataDate();
    if (kind == ContainerType::ctCasebook && m_defaultInNew && frame.Mode() != WorkForMode::ChoiceHidden) {
        SetCareProvider(0, m_containers[index]->Party().CareLiable());
        if (ConfirmDateChange(date)) {
            SetPartyDate(0, frame.GetUseTime(), date);
            SetPartyDate(index, frame.GetUseTime(), date);
        }
    } else if (ConfirmDateChange(date)) {
        SetPartyDate(index, frame.GetUseTime(), date);
    }
}

// The same calendar day asks nothing; a day in the future or more than 21 days back is asked.
bool TfrmMain::ConfirmDateChange(const QDateTime& date)
{
    const TZVFramesetContainer* active = ActiveContainer();
    if (!active)
        return false;
    const TZVParty& party = active->Party();
    const QLocale locale;
    if (locale.toString(date.date(), QLocale::ShortFormat) == locale.toString(party.DataDate().date(), QLocale::ShortFormat))
        return true;
    return ConfirmDocumentationDate(true, party.UseTime(), date);
}

// Without UseTime only the day counts as a change.
void TfrmMain::SetPartyDate(int index, bool useTime, const QDateTime& date)
{
    TZVParty& party = m_containers[index]->GetParty();
    const bool changed = useTime ? date != party.DataDate() : date.date() != party.DataDate().date();
    if (!changed)
        return;
    party.SetUseTime(useTime);
    party.SetDataDate(date);
    PostPartyMessage(WM_DATA_DATE_CHANGED, party);
}

void TfrmMain::SetCareProvider(int index, const TZVPerson& person)
{
    TZVParty& party = m_containers[index]->GetParty();
    if (party.CareLiable().ID() == person.ID())
        return;
    party.CareLiable().Assign(person);
    PostPartyMessage(WM_WORKFOR_CHANGED, party);
}

// In a casebook the party may add entries only while its new care provider may be documented for.
void TfrmMain::ChangeCareProvider(int userDataId, int index, ContainerType kind)
{
    const TZVPerson person = m_frameData->GetUserByDataID(userDataId);
    if (kind == ContainerType::ctUser) {
        SetCareProvider(0, person);
        return;
    }
    SetCareProvider(index, person);
    TZVParty& party = m_containers[index]->GetParty();
    if (party.EditRule() > kLevelReadOnly) {
        party.SetAllowNew(CanDocumentFor(userDataId, party.JournalTypeID()));
        UpdateActions();
    }
}

} // namespace qor
