/*
 * Lists the unit's outgoing messages of a period, grouped by delivery state, with filters, a
 * preview and commands to view, cancel or restore one. Refresh is the common path: it rebuilds the
 * tree through FillList, which also restores the selection, and then updates buttons and preview.
 * The update button, the row events handled here and a confirmed cancel or restore all lead there.
 * Groups are top-level items and messages their children, and the selection code depends on that.
 * Facts needed later, such as the message id, are kept in hidden columns of the tree.
 */
#include "frmCommunicationOutbox.h"

#include "Captions.h"
#include "Clock.h"
#include "CommunicationCalls.h"
#include "CommunicationFilters.h"
#include "CommunicationSettings.h"
#include "CommunicationVocabulary.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "MessageDialogs.h"
#include "MessagePreview.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SendModuleMessage.h"
#include "ZVCustomSettings.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

// The period starts this many days before today: opened on the 15th, the list begins at the 8th.
constexpr int kInitialPeriodDays = 7;
// The index of "Date ascending" in the sort order buttons; index 0 is descending.
constexpr int kAscending = 1;

// The groups of the list, in their order.
QStringList GroupTexts()
{
    // FillList finds a message's group by looking up the text from DeliveryStateText in this list.
    // Each state text must therefore appear here in the same wording and translation, or the
    // lookup gives -1.
    return {QObject::tr("Not sent"), QObject::tr("Waiting for receipt"), QObject::tr("Sent"), QObject::tr("Error"),
            QObject::tr("Canceled")};
}

QString DateTimeText(const Field& field)
{
    // UpdateButtons depends on the empty text for null: an empty acknowledgement cell means the
    // message was not acknowledged.
    return field.IsNull() ? QString() : DateTimeToStr(field.AsDateTime());
}

// One sent message as the outbox lists it.
struct SentRow {
    int msgOutId = 0;
    // Holds the same field as the text in "created", but as a date, so that sorting goes by time
    // and not by the formatted text.
    QDateTime sent;
    QString created;
    int createdBy = 0;
    QString type;
    int addressId = 0;
    QString addressName;
    QString ackRecv;
    QString appAckRecv;
    // The facts from which DeliveryStateText derives the group; FillList also reads the canceled
    // flag for the hidden column.
    TDeliveryFacts facts;
};

// The unit's sent messages of the period by the time they were sent.
QList<SentRow> FetchSentRows(const QDate& from, const QDate& to, bool ascending)
{
    const auto outbox = CallCommunication(CommunicationFacade::GetOutbox, SessionFrameData().UnitID(), from, to);
    QList<SentRow> rows;
    const auto field = [&](const char* name) -> const Field& { return outbox->FieldByName(QString::fromLatin1(name)); };
    // The values are matched to the members of SentRow by position, so a member added or moved
    // there needs the same change here.
    for (outbox->First(); !outbox->Eof(); outbox->Next())
        rows.append({field("MsgOutID").AsInteger(), field("Created").AsDateTime(), DateTimeText(field("Created")),
                     field("CreatedBy").AsInteger(), field("MsgType").AsString(), field("ToAddressID").AsInteger(),
                     field("AddressName").AsString(), DateTimeText(field("AckRecv")), DateTimeText(field("AppAckRecv")),
                     TDeliveryFacts{.canceled = field("Canceled").AsBoolean(),
                                    .acknowledged = !field("AckRecv").IsNull(),
                                    .receiptCame = !field("AppAckRecv").IsNull(),
                                    .receiptWanted = field("AppAckWanted").AsBoolean(),
                                    .receiptError = field("AppAckError").AsBoolean()}});
    // Descending order swaps the operands instead of reversing the result, so messages with equal
    // times keep the order in which they were fetched in both directions.
    std::stable_sort(rows.begin(), rows.end(),
                     [ascending](const SentRow& a, const SentRow& b) { return ascending ? a.sent < b.sent : b.sent < a.sent; });
    return rows;
}

} // namespace

