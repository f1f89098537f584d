/*
 * Turns a data set of closed sessions into a two-level tree in one pass, starting a group row
 * whenever the cash register changes and hanging the sessions below it. The columns are rebuilt on
 * each fill, so the list may have shown something else before. User names come through a callback,
 * which may throw in the middle of a fill.
 */
#include "CashSessionList.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EconomyFunctions.h"
#include "OverviewRows.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

namespace {

struct ColumnLayout {
    const char* caption;
    int width;
    bool shown;
};
// Entries stand in the order of TCashSessionColumn, which indexes them. The hidden columns still
// carry data that a caller can read from a row.
constexpr ColumnLayout kColumns[cscCount] = {{"Session ID", 80, true},   {"Start", 120, true},     {"Stop", 120, true},
                                             {"Diff", 80, true},         {"Closed by", 300, true}, {"EcCashRegID", 0, false},
                                             {"EcCashRegName", 0, false}};

QString Moment(const DataSet& row, const char* name)
{
    return DateTimeToShortStr(row.FieldByName(QString::fromLatin1(name)).AsDateTime());
}

void FillRows(TZVTreeList& list, DataSet& sessions, int expandedCashRegId, const std::function<QString(int userId)>& userName)
{
    list.Clear();
    list.SetColCount(cscCount);
    for (int index = 0; index < cscCount; ++index) {
        TZVTreeListColumn& column = *list.GetColumn(index);
        column.SetCaption(QCoreApplication::translate("CashSessionList", kColumns[index].caption));
        column.SetWidth(kColumns[index].width);
        column.SetVisible(kColumns[index].shown);
    }
    list.GetColumn(cscClosedBy)->SetAutoWidth(true);
    TZVTreeListRow* group = nullptr;
    int groupRegister = 0;
    for (sessions.First(); !sessions.Eof(); sessions.Next()) {
        const int cashRegister = sessions.FieldByName(QStringLiteral("EcCashRegID")).AsInteger();
        const QString name = sessions.FieldByName(QStringLiteral("CashRegName")).AsString();
        // Only the previous row's register is compared, so the sessions must arrive sorted by
        // register: 3, 3, 5 gives two groups, but 3, 5, 3 gives three. Testing group as well
        // starts one for a first register with id 0.
        if (!group || cashRegister != groupRegister) {
            group = list.AddRow(0, expandedCashRegId == kExpandAllCashRegisters || cashRegister == expandedCashRegId, name);
            group->SetIsGroup(true);
            QFont bold = group->GetFont();
            bold.setBold(true);
            group->SetFont(bold);
            SetCellText(*group, cscCashRegID, QString::number(cashRegister));
            SetCellText(*group, cscCashRegName, name);
            groupRegister = cashRegister;
        }
        TZVTreeListRow& row = *group->AddChildRow(sessions.FieldByName(QStringLiteral("TrSessionID")).AsString());
        SetCellText(row, cscStart, Moment(sessions, "Start"));
        SetCellText(row, cscStop, Moment(sessions, "Closed"));
        SetCellText(row, cscDiff, EcAmountText(sessions.FieldByName(QStringLiteral("Diff")).AsCurrencyRaw()));
        const int closedBy = sessions.FieldByName(QStringLiteral("ClosedBy")).AsInteger();
        // A session without a closing user gets an empty cell and no lookup.
        SetCellText(row, cscClosedBy, closedBy > 0 ? userName(closedBy) : QString());
        SetCellText(row, cscCashRegID, QString::number(cashRegister));
        SetCellText(row, cscCashRegName, name);
    }
}

} // namespace

void FillCashSessionList(TZVTreeList& list, DataSet& sessions, int expandedCashRegId,
                         const std::function<QString(int userId)>& userName)
{
    {
        // The inner block ends the update before the rows marked in AddRow are expanded, and ends
        // it also when userName throws.
        const TZVTreeListUpdate update(list);
        FillRows(list, sessions, expandedCashRegId, userName);
        list.WidenColumnsToContent({cscStart, cscStop});
    }
    list.ExpandMarkedRows();
}

} // namespace qor
