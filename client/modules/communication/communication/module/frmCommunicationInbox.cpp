/*
 * Fetches a unit's received messages for a date range and lists them in a tree with one top-level
 * row per day. FillList is the central step: it reads the filter controls, fetches and sorts the
 * rows, builds the tree and restores the selection. It runs with the tree's signals blocked, so
 * ReloadAndPreview refreshes the preview and buttons itself afterwards. An ordinary selection
 * change updates the buttons at once and the preview through a timer. Comment and reject store a
 * change and reload, while view and process hand message ids to another frame as a command.
 */
#include "frmCommunicationInbox.h"

#include "BusFlags.h"
#include "Captions.h"
#include "Clock.h"
#include "CommunicationCalls.h"
#include "CommunicationCommands.h"
#include "CommunicationFilters.h"
#include "CommunicationImages.h"
#include "CommunicationSettings.h"
#include "CommunicationVocabulary.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "MessageDialogs.h"
#include "MessagePreview.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "Timer.h"
#include "ZVCustomSettings.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "frmComments.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

// Holds the message id on TimeColumn. Day rows store -1 there, which is how SelectedItem tells the
// two kinds of row apart.
constexpr int kIdRole = Qt::UserRole;
constexpr int kInitialPeriodDays = 7;
// Position of "Ascending" in the constructor's orders list, compared with the checked button id of
// the radio groups.
constexpr int kAscending = 1;

// Joins the short date, two spaces and the long weekday name, and adds " - Today" when both dates
// are equal, as in "<date>  Monday - Today".
QString DayText(const QDate& day, const QDate& today)
{
    QString text = DateToShortStr(false, QDateTime(day, QTime(0, 0))) + QStringLiteral("  ") +
                   QLocale().dayName(day.dayOfWeek(), QLocale::LongFormat);
    if (day == today)
        text += QStringLiteral(" - ") + QObject::tr("Today");
    return text;
}

// The order of the tests matters: an unknown type gets the rejected picture whatever its status,
// so an unknown message with status U does not show as needing work. Status P falls through to the
// last line.
TMessagePicture StatusPicture(const QString& status, bool known)
{
    if (!known || status == QLatin1String("R"))
        return TMessagePicture::Rejected;
    if (status == QLatin1String("U"))
        return TMessagePicture::NeedsWork;
    return TMessagePicture::Importable;
}

// MessageItem sets this flag for known types only, so a checkable row is a message of a known type
// and not a day row.
bool IsCheckable(const QTreeWidgetItem& item)
{
    return item.flags().testFlag(Qt::ItemIsUserCheckable);
}

} // namespace

// One message as the inbox lists it.
struct TfrmCommunicationInbox::Row {
    // FetchRows fills these members by position from a braced list, so a change of their order
    // must be made there too.
    int msgInId = 0;
    QDateTime created;
    QString status;
    QString type;
    QString fromSystemName;
    QString receiverName;
    QString comment;
};

