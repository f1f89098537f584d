/*
 * Fills a small grid with a patient's latest certificates and keeps it current. Loading,
 * refreshing and the data-row bus messages all end in FillList, which clears the grid, fetches the
 * rows through the facade, sorts them and lets AddCertificate write them one certificate at a
 * time. The row number passed between those two is the only layout state. The registration
 * function at the end installs the maker through which the module creates this frame.
 */
#include "SickListMini.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "SickListFacade.h"
#include "SickList_Data.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace SickListFacade::Fields;

enum MiniColumn { colDate, colCode, colText, kMiniColumns };
constexpr int kColumnWidths[kMiniColumns] = {70, 60, 200};

} // namespace

TfrmSickListMini::TfrmSickListMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grdData(new TZVMiniStringGrid(this))
{
    SetCaption(tr("Sickleave (SV)"));
    SetModuleId(TModuleID::miSickList);
    SetEnabledMark(true);
    m_grdData->setObjectName(QStringLiteral("grdData"));
    m_grdData->SetMoreText(tr("more..."));
    m_grdData->SetColCount(kMiniColumns);
    for (int column = 0; column < kMiniColumns; ++column)
        m_grdData->SetColWidth(column, kColumnWidths[column]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grdData);
}

void TfrmSickListMini::LoadData()
{
    FillList();
}

void TfrmSickListMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    FillList();
}

void TfrmSickListMini::FillList()
{
    // Clearing comes before the party check, so a frame without a party or frame data ends up
    // empty instead of keeping the previous rows.
    m_grdData->ClearGrid();
    TZVParty* party = Party();
    if (!party || !party->FrameData())
        return;
    const int visible = m_grdData->CalcVisibleRows();
    const FacadeDataSet certificates = FacadeProxy::Call(party->FrameData()->Facade(),
                                                         SickListFacade::kDataRowOperations.GetMiniDataRows,
                                                         party->Patient().ID(), party->JournalTypeID(), kRecentCertificates);
    // The newest certificate must come first, because the loop below stops when the grid is full
    // and drops what follows.
    certificates->SetSort(QStringLiteral("DataDate DESC"));
    int row = 0;
    // The limit is tested between certificates, never inside one. With visible at 2, a certificate
    // with two degrees takes rows 0 to 2 and returns 3, which ends the loop.
    for (certificates->First(); !certificates->Eof() && row <= visible; certificates->Next())
        row = AddCertificate(*certificates, row);
}

int TfrmSickListMini::AddCertificate(const DataSet& certificate, int row)
{
    const QDate date = certificate.FieldByName(QStringLiteral("DataDate")).AsDateTime().date();
    m_grdData->SetCells(colDate, row, DateToShortStr(date));
    m_grdData->SetCells(colCode, row, certificate.FieldByName(kDiagnosisCode).AsString());
    m_grdData->SetCells(colText, row, certificate.FieldByName(kDiagnosis).AsString());
    // CertificateDegrees leaves out a degree that lacks a first or last day, so a certificate
    // without complete degrees takes just its heading row.
    for (const TCertificateDegree& degree : CertificateDegrees(certificate)) {
        ++row;
        m_grdData->SetCells(colDate, row, QStringLiteral("    nedsatt:"));
        m_grdData->SetCells(colCode, row, QStringLiteral("%1%").arg(degree.degree));
        m_grdData->SetCells(colText, row, degree.period);
    }
    return row + 1;
}

void TfrmSickListMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miSickList));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmSickListMini::DoBusMessage(uint msgNumber, TModuleID, qintptr)
{
    // The sender's module is not looked at, so a row message from another module that arrives here
    // reloads the list too.
    if (msgNumber != WM_DATAROW_CHANGED && msgNumber != WM_DATAROW_ADDED && msgNumber != WM_DATAROW_DELETED)
        return;
    FillList();
    ClearMessageQueue();
}

bool RegisterSickListMiniFrame()
{
    SickListFrameMakers::Set(TSickListFrame::Mini,
                             [](TZVSickListData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                 // The frame gets the bus of the module that makes it, not the
                                 // application bus its constructor defaults to.
                                 return new TfrmSickListMini(owner, module.Events().Bus());
                             });
    return true;
}

} // namespace qor
