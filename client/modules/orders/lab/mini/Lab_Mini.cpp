/*
 * Fills and paints the lab panel's grid and turns its actions into commands for the lab module.
 * LoadData reads the setting and sets the column widths, then LoadGrid fetches the rows of the
 * current variant; RefreshData and the bus messages about data rows come back to LoadGrid. The
 * fill methods store just 0 or 1 in the mark column, and at paint time DrawMark asks MarkImage
 * which icon a 1 stands for. m_miniToOrder, true until LoadData has read the setting, decides
 * whether the events variant opens orders or results.
 */
#include "Lab_Mini.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "LabFacade.h"
#include "LabFrames.h"
#include "LabSettings.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "ZVColorGrid.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"

#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace LabFacade::Fields;

// Positions in the icon list that DrawMark reads, not the 0 or 1 kept in the mark cells.
constexpr int kUrgentImage = 2;
constexpr int kElectronicImage = 1;
constexpr int kMarkColumn = 1;
constexpr int kMarkImageSize = 16;
// Widths of columns 0 to 2; the grid has a fourth column, whose width is not set here.
constexpr int kColumnWidths[] = {67, 20, 210};

QString ShortDate(const QDateTime& moment)
{
    return DateToShortStr(false, moment);
}

} // namespace

TfrmLabMini::TfrmLabMini(QWidget* owner, TZVBusDispatcher& bus) : TZVMiniFrame(owner, bus), m_grid(new TZVMiniColorGrid(this))
{
    SetCaption(tr("Lab"));
    SetOffersNew(true);
    m_grid->setObjectName(QStringLiteral("ColorGrd"));
    m_grid->SetMoreText(QStringLiteral("more..."));
    m_grid->SetColCount(4);
    m_grid->SetOnDrawCell([this](QPainter& painter, int col, int row, const QRect& rect, QStyle::State, bool& defaultDraw) {
        if (col == kMarkColumn) {
            // Keeps the grid from painting the cell itself, so the stored 0 or 1 is not taken for
            // an image of its own.
            defaultDraw = false;
            DrawMark(painter, row, rect);
        }
    });
    resize(401, 96);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

// The row is checked against the grid before its cell is read. With 4 visible lines and 5 rows
// loaded, row 3 is the "more..." line and row 4 lies below the edge, so only rows 0 to 2 can have
// a mark.
int TfrmLabMini::MarkImage(int row) const
{
    const int visible = m_grid->CalcVisibleRows();
    if (row < 0 || row >= m_grid->RowCount() || row >= visible || row == m_grid->MoreRow())
        return -1;
    if (m_grid->GetCell(kMarkColumn, row).ImageIndex() != 1)
        return -1;
    return Params() == kEventsVariant ? kUrgentImage : kElectronicImage;
}

void TfrmLabMini::DrawMark(QPainter& painter, int row, const QRect& rect) const
{
    // The grid's own painting is off for this cell, so the background is filled even when no mark
    // follows.
    painter.fillRect(rect, m_grid->palette().base());
    const int image = MarkImage(row);
    if (image < 0)
        return;
    const QIcon icon = ImageModule2().Common_Images16().Icons().value(image);
    icon.paint(&painter, QRect(rect.left(), rect.top() + 1, kMarkImageSize, kMarkImageSize));
}

// "2" gives 2 and "abc" gives 0, but "7" gives 7: callers have to check for the variants they
// know.
int TfrmLabMini::Variant() const
{
    bool ok = false;
    const int variant = Params().trimmed().toInt(&ok);
    return ok ? variant : 0;
}

bool TfrmLabMini::OnResults() const
{
    return Params() == kResultsVariant || !m_miniToOrder;
}

void TfrmLabMini::LoadData()
{
    TZVMiniFrame::LoadData();
    // Without frame data or settings the flag keeps the value it had.
    if (TZVFrameData* frameData = FrameData(); frameData && frameData->Settings())
        m_miniToOrder = TZVLabSettings(LabSettingsRoot(*frameData->Settings())).GetMiniToOrder();
    int column = 0;
    for (const int width : kColumnWidths)
        m_grid->SetColWidth(column++, width);
    LoadGrid();
}

void TfrmLabMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    LoadGrid();
}