TfrmCommunicationInbox::TfrmCommunicationInbox(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmCommunicationList(owner, bus, tr("Inbox")), m_selectionDelay(new Timer(this))
{
    SetMessageFlags(kBusQueueIdentical);

    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("Process/Import"));
    m_btnComment = AddTextToolButton(toolBar, QStringLiteral("btnComment"), tr("&Comment..."));
    m_btnReject = AddTextToolButton(toolBar, QStringLiteral("btnReject"), tr("&Reject"));
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));

    QVBoxLayout* filters = &Filters();
    m_kinds = AddFilterChoice(*filters, QStringLiteral("cmbMessageType"), tr("Message type:"));
    // Entry 0 stands for no filter. NoteKind adds later entries to both lists together, so an
    // index in the combo box finds its type name here.
    m_kindNames << kAllChoice;
    const QDate today = Now().date();
    // The first period covers today and the seven days before it, for example 8 to 15 March when
    // opened on the 15th.
    m_dateFrom = AddDateChoice(*filters, QStringLiteral("drDateFrom"), tr("From:"), today.addDays(-kInitialPeriodDays));
    m_dateTo = AddDateChoice(*filters, QStringLiteral("drDateTo"), tr("To:"), today);
    m_senders = AddFilterChoice(*filters, QStringLiteral("cmbFromAdress"), tr("From adress:"));
    filters->addWidget(new QLabel(tr("Sort order "), SlidePanel()->Client()));
    const QStringList orders = {tr("Descending"), tr("Ascending")};
    m_dateOrder = AddRadioChoice(*filters, QStringLiteral("rdoGrDate"), tr("Date"), orders);
    m_timeOrder = AddRadioChoice(*filters, QStringLiteral("rdoGrTime"), tr("Time"), orders);
    m_showProcessed = new QCheckBox(tr("Show processed"), SlidePanel()->Client());
    m_showProcessed->setObjectName(QStringLiteral("chkShowProcessed"));
    m_showRejected = new QCheckBox(tr("Show rejected"), SlidePanel()->Client());
    m_showRejected->setObjectName(QStringLiteral("chkShowRejected"));
    auto* btnUpdate = new QPushButton(tr("Update"), SlidePanel()->Client());
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    filters->addWidget(m_showProcessed);
    filters->addWidget(m_showRejected);
    filters->addWidget(btnUpdate);
    filters->addStretch();

    List()->setColumnCount(ColumnCount);
    List()->setHeaderLabels(
        {tr("Time"), tr("Status"), QString(), tr("Type"), tr("From"), tr("To receiver"), tr("Comment"), QString(), QString()});
    const std::pair<Column, int> widths[] = {{TimeColumn, 140}, {StatusColumn, 40},    {TypeColumn, 110},
                                             {FromColumn, 150}, {ReceiverColumn, 130}, {CommentColumn, 100}};
    for (const auto& [column, width] : widths)
        List()->setColumnWidth(column, width);
    // The hidden columns carry raw values for the code. UpdateButtons reads the status letter and
    // type name back from them, because the visible columns show only a picture and a caption.
    for (const Column hidden : {LetterColumn, IdColumn, TypeNameColumn})
        List()->setColumnHidden(hidden, true);
    List()->setUniformRowHeights(true);
    m_selectionDelay->SetSingleShot(true);
    m_selectionDelay->SetInterval(kSelectionDelayMs);

    connect(m_btnView, &QToolButton::clicked, this, [this] { ViewMessage(); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { ProcessMessages(); });
    connect(m_btnComment, &QToolButton::clicked, this, [this] { CommentMessage(); });
    connect(m_btnReject, &QToolButton::clicked, this, [this] { RejectMessage(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { FillList(); });
    connect(List(), &QTreeWidget::currentItemChanged, this, [this] { SelectionChanged(); });
    // Activating a day row also arrives here, and ViewMessage ignores it because its id is -1.
    connect(List(), &QTreeWidget::itemActivated, this, [this] { ViewMessage(); });
    connect(m_selectionDelay, &Timer::timeout, this, [this] { UpdatePreview(); });
    // Expanding the preview loads the current message without the delay; minimizing it cancels a
    // load that is still waiting.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        if (!miniMized)
            UpdatePreview();
        else
            m_selectionDelay->Stop();
    });
}

TfrmCommunicationInbox::~TfrmCommunicationInbox() = default;

// On the first fill nothing was selected before, so Reselect falls back to a day row; the loop
// then moves on to the first message. With no messages the loop does nothing, and UpdateButtons
// still sets the buttons for an empty list.
void TfrmCommunicationInbox::InitializeFrame()
{
    TfrmCommunicationList::InitializeFrame();
    FillList();
    for (QTreeWidgetItem* item : MessageItems()) {
        List()->setCurrentItem(item);
        break;
    }
    UpdateButtons();
    List()->resizeColumnToContents(TimeColumn);
}

// Gives -1 when no button is checked, which FetchRows treats as descending because it only tests
// for kAscending.
int TfrmCommunicationInbox::DateOrder() const
{
    return m_dateOrder->checkedId();
}

