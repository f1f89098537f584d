#include "DateUtils.h"
#include "MainWindow.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "JournalCommand.h"
#include "RegItem.h"
#include "SessionWaitScope.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVMsgBox.h"
#include "ZVParty.h"

#include <QLocale>

namespace qor {

namespace {

// Ids above this are user data ids, else user ids.
constexpr int kFirstUserDataId = 100000;
// The work-for date that names no date.
const QDate kNoWorkForDate(1899, 12, 30);
const QString kAlwaysAskWorkingDatePath = QStringLiteral("dbUser\\Module\\frmWorkFor");

// Each "%s" of pattern in turn takes the next value.
QString FillIn(const char* pattern, const QStringList& values)
{
    QString text = QString::fromUtf8(pattern);
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(QLatin1String("%s"), from);
        if (at < 0)
            break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

// A work-for without date or user takes the party's working date and care provider.
void FillMissingWorkFor(TZVWorkForCommand& workFor, const TZVParty& party)
{
    if (workFor.Date() == kNoWorkForDate)
        workFor.SetDate(party.DataDate().date());
    if (workFor.UserID() == -1)
        workFor.SetUserID(party.CareLiable().DataID());
}

} // namespace

// "Always show this dialogue when opening a casebook".
bool TfrmMain::AlwaysAskWorkingDate() const
{
    const TRegItem* settings = m_frameData->Settings();
    const TRegItem* item = settings ? settings->Find(kAlwaysAskWorkingDatePath) : nullptr;
    return item && item->GetValueText() == QLatin1String("1");
}

// Whether the user is among the care providers of the journal type at the session's unit.
bool TfrmMain::CanDocumentFor(int userId, int journalTypeId)
{
    SessionWaitScope wait(*m_frameData);
    std::unique_ptr<DataSet> users = FacadeProxy::Call(m_frameData->Facade(), FrameSetFacade::GetJournalTypeUsers,
                                                       m_frameData->UnitID(), journalTypeId);
    const QString column = userId > kFirstUserDataId ? QStringLiteral("UserDataID") : QStringLiteral("UserID");
    for (users->First(); !users->Eof(); users->Next()) {
        if (users->FieldByName(column).AsInteger() == userId)
            return true;
    }
    return false;
}

// A silent work-for is confirmed first; a shown one takes the working date and care provider of
// "My work" where it names none, for the dialog that follows.
bool TfrmMain::PrepareNewCasebookWorkFor(TZVWorkForCommand& workFor, int journalTypeId, int patientId)
{
    if (!workFor.Show())
        return ConfirmWorkFor(-1, workFor, journalTypeId, patientId, true);
    FillMissingWorkFor(workFor, MyWorkContainer()->Party());
    return true;
}

// Index -1 is a casebook being opened. A missing date or user comes from container index, else
// from "My work"; a user who may not be documented for refuses without a word. On OK the
// completed work-for is written back.
bool TfrmMain::ConfirmWorkFor(int index, TZVWorkForCommand& workFor, int journalTypeId, int patientId, bool newCasebook)
{
    if (index == 0)
        return true;
    const TZVParty& current = (index > 0 ? m_containers[index] : MyWorkContainer())->Party();
    if (index > 0 && current.CareLiable().DataID() == workFor.UserID() && current.DataDate().date() == workFor.Date())
        return true;
    TZVWorkForCommand completed = workFor;
    FillMissingWorkFor(completed, current);
    if (!CanDocumentFor(completed.UserID(), journalTypeId))
        return false;
    if (!TZVMsgBox::Execute(WorkForQuestion(completed, journalTypeId, patientId, newCasebook)))
        return false;
    workFor = completed;
    return true;
}

// A shown work-for for an open casebook: what it leaves out is the container's; the active
// container takes the answer as the user's own choice would, another one into its party.
bool TfrmMain::SelectShownWorkFor(int index, const TZVOpenJournalCommand& journal)
{
    TZVParty& party = m_containers[index]->GetParty();
    TZVOpenJournalCommand shown = journal;
    FillMissingWorkFor(shown.WorkFor(), party);
    const bool active = index == m_activeIndex;
    return SelectWorkingDate(
        {index, party.JournalTypeID(), true, active, active ? nullptr : &party, &shown, m_containers[index]->Kind()});
}

QString TfrmMain::WorkForQuestion(const TZVWorkForCommand& workFor, int journalTypeId, int patientId, bool newCasebook)
{
    const TZVPatient patient = m_frameData->GetPatient(patientId);
    const QStringList values = {m_frameData->GetCaseBookName(journalTypeId), patient.GetDisplayCodeNumber(), patient.Name(),
                                DateToShortStr(workFor.Date()), m_frameData->GetUserByDataID(workFor.UserID()).Name()};
    if (newCasebook)
        return FillIn(kOpenWithWorkForQuestion, values);
    return QString::fromUtf8(kCasebookAlreadyOpen) + QStringLiteral("\n\n") + FillIn(kSwitchWithWorkForQuestion, values);
}

} // namespace qor
