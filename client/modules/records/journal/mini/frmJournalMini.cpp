#include "frmJournalMini.h"

#include "Clock.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "JournalFacade.h"
#include "Journal_Data.h"
#include "OpenModuleCommand.h"
#include "ZVParty.h"
#include "timeline/ZVJournalGraph.h"

#include <QVBoxLayout>

namespace qor {

TfrmJournalMini::TfrmJournalMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_journalGraph(new TZVJournalGraph(this))
{
    SetCaption(tr("Number of entries"));
    resize(kDefaultSize);
    m_journalGraph->setObjectName(QStringLiteral("JournalGraph"));
    m_journalGraph->SetScale(TScaleType::scAuto);
    m_journalGraph->SetCaptionYear(tr("Year"));
    m_journalGraph->SetCaptionBirth(tr("Age"));
    m_journalGraph->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_journalGraph);
    // Row messages of the other casebook journal modules only.
    SetMessageFlags(kBusClearQueueAfterDelivery | kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted |
                    kBusIgnoreNonJournalSenders);
}

void TfrmJournalMini::LoadData()
{
    FetchAll();
}

void TfrmJournalMini::RefreshData()
{
    FetchAll();
}

void TfrmJournalMini::FetchAll()
{
    m_entries.clear();
    if (Party()) {
        std::unique_ptr<DataSet> dates = FacadeProxy::Call(JournalSession(*Party()), JournalFacade::GetJournalDates,
                                                           PartyPatientID(), Party()->JournalTypeID());
        AppendEntries(*dates);
    }
    Rebuild();
}

void TfrmJournalMini::AppendEntries(DataSet& dates)
{
    for (dates.First(); !dates.Eof(); dates.Next())
        m_entries.append({dates.FieldByName(QStringLiteral("DataDate")).AsDateTime(),
                          dates.FieldByName(QStringLiteral("DataRowID")).AsInteger()});
}

int TfrmJournalMini::IndexOf(int dataRowId) const
{
    for (int index = 0; index < m_entries.size(); ++index) {
        if (m_entries[index].dataRowId == dataRowId)
            return index;
    }
    return -1;
}

void TfrmJournalMini::Rebuild()
{
    m_lastDataRowId = 0;
    m_journalGraph->Clear();
    const QDateTime birthDate = Party() ? Party()->Patient().BirthDate() : QDateTime();
    m_journalGraph->SetYearOfBirth(birthDate.isValid() && birthDate > EmptyDate() ? birthDate.date().year() : 0);
    int first = Now().date().year();
    for (const TEntry& entry : std::as_const(m_entries)) {
        m_lastDataRowId = std::max(m_lastDataRowId, entry.dataRowId);
        m_journalGraph->AddDate(entry.dataDate);
        first = std::min(first, entry.dataDate.date().year());
    }
    m_journalGraph->SetStartYear(first);
    m_journalGraph->DatesChanged();
}

void TfrmJournalMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(ModuleId()));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmJournalMini::DoDataRowAdded(TModuleID, int)
{
    if (!Party())
        return;
    std::unique_ptr<DataSet> dates = FacadeProxy::Call(JournalSession(*Party()), JournalFacade::GetNewDataRowDates,
                                                       PartyPatientID(), Party()->JournalTypeID(), m_lastDataRowId);
    AppendEntries(*dates);
    Rebuild();
}

void TfrmJournalMini::DoDataRowChanged(TModuleID, int dataRowID)
{
    if (!Party())
        return;
    std::unique_ptr<DataSet> row = FacadeProxy::Call(JournalSession(*Party()), JournalFacade::GetDataRow, dataRowID);
    const int index = IndexOf(dataRowID);
    if (index < 0 || row->RecordCount() == 0)
        return;
    row->First();
    m_entries[index].dataDate = row->FieldByName(JournalFacade::Fields::kDataDate).AsDateTime();
    Rebuild();
}

void TfrmJournalMini::DoDataRowDeleted(TModuleID, int dataRowID)
{
    const int index = IndexOf(dataRowID);
    if (index < 0)
        return;
    m_entries.removeAt(index);
    Rebuild();
}

} // namespace qor