int TfrmCommunicationInbox::TimeOrder() const
{
    return m_timeOrder->checkedId();
}

// An index without a button, such as an out-of-range stored setting, leaves the present choice as
// it is.
void TfrmCommunicationInbox::SetDateOrder(int index)
{
    if (QAbstractButton* button = m_dateOrder->button(index))
        button->setChecked(true);
}

void TfrmCommunicationInbox::SetTimeOrder(int index)
{
    if (QAbstractButton* button = m_timeOrder->button(index))
        button->setChecked(true);
}

QList<TfrmCommunicationInbox::Row> TfrmCommunicationInbox::FetchRows() const
{
    // U is asked for every time and the check boxes add to it, so with both checked the letters
    // are "UPR".
    QString letters = QStringLiteral("U");
    if (m_showProcessed->isChecked())
        letters += u'P';
    if (m_showRejected->isChecked())
        letters += u'R';
    const auto inbox = CallCommunication(CommunicationFacade::GetInbox, SessionFrameData().UnitID(), m_dateFrom->date(),
                                         m_dateTo->date(), letters);
    QList<Row> rows;
    rows.reserve(inbox->RecordCount());
    // The fields are looked up once and then give the values of the record the cursor stands on,
    // which saves a lookup by name for each row.
    const Field& id = inbox->FieldByName(QStringLiteral("MsgInID"));
    const Field& created = inbox->FieldByName(QStringLiteral("Created"));
    const Field& status = inbox->FieldByName(QStringLiteral("Status"));
    const Field& type = inbox->FieldByName(QStringLiteral("MsgType"));
    const Field& from = inbox->FieldByName(QStringLiteral("FromSystemName"));
    const Field& receiver = inbox->FieldByName(QStringLiteral("ReceiverName"));
    const Field& comment = inbox->FieldByName(QStringLiteral("Comment"));
    for (inbox->First(); !inbox->Eof(); inbox->Next())
        rows.append({id.AsInteger(), created.AsDateTime(), status.AsString(), type.AsString(), from.AsString(),
                     receiver.AsString(), comment.AsString()});
    const bool ascending = DateOrder() == kAscending;
    // Messages with equal times keep their fetched order in both directions, because the
    // comparison is swapped rather than the result reversed. Sorting also brings the rows of one
    // day together, which FillList needs to open just one group for each day.
    std::stable_sort(rows.begin(), rows.end(), [ascending](const Row& a, const Row& b) {
        return ascending ? a.created < b.created : b.created < a.created;
    });
    return rows;
}

// Index 0 switches a filter off. The sender is compared by its shown text, but the type by its
// name from m_kindNames, because that combo box shows captions.
bool TfrmCommunicationInbox::PassesFilters(const Row& row) const
{
    if (m_senders->currentIndex() > 0 && row.fromSystemName != m_senders->currentText())
        return false;
    if (m_kinds->currentIndex() > 0 && row.type != m_kindNames.value(m_kinds->currentIndex()))
        return false;
    // A message of an unknown type is drawn as rejected, so it is listed only while rejected ones
    // are asked for, whatever its own status.
    return IsKnownMessageType(row.type) || m_showRejected->isChecked();
}

// Returns an item without a parent; it belongs to the caller until it is added to the tree.
QTreeWidgetItem* TfrmCommunicationInbox::DayGroup(const QDate& day) const
{
    auto* group = new QTreeWidgetItem;
    group->setText(TimeColumn, DayText(day, Now().date()));
    QFont bold = List()->font();
    bold.setBold(true);
    group->setFont(TimeColumn, bold);
    group->setData(TimeColumn, kIdRole, -1);
    // The default flags of a tree item include user-checkable, so they are replaced here to keep
    // IsCheckable false for day rows.
    group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return group;
}

