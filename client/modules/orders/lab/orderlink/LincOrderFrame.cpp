/*
 * Lists a patient's lab orders with a preview pane below and lets the user sign, delete and print
 * them; a dialog around the same frame picks one order to link to. Each row carries its data row
 * id, version, journal type and owner as text in hidden columns, and the actions read them back
 * from there, since the dataset is not kept after loading. Party, lab data and columns have to be
 * in place before LoadOrders. Signing and deleting call the server once per row and end in Reload,
 * which fetches the list again.
 */
#include "LincOrderFrame.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "JournalRowFields.h"
#include "ImageModules.h"
#include "LabFacade.h"
#include "DataRowPreViewRich.h"
#include "Lab_Data.h"
#include "PreViewSlide.h"
#include "MessageDialogs.h"
#include "SignState.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace qor {

namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

constexpr int kUrgentImage = 2;
constexpr int kHasResultImage = 20;
// The sign image index for which FillRow leaves the column empty instead of drawing an icon.
constexpr int kNeverSigned = 3;
const QString kDataDate = QStringLiteral("DataDate");
const QString kOwnedBy = QStringLiteral("OwnedBy");
const QString kJournalTypeID = QStringLiteral("JournalTypeID");

QIcon CommonImage(int index)
{
    return QIcon(ImageModule2().Common_Images16().GetPixmap(index));
}

// The printed rows need both the id and the name of a user. The id moves to these fields, because
// ReferredBy and ReplyTo hold names there.
const QString kReferredById = QStringLiteral("ReferredById");
const QString kReplyToId = QStringLiteral("ReplyToId");

void AddListFields(DataSet& data)
{
    AddJournalRowFields(data);
    const QList<FieldDef> fields{{kAddressName, FieldType::String, 50}, {kPriority, FieldType::String, 1},
                                 {kComment, FieldType::Memo},           {kResultCount, FieldType::Integer},
                                 {kReferredById, FieldType::Integer},   {kReplyToId, FieldType::Integer},
                                 {kReferredBy, FieldType::String, 50},  {kReplyTo, FieldType::String, 50},
                                 {kReferralComment, FieldType::Memo},   {kRequestedSampleTime, FieldType::DateTime}};
    for (const FieldDef& field : fields)
        data.AddFieldDef(field);
}

void CopyValue(DataSet& target, const DataSet& source, const QString& from, const QString& to)
{
    const Field& value = source.FieldByName(from);
    // Keeps null as null, so a missing number or date does not turn into a zero value in the
    // report.
    if (value.IsNull())
        target.FieldByName(to).Clear();
    else
        target.FieldByName(to).SetValue(value.Value());
}

// The name of the user with that data id; empty for none.
QString UserName(const Field& dataId)
{
    // Without frame data there is no user lookup and the name stays empty. The cut to 50 matches
    // the width of the name fields in AddListFields.
    TZVFrameData* frameData = FrameData();
    return dataId.IsNull() || !frameData ? QString() : frameData->GetUserByDataID(dataId.AsInteger()).Name().left(50);
}

} // namespace

// Builds the rows for the printed list; the caller owns them and gets them standing on the first
// row. The cursor of the orders passed in is left at the end.
std::unique_ptr<DataSet> LabOrderListRows(DataSet& orders)
{
    auto rows = std::make_unique<DataSet>();
    AddListFields(*rows);
    for (orders.First(); !orders.Eof(); orders.Next()) {
        rows->Append();
        for (const QString& field : {kAddressName, kPriority, kComment, kResultCount, kReferralComment, kRequestedSampleTime})
            CopyValue(*rows, orders, field, field);
        // In the source these fields hold user ids, in the target names. A ReferredBy of 12
        // becomes ReferredById 12, and ReferredBy gets the name of user 12.
        CopyValue(*rows, orders, kReferredBy, kReferredById);
        CopyValue(*rows, orders, kReplyTo, kReplyToId);
        rows->FieldByName(kReferredBy).SetAsString(UserName(orders.FieldByName(kReferredBy)));
        rows->FieldByName(kReplyTo).SetAsString(UserName(orders.FieldByName(kReplyTo)));
        FillJournalRowFields(*rows, orders);
    }
    rows->First();
    return rows;
}

