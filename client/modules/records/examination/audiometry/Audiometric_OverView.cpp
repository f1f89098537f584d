/*
 * Shows the examinations as a tree, a bold row for each with one child row per ear, and lets the
 * user sign, graph and print them. FetchRows supplies the data and AddLine turns each record into
 * three tree rows, storing ids and version as text in hidden columns. The button handlers read
 * those cells back instead of keeping records, so the cells are the only link from a tree row to
 * its examination. Cells are addressed through the Column enum, which therefore has to match the
 * order of the columns built in the constructor.
 */
#include "Audiometric_OverView.h"

#include "Audiometric_Data.h"
#include "AudiometryFacade.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "ZVDRFacade.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QToolButton>

#include <map>

namespace qor {

namespace {

using namespace AudiometryFacade;
using namespace AudiometryFacade::Fields;

constexpr int kCentred = 2;

// Cells hold text, so numbers go in as plain decimal strings that the handlers can read back with
// toInt.
QString Number(const DataSet& rows, const QString& field)
{
    return QString::number(rows.FieldByName(field).AsInteger());
}

} // namespace

TfrmAudiometricOverView::TfrmAudiometricOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miAudiometry, tr("Audiometry"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
    // Date takes position 0 and the shown frequencies 1 to 11, so Init lands on 12, the value
    // fixed for colInit. A different kVisibleFrequencies would shift all later columns away from
    // the enum.
    QList<TZVTreeList::ColumnDef> columns{{tr("Date"), 100}};
    for (int i = 0; i < kVisibleFrequencies; ++i)
        columns << TZVTreeList::ColumnDef{QString::number(kFrequencies[i]), 30};
    columns << TZVTreeList::ColumnDef{tr("Init"), 30} << TZVTreeList::ColumnDef{tr("Sign"), 30}
            << TZVTreeList::ColumnDef{QString(), 30, false} << TZVTreeList::ColumnDef{tr("Comment"), 300};
    // These names follow the enum from colDataRowID to colSignedDate; a swap here would make the
    // handlers read the wrong cells.
    for (const char* hidden : {"DataRowID", "PatientID", "JournalTypeID", "UnitID", "Deleted", "CreatedBy", "OwnedBy", "Created",
                               "SignedBy", "SignedDate"})
        columns << TZVTreeList::ColumnDef{QString::fromLatin1(hidden), 100, false};
    TZVTreeList& list = TreeList();
    list.SetColumns(columns);
    for (int i = 0; i < kVisibleFrequencies; ++i) {
        list.GetColumn(colFirstFrequency + i)->SetAlignment(kCentred);
        // Four-digit frequencies need more than the narrow columns give.
        list.WidenColumnsToContent({colFirstFrequency + i});
    }
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.SetOptions(tgoChecked);
    m_btnGraph = InsertButton(TPlaceBefore::Delete, QStringLiteral("btnGraph"), tr("Graph"), 0);
    connect(m_btnGraph, &QToolButton::clicked, this, [this] { Act([this] { btnGraphClick(); }); });
    AddSettingsButton(*ToolBar(), QStringLiteral("btnSettings"), tr("Se&ttings..."));
    PlaceList(SortOrderOptions(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending")));
}

void TfrmAudiometricOverView::InitializeFrame()
{
    TZVDataRowOverview::InitializeFrame();
    ExpandSelected();
}

// Rebuilding the list makes new rows, so the selected examination has to be expanded again after
// each reload.
void TfrmAudiometricOverView::Reload()
{
    TZVDataRowOverview::Reload();
    ExpandSelected();
}

void TfrmAudiometricOverView::ExpandSelected()
{
    if (TZVTreeListRow* selected = TreeList().GetRow(TreeList().GetSelectedIndex())) {
        selected->SetExpanded(true);
        TreeList().ExpandMarkedRows();
    }
}

std::unique_ptr<DataSet> TfrmAudiometricOverView::FetchRows()
{
    return AudiometricModuleOf(*this).Facade().GetDataRows();
}

void TfrmAudiometricOverView::AddLine(DataSet& rows)
{
    TZVTreeList& list = TreeList();
    const QString owner = Number(rows, QStringLiteral("OwnedBy"));
    const QString initials = InitialsOfUser(rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger());
    // The ear rows get the same ids as their examination, so that an action on an ear finds the
    // right record. The version is deliberately not among them: it is set on the examination row
    // alone, and AdjustButtons tells the two kinds of row apart by it.
    const auto keys = [&](TZVTreeListRow& line) {
        SetCellText(line, colInit, initials);
        SetCellText(line, colDataRowID, Number(rows, QStringLiteral("DataRowID")));
        SetCellText(line, colJournalTypeID, Number(rows, QStringLiteral("JournalTypeID")));
        SetCellText(line, colOwnedBy, owner);
    };
    TZVTreeListRow& examination = *list.AddRow(0, false, ShortDateOf(rows, QStringLiteral("DataDate")));
    examination.SetHasChildren(true);
    QFont bold = examination.GetFont();
    bold.setBold(true);
    examination.GetCell(colDate)->SetFont(bold);
    keys(examination);
    SetSignStateCell(examination, colSign, rows);
    SetCellText(examination, colVersion, Number(rows, QStringLiteral("Version")));
    // Folds the comment into one line: a Windows line break loses its carriage return and becomes
    // a single space.
    SetCellText(examination, colComment, rows.FieldByName(kComment).AsString().remove(u'\r').replace(u'\n', u' '));
    // Examinations of another journal type than the party's are still listed, but their row and
    // both ear rows are disabled.
    const bool ownCasebook = rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID();
    examination.SetEnabled(ownCasebook);
    // Pairs each caption with the function that names that ear's fields, so one loop body serves
    // both sides.
    for (const auto& [caption, side] : {std::pair{tr("Right ear"), &Right}, std::pair{tr("Left ear"), &Left}}) {
        TZVTreeListRow& ear = *examination.AddChildRow(caption);
        for (int i = 0; i < kVisibleFrequencies; ++i)
            SetCellText(ear, colFirstFrequency + i, ThresholdText(rows, side(kFrequencies[i])));
        keys(ear);
        ear.SetEnabled(ownCasebook);
    }
}

void TfrmAudiometricOverView::AdjustButtons()
{
    const TZVTreeList& list = TreeList();
    const bool hasRows = list.GetRowCount() > 0;
    m_btnGraph->setEnabled(hasRows);
    // Only ever narrows: a Sign button that is already disabled stays so. An ear row has no
    // version text, which toInt reads as 0, and that disables the button.
    if (QToolButton* sign = findChild<QToolButton*>(QStringLiteral("btnSign")))
        sign->setEnabled(sign->isEnabled() && CellText(list.GetRow(list.GetSelectedIndex()), colVersion).toInt() > 0);
}

void TfrmAudiometricOverView::btnSignClick()
{
    const TZVTreeList& list = TreeList();
    // An ear row signs its examination; each examination once.
    std::map<int, int> versions;
    for (const TZVTreeListRow* line : RowsToActOn(list, colDataRowID)) {
        // An ear row has no version of its own, so its parent is read instead. emplace ignores an
        // id it already holds: with examination 7 and both its ears checked, the map ends with one
        // entry for 7.
        const TZVTreeListRow* examination = line->GetParent() ? line->GetParent() : line;
        versions.emplace(CellText(examination, colDataRowID).toInt(), CellText(examination, colVersion).toInt());
    }
    if (versions.empty())
        return;
    const TZVDRFacade& facade = AudiometricModuleOf(*this).Facade();
    // Ids and versions were copied out of the tree first, so this loop holds no row pointers that
    // a rebuilt list would leave dangling.
    for (const auto& [id, version] : versions) {
        facade.SignDataRow(id, version);
        PostDataRowSigned(id);
    }
    // Done once after the last signing, so the new signing states and versions are fetched
    // together.
    Reload();
}

void TfrmAudiometricOverView::btnGraphClick()
{
    const int id = SelectedRowID();
    // A negative id means there is no examination to draw, and the click does nothing.
    if (id >= 0)
        AudiometricModuleOf(*this).RunCommand(TModuleCommand::mcCustom2, TViewState::vsView, id);
}

void TfrmAudiometricOverView::Print()
{
    TZVAudiometricData& module = AudiometricModuleOf(*this);
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    // With nothing checked, the list is printed from a new fetch and not from the tree, so it
    // doesn't depend on what the tree holds.
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
        module.PrintRows(kAudiometryListReport, false, *rows);
        return;
    }
    // Each card fetches its own row by id at the time it is printed, and PrintCard's result goes
    // back to PrintRowCards.
    PrintRowCards(checked, colDataRowID, [&module](int dataRowId, bool directPrint) {
        const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(dataRowId);
        return module.PrintCard(*row, directPrint);
    });
}

void TfrmAudiometricOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    // Names TZVSlideFrame's version outright, so an override in TZVDataRowOverview wouldn't run;
    // the row links are added by the call below.
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

} // namespace qor
