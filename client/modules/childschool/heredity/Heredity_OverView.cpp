/*
 * Lists the heredity rows as a tree with a group for occurrences and one for risks, and prints or
 * links them. FetchRows() creates both groups and AddLine() hangs each record under one of them,
 * so it relies on FetchRows() having run first. Hidden columns carry the row's ids, which Print()
 * and GetDataRowLinks() use to get from a line back to its row.
 */
#include "Heredity_OverView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "HeredityFacade.h"
#include "Heredity_Data.h"
#include "ImageModules.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "ReportRunner.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

namespace qor {

namespace {

using namespace HeredityFacade::Fields;

QString Number(const DataSet& rows, const QString& field)
{
    return QString::number(rows.FieldByName(field).AsInteger());
}

QString Mark(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsBoolean() ? QStringLiteral("X") : QString();
}

} // namespace

TfrmHeredityOverView::TfrmHeredityOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miHeredity, tr("Heredity"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
    TZVTreeList& list = TreeList();
    // The entries must follow the Column enum one for one, since cells are set by its values: 13
    // entries for colDate, 0, to colOwnedBy, 12. Those without a title are hidden and hold
    // version, row id, casebook type and owner.
    list.SetColumns({{tr("Date"), 95},
                     {tr("Heredity"), 100},
                     {tr("Mother"), 60},
                     {tr("Father"), 60},
                     {tr("Sibling"), 60},
                     {tr("Other"), 120},
                     {tr("Init"), 30},
                     {tr("Sign"), 30},
                     {QString(), 0, false},
                     {tr("Comment"), 120},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.SetOptions(tgoChecked);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    PlaceList(SortOrderOptions(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending")));
}

std::unique_ptr<DataSet> TfrmHeredityOverView::FetchRows()
{
    // The groups are made anew on each fetch, so the two members point into the tree as it was
    // last built.
    m_heredityGroup = AddGroupRow(TreeList(), nullptr, tr("Heredity"), 0, true);
    m_riskGroup = AddGroupRow(TreeList(), nullptr, tr("Risk"), 0, true);
    return HeredityModuleOf(*this).Facade().GetDataRows();
}

void TfrmHeredityOverView::AddLine(DataSet& rows)
{
    // The risk mark alone picks the group, so a row with both risk and a relative appears once,
    // under "Risk".
    const bool risk = rows.FieldByName(kOtherRisk).AsBoolean();
    TZVTreeListRow& line = *(risk ? m_riskGroup : m_heredityGroup)->AddChildRow(ShortDateOf(rows, QStringLiteral("DataDate")));
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    SetCellText(line, colHeredity, rows.FieldByName(kHeredityText).AsString());
    SetCellText(line, colMother, Mark(rows, kMother));
    SetCellText(line, colFather, Mark(rows, kFather));
    if (!risk) {
        SetCellText(line, colSibling, Mark(rows, kSibling));
        SetCellText(line, colOther, rows.FieldByName(kOtherRelativeText).AsString());
    }
    SetCellText(line, colInit, InitialsOfUser(owner));
    SetSignStateCell(line, colSign, rows);
    SetCellText(line, colVersion, Number(rows, QStringLiteral("Version")));
    // Puts the comment on one line: "a\r\nb" loses the carriage return and becomes "a b".
    SetCellText(line, colComment, rows.FieldByName(kComment).AsString().remove(u'\r').replace(u'\n', u' '));
    SetCellText(line, colDataRowID, Number(rows, QStringLiteral("DataRowID")));
    SetCellText(line, colJournalTypeID, Number(rows, QStringLiteral("JournalTypeID")));
    SetCellText(line, colOwnedBy, QString::number(owner));
    line.SetEnabled(rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmHeredityOverView::Print()
{
    TZVHeredityData& module = HeredityModuleOf(*this);
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    if (checked.isEmpty()) {
        // Reads the rows again, so the list printout does not depend on what the tree shows.
        const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
        module.PrintHeredity(kHeredityListReport, *rows, false);
        return;
    }
    PrintRowCards(checked, colDataRowID, [&module](int dataRowId, bool directPrint) {
        // Fetches each checked row by the id from its hidden column, as the tree lines hold only
        // display text.
        const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(dataRowId);
        return module.PrintCard(*row, directPrint);
    });
}

void TfrmHeredityOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

} // namespace qor
