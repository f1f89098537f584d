/*
 * Lists the data rows that still wait to be sent, grouped in a tree by patient or by date and then
 * patient, and lets the user send, view or preview them or open their casebook. Fill() loads the
 * rows, sorts them and passes them to AddRows(), which drops those the casebook access or the
 * filter choices exclude and keeps the ids in hidden columns, where the later actions read them
 * back. The casebook access must be loaded before the first Fill(). The list's signals are blocked
 * while it is rebuilt or rows are removed, so the callers update the tool bar and the preview
 * themselves afterwards.
 */
#include "frmCommunicationToSend.h"

#include "BusFlags.h"
#include "CommunicationCalls.h"
#include "CommunicationFilters.h"
#include "CommunicationSettings.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FieldLabel.h"
#include "FrameSetFacade.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "SendingModules.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SignState.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVdaModule.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using Column = TfrmCommunicationToSend::Column;

// The AccessType a casebook type must have for its rows to be listed.
constexpr int kFullAccess = 3;
// The view and send tags are the keys under which UpdateToolBar() looks up the state of the two
// buttons.
constexpr int kViewTag = 3;
constexpr int kSendTag = 4;
// The sign state index for which AddDataRow() sets no icon.
constexpr int kNeverSignedImage = 3;
// The row's module is in the open container.
constexpr int kEnabledRole = Qt::UserRole + 1;
// True on group rows. Data rows never set it, and an unset role reads as false, which is what
// IsDataRow() relies on.
constexpr int kGroupRole = Qt::UserRole + 2;

// One entry per column, matched to the Column values by position alone, so a new column must take
// the same place in both.
struct ColumnLayout {
    QString caption;
    int width = 0;
    bool hidden = false;
};

// The captions and widths of the columns in the order; the column that takes the spare width is
// the casebook's.
QList<ColumnLayout> ColumnLayouts(TToSendOrder order)
{
    // The date orders show the type of record in the first column and the casebook in the second,
    // so the third is hidden there. AddRows() passes its three texts to AddDataRow() in the same
    // arrangement; change both together.
    const bool byName = order == TToSendOrder::Name;
    QList<ColumnLayout> layouts = {
        {byName ? QObject::tr("Date") : QObject::tr("Date") + u'/' + QObject::tr("Name") + u'/' + QObject::tr("Type of record"),
         byName ? 100 : 200},
        {byName ? QObject::tr("Type of record") : QObject::tr("Casebook"), 100},
        {QObject::tr("Casebook"), 100, !byName},
        {QObject::tr("Sign"), 30},
        {QObject::tr("Created date"), 120},
        {QObject::tr("Created by"), 100},
    };
    // The id columns only store numbers for Number() to read back, so they need neither caption
    // nor width.
    for (int hidden = Column::DataRowIdColumn; hidden <= Column::JournalTypeIdColumn; ++hidden)
        layouts.append({QString(), 0, true});
    layouts.append({QObject::tr("Description"), 100});
    return layouts;
}

// Gives for example "All  (0)" for the name "All" and the count 0.
QString CountedText(const QString& name, int count)
{
    return name + QStringLiteral("  (") + QString::number(count) + u')';
}

// Returns the new form through the reference. The group box owns the form, so AddChoice() can take
// the box as parent of its widgets through parentWidget().
void AddGroupedForm(QVBoxLayout& filters, QWidget* parent, const QString& title, QFormLayout*& form)
{
    auto* group = new QGroupBox(title, parent);
    form = new QFormLayout(group);
    filters.addWidget(group);
}

// The label is handed out only where the caller must enable and disable it together with its box.
QComboBox* AddChoice(QFormLayout& form, const QString& name, const QString& caption, QLabel** label = nullptr)
{
    auto* box = new QComboBox(form.parentWidget());
    box->setObjectName(name);
    QLabel* text = NewFieldLabel(caption, *box);
    form.addRow(text, box);
    if (label)
        *label = text;
    return box;
}

} // namespace

