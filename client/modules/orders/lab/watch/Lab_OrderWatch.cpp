/*
 * Shows a unit's tracked lab orders in three groups, by answer and requested sample time, and lets
 * the user take orders off the tracking. The base frame drives it, calling Load for the recordset
 * and AddRows for the tree; AddRows goes through the orders as SortedItems ranks them and hands
 * each to AddOrderRow. Sorting works on bookmarks, so the recordset must be moved to an item's row
 * before its fields are read. The day arithmetic and the grouping come from LabWatch.
 */
#include "Lab_OrderWatch.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "LabFacade.h"
#include "LabSettings.h"
#include "MessageDialogs.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace qor {

namespace {

using namespace LabFacade::Fields;
using LabWatch::TOrderGroup;

// Equal to the base frame's tagView, so the Remove button carries the same tag as View.
constexpr int kRemoveTag = 3;

QDateTime RequestedOf(const DataSet& rows)
{
    return rows.FieldByName(kRequestedSampleTime).AsDateTime();
}

} // namespace

TfrmLabOrderWatch::TfrmLabOrderWatch(QWidget* owner, TZVBusDispatcher& bus)
    : TLabWatchFrame(tr("Lab tracking - Orders"), kHelpContext,
                     {kColumnCount, colPrio, colLab, colPatient, colInit, colSign, colDataRowID}, owner, bus)
{
    AddButton(QStringLiteral("btnRemove"), tr("&Remove from tracking"), kRemoveTag, [this] { RemoveFromTracking(); });
    AddFilter(QStringLiteral("cmbReferredBy"), tr("Referred by:"), kReferredBy, UserOfUserID(kReferredBy));
    AddFilter(QStringLiteral("cmbReplyTo"), tr("Reply to:"), kReplyTo, UserOfUserID(kReplyTo));
    AddLaboratoryAndCasebookFilters();
    m_threshold = Named(new QSpinBox(SelectionPanel()), QStringLiteral("SpinEditThreshold"));
    m_threshold->setMinimum(1);
    m_threshold->setValue(1);
    static_cast<QFormLayout*>(SelectionPanel()->layout())->addRow(tr("Days threshold:"), m_threshold);
    TreeList()->GetColumn(colDays)->SetCaption(tr("Days"));
    TreeList()->GetColumn(colDays)->SetWidth(40);
}

void TfrmLabOrderWatch::LoadUserSettings(TRegItem& item)
{
    TLabWatchFrame::LoadUserSettings(item);
    const TZVLabSettings settings(&item);
    SetDescending(settings.GetOrderWatchSort());
    // The spin box keeps the value within its range, so a stored 0 becomes the minimum of 1.
    // Nothing is refilled here; the threshold is read when rows are added.
    m_threshold->setValue(settings.GetOrderDaysThreshold());
}

void TfrmLabOrderWatch::SaveUserSettings(TRegItem& item)
{
    TLabWatchFrame::SaveUserSettings(item);
    TZVLabSettings settings(&item);
    settings.SetOrderWatchSort(Descending());
    settings.SetOrderDaysThreshold(m_threshold->value());
}

std::unique_ptr<DataSet> TfrmLabOrderWatch::Load(const FacadeSession& session)
{
    return FacadeProxy::Call(session, LabFacade::GetOrdersToTrack, session.unitId, LabFacade::kAnsweredStatusList);
}

// Sorts small entries that each hold a bookmark, and leaves the recordset itself in its own order.
QList<TZVLabOrderItem> TfrmLabOrderWatch::SortedItems(DataSet& rows) const
{
    QList<TZVLabOrderItem> items;
    for (rows.First(); !rows.Eof(); rows.Next())
        items.append({rows.FieldByName(QStringLiteral("DataDate")).AsDateTime(), RequestedOf(rows), rows.GetBookmark()});
    const QDate today = Today();
    const auto days = [today](const TZVLabOrderItem& item) {
        return LabWatch::OrderDayCount(item.DataDate, item.RequestedSampleTime, today);
    };
    const bool descending = Descending();
    // Descending dates mean the fewest days first: counts 5, 2, 3 become 2, 3, 5. The sort is
    // stable, so orders with equal counts keep the order of the recordset.
    std::stable_sort(items.begin(), items.end(), [&](const TZVLabOrderItem& left, const TZVLabOrderItem& right) {
        return descending ? days(left) < days(right) : days(left) > days(right);
    });
    return items;
}

void TfrmLabOrderWatch::AddRows(DataSet& rows)
{
    // Indexed by the value of TOrderGroup, so the array must keep the order of that enum. All
    // three group rows are made, even when one stays empty.
    TZVTreeListRow* groups[] = {AddGroupRow(tr("Not answered"), 0), AddGroupRow(tr("Partly answered"), 1),
                                AddGroupRow(tr("Future orders"), 0)};
    const QDate today = Today();
    for (const TZVLabOrderItem& item : SortedItems(rows)) {
        rows.GotoBookmark(item.RecNo);
        const TOrderGroup group = LabWatch::OrderGroupOf(item.RequestedSampleTime, !rows.FieldByName(kResultStatus).IsNull(),
                                                         today);
        AddOrderRow(*groups[int(group)], rows, item);
    }
}

void TfrmLabOrderWatch::AddOrderRow(TZVTreeListRow& group, DataSet& rows, const TZVLabOrderItem& item)
{
    const LabWatch::TOrderDays days = LabWatch::OrderDaysOf(item.DataDate, item.RequestedSampleTime, Now(), m_threshold->value());
    // AddDataRow reads the base frame's recordset, the same object as rows here, so AddRows must
    // already have gone to this item's bookmark.
    TZVTreeListRow* row = AddDataRow(group, DateToShortStr(days.date), rows.FieldByName(kAddressName).AsString());
    row->GetCell(colDays)->SetText(days.days);
    if (days.highlighted)
        row->GetCell(colDays)->SetFontColor(SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
}

void TfrmLabOrderWatch::RemoveFromTracking()
{
    SetReload();
    // Cancel is the default button, and any answer but OK ends here without a facade call.
    if (MessageDlgDefault(tr("Do you want to remove selected items from tracking?"), MsgDlgType::mtConfirmation, mbOKCancel,
                          mbCancel, 0) != mrOk)
        return;
    const FacadeSession session = Session();
    // HandleRows supplies the checked orders, or else the selected one, and refreshes after the
    // last of them with the reload flag set.
    HandleRows([this, &session](int dataRowId, int version) {
        if (dataRowId > 0 && version > 0)
            FacadeProxy::Call(session, LabFacade::RemoveFromTracking, dataRowId, version);
        PostDataRowChanged(dataRowId);
    });
}

// Any lab row marks the list for reload, listed or not; a change from another module only refills
// it from the rows held, unless a reload is pending. Deletions come here too, through the base
// frame's DoDataRowDeleted.
void TfrmLabOrderWatch::DoDataRowChanged(TModuleID senderModuleID, int)
{
    if (senderModuleID == TModuleID::miLab)
        SetReload();
    Refresh();
}

} // namespace qor
