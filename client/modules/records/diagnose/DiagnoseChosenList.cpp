/*
 * Keeps the chosen diagnoses and their complements in the tree list itself: there is no second
 * copy of the data. Write spreads a TChosenDiagnose over the cells of a row and Read builds it
 * again from their text. The add methods share Add, which also sets the image and opens the
 * parent. Row pointers belong to the tree's model and end with Remove or Clear.
 */
#include "DiagnoseChosenList.h"

#include "DiagnoseFacade.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

namespace qor {

namespace {

// Flags are stored as "1" or "0"; Read takes other text, an empty cell included, as false.
const QString kTrue = QStringLiteral("1");

QString Text(const TZVTreeListRow& row, int column)
{
    return row.GetCell(column)->GetText();
}

QString FlagText(bool value)
{
    return value ? kTrue : QStringLiteral("0");
}

} // namespace

int TDiagnoseChosenList::ImageOf(const QString& forceLink)
{
    if (forceLink == DiagnoseFacade::kComplementAny)
        return 6;
    if (forceLink == DiagnoseFacade::kComplementLinked)
        return 7;
    return -1;
}

TDiagnoseChosenList::TDiagnoseChosenList(TZVTreeList& list) : m_list(list)
{
    QList<TZVCustomTreeList::ColumnDef> columns{{QString(), 250}};
    // One hidden column for each remaining value of Column, in the order of the enum, since the
    // enum values serve as cell indexes.
    for (int column = 1; column < kColumnCount; ++column)
        columns << TZVCustomTreeList::ColumnDef{QString(), 0, false};
    m_list.SetColumns(columns);
    m_list.GetGrid().setHeaderHidden(true);
    // The user cannot fold or unfold rows, so the code has to expand a diagnosis for its
    // complements to show.
    m_list.GetGrid().setItemsExpandable(false);
}

// Appends a top-level row when parent is null, otherwise a child. Only top-level rows get the
// image of their rule.
TZVTreeListRow* TDiagnoseChosenList::Add(TZVTreeListRow* parent, const TChosenDiagnose& values)
{
    TZVTreeListRow* row = m_list.GetModel().AppendRow(parent, values.name);
    Write(*row, values);
    row->GetCell(cxtlChoosenDiagnose)->SetImageIndex(parent ? -1 : ImageOf(values.forceLink));
    if (parent)
        m_list.GetGrid().expand(m_list.GetModel().IndexOf(*parent));
    return row;
}

TZVTreeListRow* TDiagnoseChosenList::AddDiagnose(const TChosenDiagnose& diagnose)
{
    return Add(nullptr, diagnose);
}

TZVTreeListRow* TDiagnoseChosenList::AddComplement(TZVTreeListRow& diagnose, const TChosenDiagnose& complement)
{
    // Works on a copy, because the rule must go: a complement carries none of its own, even when
    // it was picked from a register item that has one.
    TChosenDiagnose values = complement;
    values.forceLink.clear();
    return Add(&diagnose, values);
}

// The inverse of Write. A new field of TChosenDiagnose needs a column and an entry in both
// methods, or it is lost between them. An item id that is not a number reads as 0.
TChosenDiagnose TDiagnoseChosenList::Read(const TZVTreeListRow& row)
{
    return {.name = Text(row, cxtlChoosenDiagnose),
            .code = Text(row, cxtlChoosenCode),
            .comment = Text(row, cxtlChoosenComment),
            .listId = Text(row, cxtlChoosenDiaListId),
            .chronicYear = Text(row, cxtlChoosenChrYear),
            .chronic = Text(row, cxtlChoosenChronic) == kTrue,
            .main = Text(row, cxtlChoosenMain) == kTrue,
            .secondary = Text(row, cxtlChoosenSecondary) == kTrue,
            .forceLink = Text(row, cxtlChoosenForceLink),
            .itemId = Text(row, cxtlChoosenDiaItemId).toInt(),
            .regAsVisit = Text(row, cxtlChoosenRegAsVisit) == kTrue};
}

// Changes the cell texts only; the image stays as Add set it, even if values carries another
// forceLink.
void TDiagnoseChosenList::Write(TZVTreeListRow& row, const TChosenDiagnose& values)
{
    const std::pair<Column, QString> cells[] = {{cxtlChoosenDiagnose, values.name},
                                                {cxtlChoosenCode, values.code},
                                                {cxtlChoosenComment, values.comment},
                                                {cxtlChoosenDiaListId, values.listId},
                                                {cxtlChoosenChrYear, values.chronicYear},
                                                {cxtlChoosenChronic, FlagText(values.chronic)},
                                                {cxtlChoosenMain, FlagText(values.main)},
                                                {cxtlChoosenSecondary, FlagText(values.secondary)},
                                                {cxtlChoosenForceLink, values.forceLink},
                                                {cxtlChoosenDiaItemId, QString::number(values.itemId)},
                                                {cxtlChoosenRegAsVisit, FlagText(values.regAsVisit)}};
    for (const auto& [column, text] : cells)
        row.GetCell(column)->SetText(text);
}

bool TDiagnoseChosenList::IsEmpty() const
{
    return m_list.GetRowCount() == 0;
}

int TDiagnoseChosenList::RowCount() const
{
    return m_list.GetRowCount();
}

QList<TZVTreeListRow*> TDiagnoseChosenList::Diagnoses() const
{
    QList<TZVTreeListRow*> rows;
    // The index runs over complements as well, so the level tells the diagnoses apart.
    for (int i = 0; i < m_list.GetRowCount(); ++i)
        if (TZVTreeListRow* row = m_list.GetRow(i); row->GetLevel() == 0)
            rows << row;
    return rows;
}

TZVTreeListRow* TDiagnoseChosenList::Focused() const
{
    return m_list.GetModel().RowOf(m_list.GetGrid().currentIndex());
}

void TDiagnoseChosenList::Focus(const TZVTreeListRow* row)
{
    // Null leaves the list without a current row.
    m_list.GetGrid().setCurrentIndex(row ? m_list.GetModel().IndexOf(*row) : QModelIndex());
}

void TDiagnoseChosenList::Remove(TZVTreeListRow& row)
{
    // Deletes the last child until none is left; the count is read anew each time, so no index
    // goes stale.
    while (row.GetChildCount() > 0)
        m_list.GetModel().DeleteRow(*row.GetChild(row.GetChildCount() - 1));
    m_list.GetModel().DeleteRow(row);
}

void TDiagnoseChosenList::Clear()
{
    m_list.Clear();
}

void TDiagnoseChosenList::ExpandAll()
{
    m_list.GetGrid().expandAll();
}

} // namespace qor