TZVLincOrderFrame::TZVLincOrderFrame(QWidget* owner)
    : QWidget(owner), m_list(new QTreeWidget(this)), m_slide(new TZVPreViewSlide(this)), m_preview(new TfrmDataRowPreViewRich)
{
    m_list->setObjectName(QStringLiteral("TreeList"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_slide->setObjectName(QStringLiteral("ZVPreViewSlide1"));
    m_slide->SetContent(m_preview);
    // Rendering reads the order from the server: the preview waits until the user opens it.
    m_slide->Button()->SetMiniMized(true);
    // Every start sets the waiting time back to the full delay, so moving quickly through the list
    // reads one order from the server, after the last move, and not one per row.
    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(kPreviewDelayMs);
    connect(&m_previewTimer, &QTimer::timeout, this, [this] { ShowPreview(); });
    // Connected after the pane was minimized above, so that first change does not run the handler.
    // Closing the pane stops a waiting preview; opening it shows the order at once, without the
    // delay.
    connect(m_slide, &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool minimized) {
        if (minimized) {
            m_previewTimer.stop();
            return;
        }
        ShowPreview();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_slide);
    // Enter on a row and a double click both activate it.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        if (OnOpen)
            OnOpen();
    });
    // Fires for changes made by code too, such as LoadOrders choosing the current row. Reload
    // calls OnSelectionChange as well, so a listener can hear twice about one reload.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_slide->IsMiniMized())
            m_previewTimer.start();
        if (OnSelectionChange)
            OnSelectionChange();
    });
}

void TZVLincOrderFrame::SetupColumns()
{
    m_list->setColumnCount(kColumnCount);
    // The captions stand by position and have to agree with the column numbers FillRow writes to,
    // such as 2 for the address and 7 for the comment.
    m_list->setHeaderLabels({tr("Date"), tr("Prio"), tr("Order to"), tr("Res"), tr("Init"), tr("Sign"), QString(), tr("Comment"),
                             QString(), QString(), QString()});
    for (int column : {kVersionColumn, kDataRowIDColumn, kJournalTypeIDColumn, kOwnedByColumn})
        m_list->setColumnHidden(column, true);
    // The comment, the last column shown, takes the width left.
    const int widths[] = {80, 30, 170, 30, 30, 30};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_list->setColumnWidth(column, widths[column]);
}

void TZVLincOrderFrame::FillRow(QTreeWidgetItem& row, DataSet& orders) const
{
    const int ownedBy = orders.FieldByName(kOwnedBy).AsInteger();
    TZVFrameData* frameData = FrameData();
    row.setText(0, DateToShortStr(false, orders.FieldByName(kDataDate).AsDateTime()));
    if (orders.FieldByName(kPriority).AsString().trimmed() == QLatin1String("S"))
        row.setIcon(1, CommonImage(kUrgentImage));
    row.setText(2, orders.FieldByName(kAddressName).AsString());
    if (orders.FieldByName(kResultCount).AsInteger() >= 1)
        row.setIcon(3, CommonImage(kHasResultImage));
    row.setText(4, frameData ? frameData->GetUserByDataID(ownedBy).Initial() : QString());
    // The image follows from the row's version together with the first signed version and the
    // signer, so a signed order can show different images as its version moves on.
    const int signState = GetSignStateImageIndex(orders.FieldByName(kVersion).AsInteger(),
                                                 orders.FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(),
                                                 orders.FieldByName(QStringLiteral("SignedBy")).AsInteger(), false);
    if (signState != kNeverSigned)
        row.setIcon(5, QIcon(ImageModule2().Common_Sign14().GetPixmap(signState)));
    row.setText(kVersionColumn, orders.FieldByName(kVersion).AsString());
    // Puts the comment on one line: "a\r\nb" becomes "a b".
    row.setText(7, orders.FieldByName(kComment).AsString().remove(u'\r').replace(u'\n', u' '));
    row.setText(kDataRowIDColumn, orders.FieldByName(kDataRowID).AsString());
    row.setText(kJournalTypeIDColumn, orders.FieldByName(kJournalTypeID).AsString());
    row.setText(kOwnedByColumn, QString::number(ownedBy));
    // Only orders of the party's own journal type are enabled; without a party none are.
    // IsSelectedEnabled passes this on to callers.
    const bool enabled = m_party && orders.FieldByName(kJournalTypeID).AsInteger() == m_party->JournalTypeID();
    row.setDisabled(!enabled);
    // An item without a check state shows no box. In a list that is not checkable checkState reads
    // as Unchecked, so TickedRows stays empty.
    if (m_checkable)
        row.setCheckState(0, Qt::Unchecked);
}

