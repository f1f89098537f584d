/*
 * Counts the user's rows waiting to be sent and shows the number with the newest and oldest data
 * date. Loading works out which modules can send for the current party; after that, row events
 * lead to a recount only if their sender is among those modules. Refreshes and module
 * notifications recount without that test, and they keep the module list from the last load.
 */
#include "frmCommunicationMiniToSend.h"

#include "BusFlags.h"
#include "CommunicationCalls.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "MarkedText.h"
#include "SendingModules.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ZVParty.h"
#include "ZVdaModule.h"

#include <QFormLayout>
#include <QLabel>

namespace qor {

TfrmCommunicationMiniToSend::TfrmCommunicationMiniToSend(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_count(new QLabel(QStringLiteral("0"), this)), m_newest(new QLabel(this)),
      m_oldest(new QLabel(this))
{
    SetModuleId(TModuleID::miCommunication);
    SetCaption(tr("To send"));
    // The flags settle which events the bus delivers here; RecountFor then narrows them further by
    // the sending module.
    SetMessageFlags(kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted | kBusDeliverWhilePartyInactive |
                    kBusIgnoreNonJournalSenders);
    m_count->setObjectName(QStringLiteral("LblCount"));
    m_newest->setObjectName(QStringLiteral("lblNewest"));
    m_oldest->setObjectName(QStringLiteral("lblOldest"));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("My records to send:"), m_count);
    layout->addRow(tr("Newest:"), m_newest);
    layout->addRow(tr("Oldest:"), m_oldest);
}

void TfrmCommunicationMiniToSend::LoadData()
{
    // Filled before the first count. While this list is empty, RecountFor ignores row events.
    m_sendingModules = SendingModules(Party());
    CountRows();
}

void TfrmCommunicationMiniToSend::RefreshData()
{
    CountRows();
}

void TfrmCommunicationMiniToSend::CountRows()
{
    const auto rows = CallCommunication(CommunicationFacade::GetOwnToSend);
    // Both dates start invalid so the first row sets them. Data dates of 3, 1 and 5 March end as
    // newest 5 March and oldest 1 March.
    QDateTime newest;
    QDateTime oldest;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QDateTime date = rows->FieldByName(QStringLiteral("DataDate")).AsDateTime();
        newest = newest.isValid() ? std::max(newest, date) : date;
        oldest = oldest.isValid() ? std::min(oldest, date) : date;
    }
    QFont font = m_count->font();
    font.setBold(!rows->IsEmpty());
    m_count->setFont(font);
    ShowMarked(*m_count, !rows->IsEmpty());
    // Without rows the panel shows a plain "0" and two blank dates, so the invalid start values
    // are not formatted.
    m_count->setText(QString::number(rows->RecordCount()));
    m_newest->setText(rows->IsEmpty() ? QString() : DateTimeToStr(newest));
    m_oldest->setText(rows->IsEmpty() ? QString() : DateTimeToStr(oldest));
}

void TfrmCommunicationMiniToSend::RecountFor(TModuleID senderModuleID)
{
    // A row change in a module that sends nothing for this party can't alter the count, so the
    // call to the server is spared.
    if (m_sendingModules.contains(senderModuleID))
        CountRows();
}

void TfrmCommunicationMiniToSend::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miCommunication));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetParamsText(QStringLiteral("ToSend"));
    ExecuteCommand(this, command.ToString());
}

void TfrmCommunicationMiniToSend::DoDataRowChanged(TModuleID senderModuleID, int)
{
    RecountFor(senderModuleID);
}

void TfrmCommunicationMiniToSend::DoDataRowAdded(TModuleID senderModuleID, int)
{
    RecountFor(senderModuleID);
}

void TfrmCommunicationMiniToSend::DoDataRowDeleted(TModuleID senderModuleID, int)
{
    RecountFor(senderModuleID);
}

void TfrmCommunicationMiniToSend::DoModuleNotify(int)
{
    // The notification's value is not looked at; any one that arrives causes a recount.
    CountRows();
}

} // namespace qor
