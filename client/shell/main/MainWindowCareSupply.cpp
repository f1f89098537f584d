#include "MainWindow.h"

#include "BusMessages.h"
#include "DocumentationDate.h"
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

} // namespace

// "Select date/care provider...": the active container's working date and care provider.
void TfrmMain::act13SelectCareSupplyExecute()
{
    TZVFramesetContainer* active = ActiveContainer();
    if (!active)
        return;
    SelectCurrentWorkingDate(m_activeIndex);
    active->GetParty().SetWorkingDateConfirmed(true);
    UpdateContainerCaption();
}

// The dialog for container index (for "My work" always container 0). "Default when opening a
// casebook" is kept for casebooks opened later; with it, a casebook's choice goes to "My work" too.
bool TfrmMain::SelectCurrentWorkingDate(int index)
{
    const ContainerType kind = m_containers[index]->Kind();
    if (kind == ContainerType::ctUser)
        index = 0;
    TZVParty& party = m_containers[index]->GetParty();
    TfrmFrameInterface dialog(this);
    TfrmGetDate_WokFor& frame = *dialog.Frame();
    FillWorkForFromParty(frame, party);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) {
        m_defaultInNew = frame.GetDefaultInNew();
        party.SetUseTime(frame.GetUseTime());
        party.SetNewRowsPrivate(frame.GetPatientPrivate());
        const int chosen = frame.GetSelectedUserDataID();
        if (chosen > 0 && chosen != party.CareLiable().DataID())
            ChangeCareProvider(chosen, index, kind);
        const QDateTime date = frame.GetDataDate();
        if (kind == ContainerType::ctCasebook && m_defaultInNew) {
            SetCareProvider(0, party.CareLiable());
            if (ConfirmDateChange(date)) {
                SetPartyDate(0, frame.GetUseTime(), date);
                SetPartyDate(index, frame.GetUseTime(), date);
            }
        } else if (ConfirmDateChange(date)) {
            SetPartyDate(index, frame.GetUseTime(), date);
        }
    }
    UpdateContainerCaption();
    return accepted;
}

// The same calendar day asks nothing; a day in the future or more than 21 days back is asked.
bool TfrmMain::ConfirmDateChange(const QDateTime& date)
{
    const TZVFramesetContainer* active = ActiveContainer();
    if (!active)
        return false;
    const TZVParty& party = active->Party();
    const QLocale locale;
    if (locale.toString(date.date(), QLocale::ShortFormat) ==
        locale.toString(party.DataDate().date(), QLocale::ShortFormat))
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
