/*
 * Helpers for overview lists of registrations: they fill and style rows, find the rows an action
 * applies to, and delete, print or reselect them. A data row carries its id as text in a column
 * that the caller names, while group rows are skipped when rows are picked. Checked rows take
 * precedence over the focused one, and links and deletion share that choice. The colours and user
 * initials come from the current frame data and are left out when there is none.
 */
#include "OverviewRows.h"

#include "CodeNumberHandler.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "SignState.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace qor {

namespace {

// The image index for which SetSignStateCell leaves the cell as it is.
constexpr int kNoSignImage = 3;

// Makes the row a bold group row in the text colour of group rows and the colour colorOf picks.
TZVTreeListRow* StyleGroupRow(TZVTreeListRow* row, const std::function<QColor(const TZVDivWorkSpaceColor&)>& colorOf)
{
    row->SetIsGroup(true);
    QFont bold = row->GetFont();
    bold.setBold(true);
    row->SetFont(bold);
    // Without frame data the row is still marked as a group and bold, but keeps its colours.
    if (TZVFrameData* frameData = FrameData()) {
        const TZVDivWorkSpaceColor& schema = frameData->FramesetColor().GetDivWorkSpaceColor();
        row->SetColor(colorOf(schema));
        row->SetFontColor(schema.GetGroupRowTextColor());
    }
    return row;
}

} // namespace

QString ShortDateOf(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    // A null date gives an empty text instead of a formatted default date.
    return value.IsNull() ? QString() : DateToShortStr(false, value.AsDateTime());
}

QString InitialsOfUser(int userDataId)
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->GetUserByDataID(userDataId).Initial() : QString();
}

QString CellText(const TZVTreeListRow* row, int column)
{
    // Accepts a null row and a column without a cell, both giving an empty text, so callers can
    // pass on a row they did not find.
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

void SetCellText(TZVTreeListRow& row, int column, const QString& text)
{
    // Unlike CellText this needs the cell to exist.
    row.GetCell(column)->SetText(text);
}

void SetSignStateCell(TZVTreeListRow& row, int column, const DataSet& data)
{
    const int sign = GetSignStateImageIndex(data.FieldByName(QStringLiteral("Version")).AsInteger(),
                                            data.FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(),
                                            data.FieldByName(QStringLiteral("SignedBy")).AsInteger(),
                                            data.FieldByName(QStringLiteral("Draft")).AsBoolean());
    if (sign != kNoSignImage)
        row.GetCell(column)->SetImageIndex(sign);
}

QList<TZVTreeListRow*> CheckedDataRows(const TZVTreeList& list, int idColumn)
{
    QList<TZVTreeListRow*> rows;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        TZVTreeListRow* row = list.GetRow(index);
        // The id cell only has to hold some text here; CheckedDataRowIds is stricter and also
        // wants a number above 0. A checked row with the id text "0" is therefore returned here
        // but not there.
        if (row->GetChecked() && !row->GetIsGroup() && !CellText(row, idColumn).isEmpty())
            rows << row;
    }
    return rows;
}

int FocusedDataRowID(const TZVTreeList& list, int idColumn)
{
    return DataRowIdOf(FocusedDataRow(list), idColumn);
}

TZVTreeListRow* FocusedDataRow(const TZVTreeList& list)
{
    TZVTreeListRow* row = list.GetRow(list.GetSelectedIndex());
    // A focused group row counts as no data row, the same as no focus at all.
    return row && !row->GetIsGroup() ? row : nullptr;
}

int DataRowIdOf(const TZVTreeListRow* row, int idColumn)
{
    bool ok = false;
    const int id = CellText(row, idColumn).toInt(&ok);
    // An empty or non-numeric text gives -1, so a null row does too, by way of CellText. The text
    // "0" is a valid number and gives 0.
    return ok ? id : -1;
}

QList<int> CheckedDataRowIds(const TZVTreeList& list, int idColumn)
{
    QList<int> ids;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow* row = list.GetRow(index);
        if (row->GetChecked() && !row->GetIsGroup() && DataRowIdOf(row, idColumn) > 0)
            ids << DataRowIdOf(row, idColumn);
    }
    return ids;
}

bool ListHasFocus(const TZVTreeList& list, const QWidget& frame)
{
    // The focus may be on a widget inside the list, such as an editor, so its descendants count as
    // well. A frame without a focus widget passes null, which has no ancestor.
    return list.hasFocus() || list.isAncestorOf(frame.focusWidget());
}

QList<const TZVTreeListRow*> RowsToActOn(const TZVTreeList& list, int idColumn)
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(list, idColumn);
    QList<const TZVTreeListRow*> rows(checked.begin(), checked.end());
    // The focused row is used only when nothing is checked, and only if its id is a number of at
    // least 0. With rows 2 and 4 checked and row 7 focused, the result is rows 2 and 4.
    if (rows.isEmpty() && FocusedDataRowID(list, idColumn) >= 0)
        rows << list.GetRow(list.GetSelectedIndex());
    return rows;
}

