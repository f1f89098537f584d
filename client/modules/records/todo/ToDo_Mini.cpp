/*
 * Fills a small four-column grid with open to-do items and refills it when data rows are changed,
 * added or deleted. LoadData sets up columns and pictures and then calls Fill, which RefreshData
 * and DoBusMessage use as well. Fill reads the items from the facade anew on each call, so the
 * frame itself holds no items between fills.
 */
#include "ToDo_Mini.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImageModules.h"
#include "ToDo_Data.h"
#include "ZVColorGrid.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ToDoFacade::Fields;

// Positions in the icon list that LoadData hands to the grid, so they depend on the order of that
// list.
constexpr int kHighImage = 2;
constexpr int kLowImage = 3;
// Rows filled beyond those that fit, so the grid knows there are more.
constexpr int kRowsBeyondFitting = 3;

} // namespace

TfrmToDoMini::TfrmToDoMini(QWidget* owner, TZVBusDispatcher& bus) : TZVMiniFrame(owner, bus), m_grid(new TZVMiniColorGrid(this))
{
    SetModuleId(TModuleID::miToDo);
    SetCaption(tr("To do"));
    SetEnabledMark(true);
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetMoreText(tr("more..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmToDoMini::LoadData()
{
    if (Party() && Party()->GetContainerType() == ContainerType::ctUser)
        SetMessageFlags(kBusDeliverWhilePartyInactive);
    m_grid->SetColCount(4);
    const int widths[] = {20, 250, 40, 100};
    for (int column = 0; column < 4; ++column)
        m_grid->SetColWidth(column, widths[column]);
    m_grid->SetImages(ImageModule2().Common_Images16().Icons());
    Fill();
}

void TfrmToDoMini::RefreshData()
{
    Fill();
}

// A party that is not a user narrows the items to its patient; with a user party or none, 0 is
// passed in place of a patient id.
void TfrmToDoMini::Fill()
{
    m_grid->ClearGrid();
    const bool patientParty = Party() && Party()->GetContainerType() != ContainerType::ctUser;
    FacadeDataSet items = ToDoModule(*this).GetOpenToDos(patientParty ? PartyPatientID() : 0);
    // Other parameters leave the items in the order the facade returned them.
    if (Params() == kPriorityVariant)
        items->SetSort(QStringLiteral("PriorityOrder ASC, DueDate DESC"));
    else if (Params() == kDaysLeftVariant)
        items->SetSort(QStringLiteral("PriorityOrder ASC, DueDate ASC"));
    // With 4 visible rows lastRow is 6, so rows 0 to 6 are filled, seven in all.
    const int lastRow = m_grid->CalcVisibleRows() + kRowsBeyondFitting - 1;
    int row = 0;
    for (items->First(); !items->Eof() && row <= lastRow; items->Next(), ++row) {
        m_grid->SetRowCount(row + 1);
        const int priorityOrder = items->FieldByName(kPriorityOrder).AsInteger();
        m_grid->GetCell(0, row).SetImageIndex(priorityOrder == 1 ? kHighImage : priorityOrder == 3 ? kLowImage : -1);
        m_grid->GetCell(1, row).SetText(items->FieldByName(kSubject).AsString());
        const int daysLeft = DaysLeft(items->FieldByName(kDueDate).AsDateTime());
        TZVCell& days = m_grid->GetCell(2, row);
        days.SetText(QString::number(daysLeft));
        if (daysLeft < 0)
            days.SetFontColor(SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
        // The words stand in the first row only, as a legend for the numbers below.
        if (row == 0)
            m_grid->GetCell(3, row).SetText(tr(" days left"));
    }
}

void TfrmToDoMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    ToDoModule(*this).OpenOverview();
}

void TfrmToDoMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber != WM_DATAROW_CHANGED && msgNumber != WM_DATAROW_ADDED && msgNumber != WM_DATAROW_DELETED)
        return;
    Fill();
    // Comes after the fill, which has just read all the items again.
    ClearMessageQueue();
}

} // namespace qor