// Builds the tool bar, the choices and the list before any signal is connected, so that adding
// items or checking the default order does not start a load. The rows come first with
// InitializeFrame().
TfrmCommunicationToSend::TfrmCommunicationToSend(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(new QTreeWidget(BackPanel())), m_previewHolder(new QWidget(this))
{
    KeepPreviewState();
    SetModuleId(TModuleID::miCommunication);
    SetCaption(tr("To send"));
    SetCanPrint(false);
    SetCanRefresh(true);
    SetMessageFlags(kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted | kBusDeliverWhilePartyInactive |
                    kBusIgnoreNonJournalSenders);

    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnSend = AddTextToolButton(toolBar, QStringLiteral("btnSend"), tr("Send"));
    m_btnOpenJournal = AddTextToolButton(toolBar, QStringLiteral("btnOpenJournal"), tr("&Open casebook..."));
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));

    QWidget* panel = SlidePanel()->Client();
    auto* filters = new QVBoxLayout(panel);
    QFormLayout* sendForm = nullptr;
    AddGroupedForm(*filters, panel, tr("Send"), sendForm);
    m_sendFor = AddChoice(*sendForm, QStringLiteral("cmbSendFor"), QString());
    m_sendFor->addItems({tr("Send my own"), tr("Contrasend for")});
    m_sendForName = AddChoice(*sendForm, QStringLiteral("cmbSendForName"), tr("Send for:"), &m_sendForNameLabel);
    QFormLayout* selectionForm = nullptr;
    AddGroupedForm(*filters, panel, tr("Selection"), selectionForm);
    m_journalSelect = AddChoice(*selectionForm, QStringLiteral("cmbJournalSelect"), tr("Casebook type:"));
    m_patientSelect = AddChoice(*selectionForm, QStringLiteral("cmbPatientSelect"), tr("Patient:"), &m_patientLabel);
    m_createdBy = AddChoice(*selectionForm, QStringLiteral("cmbCreatedBy"), tr("Created by:"), &m_createdByLabel);
    // The position of each item is cast to TCreatedByChoice in Filter() and UpdateCaption(), so
    // the items must keep the order of that enumeration.
    m_createdBy->addItems({tr("All"), tr("Me"), tr("Other")});
    auto* orderBox = new QGroupBox(tr("Sort order"), panel);
    auto* orderLayout = new QVBoxLayout(orderBox);
    m_order = new QButtonGroup(this);
    // The position in this array becomes the button id, which Order() casts to TToSendOrder and
    // the user settings store. A new order therefore belongs at the end of both.
    const std::pair<const char*, QString> orders[] = {{"rdoName", tr("Name")},
                                                      {"rdoDescending", tr("Date descending")},
                                                      {"rdoAscending", tr("Date ascending")}};
    for (int id = 0; id < int(std::size(orders)); ++id) {
        auto* button = new QRadioButton(orders[id].second, orderBox);
        button->setObjectName(QLatin1String(orders[id].first));
        m_order->addButton(button, id);
        orderLayout->addWidget(button);
    }
    m_order->button(int(TToSendOrder::Name))->setChecked(true);
    filters->addWidget(orderBox);
    filters->addStretch();
    // Matches the first choice, "Send my own", where no other person is chosen.
    m_sendForName->setEnabled(false);
    m_sendForNameLabel->setEnabled(false);

    m_list->setObjectName(QStringLiteral("TreeList"));
    m_list->setColumnCount(ColumnCount);
    auto* backLayout = new QVBoxLayout(BackPanel());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(m_list);
    WorkSpace()->setWidgetResizable(true);
    // UpdatePreview() adds its frame to this layout, so the holder must have one from the start.
    new QVBoxLayout(m_previewHolder);
    PreViewSlide()->setObjectName(QStringLiteral("ZVPreViewSlide1"));
    PreViewSlide()->SetContent(m_previewHolder);
    SetColumnsForOrder();
    UpdateCaption();

    connect(m_btnView, &QToolButton::clicked, this, [this] { ViewRow(); });
    connect(m_btnSend, &QToolButton::clicked, this, [this] { Send(); });
    connect(m_btnOpenJournal, &QToolButton::clicked, this, [this] { OpenCasebook(); });
    // This box and the creator box listen to currentIndexChanged, which code can trigger too;
    // whoever sets them without wanting a reload must block their signals.
    connect(m_sendFor, &QComboBox::currentIndexChanged, this, [this] {
        UpdateSendForControls();
        Refresh();
    });
    connect(m_createdBy, &QComboBox::currentIndexChanged, this, [this] {
        UpdateCaption();
        Refresh();
    });
    // activated comes only from a choice by the user, so ResetChoices() and Fill() can clear and
    // refill these boxes without starting another Refresh().
    for (QComboBox* box : {m_sendForName, m_journalSelect, m_patientSelect})
        connect(box, &QComboBox::activated, this, [this] { Refresh(); });
    connect(m_order, &QButtonGroup::idClicked, this, [this] { Refresh(); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] {
        UpdateToolBar();
        UpdatePreview();
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { ViewRow(); });
    m_list->installEventFilter(this);
    // A minimized slide gets no preview, so the frame has to be created when the slide is opened
    // again.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this] { UpdatePreview(); });
}

TfrmCommunicationToSend::~TfrmCommunicationToSend() = default;