TfrmCommunicationOutbox::TfrmCommunicationOutbox(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmCommunicationList(owner, bus, tr("Outbox"))
{

    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnCancel = AddTextToolButton(toolBar, QStringLiteral("ToolButtonCancel"), tr("Cancel"));
    m_btnRestore = AddTextToolButton(toolBar, QStringLiteral("ToolButtonRestore"), tr("Restore"));
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    // The form's edit and delete buttons stay hidden: a sent message is not changed here.
    for (const auto& [name, text] : {std::pair{"btnEdit", tr("&Edit")}, std::pair{"btnDelete", tr("&Delete")}})
        toolBar.addWidget(NewTextToolButton(&toolBar, QLatin1String(name), text))->setVisible(false);

    QVBoxLayout* filters = &Filters();
    const QDate today = Now().date();
    m_dateFrom = AddDateChoice(*filters, QStringLiteral("drDateFrom"), tr("From:"), today.addDays(-kInitialPeriodDays));
    m_dateTo = AddDateChoice(*filters, QStringLiteral("drDateTo"), tr("To:"), today);
    m_kinds = AddFilterChoice(*filters, QStringLiteral("cmbMessageType"), tr("Message type:"));
    // This list runs parallel to the entries of the kind box: the box shows captions, the list
    // holds the raw types. Index 0 stands for all kinds in both.
    m_kindNames << kAllChoice;
    m_creators = AddFilterChoice(*filters, QStringLiteral("cmbSenderID"), tr("Created by:"));
    m_addresses = AddFilterChoice(*filters, QStringLiteral("cmbAddressID"), tr("To adress:"));
    // The buttons are addressed by the ids 0 and 1 in the order given here, which DateOrder
    // returns and the user settings store.
    m_order = AddRadioChoice(*filters, QStringLiteral("grpSortOrder"), tr("Sort order "),
                             {tr("Date descending"), tr("Date ascending")});
    m_order->button(0)->setObjectName(QStringLiteral("rdoDateDecending"));
    m_order->button(1)->setObjectName(QStringLiteral("rdoDateAsending"));
    auto* btnUpdate = new QPushButton(tr("Update"), SlidePanel()->Client());
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    filters->addWidget(btnUpdate);
    filters->addStretch();

    List()->setColumnCount(ColumnCount);
    List()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List()->setHeaderLabels({tr("Created"), tr("Created by"), tr("Msg type"), tr("Ackrecv"), tr("Appackrecv"), tr("To address"),
                             tr("MsgoutID"), QString()});
    const std::pair<Column, int> widths[] = {
        {CreatedColumn, 140}, {CreatedByColumn, 70}, {TypeColumn, 150}, {AddressColumn, 100}};
    for (const auto& [column, width] : widths)
        List()->setColumnWidth(column, width);
    // These columns carry data, not display: SelectedId reads the id back from its cell, and
    // UpdateButtons reads the acknowledgement and the canceled mark.
    for (const Column hidden : {AckColumn, AppAckColumn, IdColumn, CanceledColumn})
        List()->setColumnHidden(hidden, true);
    // The spare width goes to the address column instead of the last section, which is hidden.
    List()->header()->setStretchLastSection(false);
    List()->header()->setSectionResizeMode(AddressColumn, QHeaderView::Stretch);

    connect(m_btnView, &QToolButton::clicked, this, [this] { ViewMessage(); });
    connect(m_btnCancel, &QToolButton::clicked, this, [this] { CancelMessage(); });
    connect(m_btnRestore, &QToolButton::clicked, this, [this] { RestoreMessage(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { RefreshData(); });
    // Reacts when the current row moves. FillList blocks this signal while it rebuilds the tree,
    // so Refresh makes the same two calls itself.
    connect(List(), &QTreeWidget::currentItemChanged, this, [this] {
        UpdateButtons();
        UpdatePreview();
    });
    connect(List(), &QTreeWidget::itemActivated, this, [this] { ViewMessage(); });
    // A minimized slide leaves the preview empty, so the selected message has to be shown when the
    // slide opens.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this] { UpdatePreview(); });
}

TfrmCommunicationOutbox::~TfrmCommunicationOutbox() = default;

void TfrmCommunicationOutbox::InitializeFrame()
{
    TfrmCommunicationList::InitializeFrame();
    Refresh();
}

int TfrmCommunicationOutbox::DateOrder() const
{
    // With no button checked this is -1, which FillList treats as descending.
    return m_order->checkedId();
}

void TfrmCommunicationOutbox::SetDateOrder(int index)
{
    // An index without a button is ignored and the present choice stays.
    if (QAbstractButton* button = m_order->button(index))
        button->setChecked(true);
}

void TfrmCommunicationOutbox::NoteChoices(const QString& type, int createdBy, int addressId, const QString& addressName)
{
    // The filter boxes grow with the messages that are listed, and nothing is removed from them
    // here. A new type goes into both the list and the box, which keeps their indexes equal: the
    // first type noted gets index 1 in each.
    if (!m_kindNames.contains(type)) {
        m_kindNames << type;
        m_kinds->addItem(GetMessageTypeCaption(type));
    }
    if (m_creators->findData(createdBy) < 0)
        m_creators->addItem(LogAuthorName(createdBy), createdBy);
    if (m_addresses->findData(addressId) < 0)
        m_addresses->addItem(addressName, addressId);
}

void TfrmCommunicationOutbox::FillList()
{
    TZVFrameBusyScope busy(*this);
    // Id and position are read before the tree is cleared, as clearing deletes its items. If a
    // group or nothing is current, indexOf gives -1 and the position becomes 0.
    const int selectedId = SelectedId();
    const int selectedIndex = std::max(0, int(ItemRows().indexOf(List()->currentItem())));
    // Keeps the handlers for the current row from running on a half-built tree; signals resume
    // when the method ends.
    const QSignalBlocker blockSelection(List());
    List()->clear();
    QList<QTreeWidgetItem*> groups;
    QFont bold = List()->font();
    bold.setBold(true);
    // All groups are created up front so that their order is fixed whatever order the messages
    // come in; those left empty are deleted after the loop.
    for (const QString& text : GroupTexts()) {
        auto* group = new QTreeWidgetItem(List(), {text});
        group->setFont(CreatedColumn, bold);
        groups << group;
    }
    for (QTreeWidgetItem* group : groups)
        group->setFirstColumnSpanned(true);

    // The choices are read once before the loop, because NoteChoices adds entries to the same
    // boxes while it runs.
    const QString chosenKind = m_kindNames.value(m_kinds->currentIndex());
    const int chosenCreator = m_creators->currentData().toInt();
    const int chosenAddress = m_addresses->currentData().toInt();
    const QStringList groupTexts = GroupTexts();
    for (const SentRow& row : FetchSentRows(m_dateFrom->date(), m_dateTo->date(), DateOrder() == kAscending)) {
        // Index 0 of the kind box and the value -1 in the other two mean no restriction. With a
        // kind chosen and the others at -1, messages of that kind pass whoever created them and
        // wherever they went.
        if ((m_kinds->currentIndex() > 0 && row.type != chosenKind) || (chosenCreator != -1 && row.createdBy != chosenCreator) ||
            (chosenAddress != -1 && row.addressId != chosenAddress))
            continue;
        // Only messages that passed the filters add choices, so a creator whose messages were all
        // filtered out does not appear in the box yet.
        NoteChoices(row.type, row.createdBy, row.addressId, row.addressName);
        auto* item = new QTreeWidgetItem(groups[groupTexts.indexOf(DeliveryStateText(row.facts))]);
        item->setText(CreatedColumn, row.created);
        // A creator id of 0 or less has no user to look up and leaves the cell blank.
        item->setText(CreatedByColumn,
                      row.createdBy > 0 ? SessionFrameData().GetUserByDataID(row.createdBy).Initial() : QString());
        item->setText(TypeColumn, GetMessageTypeCaption(row.type));
        item->setText(AckColumn, row.ackRecv);
        item->setText(AppAckColumn, row.appAckRecv);
        item->setText(AddressColumn, row.addressName);
        item->setText(IdColumn, QString::number(row.msgOutId));
        // An untranslated mark that UpdateButtons compares with; a change here has to be made
        // there too.
        item->setText(CanceledColumn, row.facts.canceled ? QStringLiteral("Canceled") : QString());
    }
    // Deleting an item also takes it out of the tree. The loop runs over the separate list of
    // pointers, so that removal doesn't disturb it.
    for (QTreeWidgetItem* group : groups)
        if (group->childCount() == 0)
            delete group;
    List()->expandAll();
    // The search is recursive because messages lie below the groups, and exact so that id 12 does
    // not find 112.
    const QList<QTreeWidgetItem*> found = List()->findItems(QString::number(selectedId), Qt::MatchExactly | Qt::MatchRecursive,
                                                            IdColumn);
    QTreeWidgetItem* focus = selectedId > 0 && !found.isEmpty() ? found.front() : nullptr;
    const QList<QTreeWidgetItem*> rows = ItemRows();
    // If the message is gone, the row now at its old position is taken, limited to the last one:
    // position 4 with 3 rows left gives position 2. With no rows the focus stays null and nothing
    // is current.
    if (!focus && !rows.isEmpty())
        focus = rows[std::min(selectedIndex, int(rows.size()) - 1)];
    List()->setCurrentItem(focus);
}

void TfrmCommunicationOutbox::Refresh()
{
    // A request that arrives while the frame is not idle is dropped, not queued.
    if (!IsIdle())
        return;
    FillList();
    // No message has the id -1, so UpdatePreview draws the preview again even when the same
    // message is still selected and its details may have changed.
    SetShownPreviewId(-1);
    UpdateButtons();
    UpdatePreview();
    List()->resizeColumnToContents(CreatedColumn);
}

void TfrmCommunicationOutbox::RefreshData()
{
    Refresh();
}

QList<QTreeWidgetItem*> TfrmCommunicationOutbox::ItemRows() const
{
    QList<QTreeWidgetItem*> rows;
    // Rows are collected group by group from top to bottom, which makes an index in this list the
    // position FillList remembers and restores.
    for (int g = 0; g < List()->topLevelItemCount(); ++g)
        for (int i = 0; i < List()->topLevelItem(g)->childCount(); ++i)
            rows << List()->topLevelItem(g)->child(i);
    return rows;
}

QTreeWidgetItem* TfrmCommunicationOutbox::SelectedItem() const
{
    QTreeWidgetItem* item = List()->currentItem();
    // A group has no parent and counts as no selection, so commands and preview ignore it.
    return item && item->parent() ? item : nullptr;
}

int TfrmCommunicationOutbox::SelectedId() const
{
    const QTreeWidgetItem* item = SelectedItem();
    return item ? item->text(IdColumn).toInt() : -1;
}

void TfrmCommunicationOutbox::UpdateButtons()
{
    const QTreeWidgetItem* item = SelectedItem();
    // A rule that gives no answer for the view button leaves it disabled.
    m_btnView->setEnabled(ToolBarRule(true, SelectedId()).Enabled(kViewTag).value_or(false));
    // A message can be canceled until it is acknowledged, and restored only once canceled. An
    // acknowledged message that is not canceled has both buttons off.
    const bool canceled = item && item->text(CanceledColumn) == QLatin1String("Canceled");
    const bool acknowledged = item && !item->text(AckColumn).isEmpty();
    m_btnCancel->setEnabled(item && !canceled && !acknowledged);
    m_btnRestore->setEnabled(canceled);
}

void TfrmCommunicationOutbox::UpdatePreview()
{
    const int id = SelectedId();
    // Recording 0 for the emptied preview makes the same message count as new when the slide is
    // opened again.
    if (PreViewSlide()->IsMiniMized() || id < 1) {
        Preview()->Clear();
        SetShownPreviewId(0);
        return;
    }
    // Spares fetching the message again when its preview is already on screen.
    if (id == ShownPreviewId())
        return;
    ShowOutMessageInfo(*Preview(), id);
    SetShownPreviewId(id);
}

void TfrmCommunicationOutbox::ViewMessage()
{
    const int id = SelectedId();
    // Activating a group row also arrives here and is turned away by its id of -1.
    if (id < 1)
        return;
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miCommunication));
    command.SetCommand(TModuleCommand::mcView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    command.ParamCommand().SetDataRowID(id);
    ExecuteCommand(this, command.ToString());
}

void TfrmCommunicationOutbox::SetCanceled(bool canceled)
{
    const int id = SelectedId();
    if (id < 1)
        return;
    const QString question = canceled ? tr("Cancel selected message?") : tr("Restore selected message?");
    // "No" is the preselected button, and any answer but "Yes" leaves the message unchanged.
    if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbYesNo, mbNo, 0) != mrYes)
        return;
    CallCommunication(canceled ? CommunicationFacade::CancelOutMessage : CommunicationFacade::RestoreOutMessage, id);
    // The list is read again so that the message moves to its new group; it stays selected by its
    // id if it still passes the filters.
    Refresh();
}

