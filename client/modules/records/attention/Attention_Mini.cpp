/*
 * Fills a casebook panel with small grids, one for each kind of signal that has something current.
 * LoadData fetches the rows once, sorts them and lets RecordsOfKind note record numbers per kind.
 * The counts decide how the panel's height is divided, and the noted numbers then lead back to the
 * rows whose cells are copied. Those numbers hold only while the dataset keeps its order.
 */
#include "Attention_Mini.h"

#include "AttentionFacade.h"
#include "AttentionRows.h"
#include "AttentionType.h"
#include "Attention_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DynamicMiniModuleGrid.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace AttentionFacade::Fields;

enum MiniColumn { colDate, colAtc, colText };
const QList<int> kColumnWidths = {70, 70, 200};

// The current signals of the kind, newest first.
QList<int> RecordsOfKind(DataSet& rows, const QString& code)
{
    QList<int> records;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (AttentionRows::IsCurrent(rows) && rows.FieldByName(kCategory).AsString() == code)
            records << rows.RecNo();
    return records;
}

} // namespace

TfrmAttentionMini::TfrmAttentionMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowMiniFrame(owner, bus), m_groups(new TZVDynamicMiniModuleGrid(this))
{
    setObjectName(QStringLiteral("frmAttentionMini"));
    SetCaption(tr("Attentions"));
    SetModuleId(TModuleID::miAttention);
    SetEnabledMark(true);
    m_groups->SetItemsParent(this);
}

void TfrmAttentionMini::LoadData()
{
    m_groups->Clear();
    const TZVParty* party = Party();
    if (!party)
        return;
    const std::unique_ptr<DataSet> rows = AttentionModuleOf(*this).Facade().GetDataRows();
    // The sort must come before the record numbers are taken, since they are positions in this
    // order.
    rows->SetSort(QStringLiteral("DataDate DESC"));
    const TAttentionType kinds(party->Patient().Sex());
    QList<QList<int>> records;
    QList<int> counts;
    for (int i = 0; i < kinds.Count(); ++i) {
        // A kind without signals still gets an entry here and in counts, so index i means the same
        // kind in kinds, records and allotted.
        records << RecordsOfKind(*rows, kinds.GetCode(i));
        counts << int(records.last().size());
    }
    const QList<int> allotted = TZVDynamicMiniModuleGrid::AllotRows(counts, height());
    for (int i = 0; i < kinds.Count(); ++i) {
        if (records[i].isEmpty())
            continue;
        auto* item = new TZVGridItem(m_groups);
        item->SetCaption(kinds.GetName(i));
        TZVMiniStringGrid& grid = item->Grid();
        grid.SetColCount(int(kColumnWidths.size()));
        for (int column = 0; column < kColumnWidths.size(); ++column)
            grid.SetColWidth(column, kColumnWidths[column]);
        // One row more than allotted, so the last shown tells there are more.
        const int shown = std::min<int>(int(records[i].size()), allotted[i] + 1);
        for (int row = 0; row < shown; ++row) {
            rows->First();
            // Record numbers start at 1 and the move counts from the first row, so number 3 moves
            // on by 2.
            rows->MoveBy(records[i][row] - 1);
            grid.SetCells(colDate, row, DateToShortStr(false, rows->FieldByName(QStringLiteral("DataDate")).AsDateTime()));
            grid.SetCells(colAtc, row, rows->FieldByName(kATCCode).AsString());
            grid.SetCells(colText, row, rows->FieldByName(kText).AsString());
        }
        item->SetShownRows(allotted[i]);
        m_groups->AddItem(item);
    }
}

} // namespace qor