QTreeWidgetItem* TfrmCommunicationInbox::MessageItem(const Row& row) const
{
    auto* item = new QTreeWidgetItem;
    const bool known = IsKnownMessageType(row.type);
    item->setText(TimeColumn, DateTimeToStr(row.created));
    item->setIcon(StatusColumn, MessagePictureIcon(StatusPicture(row.status, known)));
    item->setText(LetterColumn, row.status);
    item->setText(TypeColumn, GetMessageTypeCaption(row.type));
    item->setText(FromColumn, row.fromSystemName);
    item->setText(ReceiverColumn, row.receiverName);
    item->setText(CommentColumn, row.comment);
    item->setText(IdColumn, QString::number(row.msgInId));
    item->setText(TypeNameColumn, row.type);
    item->setData(TimeColumn, kIdRole, row.msgInId);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A check box appears only once a check state is set, and reacts only with the flag. Unknown
    // types get neither and so cannot be checked.
    if (known) {
        flags |= Qt::ItemIsUserCheckable;
        item->setCheckState(TimeColumn, Qt::Unchecked);
    }
    item->setFlags(flags);
    if (row.status == QLatin1String("R")) {
        QFont struck = List()->font();
        struck.setStrikeOut(true);
        for (int column = 0; column < ColumnCount; ++column)
            item->setFont(column, struck);
    }
    return item;
}

// Called for rows that passed the filters. Nothing is removed between fills, so a chosen index
// still means the same type after a refill.
void TfrmCommunicationInbox::NoteKind(const QString& type)
{
    if (m_kindNames.contains(type))
        return;
    m_kindNames << type;
    m_kinds->addItem(GetMessageTypeCaption(type));
}