bool TZVLincOrderFrame::LoadOrders()
{
    // Both are read before the clear below, which deletes the rows they come from.
    const int focusedId = GetSelectedDataRowID();
    const int focusedIndex = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    m_list->clear();
    // The list is already empty here, so a failed load shows no orders instead of old ones. True
    // means that the orders were fetched, even if there were none.
    if (!m_labData || !m_party)
        return false;
    const FacadeDataSet orders = Orders();
    if (!orders)
        return false;
    for (orders->First(); !orders->Eof(); orders->Next())
        FillRow(*new QTreeWidgetItem(m_list), *orders);
    // The date shares its column with the check box; the column widens to show both whole.
    WidenColumnToContents(*m_list, 0);
    QTreeWidgetItem* focus = nullptr;
    for (int i = 0; i < m_list->topLevelItemCount() && !focus; ++i)
        if (m_list->topLevelItem(i)->text(kDataRowIDColumn).toInt() == focusedId && focusedId >= 0)
            focus = m_list->topLevelItem(i);
    // The focused order is gone, for example deleted: the row now at its place takes over, or the
    // last one. With index 4 and four rows left, min(4, 3) gives row 3. If no row was current
    // before, none is chosen.
    if (!focus && focusedIndex >= 0 && m_list->topLevelItemCount() > 0)
        focus = m_list->topLevelItem(std::min(focusedIndex, m_list->topLevelItemCount() - 1));
    if (focus)
        m_list->setCurrentItem(focus);
    return true;
}

FacadeDataSet TZVLincOrderFrame::Orders() const
{
    FacadeDataSet orders = FacadeProxy::Call(m_labData->Session(), lab::GetOrders, m_party->Patient().ID(),
                                             m_party->JournalTypeID());
    // The id settles the order of rows that share a date, so they do not swap places between
    // loads. The screen list and the printed list both come through here and agree.
    if (orders)
        orders->SetSort(SortAscending ? QStringLiteral("DataDate ASC, DataRowID ASC")
                                      : QStringLiteral("DataDate DESC, DataRowID DESC"));
    return orders;
}

void TZVLincOrderFrame::Reload()
{
    LoadOrders();
    if (m_list->focusPolicy() != Qt::NoFocus)
        m_list->setFocus();
    // Called even when no row became current, so listeners also learn that the list is now empty.
    if (OnSelectionChange)
        OnSelectionChange();
}

// Gives -1 when there is no current row or the row has no id; LoadOrders and ShowPreview rely on a
// negative value meaning none.
int TZVLincOrderFrame::GetSelectedDataRowID() const
{
    const QTreeWidgetItem* row = m_list->currentItem();
    return row && !row->text(kDataRowIDColumn).isEmpty() ? row->text(kDataRowIDColumn).toInt() : -1;
}

int TZVLincOrderFrame::GetSelectedVersion() const
{
    const QTreeWidgetItem* row = m_list->currentItem();
    return row ? row->text(kVersionColumn).toInt() : -1;
}

bool TZVLincOrderFrame::IsSelectedEnabled() const
{
    const QTreeWidgetItem* row = m_list->currentItem();
    return row && !row->isDisabled();
}

QList<QTreeWidgetItem*> TZVLincOrderFrame::TickedRows() const
{
    QList<QTreeWidgetItem*> ticked;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << m_list->topLevelItem(i);
    return ticked;
}

// Ticks win over the current row, which counts only when nothing is ticked. The pointers belong to
// the list and die at its next clear.
QList<QTreeWidgetItem*> TZVLincOrderFrame::ActedRows() const
{
    QList<QTreeWidgetItem*> ticked = TickedRows();
    if (ticked.isEmpty() && m_list->currentItem())
        ticked << m_list->currentItem();
    return ticked;
}

void TZVLincOrderFrame::SignOrders()
{
    // The row pointers stay in use until the loop ends, so the reload waits until after it, and an
    // OnOrderSigned handler must not reload the list itself.
    for (const QTreeWidgetItem* row : ActedRows()) {
        const int dataRowId = row->text(kDataRowIDColumn).toInt();
        // Signs the version the row was loaded with, which is the one the user sees in the list.
        FacadeProxy::Call(m_labData->Session(), lab::SignDataRow, dataRowId, row->text(kVersionColumn).toInt());
        if (OnOrderSigned)
            OnOrderSigned(dataRowId);
    }
    Reload();
}

