/*
 * Shows four rows of counts built from two facade calls, the unit's results of the day and its
 * open orders. LoadData sets the bus flags and fills the grid for the first time; RefreshData and
 * the lab module's row messages fill it again from scratch. Rows are appended, so running the
 * results before the orders is what makes their positions match the header's TRow values.
 */
#include "Lab_Watch.h"

#include "BusMessages.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "LabFacade.h"
#include "LabFrames.h"
#include "OpenModuleCommand.h"
#include "ZVColorGrid.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVPerson.h"

#include <QVBoxLayout>

namespace qor {

namespace {

using namespace LabFacade::Fields;

// The caption column, the total and the user's share. The grid's column count is taken from this
// array, so a new width also adds a column.
constexpr int kColumnWidths[] = {200, 40, 40};
const QString kIndent = QStringLiteral("    ");

QString Bracketed(int count)
{
    return u'(' + QString::number(count) + u')';
}

} // namespace

TfrmLabWatch::TfrmLabWatch(QWidget* owner, TZVBusDispatcher& bus) : TZVMiniFrame(owner, bus), m_grid(new TZVMiniColorGrid(this))
{
    SetCaption(tr("Lab tracking"));
    m_grid->setObjectName(QStringLiteral("GrdData"));
    m_grid->SetMoreText(QStringLiteral("more..."));
    m_grid->SetColCount(int(std::size(kColumnWidths)));
    int column = 0;
    for (const int width : kColumnWidths)
        m_grid->SetColWidth(column++, width);
    m_grid->SetDefaultRowHeight(kRowHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmLabWatch::LoadData()
{
    SetMessageFlags(kLabTrackingBusFlags);
    Fill();
}

void TfrmLabWatch::RefreshData()
{
    Fill();
}

void TfrmLabWatch::OpenOverview()
{
    // The base class's handling comes first, then the command is sent. It names the module id set
    // on this panel, which therefore has to be in place before the panel is activated.
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(ModuleId()));
    command.SetCommand(TModuleCommand::mcCustom2);
    ExecuteCommand(this, command.ToString());
}

void TfrmLabWatch::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr)
{
    // Sender and message must both match. Anything else returns before Fill, which would cost two
    // facade calls.
    const bool rowMessage = msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_SIGNED || msgNumber == WM_DATAROW_ADDED ||
                            msgNumber == WM_DATAROW_DELETED;
    if (senderModuleID != TModuleID::miLab || !rowMessage)
        return;
    Fill();
    ClearMessageQueue();
}

void TfrmLabWatch::Fill()
{
    m_grid->ClearGrid();
    TZVFrameData& frameData = SessionFrameData();
    const FacadeSession session = frameData.Facade();
    const int me = frameData.LoginUser().ID();
    // The recordset belongs to this statement and is gone after it, so the fill methods must not
    // keep a reference to it.
    FillResults(*FacadeProxy::Call(session, LabFacade::GetResultsOfDay, session.unitId, Today()), me);
    FillOrders(*FacadeProxy::Call(session, LabFacade::GetOpenOrders, session.unitId, LabFacade::kAnsweredStatusList), me);
}

int TfrmLabWatch::AddRow(const QString& caption)
{
    // The old row count is the index of the new row: with two rows present the new one is row 2.
    // This relies on Fill having cleared the grid first.
    const int row = m_grid->RowCount();
    m_grid->SetRowCount(row + 1);
    m_grid->GetCell(0, row).SetText(caption);
    return row;
}

void TfrmLabWatch::SetCount(int row, int column, const QString& text, bool highlighted)
{
    TZVCell& cell = m_grid->GetCell(column, row);
    cell.SetText(text);
    if (highlighted)
        cell.SetFontColor(SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
}

void TfrmLabWatch::FillResults(DataSet& results, int me)
{
    int mine = 0;
    int unsignedCount = 0;
    int mineUnsigned = 0;
    // One pass counts all three figures, each flag adding 0 or 1. Two results of the user, one of
    // them signed, give mine 2, unsigned 1 and mineUnsigned 1.
    for (results.First(); !results.Eof(); results.Next()) {
        const bool isMine = results.FieldByName(kUserID).AsInteger() == me;
        const bool isUnsigned = results.FieldByName(QStringLiteral("SignedBy")).IsNull();
        mine += isMine;
        unsignedCount += isUnsigned;
        mineUnsigned += isMine && isUnsigned;
    }
    const int today = AddRow(tr("Results today:"));
    SetCount(today, 1, QString::number(results.RecordCount()), false);
    if (mine > 0)
        SetCount(today, 2, Bracketed(mine), false);
    // The row is added before the count is looked at, so the order rows keep their positions. With
    // nothing unsigned its count cells stay empty instead of showing 0.
    const int unattested = AddRow(kIndent + tr("Unattested:"));
    if (unsignedCount == 0)
        return;
    SetCount(unattested, 1, QString::number(unsignedCount), true);
    if (mineUnsigned > 0)
        SetCount(unattested, 2, Bracketed(mineUnsigned), true);
}

void TfrmLabWatch::FillOrders(DataSet& orders, int me)
{
    int partly = 0;
    int mine = 0;
    for (orders.First(); !orders.Eof(); orders.Next()) {
        // A result status of any value marks an order as partly answered. Such an order is still
        // part of the total above, so the two figures overlap.
        partly += !orders.FieldByName(kResultStatus).IsNull();
        mine += orders.FieldByName(kUserID).AsInteger() == me;
    }
    const int open = AddRow(tr("Orders unanswered:"));
    SetCount(open, 1, QString::number(orders.RecordCount()), false);
    if (mine > 0)
        SetCount(open, 2, Bracketed(mine), false);
    SetCount(AddRow(kIndent + tr("Partly answered:")), 1, QString::number(partly), false);
}

bool RegisterLabWatchMini()
{
    // Nothing is created here; the maker builds a panel when it is called, and Qt's parent
    // ownership ties the panel to the owner it is given.
    SetLabMiniMaker(TLabMini::Tracking,
                    [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new TfrmLabWatch(owner, bus); });
    return true;
}

} // namespace qor