void TfrmCommunicationToSend::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    {
        // Without the blockers a changed index would run Refresh() here, before the casebook
        // access is loaded. The two update calls below do what the blocked handlers would have
        // done for the controls and the caption.
        const QSignalBlocker sendFor(m_sendFor);
        const QSignalBlocker createdBy(m_createdBy);
        m_sendFor->setCurrentIndex(SendMyOwn);
        m_createdBy->setCurrentIndex(int(TCreatedByChoice::All));
    }
    UpdateSendForControls();
    UpdateCaption();
    RebuildPatientChoice();
    m_sendingModules = SendingModules(Party());
    // Without the access table no row could pass the check in AddRows(), so the frame closes
    // instead of showing an empty list.
    if (!LoadCasebookAccess()) {
        CloseFrame();
        return;
    }
    // No index of the "Send" choice equals -1, so the next Fill() rebuilds the choices as well as
    // the rows.
    m_shownSendFor = -1;
    Fill();
    RebuildPatientChoice();
    UpdateToolBar();
    UpdatePreview();
}

// Returns false when the facade gives no data set, and then leaves the table as it was. A casebook
// type without an entry later reads as 0, which is not full access.
bool TfrmCommunicationToSend::LoadCasebookAccess()
{
    TZVFrameData& frameData = SessionFrameData();
    const FacadeDataSet access = FacadeProxy::Call(frameData.Facade(), FrameSetFacade::GetJournalTypeAccess, frameData.UnitID());
    if (!access)
        return false;
    m_casebookAccess.clear();
    for (access->First(); !access->Eof(); access->Next())
        m_casebookAccess.insert(access->FieldByName(QStringLiteral("JournalTypeID")).AsInteger(),
                                access->FieldByName(QStringLiteral("AccessType")).AsInteger());
    return true;
}

TToSendOrder TfrmCommunicationToSend::Order() const
{
    // checkedId() is -1 when no button is checked; the id 0, the first button, stands in for it.
    return TToSendOrder(std::max(0, m_order->checkedId()));
}

void TfrmCommunicationToSend::SetOrder(TToSendOrder order)
{
    if (QAbstractButton* button = m_order->button(int(order)))
        button->setChecked(true);
}

// Index 0 is "All" in the three boxes tested with "> 0", and an empty box has index -1; both give
// -1 for no restriction. With the second casebook entry chosen, journalTypeId is the id stored as
// that entry's data.
TToSendFilter TfrmCommunicationToSend::Filter() const
{
    return {.journalTypeId = m_journalSelect->currentIndex() > 0 ? m_journalSelect->currentData().toInt() : -1,
            .patientId = m_patientSelect->currentIndex() > 0 ? m_patientSelect->currentData().toInt() : -1,
            .ownerUserId = m_sendForName->currentIndex() > 0 ? m_sendForName->currentData().toInt() : -1,
            .createdBy = TCreatedByChoice(std::max(0, m_createdBy->currentIndex())),
            .loginUserDataId = SessionFrameData().LoginUser().DataID()};
}

// Leaves each choice at "All" and sets the counts to zero, so that NoteChoices() can build the
// entries again from the rows. The patient box keeps its entries, as those come from the open
// patients.
void TfrmCommunicationToSend::ResetChoices()
{
    m_journalSelect->clear();
    m_journalSelect->addItem(CountedText(tr("All"), 0), -1);
    m_sendForName->clear();
    m_sendForName->addItem(tr("All"), -1);
    m_patientSelect->setCurrentIndex(0);
    m_casebookCounts.clear();
    m_casebookTotal = 0;
}

// Reloads the rows with the current choices. Only a changed "Send" choice, or m_shownSendFor set
// to -1, rebuilds the casebook and person choices; otherwise the user's selections in them stay
// and narrow the list.
void TfrmCommunicationToSend::Fill()
{
    TZVFrameBusyScope busy(*this);
    // Clearing the tree and setting the current row would otherwise run the currentItemChanged
    // handler, and with it the preview, in the middle of the rebuild.
    const QSignalBlocker blockList(m_list);
    const bool rebuild = m_sendFor->currentIndex() != m_shownSendFor;
    // The reset must come before AddRows(), which reads the filter: an old casebook or person
    // choice would otherwise hide rows of the new set and keep them out of the rebuilt choices.
    if (rebuild) {
        ResetChoices();
        m_shownSendFor = m_sendFor->currentIndex();
    }
    const FacadeDataSet loaded = CallCommunication(m_shownSendFor == SendMyOwn ? CommunicationFacade::GetOwnToSend
                                                                               : CommunicationFacade::GetOthersToSend);
    if (!loaded)
        return;
    QList<TToSendRow> rows = ReadToSendRows(*loaded);
    // Names are noted for all loaded rows, also those the filter hides, so that
    // RebuildPatientChoice() can name a chosen patient who is no longer open.
    for (const TToSendRow& row : rows)
        m_patientNames.insert(row.patientId, row.patientName);
    // AddRows() starts a new group whenever the date or the patient differs from the row before,
    // so rows of one group must lie next to each other.
    SortToSendRows(rows, Order());
    AddRows(rows, rebuild);
    if (rebuild) {
        m_journalSelect->setCurrentIndex(0);
        m_sendForName->setCurrentIndex(0);
    }
    FocusRow(m_list->topLevelItem(0));
}

