/*
 * Shows the newest SMS records in a small grid, with one column fewer for a patient than in the
 * user's container. Loading, refreshing, row messages and a string posted by the SMS module all
 * end in Reload, which rebuilds the whole grid and keeps no records between calls. The party
 * decides both the facade call and the columns, so it is looked up again on every reload.
 */
#include "SMS_Mini.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "SMS_Commands.h"
#include "SMS_Data.h"
#include "ZVApplicationEvents.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kRowHeight = 16;
// Indexed by grid column in Reload, so the grid may not get more columns than there are widths
// here; the last width is used only in the user's container.
constexpr int kColumnWidths[] = {70, 70, 150, 230};

} // namespace

TfrmSMSMini::TfrmSMSMini(QWidget* owner, TZVBusDispatcher& bus) : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(tr("SMS"));
    m_grid->setObjectName(QStringLiteral("grdSMS"));
    m_grid->SetDefaultRowHeight(kRowHeight);
    m_grid->SetMoreText(QStringLiteral("more..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    SetMessageFlags(0x50);
}

// A frame without a party counts as the user's container, so Reload asks for PartyPatientID only
// when a party exists.
bool TfrmSMSMini::InUserContainer() const
{
    return !Party() || Party()->GetContainerType() == ContainerType::ctUser;
}

void TfrmSMSMini::CreateEvents()
{
    TZVMiniFrame::CreateEvents();
    Events().SetOnReceiveString([this](TModuleID sender, const QString&) {
        if (sender == TModuleID::miSMS)
            RunReportingErrors([this] { Reload(); });
    });
}

void TfrmSMSMini::LoadData()
{
    TZVMiniFrame::LoadData();
    Reload();
}

void TfrmSMSMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Reload();
}

void TfrmSMSMini::OpenOverview()
{
    ExecuteCommand(this, SMSCommandText(TModuleCommand::mcOverView, TViewState::vsNone));
}

void TfrmSMSMini::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

void TfrmSMSMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED) {
        Reload();
        // The reload has just read the current records, so one pass stands in for the messages
        // still queued.
        ClearMessageQueue();
    }
}

void TfrmSMSMini::Reload()
{
    const bool userContainer = InUserContainer();
    m_grid->SetColCount(userContainer ? 4 : 3);
    for (int column = 0; column < m_grid->ColCount(); ++column)
        m_grid->SetColWidth(column, kColumnWidths[column]);
    m_grid->ClearGrid();
    // One record more than fits: with room for 5 rows, 6 are requested, and a sixth record shows
    // that there is more to see.
    const int count = m_grid->CalcVisibleRows() + 1;
    std::unique_ptr<DataSet> records = userContainer ? CallSMS(SMSFacade::GetLatestSMS, count)
                                                     : CallSMS(SMSFacade::GetLatestPatientSMS, PartyPatientID(), count);
    records->SetSort(QStringLiteral("Created DESC"));
    int row = 0;
    // The row limit also holds if the facade returns more records than requested.
    for (records->First(); !records->Eof() && row < count; records->Next(), ++row) {
        const QDateTime created = records->FieldByName(QStringLiteral("Created")).AsDateTime();
        m_grid->SetCells(0, row, DateToShortStr(false, created));
        m_grid->SetCells(1, row, TimeToLongStr(created.time()));
        m_grid->SetCells(2, row, QStringLiteral("to") + u' ' + SMSReceiverText(*records));
        if (userContainer)
            m_grid->SetCells(3, row,
                             records->FieldByName(QStringLiteral("PatientID")).AsInteger() > 0
                                 ? QStringLiteral("regarding") + u' ' + FormatSMSPatient(*records)
                                 : QString());
    }
}

} // namespace qor