void AddRowLinks(TZVDataRowLinkList& links, const TZVTreeList& list, int idColumn, int journalTypeColumn, int patientId)
{
    // Both columns are read with toInt, which gives 0 for a text that is no number.
    for (const TZVTreeListRow* row : RowsToActOn(list, idColumn))
        links.AddLink(CellText(row, idColumn).toInt(), CellText(row, journalTypeColumn).toInt(), patientId);
}

bool ConfirmDeleting(int checkedRows)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("OverviewRows", text); };
    const QString question = checkedRows > 0 ? tr("Do you want to delete %1 registrations?").arg(checkedRows)
                                             : tr("Do you want to delete selected registration?");
    // Cancel is the default button, so confirming takes a deliberate choice of OK.
    return MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) == mrOk;
}

TRowIds ConfirmedRowsToDelete(const TZVTreeList& list, int idColumn)
{
    // RowsToActOn does not tell whether its rows were checked or focused, but the question depends
    // on it: 0 asks about the selected registration, a higher number names the count.
    const bool anyChecked = !CheckedDataRows(list, idColumn).isEmpty();
    const QList<const TZVTreeListRow*> rows = RowsToActOn(list, idColumn);
    // Nothing to act on returns before the question is asked, and a refusal gives the same empty
    // result.
    if (rows.isEmpty() || !ConfirmDeleting(anyChecked ? int(rows.size()) : 0))
        return {};
    TRowIds ids;
    for (const TZVTreeListRow* row : rows) {
        const int id = CellText(row, idColumn).toInt();
        // Several rows can show the same registration, and each id is kept once in the order first
        // met: 7, 9, 7 becomes 7, 9.
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

void DeleteRowByRow(const TRowIds& ids, const std::function<bool(int dataRowId)>& deleteOne,
                    const std::function<void(int dataRowId)>& announce)
{
    // A failed deletion is not announced and does not stop the remaining ids.
    for (const int id : ids)
        if (deleteOne(id))
            announce(id);
}

TZVTreeListRow* AddGroupRow(TZVTreeList& list, TZVTreeListRow* parent, const QString& caption, int bandIndex, bool open)
{
    TZVTreeListRow* row = parent ? parent->AddChildRow(caption) : list.AddRow(0, open, caption);
    // AddChildRow is not told whether to open the row, so the state is set here for both kinds.
    row->SetExpanded(open);
    return StyleGroupRow(row, [bandIndex](const TZVDivWorkSpaceColor& schema) { return schema.GetGroupRowBandColor(bandIndex); });
}

TZVTreeListRow* AddGroupRow(TZVTreeList& list, const QString& caption, bool open)
{
    return StyleGroupRow(list.AddRow(0, open, caption),
                         [](const TZVDivWorkSpaceColor& schema) { return schema.GetGroupRowColor(); });
}

QString SubjectWithPatient(const DataSet& row, const QString& subject)
{
    // Gives the formatted code number, a space, the patient's name, " - " and the subject.
    return FormatCodeNumber(row.FieldByName(QStringLiteral("CodeNumber")).AsString(),
                            row.FieldByName(QStringLiteral("CodeNumberType")).AsString(),
                            row.FieldByName(QStringLiteral("BirthDate")).AsDateTime()) +
           u' ' + row.FieldByName(QStringLiteral("PatientName")).AsString() + QStringLiteral(" - ") + subject;
}

void ApplyOverviewToolBar(const TZVParty* party, TModuleID moduleId, bool canEdit, int rowId,
                          std::initializer_list<std::pair<QAbstractButton*, int>> buttons)
{
    OverviewToolBarInput input;
    // Without a party the rights keep the input's default, and the rule still decides on the
    // buttons.
    if (party)
        input.party = party->Rights();
    input.moduleId = moduleId;
    input.canEdit = canEdit;
    input.rowId = rowId;
    ApplyToolButtonStates(buttons, UpdateOverviewToolBar(input));
}

void SelectRowOrIndex(TZVTreeList& list, int column, const QString& text, int index)
{
    // An empty text is not searched for, as it could match a row whose cell is empty.
    const int found = text.isEmpty() ? -1 : list.FindRow(column, text);
    if (found >= 0)
        list.SetSelectedIndex(found);
    else if (index >= 0)
        list.SetSelectedIndex(std::min(index, list.GetRowCount() - 1));
}

void PrintRowCards(const QList<TZVTreeListRow*>& rows, int idColumn,
                   const std::function<bool(int dataRowId, bool directPrint)>& print)
{
    // Only the first card is printed with false; once that call succeeds, the others get true.
    bool directPrint = false;
    for (const TZVTreeListRow* row : rows) {
        // A false answer, on the first card or a later one, ends the run and leaves the remaining
        // rows unprinted.
        if (!print(CellText(row, idColumn).toInt(), directPrint))
            return;
        directPrint = true;
    }
}

} // namespace qor