// Runs at each fill because the captions, the hidden third column and the stretched column depend
// on the order.
void TfrmCommunicationToSend::SetColumnsForOrder()
{
    const QList<ColumnLayout> layouts = ColumnLayouts(Order());
    QStringList captions;
    for (const ColumnLayout& layout : layouts)
        captions << layout.caption;
    m_list->setHeaderLabels(captions);
    for (int column = 0; column < layouts.size(); ++column) {
        m_list->setColumnHidden(column, layouts[column].hidden);
        if (!layouts[column].hidden)
            m_list->setColumnWidth(column, layouts[column].width);
    }
    const int stretch = Order() == TToSendOrder::Name ? CasebookColumn : TypeColumn;
    for (int column = 0; column < ColumnCount; ++column)
        m_list->header()->setSectionResizeMode(column, column == stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
    // Otherwise the last column, the description, would stretch too and share the spare width with
    // the casebook.
    m_list->header()->setStretchLastSection(false);
}

void TfrmCommunicationToSend::AddRows(const QList<TToSendRow>& rows, bool rebuildChoices)
{
    m_list->clear();
    SetColumnsForOrder();
    const TToSendFilter filter = Filter();
    // Rows name their users by DataID while the "Send for" choice stores the ID; the filter gets
    // this function to translate one to the other.
    const auto userIdOf = [](int userDataId) { return SessionFrameData().GetUserByDataID(userDataId).ID(); };
    QFont bold = m_list->font();
    bold.setBold(true);
    // The item must already be in the tree when it gets here, because setFirstColumnSpanned() has
    // no effect on an item without a view.
    const auto newGroup = [&bold](QTreeWidgetItem* item, const QString& text) {
        item->setText(DateColumn, text);
        item->setFont(DateColumn, bold);
        item->setData(DateColumn, kGroupRole, true);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setFirstColumnSpanned(true);
        return item;
    };
    QTreeWidgetItem* dateGroup = nullptr;
    QTreeWidgetItem* patientGroup = nullptr;
    for (const TToSendRow& row : rows) {
        // Excluded rows are skipped before any group is made, so no group is left empty.
        if (m_casebookAccess.value(row.journalTypeId) != kFullAccess || !PassesToSendFilter(row, filter, userIdOf))
            continue;
        if (Order() == TToSendOrder::Name) {
            // With sorted rows for the patients 12, 12 and 15 this makes two groups, the first
            // with two rows.
            if (!patientGroup || Number(*patientGroup, PatientIdColumn) != row.patientId) {
                patientGroup = newGroup(new QTreeWidgetItem(m_list), ToSendPatientText(row));
                patientGroup->setText(PatientIdColumn, QString::number(row.patientId));
                patientGroup->setText(JournalTypeIdColumn, QString::number(row.journalTypeId));
            }
            AddDataRow(*patientGroup, row, DateTimeToStr(row.dataDate), ModuleCaption(row.moduleId), row.journalTypeName);
        } else {
            // Groups are compared by the displayed text, so rows with different times on one day
            // share a group.
            const QString dateText = DateToShortStr(false, row.dataDate);
            if (!dateGroup || dateGroup->text(DateColumn) != dateText) {
                dateGroup = newGroup(new QTreeWidgetItem(m_list), dateText);
                // A new date needs patient groups of its own. If patient 12 ends one date and
                // begins the next, the old pointer would put the row under the earlier date.
                patientGroup = nullptr;
            }
            if (!patientGroup || patientGroup->data(DateColumn, Qt::UserRole).toInt() != row.patientId) {
                patientGroup = newGroup(new QTreeWidgetItem(dateGroup), ToSendPatientText(row));
                // The patient id is kept as item data here and not in the patient column, so
                // Number() gives -1 for that column and ViewRow() ignores these groups.
                patientGroup->setData(DateColumn, Qt::UserRole, row.patientId);
                patientGroup->setText(JournalTypeIdColumn, QString::number(row.journalTypeId));
            }
            AddDataRow(*patientGroup, row, ModuleCaption(row.moduleId), row.journalTypeName, QString());
        }
        // Counted only on a rebuild; a later refresh would add the same rows to the counts again.
        if (rebuildChoices)
            NoteChoices(row);
    }
    m_list->expandAll();
}

// The three texts depend on the sort order, the other columns do not. The ids are written as text
// into hidden columns and are the only link from the item back to its row, as the TToSendRow is
// not kept.
QTreeWidgetItem* TfrmCommunicationToSend::AddDataRow(QTreeWidgetItem& parent, const TToSendRow& row, const QString& firstText,
                                                     const QString& secondText, const QString& thirdText)
{
    auto* item = new QTreeWidgetItem(&parent);
    item->setText(DateColumn, firstText);
    item->setText(TypeColumn, secondText);
    item->setText(CasebookColumn, thirdText);
    const int sign = GetSignStateImageIndex(row.version, row.firstSignedVersion, row.signedBy, false);
    if (sign != kNeverSignedImage)
        item->setIcon(SignColumn, ImageModule2().Common_Sign14().GetIcon(sign));
    item->setData(SignColumn, Qt::UserRole, sign);
    item->setText(CreatedColumn, DateTimeToStr(row.created));
    item->setText(CreatedByColumn, SessionFrameData().GetUserByDataID(row.createdBy).Name());
    const std::pair<Column, int> numbers[] = {{DataRowIdColumn, row.dataRowId},
                                              {VersionColumn, row.version},
                                              {ModuleIdColumn, row.moduleId},
                                              {PatientIdColumn, row.patientId},
                                              {JournalTypeIdColumn, row.journalTypeId}};
    for (const auto& [column, value] : numbers)
        item->setText(column, QString::number(value));
    item->setText(DescriptionColumn, row.description);
    // A row whose module is not in the open container is still listed, but greyed and without a
    // check box, since sending, viewing and previewing go through the module.
    const bool available = ModuleOf(row.moduleId) != nullptr;
    item->setData(DateColumn, kEnabledRole, available);
    if (available) {
        item->setCheckState(DateColumn, Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        for (int column = 0; column < ColumnCount; ++column)
            item->setForeground(column, m_list->palette().brush(QPalette::Disabled, QPalette::Text));
    }
    return item;
}

// Adds the row's owner and casebook to the choices once and counts the row. Three rows of the
// casebook types 5, 5 and 7 give two casebook entries with "(2)" and "(1)", and "All  (3)" in
// front.
void TfrmCommunicationToSend::NoteChoices(const TToSendRow& row)
{
    const TZVPerson& owner = SessionFrameData().GetUserByDataID(row.ownedBy);
    if (m_sendForName->findData(owner.ID()) < 0)
        m_sendForName->addItem(owner.Name(), owner.ID());
    // operator[] starts a new casebook type at 0, so its first row gives 1.
    const int count = ++m_casebookCounts[row.journalTypeId];
    const QString text = CountedText(row.journalTypeName.trimmed(), count);
    if (const int index = m_journalSelect->findData(row.journalTypeId); index >= 0)
        m_journalSelect->setItemText(index, text);
    else
        m_journalSelect->addItem(text, row.journalTypeId);
    m_journalSelect->setItemText(0, CountedText(tr("All"), ++m_casebookTotal));
}

void TfrmCommunicationToSend::Refresh()
{
    // A request that comes while the frame is not idle is dropped, not queued.
    if (!IsIdle())
        return;
    Fill();
    if (m_list->focusPolicy() != Qt::NoFocus && m_list->isVisible())
        m_list->setFocus();
    // Fill() ran with the list's signals blocked, so neither the preview nor the buttons have
    // followed the new current row yet.
    UpdatePreview();
    UpdateToolBar();
}

// Forces a rebuild of the choices too, so the casebook, person and patient selections go back to
// "All". The refreshes after a message or a new filter choice keep them.
void TfrmCommunicationToSend::RefreshData()
{
    m_shownSendFor = -1;
    Refresh();
}

// Refills the box from the open patients and restores the selection by patient id, as the
// positions may have changed.
void TfrmCommunicationToSend::RebuildPatientChoice()
{
    const int chosen = m_patientSelect->currentIndex() > 0 ? m_patientSelect->currentData().toInt() : -1;
    const QSignalBlocker block(m_patientSelect);
    m_patientSelect->clear();
    m_patientSelect->addItem(tr("All"), -1);
    const QList<OpenPatient> open = SessionFrameData().GetOpenPatients();
    // The first entry of the open patients is left out, and a patient who occurs twice is added
    // once.
    for (const OpenPatient& patient : open.mid(1))
        if (m_patientSelect->findData(patient.patientId) < 0)
            m_patientSelect->addItem(patient.name, patient.patientId);
    if (chosen != -1) {
        // A chosen patient who was closed is put back, so the filter does not change behind the
        // user's back. If no loaded row gave a name, the id itself is shown, for example "57".
        if (m_patientSelect->findData(chosen) < 0)
            m_patientSelect->addItem(m_patientNames.value(chosen, QString::number(chosen)), chosen);
        m_patientSelect->setCurrentIndex(m_patientSelect->findData(chosen));
    }
    // With "All" as the only entry there is nothing to choose.
    const bool choosable = m_patientSelect->count() >= 2;
    m_patientSelect->setEnabled(choosable);
    m_patientLabel->setEnabled(choosable);
}

// The person choice belongs to "Contrasend for" and the creator choice to "Send my own", so one of
// the two pairs is enabled at a time.
void TfrmCommunicationToSend::UpdateSendForControls()
{
    const bool own = m_sendFor->currentIndex() == SendMyOwn;
    m_sendForName->setEnabled(!own);
    m_sendForNameLabel->setEnabled(!own);
    m_createdBy->setEnabled(own);
    m_createdByLabel->setEnabled(own);
}

// With "Me" chosen the text is " To send-Data written by me"; "All" adds nothing.
void TfrmCommunicationToSend::UpdateCaption()
{
    QString caption = u' ' + tr("To send");
    switch (TCreatedByChoice(std::max(0, m_createdBy->currentIndex()))) {
    case TCreatedByChoice::Me:
        caption += u'-' + tr("Data written by me");
        break;
    case TCreatedByChoice::Other:
        caption += u'-' + tr("Data written by other");
        break;
    case TCreatedByChoice::All:
        break;
    }
    SetCaptionBarText(caption);
}

// Returns null without a party or when none of its modules has this id; callers treat both as "not
// available".
TZVdaModule* TfrmCommunicationToSend::ModuleOf(int moduleId) const
{
    if (!Party())
        return nullptr;
    for (TZVdaModule* module : Party()->GetModules())
        if (ModuleIDToInt(module->ModuleID()) == moduleId)
            return module;
    return nullptr;
}

QString TfrmCommunicationToSend::ModuleCaption(int moduleId) const
{
    if (const TZVdaModule* module = ModuleOf(moduleId))
        return module->Caption();
    return tr("Module %1 is not available").arg(QString::number(moduleId) + u':' + ModuleIntToStr(moduleId));
}

bool TfrmCommunicationToSend::IsDataRow(const QTreeWidgetItem* item)
{
    // Null is accepted and gives false, so callers can pass currentItem() untested.
    return item && !item->data(DateColumn, kGroupRole).toBool();
}

// Reads an id back from its column. An empty or non-numeric text gives -1, so group rows without
// the id need no case of their own.
int TfrmCommunicationToSend::Number(const QTreeWidgetItem& item, Column column)
{
    bool ok = false;
    const int value = item.text(column).toInt(&ok);
    return ok ? value : -1;
}

// Returns the rows in list order. Rows of unavailable modules never get a check state and so read
// as unchecked.
QList<QTreeWidgetItem*> TfrmCommunicationToSend::CheckedRows() const
{
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if (IsDataRow(*it) && (*it)->checkState(DateColumn) == Qt::Checked)
            rows << *it;
    return rows;
}

// True means the row is done with and the caller is to take it out of the list; false leaves it
// there, as when its module is not open.
bool TfrmCommunicationToSend::SendRow(const QTreeWidgetItem& item)
{
    TZVdaModule* module = ModuleOf(Number(item, ModuleIdColumn));
    if (!module)
        return false;
    const int dataRowId = Number(item, DataRowIdColumn);
    // The list may be older than the data, so the row is looked up again before it is sent. A row
    // with no entries left is reported and removed, not sent a second time.
    const FacadeDataSet entries = CallCommunication(CommunicationFacade::GetToSendEntries, dataRowId);
    if (!entries || entries->IsEmpty()) {
        MessageDlgDefault(tr("Datarow removed from to send list"), MsgDlgType::mtInformation, mbOK, mbOK, 0);
        return true;
    }
    return module->SendDataRow(dataRowId);
}

// Climbs as long as the item is its parent's only child and deletes from there, children included.
// The last row of the only patient under a date thus takes the patient and the date group with it.
void TfrmCommunicationToSend::DeleteWithEmptiedGroups(QTreeWidgetItem* item)
{
    while (item->parent() && item->parent()->childCount() == 1)
        item = item->parent();
    delete item;
}

// Must be called before the row is deleted. It climbs exactly like DeleteWithEmptiedGroups(), so
// the item it returns lies outside the part that is going to be deleted.
QTreeWidgetItem* TfrmCommunicationToSend::NeighbourAfterRemoving(QTreeWidgetItem* item) const
{
    while (item->parent() && item->parent()->childCount() == 1)
        item = item->parent();
    QTreeWidgetItem* parent = item->parent();
    const int count = parent ? parent->childCount() : m_list->topLevelItemCount();
    const int index = parent ? parent->indexOfChild(item) : m_list->indexOfTopLevelItem(item);
    // After the climb a count of 1 is possible only at the top level: the whole list is about to
    // become empty.
    if (count == 1)
        return nullptr;
    // Takes the next sibling, or the previous one for the last: of three, index 0 gives 1 and
    // index 2 gives 1. It may be a group, which FocusRow() resolves to a row.
    const int neighbour = index + 1 < count ? index + 1 : index - 1;
    return parent ? parent->child(neighbour) : m_list->topLevelItem(neighbour);
}

// Goes down to the first row without children, so that a data row and not its group becomes
// current. Null, from an empty list, clears the current row.
void TfrmCommunicationToSend::FocusRow(QTreeWidgetItem* item)
{
    while (item && item->childCount() > 0) {
        item->setExpanded(true);
        item = item->child(0);
    }
    m_list->setCurrentItem(item);
}

// Sends the checked rows, or the focused data row when none is checked. Rows for which SendRow()
// returns false stay in the list.
void TfrmCommunicationToSend::Send()
{
    const QList<QTreeWidgetItem*> checked = CheckedRows();
    {
        // Removing rows moves the current row; without the blocker each move would build a preview
        // for a row that may be the next to go.
        const QSignalBlocker block(m_list);
        if (!checked.isEmpty()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The collected pointers stay valid during the loop, because a group is deleted only
            // together with its last row and so never takes another checked row along.
            for (auto it = checked.crbegin(); it != checked.crend(); ++it)
                if (SendRow(**it))
                    DeleteWithEmptiedGroups(*it);
            QApplication::restoreOverrideCursor();
            if (!m_list->currentItem())
                FocusRow(m_list->topLevelItem(0));
        } else if (QTreeWidgetItem* focused = m_list->currentItem(); IsDataRow(focused)) {
            // Determined while the row still has its place in the tree; after the deletion its
            // siblings could no longer be found from it.
            QTreeWidgetItem* next = NeighbourAfterRemoving(focused);
            const int dataRowId = Number(*focused, DataRowIdColumn);
            if (SendRow(*focused)) {
                PostModuleNotify(dataRowId);
                DeleteWithEmptiedGroups(focused);
                FocusRow(next);
            }
        }
    }
    m_list->setFocus();
    // Catches up on what the blocked currentItemChanged handler would have done.
    UpdateToolBar();
    UpdatePreview();
}

// Builds the command for both buttons. With openCasebookOnly it names just the casebook and allows
// its pop-ups and default macro; otherwise a data row also gets a module part that opens the
// record in its view. A group row gives the casebook type -1 and no module part.
QString TfrmCommunicationToSend::CommandForRow(const QTreeWidgetItem& item, bool openCasebookOnly) const
{
    TZVMacroCommand command;
    const bool dataRow = IsDataRow(&item);
    command.Journal().SetJournalTypeID(dataRow ? Number(item, JournalTypeIdColumn) : -1);
    command.Journal().SetPatientID(Number(item, PatientIdColumn));
    command.Journal().SetShowPopUps(openCasebookOnly);
    command.Journal().SetRunDefaultMacro(openCasebookOnly);
    if (dataRow && !openCasebookOnly) {
        command.Module().SetModuleID(Number(item, ModuleIdColumn));
        command.Module().SetCommand(TModuleCommand::mcView);
        command.Module().ParamCommand().SetViewState(TViewState::vsView);
        command.Module().ParamCommand().SetDataRowID(Number(item, DataRowIdColumn));
    }
    return command.ToString();
}

void TfrmCommunicationToSend::ViewRow()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (item && Number(*item, PatientIdColumn) > 0)
        ExecuteCommand(this, CommandForRow(*item, false));
}

// Counts groups as well as data rows. A single data row makes 2 when ordered by name and 3 when
// ordered by date.
int TfrmCommunicationToSend::RowCount() const
{
    int rows = 0;
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        ++rows;
    return rows;
}

bool TfrmCommunicationToSend::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Since each data row has a group above it, more than one item means there is a row to
        // view. Returning true keeps the key from the tree.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && RowCount() > 1) {
            ViewRow();
            return true;
        }
    }
    return TZVSlideFrame::eventFilter(watched, event);
}