void TfrmLabMini::LoadGrid()
{
    const int variant = Variant();
    // Leaves before the caption and the grid are touched, so another parameter keeps the panel as
    // it was. From here on a party with frame data is needed.
    if (variant != 1 && variant != 2)
        return;
    SetCaption(variant == 1 ? tr("Lab recent events") : tr("Lab results"));
    m_grid->ClearGrid();
    // If 4 lines fit, 5 rows are asked for. The fifth is not seen, but its presence tells the grid
    // that there is more to show.
    const int maxRows = m_grid->CalcVisibleRows() + 1;
    const FacadeSession session = Party()->FrameData()->Facade();
    const int patientId = PartyPatientID();
    const int journalTypeId = Party()->JournalTypeID();
    // The data set returned by the call lives until the end of the statement, so the fill methods
    // may read it but must not keep it.
    if (variant == 1)
        FillEvents(*FacadeProxy::Call(session, LabFacade::GetRecentEvents, patientId, journalTypeId, maxRows), maxRows);
    else
        FillResults(*FacadeProxy::Call(session, LabFacade::GetRecentResults, patientId, journalTypeId, maxRows), maxRows);
}

void TfrmLabMini::FillEvents(DataSet& events, int maxRows)
{
    events.SetSort(QStringLiteral("DataDate DESC"));
    int row = 0;
    for (events.First(); !events.Eof() && row < maxRows; events.Next(), ++row) {
        // The grid grows with each row read, so an empty data set leaves no blank line.
        m_grid->SetRowCount(row + 1);
        m_grid->GetCell(0, row).SetText(ShortDate(events.FieldByName(QStringLiteral("DataDate")).AsDateTime()));
        // Only priority "S" sets the mark.
        m_grid->GetCell(kMarkColumn, row).SetImageIndex(events.FieldByName(kPriority).AsString() == QLatin1String("S") ? 1 : 0);
        const QString kind = events.FieldByName(kIsResult).AsInteger() == 1 ? tr("Result from ") : tr("Order to ");
        m_grid->GetCell(2, row).SetText(kind + u' ' + events.FieldByName(kAddressName).AsString() + QStringLiteral(", ") +
                                        events.FieldByName(kAddress1).AsString());
    }
}

void TfrmLabMini::FillResults(DataSet& results, int maxRows)
{
    results.SetSort(QStringLiteral("SampleTime DESC"));
    TZVFrameData* frameData = FrameData();
    // Stands in for the highlight colour when there is no frame data.
    const QColor highlight = frameData ? frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor()
                                       : QColor(Qt::red);
    int row = 0;
    for (results.First(); !results.Eof() && row < maxRows; results.Next(), ++row) {
        m_grid->SetRowCount(row + 1);
        m_grid->GetCell(0, row).SetText(ShortDate(results.FieldByName(kSampleTime).AsDateTime()));
        // A result without an external id gets no mark.
        m_grid->GetCell(kMarkColumn, row).SetImageIndex(results.FieldByName(kResultExtID).IsNull() ? 0 : 1);
        const bool pathological = results.FieldByName(kPathological).AsBoolean();
        TZVCell& text = m_grid->GetCell(2, row);
        // A pathological line reads "*P-Glukos 7.9" followed by the unit; the star is there
        // besides the colour.
        text.SetText((pathological ? QStringLiteral("*") : QString()) + results.FieldByName(kAnalysis).AsString() + u' ' +
                     results.FieldByName(kResult).AsString() + u' ' + results.FieldByName(kUnit).AsString());
        if (pathological)
            text.SetFontColor(highlight);
    }
}

void TfrmLabMini::RunLabCommand(TModuleCommand kind, TViewState viewState)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miLab));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    // The parameter is sent only when results are meant; for orders it is left out, not set to
    // "False".
    if (OnResults())
        command.ParamCommand().ParamList().AddParam(QStringLiteral("Results"), QStringLiteral("True"));
    ExecuteCommand(this, command.ToString());
}

void TfrmLabMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    RunLabCommand(TModuleCommand::mcOverView, TViewState::vsNone);
}

void TfrmLabMini::NewItem()
{
    RunLabCommand(TModuleCommand::mcNew, TViewState::vsNew);
}

// Follows the same choice as OnResults for variants 1 and 2, so the caption names what NewItem
// opens. Change the two together.
QString TfrmLabMini::GetNewCaption() const
{
    switch (Variant()) {
    case 1:
        return m_miniToOrder ? tr("lab order") : tr("lab result");
    case 2:
        return tr("lab result");
    default:
        return {};
    }
}

void TfrmLabMini::DoBusMessage(uint msgNumber, TModuleID, qintptr)
{
    // The sender is not looked at: a data row message from any module reloads the grid.
    if (msgNumber != WM_DATAROW_CHANGED && msgNumber != WM_DATAROW_ADDED && msgNumber != WM_DATAROW_DELETED)
        return;
    LoadGrid();
    ClearMessageQueue();
}

bool RegisterLabMiniFrames()
{
    // Each call of the maker creates a new panel, which the owner deletes as its Qt parent;
    // without an owner that is up to the caller.
    SetLabMiniMaker(TLabMini::Casebook,
                    [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new TfrmLabMini(owner, bus); });
    return true;
}

} // namespace qor
