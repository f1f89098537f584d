/*
 * Shows the nutrition rows twice from one fetch: FetchRows fills the graph and hands the same data
 * set on for the list, whose lines AddLine writes. The constructor sets up the list and an empty
 * panel; the graph itself is created in InitializeFrame, so code that may run earlier tests
 * m_graph. MarkSelection ties the two views together by focusing the selected row's interval and
 * recolouring the bars from m_colors, a copy of the user's colours renewed on each module
 * notification.
 */
#include "Nutrition_OverView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "NutritionFacade.h"
#include "NutritionGraph.h"
#include "NutritionRow.h"
#include "Nutrition_Data.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "ReportRunner.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QVBoxLayout>

namespace qor {

namespace {

using namespace NutritionFacade::Fields;

// The comment on one line: carriage returns dropped, line feeds shown as blanks.
QString OneLine(QString text)
{
    // Dropping the carriage returns first turns "a\r\nb" into "a b" with one blank, not two.
    return text.remove(u'\r').replace(u'\n', u' ');
}

} // namespace

TfrmNutritionOverView::TfrmNutritionOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miNutrition, tr("Nutrition"), {colDataRowID, colVersion, colJournalTypeID}, bus),
      m_graphPanel(Named(new QWidget, QStringLiteral("GraphPanel")))
{
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
    AddSettingsButton(tr("Se&ttings..."));
    // Columns are addressed by their enum value, so they must be added in enum order. colFrom is
    // 5, which makes five columns without captions for indexes 0 to 4; three more follow, then one
    // per kind from index 8, then the last four from 14.
    QList<TZVTreeList::ColumnDef> columns(colFrom, TZVTreeList::ColumnDef{QString(), 50, false});
    columns << TZVTreeList::ColumnDef{tr("From"), 80} << TZVTreeList::ColumnDef{tr("To"), 80}
            << TZVTreeList::ColumnDef{tr("Occasion"), 70};
    for (TNutritionKind kind : kNutritionKinds)
        columns << TZVTreeList::ColumnDef{NutritionKindName(kind), 30};
    columns << TZVTreeList::ColumnDef{tr("Other text"), 150} << TZVTreeList::ColumnDef{tr("Init"), 30}
            << TZVTreeList::ColumnDef{tr("Sign"), 30} << TZVTreeList::ColumnDef{tr("Comment"), 150};
    TZVTreeList& list = TreeList();
    list.SetColumns(columns);
    // Beside the casebook's navigator of the smallest window every column shows: the kinds keep
    // the narrow width of their marks, the two texts share the free width; cut captions and texts
    // show whole as their tool tips.
    list.GetColumn(colOtherText)->SetAutoWidth(true);
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.SetOptions(tgoChecked);
    list.GetGrid().SetKeyColumn(colDataRowID);
    PlaceList(SortOrderOptions(QStringLiteral("RBtnDescending"), QStringLiteral("RBtnAscending")),
              TPreviewSelection::TimerWhileOpen);
    PlaceGraph();
}

void TfrmNutritionOverView::PlaceGraph()
{
    m_graphPanel->setFixedHeight(kGraphPanelHeight);
    (new QVBoxLayout(m_graphPanel))->setContentsMargins(0, 0, 0, 0);
    // Index 0 puts the panel above the list. The cast is not checked at run time: the back panel's
    // layout has to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(BackPanel()->layout())->insertWidget(0, m_graphPanel);
}

void TfrmNutritionOverView::RowSelected()
{
    MarkSelection();
}

void TfrmNutritionOverView::InitializeFrame()
{
    m_colors = UserNutritionColors();
    // The graph must exist before the base class initializes, because FetchRows uses it without a
    // test.
    m_graph = new TNutritionGraph(m_graphPanel, NutritionModuleOf(*this).PatientBirthDate());
    m_graphPanel->layout()->addWidget(m_graph);
    m_graph->SetColors(m_colors);
    TZVDataRowOverview::InitializeFrame();
    MarkSelection();
}

std::unique_ptr<DataSet> TfrmNutritionOverView::FetchRows()
{
    std::unique_ptr<DataSet> rows = NutritionModuleOf(*this).Facade().GetDataRows();
    m_graph->Clear();
    m_graph->LoadFromDataSet(*rows, true);
    // The intervals were just rebuilt, so the selected row's focus and the colours have to be set
    // again.
    MarkSelection();
    return rows;
}

void TfrmNutritionOverView::AddLine(DataSet& rows)
{
    TZVTreeListRow* line = TreeList().AddRow(0, false, ShortDateOf(rows, QStringLiteral("DataDate")));
    const std::pair<Column, const char*> keys[] = {
        {colVersion, "Version"}, {colDataRowID, "DataRowID"}, {colJournalTypeID, "JournalTypeID"}, {colOwnedBy, "OwnedBy"}};
    for (const auto& [column, field] : keys)
        SetCellText(*line, column, rows.FieldByName(QString::fromLatin1(field)).AsString());
    SetCellText(*line, colFrom, ShortDateOf(rows, kFromDate));
    SetCellText(*line, colTo, ShortDateOf(rows, kToDate));
    SetCellText(*line, colOccasion, OccasionText(rows.FieldByName(kOccasion).AsString()));
    const TNutritionFlags flags = NutritionFlagsOf(rows);
    // The kind's value is the offset from the first kind column: value 2 lands in column 10,
    // colNormalDiet. This holds only while the enum lists the kinds in the order of
    // TNutritionKind.
    for (TNutritionKind kind : kNutritionKinds)
        SetCellText(*line, colBreastMilk + int(kind), flags[size_t(kind)] ? QStringLiteral("X") : QString());
    SetCellText(*line, colOtherText, rows.FieldByName(kOtherText).AsString());
    SetCellText(*line, colInit, InitialsOfUser(rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(*line, colSign, rows);
    SetCellText(*line, colComment, OneLine(rows.FieldByName(kComment).AsString()));
    line->SetEnabled(rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmNutritionOverView::LinesAdded()
{
    TreeList().WidenColumnsToContent({colTo});
}

void TfrmNutritionOverView::MarkSelection()
{
    if (!m_graph)
        return;
    // States first, colours last, since ColorByState paints what the states say. Every interval is
    // made editable, also one whose row is disabled in the list, so the non-editable colour is not
    // used for it here.
    for (const std::unique_ptr<TNutritionInterval>& interval : m_graph->Intervals())
        interval->SetEditable(true);
    m_graph->FocusInterval(SelectedRowID());
    m_graph->ColorByState(m_colors);
}

void TfrmNutritionOverView::DoModuleNotify(int value)
{
    TZVDataRowOverview::DoModuleNotify(value);
    // Read again whatever the value is; the copy must be new before MarkSelection paints with it.
    m_colors = UserNutritionColors();
    if (m_graph)
        m_graph->SetColors(m_colors);
    MarkSelection();
}

void TfrmNutritionOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    // Names TZVSlideFrame and so bypasses the direct base class; the row links come from
    // AddRowLinks below.
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

void TfrmNutritionOverView::Print()
{
    TZVNutritionData& module = NutritionModuleOf(*this);
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    // A row that is only selected does not count here: with nothing checked the whole list is
    // printed, from rows fetched anew.
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
        module.PrintNutrition(kNutritionListReport, *rows, false);
        return;
    }
    PrintRowCards(checked, colDataRowID, [&module](int id, bool directPrint) {
        const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(id);
        return module.PrintNutrition(kNutritionCardReport, *row, directPrint);
    });
}

} // namespace qor