// Needs both a patient and a casebook type, while ViewRow() is content with a patient.
void TfrmCommunicationToSend::OpenCasebook()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (item && Number(*item, PatientIdColumn) > 0 && Number(*item, JournalTypeIdColumn) > 0)
        ExecuteCommand(this, CommandForRow(*item, true));
}

void TfrmCommunicationToSend::UpdateToolBar()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    // Group rows never set this role, so they count as not enabled.
    const bool enabled = item && item->data(DateColumn, kEnabledRole).toBool();
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = ModuleId();
    input.canEdit = enabled;
    // Without a focused data row the id is -1.
    input.rowId = IsDataRow(item) && m_list->topLevelItemCount() > 0 ? Number(*item, DataRowIdColumn) : -1;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    // A tag for which the state has no value leaves its button disabled.
    m_btnView->setEnabled(state.Enabled(kViewTag).value_or(false));
    m_btnSend->setEnabled(state.Enabled(kSendTag).value_or(false));
    m_btnOpenJournal->setEnabled(item && Number(*item, JournalTypeIdColumn) > 0 && (!IsDataRow(item) || enabled));
    SetCanCopyLink(IsDataRow(item));
}

void TfrmCommunicationToSend::UpdatePreview()
{
    // The old frame goes first and the pointer is cleared before any early return, so a group row,
    // a minimized slide or an unavailable module leaves the preview empty.
    delete m_previewFrame;
    m_previewFrame = nullptr;
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!IsDataRow(item) || PreViewSlide()->IsMiniMized())
        return;
    TZVdaModule* module = ModuleOf(Number(*item, ModuleIdColumn));
    if (!module)
        return;
    TZVOpenModuleCommand command;
    command.SetModuleID(Number(*item, ModuleIdColumn));
    command.SetCommand(TModuleCommand::mcPreView);
    command.ParamCommand().SetDataRowID(Number(*item, DataRowIdColumn));
    // The module hands its frame back through this reference; null means it has no preview for the
    // row.
    QWidget* frame = nullptr;
    module->CreateFrameForCommand(m_previewHolder, frame, command);
    if (frame) {
        m_previewFrame = frame;
        m_previewHolder->layout()->addWidget(frame);
    }
}