// The match is case sensitive, so "Lab" and "LAB" become two entries. The stored value is the
// index the new entry gets, for example 3 when three entries exist already.
void TfrmCommunicationInbox::NoteSender(const QString& sender)
{
    if (m_senders->findText(sender, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        m_senders->addItem(sender, m_senders->count());
}

void TfrmCommunicationInbox::FillList()
{
    TZVFrameBusyScope busy(*this);
    // The selection is read before clear() deletes the items. The index is that of the day row,
    // either the current item itself or its parent, and 0 when nothing is current.
    const int selectedId = SelectedId();
    QTreeWidgetItem* current = List()->currentItem();
    const int selectedIndex = current ? List()->indexOfTopLevelItem(current->parent() ? current->parent() : current) : 0;
    List()->setUpdatesEnabled(false);
    // Stays in force until the method returns, so neither clear() nor Reselect can start
    // SelectionChanged on a half-built list.
    const QSignalBlocker blockSelection(List());
    List()->clear();
    const QList<Row> rows = FetchRows();
    const bool timeAscending = TimeOrder() == kAscending;
    QList<QTreeWidgetItem*> groups;
    QDate day;
    for (const Row& row : rows) {
        if (!PassesFilters(row))
            continue;
        // The test for an empty list covers a first message without a valid date: its date would
        // equal the initial value of day, no group would be opened, and groups.back() would have
        // nothing to return.
        if (groups.isEmpty() || row.created.date() != day) {
            day = row.created.date();
            groups.append(DayGroup(day));
        }
        NoteKind(row.type);
        NoteSender(row.fromSystemName);
        if (timeAscending)
            groups.back()->insertChild(0, MessageItem(row));
        else
            groups.back()->addChild(MessageItem(row));
    }
    List()->addTopLevelItems(groups);
    // Spanning takes effect only on items that are already in a tree, so this must follow
    // addTopLevelItems.
    for (QTreeWidgetItem* group : groups)
        group->setFirstColumnSpanned(true);
    List()->expandAll();
    List()->setUpdatesEnabled(true);
    Reselect(selectedId, selectedIndex);
}

// Prefers the same message. If it is gone, the day row at the old position becomes current, or the
// last one when there are fewer: index 4 with three days left gives 2.
void TfrmCommunicationInbox::Reselect(int msgInId, int rowIndex)
{
    const QList<QTreeWidgetItem*> messages = MessageItems();
    for (QTreeWidgetItem* item : messages) {
        if (item->data(TimeColumn, kIdRole).toInt() == msgInId) {
            List()->setCurrentItem(item);
            return;
        }
    }
    // The count test also protects std::clamp, whose upper bound would be -1, below the lower one,
    // for an empty list.
    if (List()->topLevelItemCount() > 0)
        List()->setCurrentItem(List()->topLevelItem(std::clamp(rowIndex, 0, List()->topLevelItemCount() - 1)));
}

QList<QTreeWidgetItem*> TfrmCommunicationInbox::MessageItems() const
{
    QList<QTreeWidgetItem*> items;
    for (int g = 0; g < List()->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = List()->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            items << group->child(i);
    }
    return items;
}

QTreeWidgetItem* TfrmCommunicationInbox::SelectedItem() const
{
    QTreeWidgetItem* item = List()->currentItem();
    return item && item->data(TimeColumn, kIdRole).toInt() > 0 ? item : nullptr;
}

int TfrmCommunicationInbox::SelectedId() const
{
    const QTreeWidgetItem* item = SelectedItem();
    return item ? item->data(TimeColumn, kIdRole).toInt() : -1;
}

void TfrmCommunicationInbox::UpdateButtons()
{
    // Setting the current item emits currentItemChanged, which leads back here through
    // SelectionChanged. The inner call finds a current item, so it goes no deeper.
    if (List()->topLevelItemCount() > 0 && !List()->currentItem())
        List()->setCurrentItem(List()->topLevelItem(0));
    const QTreeWidgetItem* item = SelectedItem();
    const QString status = item ? item->text(LetterColumn) : QString();
    // A day row and a message of unknown type both pass false for canEdit; a day row also passes
    // -1 as its id.
    const OverviewToolBarState state = ToolBarRule(item && IsCheckable(*item), SelectedId());
    const auto allowed = [&state](int tag) { return state.Enabled(tag).value_or(false); };
    m_btnView->setEnabled(allowed(kViewTag));
    m_btnComment->setEnabled(allowed(kEditTag));
    m_btnEdit->setEnabled(allowed(kEditTag) && IsImportableMessageType(item->text(TypeNameColumn)));
    // Status P or R rules out a reject even where the general toolbar rule allows it.
    m_btnReject->setEnabled(allowed(kDeleteTag) && status != QLatin1String("P") && status != QLatin1String("R"));
}

// The preview is put off by kSelectionDelayMs. UpdatePreview reads the selection when the timer
// fires, so it shows the row that is current then.
void TfrmCommunicationInbox::SelectionChanged()
{
    UpdateButtons();
    if (!PreViewSlide()->IsMiniMized())
        m_selectionDelay->Start();
}

// Clearing also resets the shown id to -1, so the same message is loaded again when it is next
// wanted.
void TfrmCommunicationInbox::UpdatePreview()
{
    const int id = SelectedId();
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        Preview()->Clear();
        SetShownPreviewId(-1);
        return;
    }
    // Avoids loading the message that is already shown. Callers that need fresh contents must
    // first set the shown id to -1.
    if (id == ShownPreviewId())
        return;
    ShowMessageInfo(*Preview(), id);
    SetShownPreviewId(id);
}

// The shown id is reset because the comment or status may have changed while the id stayed the
// same; without that, UpdatePreview would return early. The buttons are updated last, from the
// selection FillList restored.
void TfrmCommunicationInbox::ReloadAndPreview()
{
    FillList();
    SetShownPreviewId(-1);
    UpdatePreview();
    UpdateButtons();
}

void TfrmCommunicationInbox::RefreshData()
{
    ReloadAndPreview();
}

void TfrmCommunicationInbox::OpenProcessing(TViewState viewState, const QList<int>& ids)
{
    ExecuteCommand(this, ProcessingCommandText(viewState, JoinedIds(ids)));
}

void TfrmCommunicationInbox::ViewMessage()
{
    const int id = SelectedId();
    if (id > 0)
        OpenProcessing(TViewState::vsView, {id});
}

// Checked rows take precedence, and the selected row is used only when none is checked. With
// messages 5, 6 and 7 checked and 6 in status P, the command gets 5 and 7, and 6 loses its check
// mark.
void TfrmCommunicationInbox::ProcessMessages()
{
    QList<QTreeWidgetItem*> checked;
    for (QTreeWidgetItem* item : MessageItems())
        if (IsCheckable(*item) && item->checkState(TimeColumn) == Qt::Checked)
            checked << item;
    // The count includes checked rows of status P that are dropped later. 30 rows pass without a
    // question, 31 ask, and any answer but Yes stops with the check marks intact.
    if (checked.size() > kMaxQuietProcessCount &&
        MessageDlgWithCaption(tr("Process"),
                              tr("You have selected %1 messages,").arg(checked.size()) + u'\n' +
                                  tr("the process time can be very long.") + u'\n' + tr("Do You wish to continue?"),
                              MsgDlgType::mtWarning, mbYesNo, mbNo, 0) != mrYes)
        return;
    QList<int> ids;
    if (checked.isEmpty() && SelectedId() > 0)
        ids << SelectedId();
    for (QTreeWidgetItem* item : checked) {
        if (item->text(LetterColumn) == QLatin1String("P"))
            item->setCheckState(TimeColumn, Qt::Unchecked);
        else
            ids << item->data(TimeColumn, kIdRole).toInt();
    }
    // Reached when there is no message to use or when all checked rows had status P; the selected
    // row does not step in for those.
    if (ids.isEmpty()) {
        List()->viewport()->update();
        List()->setFocus();
        return;
    }
    OpenProcessing(TViewState::vsNew, ids);
}

void TfrmCommunicationInbox::CommentMessage()
{
    const QTreeWidgetItem* item = SelectedItem();
    if (!item)
        return;
    // Taken before the dialog, so the comment goes to the message that was selected when it
    // opened. The item is not used afterwards.
    const int id = SelectedId();
    const std::optional<QString> comment = TfrmComments::Ask(this, tr("Comment"), item->text(CommentColumn));
    if (!comment)
        return;
    CommunicationMessages::AddComment(id, *comment);
    ReloadAndPreview();
}

// No answer from the dialog leaves the message unchanged. After a reject with "Show rejected" off,
// the reload no longer asks for status R, so the selection falls back to a day row.
void TfrmCommunicationInbox::RejectMessage()
{
    const int id = SelectedId();
    if (id < 0)
        return;
    const std::optional<QString> comment = TfrmComments::Ask(this, tr("Reject message"), QString());
    if (!comment)
        return;
    CommunicationMessages::SetMessageStatus(id, QStringLiteral("R"), *comment);
    ReloadAndPreview();
}

// Changes reported by other modules are ignored, which spares a full fetch.
void TfrmCommunicationInbox::DoDataRowChanged(TModuleID senderModuleID, int)
{
    if (senderModuleID == TModuleID::miCommunication)
        ReloadAndPreview();
}

void TfrmCommunicationInbox::DoModuleNotify(int)
{
    ReloadAndPreview();
}

// The list belongs to the unit and is not fetched again for another party, but ToolBarRule depends
// on the party's rights.
void TfrmCommunicationInbox::DoWorkForChanged(const TZVParty*)
{
    UpdateButtons();
}

// The sort choices live in the session settings, not in the item passed in, which only the base
// class uses here. SaveUserSettings writes them back to the same place.
void TfrmCommunicationInbox::LoadUserSettings(TRegItem& item)
{
    TfrmCommunicationList::LoadUserSettings(item);
    const TZVCommunicationSettings settings(SessionFrameData().Settings());
    SetDateOrder(settings.GetInBoxSortDateIndex());
    SetTimeOrder(settings.GetInBoxSortTimeIndex());
}

void TfrmCommunicationInbox::SaveUserSettings(TRegItem& item)
{
    TfrmCommunicationList::SaveUserSettings(item);
    TZVCommunicationSettings settings(SessionFrameData().Settings());
    settings.SetInBoxSortDateIndex(DateOrder());
    settings.SetInBoxSortTimeIndex(TimeOrder());
}

} // namespace qor