void TZVLincOrderFrame::DeleteOrders()
{
    const QList<QTreeWidgetItem*> rows = ActedRows();
    if (rows.isEmpty())
        return;
    // One ticked row is asked about by number, as 1 registration; only an unticked current row
    // gets the "selected registration" wording.
    const bool ticked = rows.size() > 1 || rows.first()->checkState(0) == Qt::Checked;
    const QString question =
        ticked ? tr("Do you want to delete %s registrations?").replace(QStringLiteral("%s"), QString::number(rows.size()))
               : tr("Do you want to delete selected registration?");
    if (MessageDlgWithCaption(QString(), question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
        return;
    const FacadeSession session = m_labData->Session();
    for (const QTreeWidgetItem* row : rows) {
        const int dataRowId = row->text(kDataRowIDColumn).toInt();
        // Deleting works through saving: the whole set is fetched, its head row deleted locally,
        // and all six datasets go back to SaveOrder. Each order has its own call, so those done
        // before a failure stay deleted.
        auto [order, items, addInfo, labAddress, medication, copyTo] = FacadeProxy::Call(session, lab::GetOrder, dataRowId);
        order->First();
        order->Delete();
        FacadeProxy::Call(session, lab::SaveOrder, *order, *items, *addInfo, *labAddress, *medication, *copyTo);
        if (OnOrderDeleted)
            OnOrderDeleted(dataRowId);
    }
    Reload();
}

void TZVLincOrderFrame::ShowPreview()
{
    const int dataRowId = GetSelectedDataRowID();
    // Checked again here because the timer fires later, when the pane may be closed or the row
    // gone. Clearing keeps the text of an earlier order from staying under another row.
    if (m_slide->IsMiniMized() || dataRowId < 0 || !m_labData) {
        m_preview->Clear();
        return;
    }
    m_labData->FillPreview(*m_preview, dataRowId);
}

void TZVLincOrderFrame::PrintOrders()
{
    // Takes the ticked rows only and not ActedRows: without a tick the whole list is printed, even
    // if a row is current.
    const QList<QTreeWidgetItem*> rows = TickedRows();
    if (rows.isEmpty()) {
        PrintOrderList();
        return;
    }
    const FacadeSession session = m_labData->Session();
    // Only the first card is printed with this off. Three ticked orders pass false, true, true.
    bool directPrint = false;
    for (const QTreeWidgetItem* row : rows) {
        lab::OrderSet set = FacadeProxy::Call(session, lab::GetOrder, row->text(kDataRowIDColumn).toInt());
        m_labData->PrintOrder(kLabOrderCardReport, set, directPrint);
        directPrint = true;
    }
}

void TZVLincOrderFrame::PrintOrderList()
{
    // Fetched from the server again, so the print can hold orders that the list on screen does not
    // show yet.
    const FacadeDataSet orders = Orders();
    if (!orders)
        return;
    // The report is given a reference to these rows, so they are declared before it and live until
    // RunReport has returned.
    const std::unique_ptr<DataSet> rows = LabOrderListRows(*orders);
    TZVReportManager report;
    report.Party = m_party;
    report.ReportName = kLabOrderListReport;
    report.AddMainDataSet(*rows, QStringLiteral("LabOrder"));
    m_labData->RunReport(report, false);
}

TZVOrderLinc::TZVOrderLinc(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormOrderLinc")), m_frame(new TZVLincOrderFrame(this))
{
    setWindowTitle(tr("Link to order"));
    SetHelpContext(kHelpContext);
    resize(566, 383);
    // Has to come before Load, because FillRow reads the flag while it builds the rows. Only one
    // order can be linked, so the current row is the choice.
    m_frame->SetCheckable(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("btnHelp"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Stored before accept() closes the dialog, so the caller finds it set. It is -1 when no
        // row is current; cancelling leaves the field untouched.
        m_chosenOrderId = m_frame->GetSelectedDataRowID();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { ShowHelp(); });
    AfterConstruction();
}

void TZVOrderLinc::Load()
{
    // LoadOrders gives an empty list while the party or the lab data is missing, so both are
    // passed on first.
    m_frame->SetParty(m_party);
    m_frame->SetLabData(m_labData);
    m_frame->SetupColumns();
    m_frame->LoadOrders();
}

void TZVOrderLinc::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // LoadOrders chooses no row on a first load, so the top one is made current here and OK has
    // something to return. Showing the dialog again goes back to the top row.
    if (m_frame->List().topLevelItemCount() > 0)
        m_frame->List().setCurrentItem(m_frame->List().topLevelItem(0));
    // Replaces the fixed widths from SetupColumns with ones that fit the loaded rows.
    m_frame->List().header()->resizeSections(QHeaderView::ResizeToContents);
}

} // namespace qor