void TfrmCommunicationOutbox::CancelMessage()
{
    SetCanceled(true);
}

void TfrmCommunicationOutbox::RestoreMessage()
{
    SetCanceled(false);
}

void TfrmCommunicationOutbox::DoDataRowChanged(TModuleID, int)
{
    // Sender and row id are not looked at, so each such event rebuilds the whole list.
    Refresh();
}

void TfrmCommunicationOutbox::DoDataRowSigned(TModuleID, int)
{
    Refresh();
}

void TfrmCommunicationOutbox::DoDataRowAdded(TModuleID, int)
{
    Refresh();
}

void TfrmCommunicationOutbox::OnNotifyCode(TModuleID, int code)
{
    // Notifications with other codes leave the list as it is.
    if (code == kOutBoxChangedNotifyCode)
        Refresh();
}

void TfrmCommunicationOutbox::DoWorkForChanged(const TZVParty*)
{
    // The list is fetched by unit, not by party, so a change of party affects only what the
    // buttons allow.
    UpdateButtons();
}

void TfrmCommunicationOutbox::LoadUserSettings(TRegItem& item)
{
    TfrmCommunicationList::LoadUserSettings(item);
    // Any stored value other than 0 selects ascending. This only sets the button; the order takes
    // effect the next time the list is filled.
    SetDateOrder(TZVCommunicationSettings(SessionFrameData().Settings()).GetOutBoxSortDateIndex() != 0 ? kAscending : 0);
}

void TfrmCommunicationOutbox::SaveUserSettings(TRegItem& item)
{
    TfrmCommunicationList::SaveUserSettings(item);
    // Stores the button's index, 0 for descending and 1 for ascending, which is what loading
    // expects.
    TZVCommunicationSettings(SessionFrameData().Settings()).SetOutBoxSortDateIndex(DateOrder());
}

} // namespace qor
