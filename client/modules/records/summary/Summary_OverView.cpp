/*
 * Fills a list with the patient's summaries, shows the preview beneath it and prints the chosen
 * rows as cards. A refresh needs its steps in order: FetchRows allows New, AddLine withdraws that
 * when it meets a summary of the session's own casebook type and unit, and AdjustButtons then
 * applies the result to the button. Hidden columns carry row values that are read back later, as
 * Print does with the row id.
 */
#include "Summary_OverView.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "ReportRunner.h"
#include "Summary_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QLayout>
#include <QScrollArea>
#include <QToolButton>

namespace qor {

TfrmSummaryOverView::TfrmSummaryOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miSummary, tr("Summary"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    // The summary's text shows below the list all the time.
    KeepPreviewState(QString());
    PreViewSlide()->Button()->SetMiniMized(false);
    PreViewSlide()->Button()->hide();
    ShowOnToolBar(AddSettingsButton(tr("Se&ttings...")), false);
    QList<TZVTreeList::ColumnDef> columns = {{tr("Date"), 80},
                                             {tr("Last updated by responsible"), 250},
                                             {tr("Summary of casebook"), 200},
                                             {tr("Init"), 40},
                                             {tr("Sign"), 35},
                                             {QString(), 35, false},
                                             {tr("Text"), 50, false}};
    // The seven definitions above follow the Column enum from colDate to colText. The loop adds
    // the other ten (17 - 7), so the hidden values AddLine writes have their columns. A new enum
    // entry before colText needs its own definition above.
    while (columns.size() < kColumnCount)
        columns << TZVTreeList::ColumnDef{QString(), 50, false};
    TZVTreeList& list = TreeList();
    list.SetColumns(columns);
    list.GetColumn(colCaseBook)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.SetOptions(tgoChecked);
    PlaceList();
    // Appends the preview's panel to the end of the paper's layout, so it comes after PlaceList.
    PlacePreviewBelowList();
}

// The list keeps its height at the top of the paper; the preview takes the rest below it, in a
// window-coloured panel that scrolls a long text.
void TfrmSummaryOverView::PlacePreviewBelowList()
{
    TreeList().setFixedHeight(kListHeight);
    auto* panel = Named(new QScrollArea(BackPanel()), QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel->setBackgroundRole(QPalette::Base);
    panel->setWidgetResizable(true);
    // setWidget makes the preview a child of the panel, which then owns it. It therefore stays
    // visible when the slide is hidden below.
    panel->setWidget(Preview());
    BackPanel()->layout()->addWidget(panel);
    PreViewSlide()->hide();
}

std::unique_ptr<DataSet> TfrmSummaryOverView::FetchRows()
{
    // Starts again from true on a fetch; otherwise New would stay off after the summary that
    // blocked it was deleted.
    m_newAllowed = true;
    return SummaryModuleOf(*this).PatientSummaries();
}

void TfrmSummaryOverView::AddLine(DataSet& rows)
{
    TZVTreeListRow* line = TreeList().AddRow(0, false, ShortDateOf(rows, QStringLiteral("DataDate")));
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    const int journalTypeId = rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
    TZVFrameData& frameData = SessionFrameData();
    SetCellText(*line, colOwner, frameData.GetUserByDataID(owner).Name());
    SetCellText(*line, colCaseBook, frameData.GetCaseBookName(journalTypeId));
    SetCellText(*line, colInit, InitialsOfUser(owner));
    // Pairs a hidden column with the field it holds as text. colOwnedBy keeps the id here, while
    // colOwner above shows the name for the same id.
    const struct {
        Column column;
        const char* field;
    } hidden[] = {{colVersion, "Version"},
                  {colText, "Text"},
                  {colDataRowID, "DataRowID"},
                  {colPatientID, "PatientID"},
                  {colJournalTypeID, "JournalTypeID"},
                  {colUnitID, "UnitID"},
                  {colDeleted, "Deleted"},
                  {colCreatedBy, "CreatedBy"},
                  {colOwnedBy, "OwnedBy"},
                  {colCreated, "Created"},
                  {colSignedBy, "SignedBy"},
                  {colSignedDate, "SignedDate"}};
    for (const auto& cell : hidden)
        SetCellText(*line, cell.column, rows.FieldByName(QString::fromLatin1(cell.field)).AsString());
    const bool ownCasebook = journalTypeId == Party()->JournalTypeID();
    const bool ownUnit = rows.FieldByName(QStringLiteral("UnitID")).AsInteger() == frameData.UnitID();
    // Both conditions must hold. A summary of the open casebook type from another unit is listed
    // disabled and leaves New available.
    if (ownCasebook && ownUnit)
        m_newAllowed = false;
    line->SetEnabled(ownCasebook && ownUnit);
    SetSignStateCell(*line, colSign, rows);
}

void TfrmSummaryOverView::AdjustButtons()
{
    // Switches the button off but not on, so a state set elsewhere is not overruled when New is
    // allowed.
    if (!m_newAllowed)
        NewButton()->setEnabled(false);
}

std::unique_ptr<DataSet> TfrmSummaryOverView::RowsToDeleteFrom()
{
    // Runs the same query as FetchRows but leaves m_newAllowed alone, so the flag goes on
    // describing the rows in the list.
    return SummaryModuleOf(*this).PatientSummaries();
}

void TfrmSummaryOverView::Print()
{
    TZVSummaryData& module = SummaryModuleOf(*this);
    // The ids are read from the list before printing starts, so the callback no longer depends on
    // the list's rows.
    QList<int> ids;
    for (const TZVTreeListRow* line : RowsToActOn(TreeList(), colDataRowID))
        ids << CellText(line, colDataRowID).toInt();
    PrintCards(ids, [&module](int id, bool directPrint) {
        // Loads the full row for the id being printed. The result goes back to PrintCards as the
        // sign whether the card was printed.
        const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(id);
        return module.PrintSummaries(kSummaryOverviewCardReport, *row, directPrint);
    });
}

} // namespace qor
