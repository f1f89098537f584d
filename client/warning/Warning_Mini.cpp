#include "Warning_Mini.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "WarningFacade.h"
#include "WarningRows.h"
#include "Warning_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QVBoxLayout>

namespace qor {

namespace {

using namespace WarningFacade::Fields;

enum MiniColumn { colDate, colAtc, colText, kMiniColumns };
constexpr int kColumnWidths[kMiniColumns] = {70, 70, 200};

} // namespace

TfrmWarningMini::TfrmWarningMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(tr("Warnings"));
    SetModuleId(TModuleID::miWarning);
    SetEnabledMark(true);
    m_grid->setObjectName(QStringLiteral("grdWarning"));
    m_grid->SetMoreText(tr("more..."));
    m_grid->SetColCount(kMiniColumns);
    for (int column = 0; column < kMiniColumns; ++column)
        m_grid->SetColWidth(column, kColumnWidths[column]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmWarningMini::LoadData()
{
    m_grid->hide();
    m_grid->ClearGrid();
    const TZVParty* party = Party();
    if (!party) {
        m_grid->show();
        return;
    }
    const int fit = m_grid->CalcVisibleRows();
    std::unique_ptr<DataSet> rows;
    try {
        rows = FacadeProxy::Call(WarningModuleOf(*this).Session(), WarningFacade::GetWarnings, party->Patient().ID(),
                                 party->JournalTypeID(), fit + 1);
    } catch (...) {
        m_grid->show();
        throw;
    }
    rows->SetSort(QStringLiteral("DataDate DESC"));
    int row = 0;
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next()) {
        if (!WarningRows::IsCurrent(*rows))
            continue;
        m_grid->SetCells(colDate, row, DateToShortStr(false, rows->FieldByName(QStringLiteral("DataDate")).AsDateTime()));
        m_grid->SetCells(colAtc, row, rows->FieldByName(kATCCode).AsString());
        m_grid->SetCells(colText, row, rows->FieldByName(kText).AsString());
        ++row;
    }
    m_grid->show();
}

void TfrmWarningMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    LoadData();
}

void TfrmWarningMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    WarningModuleOf(*this).RunCommand(TModuleCommand::mcOverView, TViewState::vsNone);
}

void TfrmWarningMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED) {
        LoadData();
        ClearMessageQueue();
    }
}

} // namespace qor