// Adds one link for the focused data row and none for a group, in step with UpdateToolBar(), which
// allows copying a link only on a data row.
void TfrmCommunicationToSend::GetDataRowLinks(TZVDataRowLinkList& links, int)
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!IsDataRow(item))
        return;
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = Number(*item, DataRowIdColumn);
    link.ModuleID = IntToModuleID(Number(*item, ModuleIdColumn));
    link.PatientID = Number(*item, PatientIdColumn);
    link.JournalTypeID = Number(*item, JournalTypeIdColumn);
    link.Text = item->text(TypeColumn);
}

// Only modules from the list made in InitializeFrame() cause a reload. Before that the list is
// empty and messages are ignored.
void TfrmCommunicationToSend::RefreshFromSender(TModuleID senderModuleID)
{
    if (m_sendingModules.contains(senderModuleID))
        Refresh();
}

void TfrmCommunicationToSend::DoDataRowChanged(TModuleID senderModuleID, int)
{
    RefreshFromSender(senderModuleID);
}

void TfrmCommunicationToSend::DoDataRowAdded(TModuleID senderModuleID, int)
{
    RefreshFromSender(senderModuleID);
}

void TfrmCommunicationToSend::DoDataRowDeleted(TModuleID senderModuleID, int)
{
    RefreshFromSender(senderModuleID);
}

void TfrmCommunicationToSend::DoPartyActivated(const TZVParty* party)
{
    // The activation of another party is the occasion to bring the list of open patients up to
    // date; this frame's own party is skipped.
    if (party != Party())
        RebuildPatientChoice();
}

void TfrmCommunicationToSend::DoWorkForChanged(const TZVParty*)
{
    // The buttons depend on the party's rights, which UpdateToolBar() reads anew.
    UpdateToolBar();
}

void TfrmCommunicationToSend::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    const int index = TZVCommunicationSettings(SessionFrameData().Settings()).GetOutBoxSortDateIndex();
    // A stored index outside the known orders is ignored and the current order stays. SetOrder()
    // only checks the button, which sends no idClicked, so nothing reloads here and the next
    // Fill() applies the order.
    if (index >= int(TToSendOrder::Name) && index <= int(TToSendOrder::DateAscending))
        SetOrder(TToSendOrder(index));
}

void TfrmCommunicationToSend::SaveUserSettings(TRegItem& item)
{
    TZVSlideFrame::SaveUserSettings(item);
    TZVCommunicationSettings(SessionFrameData().Settings()).SetOutBoxSortDateIndex(int(Order()));
}

} // namespace qor
