/*
 * Runs the editor frame for a laboratory order, new or stored. The constructor builds the
 * controls; InitializeFrame then calls Start, which loads the stored order set or asks for an
 * empty one. From there catalogue picks become order lines, additional information and a running
 * cost total, all held in members from which the tables are redrawn. Code that fills controls
 * itself does so in a busy scope, since handlers that test IsIdle would otherwise count it as a
 * user's edit. Saving, and printing with unsaved changes, go through Checked and then
 * FillOrderSet, which writes the screen into an order set.
 */
#include "LabOrderEdit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DefinedMacroCommands.h"
#include "EditLinks.h"
#include "Error.h"
#include "ExamCodes.h"
#include "FacadeProxy.h"
#include "LabSetRows.h"
#include "LabSettings.h"
#include "CatalogInfoPanel.h"
#include "CopyToPanel.h"
#include "MedicationGrid.h"
#include "Lab_Data.h"
#include "PreViewSlide.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "frmNotatInfo.h"
#include "RegItem.h"
#include "ZVAutoCorrection.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVdaModule.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "OpenModuleCommand.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

const QString kLineBreak = QStringLiteral("\r\n");
// Upper limit for the rows a drop-down shows before it scrolls. The laboratory list takes it
// outright, the two user lists use it as a cap on their own count.
constexpr int kMaxListRows = 20;
// The index of a group node's group; its Qt::UserRole holds -1, an analysis node's its position.
constexpr int kGroupIndexRole = Qt::UserRole + 1;

// The "!" on the colour of the additional-information marker.
QIcon AddInfoMarker()
{
    // The same 10 by 16 pixels as the icon size of the order line table, so the marker is drawn
    // there without scaling.
    QPixmap marker(10, 16);
    marker.fill(QColor(166, 202, 240));
    QPainter painter(&marker);
    painter.drawText(QRect(3, 1, 7, 15), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("!"));
    return QIcon(marker);
}

QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// Meant for the code columns of an order line. Columns such as the location are written with
// SetAsString directly and can therefore hold an empty string, while a missing code is stored as
// null.
void SetTextOrNull(DataSet& rows, const QString& field, const QString& text)
{
    if (text.isEmpty())
        rows.FieldByName(field).Clear();
    else
        rows.FieldByName(field).SetAsString(text);
}

QString ShortDateText(const QDateTime& value)
{
    return DateToShortStr(false, value);
}

// The date alone for no time or midnight; null without a complete date.
QVariant DateAndTime(const QDate& date, const QString& timeText)
{
    if (!date.isValid())
        return {};
    // Surrounding spaces are dropped, so " 7:05 " gives 7:05. Text that does not fit the pattern,
    // such as "7.05" or "25:00", counts as no time and becomes midnight. LoadOrder shows midnight
    // as an empty time field, so an entered 0:00 comes back blank.
    const QTime time = QTime::fromString(timeText.trimmed(), QStringLiteral("H:mm"));
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

void SetColumnWidths(QTableWidget& grid, std::initializer_list<int> widths)
{
    int column = 0;
    for (int width : widths)
        grid.setColumnWidth(column++, width);
}

// Returns -1 when no item carries the value, and the list is then left without a selection.
// LoadOrder takes that as the cue to add the absent user, and Checked refuses to save while either
// user list is in that state.
int SelectData(QComboBox& list, int value)
{
    const int index = list.findData(value);
    list.setCurrentIndex(index);
    return index;
}

// Yes and No, No the default.
ModalResult AskWithCaption(const QString& caption, const QString& text, MsgDlgType type, MsgDlgButtons buttons)
{
    return MessageDlgWithCaption(caption, text, type, buttons, mbNo, 0);
}

} // namespace

// The steps depend on each other: BuildHead fetches the layout from BackPanel, so the layout is
// created first, and both page builders run before their tabs, buttons and memos are placed or
// attached here. The callback handed to m_addInfo marks the order modified only while the frame is
// idle, so that filling the frame does not count as a change.
TfrmLabOrderEdit::TfrmLabOrderEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TLabEditFrame(owner, bus, tr("New lab order"), {tr("No Labs"), tr("No analysis-registers")}), m_addInfo([this] {
          if (IsIdle())
              MarkModified();
      })
{
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    m_cbSend = Named(new QCheckBox(tr("Se&nd"), &toolBar), QStringLiteral("cbSend"));
    m_cbPrint = Named(new QCheckBox(tr("Print"), &toolBar), QStringLiteral("cbPrint"));
    toolBar.addWidget(m_cbSend);
    toolBar.addWidget(m_cbPrint);
    // Stays off until SetSendAvailable is called with the sendEnabled value of the chosen
    // laboratory entry.
    m_cbSend->setEnabled(false);
    auto* layout = new QVBoxLayout(BackPanel());
    BuildHead();
    auto* work = new QHBoxLayout;
    layout->addLayout(work, 1);
    BuildCatalogPages();
    BuildOrderPages();
    work->addWidget(m_pgcAnaCat, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_btnAddAna);
    buttons->addWidget(m_btnRemoveAna);
    buttons->addStretch();
    work->addLayout(buttons);
    work->addWidget(m_pgcAna, 1);
    layout->addWidget(m_strip);
    for (QPlainTextEdit* memo : {m_memComment, m_memObsComment, m_memAnamnes})
        AutoCorrection().Attach(memo);
    connect(m_btnSave, &QToolButton::clicked, this, [this] { SaveAndClose(); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { Sign(); });
    // Ticking and unticking Send alone leaves an order unchanged; Print counts as a change while
    // Send is ticked.
    for (QCheckBox* box : {m_cbSend, m_cbPrint})
        connect(box, &QCheckBox::clicked, this, [this] {
            if (m_cbSend->isChecked()) {
                // MarkModified clears m_sendOnly, so its value is carried across the call. As long
                // as it is true, only these two boxes have been touched and unticking Send can
                // take the order back to unmodified. Once another edit has cleared it, the order
                // stays modified. Code that calls setChecked does not get here, because that
                // raises no clicked signal.
                const bool sendOnly = m_sendOnly;
                MarkModified();
                m_sendOnly = sendOnly;
            } else if (m_sendOnly) {
                ClearModified();
            }
        });
}

TfrmLabOrderEdit::~TfrmLabOrderEdit() = default;

void TfrmLabOrderEdit::BuildHead()
{
    auto* head = new QFormLayout;
    static_cast<QVBoxLayout*>(BackPanel()->layout())->addLayout(head);
    m_cmbLab->setMaxVisibleItems(kMaxListRows);
    m_cmbPriority = Named(new QComboBox(BackPanel()), QStringLiteral("cmbPriority"));
    m_memComment = Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memComment"));
    m_memComment->setMaximumHeight(60);
    m_cmbReferredBy = Named(new QComboBox(BackPanel()), QStringLiteral("cmbReferredBy"));
    m_cmbReplyTo = Named(new QComboBox(BackPanel()), QStringLiteral("cmbReplyTo"));
    m_sbAttention = Named(new QToolButton(BackPanel()), QStringLiteral("sbAttention"));
    m_lblSentstatus = Named(new QLabel(BackPanel()), QStringLiteral("lblSentstatus"));
    m_lblSentDate = Named(new QLabel(BackPanel()), QStringLiteral("lblSentDate"));
    m_lblOrderId = Named(new QLabel(BackPanel()), QStringLiteral("lblOrderId"));
    AddLabelledRow(*head, tr("Laboratory:"), m_cmbLab);
    AddLabelledRow(*head, tr("Priority:"), m_cmbPriority);
    AddLabelledRow(*head, tr("Comment:"), m_memComment);
    AddLabelledRow(*head, tr("Referred by:"), m_cmbReferredBy);
    AddLabelledRow(*head, tr("Reply to:"), m_cmbReplyTo);
    auto* status = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_sbAttention, m_lblSentstatus, m_lblSentDate, m_lblOrderId})
        status->addWidget(widget);
    head->addRow(status);
    connect(m_cmbLab, &QComboBox::currentIndexChanged, this, [this] { LabChanged(); });
    // Adding items and setting the index in code raise currentIndexChanged as well. The idle test
    // keeps FillUsers and LoadOrder from marking an order as changed when it has only just been
    // opened.
    for (QComboBox* list : {m_cmbPriority, m_cmbReferredBy, m_cmbReplyTo})
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            if (IsIdle())
                MarkModified();
        });
    connect(m_memComment, &QPlainTextEdit::textChanged, this, [this] {
        if (IsIdle())
            MarkModified();
    });
    connect(m_sbAttention, &QToolButton::clicked, this, [this] {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miAttention));
        command.SetCommand(TModuleCommand::mcOverView);
        ExecuteCommand(this, command.ToString());
    });
}

// Page 0 is the filtered list and page 1 the group tree. ActiveInfoSlide, CatalogPageChanged,
// RefreshInfo and AddSelected compare the current index with 1, so the order of the two addTab
// calls must not change without them.
void TfrmLabOrderEdit::BuildCatalogPages()
{
    m_pgcAnaCat = Named(new QTabWidget(BackPanel()), QStringLiteral("pgcAnaCat"));
    auto* listPage = new QWidget(m_pgcAnaCat);
    auto* listLayout = new QFormLayout(listPage);
    m_edtFind = Named(new QLineEdit(listPage), QStringLiteral("edtFind"));
    // Comes before the rows that place m_cmbSelCategory and m_cmbSelSpeci. It is handed
    // ShowAnalyses so that the list can be redrawn when a filter changes.
    BuildCatalogFilters(listPage, [this] { ShowAnalyses(); });
    m_dbgAnalysis = Named(new QTableWidget(0, 2, listPage), QStringLiteral("dbgAnalysis"));
    m_dbgAnalysis->setHorizontalHeaderLabels({tr("Analysis"), tr("Specimen")});
    SetColumnWidths(*m_dbgAnalysis, {175, 75});
    m_dbgAnalysis->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dbgAnalysis->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_dbgAnalysis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AddLabelledRow(*listLayout, tr("&Find:"), m_edtFind);
    AddLabelledRow(*listLayout, tr("&Category:"), m_cmbSelCategory);
    AddLabelledRow(*listLayout, tr("S&pecimen:"), m_cmbSelSpeci);
    listLayout->addRow(m_dbgAnalysis);
    m_slideList = Named(new TZVPreViewSlide(listPage), QStringLiteral("PreViewSlideList"));
    listLayout->addRow(m_slideList);
    m_pgcAnaCat->addTab(listPage, tr("&Analyses and examinations"));
    auto* groupsPage = new QWidget(m_pgcAnaCat);
    auto* groupsLayout = new QVBoxLayout(groupsPage);
    m_twAnaGroups = Named(new QTreeWidget(groupsPage), QStringLiteral("twAnaGroups"));
    m_twAnaGroups->setHeaderHidden(true);
    // A double-click on a label adds; expanding and collapsing select the node concerned.
    m_twAnaGroups->setExpandsOnDoubleClick(false);
    // AddSelected and RefreshInfo act on the current node. Without this, a click on an arrow would
    // leave them working on a node other than the one just opened or closed.
    for (const auto signal : {&QTreeWidget::itemExpanded, &QTreeWidget::itemCollapsed})
        connect(m_twAnaGroups, signal, m_twAnaGroups, qOverload<QTreeWidgetItem*>(&QTreeWidget::setCurrentItem));
    for (QWidget* control : std::initializer_list<QWidget*>{m_twAnaGroups, m_edtFind, m_dbgAnalysis})
        control->installEventFilter(this);
    // Wheel events go to the viewport and not to the table, so the viewport needs the filter as
    // well; the one on the table itself serves the keys.
    m_dbgAnalysis->viewport()->installEventFilter(this);
    m_slideGroups = Named(new TZVPreViewSlide(groupsPage), QStringLiteral("PreViewSlideGroups"));
    groupsLayout->addWidget(m_twAnaGroups, 1);
    groupsLayout->addWidget(m_slideGroups);
    m_pgcAnaCat->addTab(groupsPage, tr("G&roups"));
    BuildInfoPanel();
    m_btnAddAna = Named(new QToolButton(BackPanel()), QStringLiteral("btnAddAna"));
    m_btnAddAna->setText(QStringLiteral(">>"));
    m_btnAddAna->setToolTip(tr("Add"));
    m_btnRemoveAna = Named(new QToolButton(BackPanel()), QStringLiteral("btnRemoveAna"));
    m_btnRemoveAna->setText(QStringLiteral("<<"));
    m_btnRemoveAna->setToolTip(tr("Remove"));
    // Both start disabled: LoadCatalog enables Add once a catalogue has analyses, and Remove
    // becomes available with the first order line.
    m_btnAddAna->setEnabled(false);
    m_btnRemoveAna->setEnabled(false);
    connect(m_edtFind, &QLineEdit::textChanged, this, [this] { ShowAnalyses(); });
    connect(m_dbgAnalysis, &QTableWidget::cellDoubleClicked, this, [this] { AddSelected(); });
    connect(m_twAnaGroups, &QTreeWidget::itemDoubleClicked, this, [this] { AddSelected(); });
    connect(m_btnAddAna, &QToolButton::clicked, this, [this] { AddSelected(); });
    connect(m_btnRemoveAna, &QToolButton::clicked, this, [this] {
        if (m_cxTlOrderItem->currentRow() >= 0)
            RemoveLine(m_cxTlOrderItem->currentRow());
    });
}

void TfrmLabOrderEdit::BuildInfoPanel()
{
    // Each slide holds a place the panel moves into.
    for (TZVPreViewSlide* slide : {m_slideList, m_slideGroups}) {
        auto* place = new QWidget;
        new QVBoxLayout(place);
        slide->SetContent(place);
    }
    // One panel serves both pages. It starts in the slide of the list page, which is the tab shown
    // first, and CatalogPageChanged moves it from there.
    m_infoPanel = new TCatalogInfoPanel;
    m_slideList->Content()->layout()->addWidget(m_infoPanel);
    connect(m_infoPanel, &TCatalogInfoPanel::InfoLinkClicked, this, [this](const QString& url, const QString& caption) {
        TZVURLMacroCommand command;
        command.SetURL(url);
        command.SetCaption(caption);
        ExecuteCommand(this, command.GetCommandText());
    });
    // Starting a running timer begins its delay again. Moving quickly through twenty rows
    // therefore causes a single refresh, once the selection has rested for kInfoDelayMs.
    m_infoTimer.setSingleShot(true);
    m_infoTimer.setInterval(kInfoDelayMs);
    connect(&m_infoTimer, &QTimer::timeout, this, [this] { RefreshInfo(); });
    connect(m_dbgAnalysis, &QTableWidget::currentCellChanged, this, [this] { StartInfoTimer(); });
    connect(m_twAnaGroups, &QTreeWidget::currentItemChanged, this, [this] { StartInfoTimer(); });
    connect(m_pgcAnaCat, &QTabWidget::currentChanged, this, [this] { CatalogPageChanged(); });
    // Starts the timer directly and not through StartInfoTimer, so that RefreshInfo records the
    // new slide state even when the catalogue is empty.
    for (TZVPreViewSlide* slide : {m_slideList, m_slideGroups})
        connect(slide, &TZVPreViewSlide::OnChangeState, this, [this] { m_infoTimer.start(); });
}

TZVPreViewSlide* TfrmLabOrderEdit::ActiveInfoSlide() const
{
    return m_pgcAnaCat->currentIndex() == 1 ? m_slideGroups : m_slideList;
}

void TfrmLabOrderEdit::StartInfoTimer()
{
    if (!m_catalog.Analyses().IsEmpty())
        m_infoTimer.start();
}

// The panel moves into the new page's slide, which takes over the open or closed state.
void TfrmLabOrderEdit::CatalogPageChanged()
{
    TZVPreViewSlide* slide = ActiveInfoSlide();
    TZVPreViewSlide* left = slide == m_slideList ? m_slideGroups : m_slideList;
    {
        // Copying the state is not a change made by the user, so the slide's signals are held back
        // and its OnChangeState handler does not run.
        const QSignalBlocker blocker(slide);
        slide->Button()->SetMiniMized(left->IsMiniMized());
    }
    // Adding the panel to this layout also takes it out of its former layout and parent, so no
    // removal is needed first. The old content is cleared, because it describes a selection on the
    // page just left.
    slide->Content()->layout()->addWidget(m_infoPanel);
    m_infoPanel->Clear();
    m_infoTimer.start();
    QWidget* focus = m_pgcAnaCat->currentIndex() == 1 ? static_cast<QWidget*>(m_twAnaGroups) : m_edtFind;
    // DisableCatalog switches both controls off when there is no laboratory to choose from; the
    // focus then stays where it is.
    if (focus->isEnabled())
        focus->setFocus();
}

void TfrmLabOrderEdit::RefreshInfo()
{
    m_infoTimer.stop();
    m_infoPanel->Clear();
    // Recorded at each refresh, because SaveUserSettings stores this member and does not ask the
    // slides. A closed slide ends the method here, before the catalogue cursor is moved for a text
    // nobody would see.
    m_infoSlideExpanded = !ActiveInfoSlide()->IsMiniMized();
    if (!m_infoSlideExpanded)
        return;
    if (m_pgcAnaCat->currentIndex() == 1) {
        if (const QTreeWidgetItem* node = m_twAnaGroups->currentItem())
            ShowGroupNodeInfo(*node);
        return;
    }
    const int row = m_dbgAnalysis->currentRow();
    if (row < 0 || row >= int(m_shownAnalyses.size()))
        return;
    // The table is filtered, so a table row is not a catalogue position; m_shownAnalyses
    // translates between them. If it holds 4 and 9, row 1 moves the cursor to position 9.
    m_catalog.GoTo(m_shownAnalyses[row]);
    m_infoPanel->ShowAnalysis(m_catalog.Analyses());
}

void TfrmLabOrderEdit::ShowGroupNodeInfo(const QTreeWidgetItem& node)
{
    const int position = node.data(0, Qt::UserRole).toInt();
    if (position >= 0) {
        m_catalog.GoTo(position);
        m_infoPanel->ShowAnalysis(m_catalog.Analyses());
        return;
    }
    // Only group nodes get this far. LoadCatalog replaces m_groupDescriptions together with the
    // tree, so the stored index fits the list as long as both are refilled in the same call.
    const int group = node.data(0, kGroupIndexRole).toInt();
    if (group >= 0 && group < int(m_groupDescriptions.size()))
        m_infoPanel->ShowDescription(m_groupDescriptions[group]);
}

void TfrmLabOrderEdit::BuildOrderPages()
{
    m_pgcAna = Named(new QTabWidget(BackPanel()), QStringLiteral("pgcAna"));
    auto* selected = new QWidget(m_pgcAna);
    auto* selectedLayout = new QVBoxLayout(selected);
    m_cxTlOrderItem = Named(new QTableWidget(0, 4, selected), QStringLiteral("cxTlOrderItem"));
    m_cxTlOrderItem->setHorizontalHeaderLabels({QString(), tr("Analysis"), tr("Specimen"), tr("Location")});
    m_cxTlOrderItem->horizontalHeader()->setMinimumSectionSize(10);
    SetColumnWidths(*m_cxTlOrderItem, {10, 186, 113, 113});
    m_cxTlOrderItem->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_cxTlOrderItem->setIconSize(QSize(10, 16));
    m_cxTlOrderItem->installEventFilter(this);
    connect(m_cxTlOrderItem, &QTableWidget::currentCellChanged, this, [this] { ShowCost(); });
    m_cxCurrencyCost = Named(new QLabel(selected), QStringLiteral("cxCurrencyCost"));
    m_cxCurrencyTotal = Named(new QLabel(selected), QStringLiteral("cxCurrencyTotal"));
    selectedLayout->addWidget(m_cxTlOrderItem);
    auto* costs = new QFormLayout;
    AddLabelledRow(*costs, tr("Cost:"), m_cxCurrencyCost);
    AddLabelledRow(*costs, tr("Total:"), m_cxCurrencyTotal);
    selectedLayout->addLayout(costs);
    m_pgcAna->addTab(selected, tr("S&elected analyses"));
    // Runs on a change to any of the tabs, and the captured page tells whether the order lines are
    // the one now shown. Only then does the line table take the focus.
    connect(m_pgcAna, &QTabWidget::currentChanged, this, [this, selected] {
        if (m_pgcAna->currentWidget() == selected && m_cxTlOrderItem->isEnabled())
            m_cxTlOrderItem->setFocus();
    });

    auto* anamnesis = new QWidget(m_pgcAna);
    auto* anamnesisLayout = new QFormLayout(anamnesis);
    m_ddcWantedDate = Named(new TZVDropDownMonthCalendar(anamnesis), QStringLiteral("ddcWantedDate"));
    // A requested date is optional. When it is left empty, DateAndTime yields null and an entered
    // time is dropped with it.
    m_ddcWantedDate->SetAllowEmpty(true);
    m_tpWantedTime = Named(new QLineEdit(anamnesis), QStringLiteral("tpWantedTime"));
    m_memObsComment = Named(new QPlainTextEdit(anamnesis), QStringLiteral("memObsComment"));
    m_memAnamnes = Named(new QPlainTextEdit(anamnesis), QStringLiteral("memAnamnes"));
    m_advGrMedi = new TLabMedicationGrid(anamnesis, {tr("Medicin"), tr("Dosage"), tr("Start date"), tr("End date")});
    m_advGrMedi->SetNeighbours(m_memAnamnes, m_cmbLab);
    auto* wanted = new QHBoxLayout;
    wanted->addWidget(m_ddcWantedDate);
    wanted->addWidget(m_tpWantedTime);
    AddLabelledRow(*anamnesisLayout, tr("Requested sample time:"), wanted, m_ddcWantedDate);
    AddLabelledRow(*anamnesisLayout, tr("Referral comment:"), m_memObsComment);
    AddLabelledRow(*anamnesisLayout, tr("Anamnesis:"), m_memAnamnes);
    AddLabelledRow(*anamnesisLayout, tr("Medication:"), m_advGrMedi);
    m_pgcAna->addTab(anamnesis, tr("Anamnesis, medication e.d."));

    m_tbsAddi = Named(new QWidget(m_pgcAna), QStringLiteral("tbsAddi"));
    auto* addiLayout = new QVBoxLayout(m_tbsAddi);
    m_strGrAddInfo = Named(new QTableWidget(0, 2, m_tbsAddi), QStringLiteral("StrGrAddInfo"));
    m_strGrAddInfo->setHorizontalHeaderLabels({tr("Additional info"), tr("Value")});
    SetColumnWidths(*m_strGrAddInfo, {250, 140});
    // The delegate for the value column is given m_addInfo, the same items from which ShowAddInfo
    // draws the rows. Row n of the table stands for item n, which the Delete button below relies
    // on too.
    m_strGrAddInfo->setItemDelegateForColumn(1, new laborders::TAddInfoDelegate(m_addInfo, m_strGrAddInfo));
    auto* btnDeleteAddInfo = Named(new QToolButton(m_tbsAddi), QStringLiteral("btnDeleteAddInfo"));
    btnDeleteAddInfo->setText(tr("Delete"));
    addiLayout->addWidget(m_strGrAddInfo);
    auto* details = new QFormLayout;
    // The labels are collected in this order: name, code, unit, range. ShowAddInfoDetails assigns
    // its texts by index, so both lists have to be changed together.
    const std::pair<const char*, QString> detailLabels[] = {
        {"lblAIName", tr("Name:")}, {"lblAICode", tr("Code:")}, {"lblAIUnit", tr("Unit:")}, {"lblAIRange", tr("Range:")}};
    for (const auto& [name, caption] : detailLabels) {
        auto* label = Named(new QLabel(m_tbsAddi), QString::fromLatin1(name));
        m_addInfoDetails << label;
        AddLabelledRow(*details, caption, label);
    }
    addiLayout->addLayout(details);
    addiLayout->addWidget(btnDeleteAddInfo);
    connect(m_strGrAddInfo, &QTableWidget::currentCellChanged, this, [this] { ShowAddInfoDetails(); });
    connect(btnDeleteAddInfo, &QToolButton::clicked, this, [this] {
        const int row = m_strGrAddInfo->currentRow();
        if (row < 0 || row >= m_addInfo.Count())
            return;
        m_addInfo.Delete(row);
        ShowAddInfo();
        m_strGrAddInfo->setFocus();
        MarkModified();
    });

    // The page is added but kept hidden until ShowAddInfoPage reveals it. The index from addTab is
    // used only at once; later calls look the page up with indexOf.
    m_pgcAna->setTabVisible(m_pgcAna->addTab(m_tbsAddi, tr("Additional info")), false);

    m_copyTo = new TLabCopyToPanel(m_pgcAna);
    m_pgcAna->addTab(m_copyTo, tr("Copy to"));
    connect(m_copyTo, &TLabCopyToPanel::Changed, this, [this] { MarkModified(); });
    for (QPlainTextEdit* memo : {m_memObsComment, m_memAnamnes})
        connect(memo, &QPlainTextEdit::textChanged, this, [this] {
            if (IsIdle())
                MarkModified();
        });
    connect(m_advGrMedi, &QTableWidget::cellChanged, this, [this] {
        if (IsIdle())
            MarkModified();
    });
}

bool TfrmLabOrderEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && CatalogKey(watched, static_cast<const QKeyEvent&>(*event)))
        return true;
    // The wheel drops the selection but the event is not consumed here. It goes on to the base
    // class, so this filter does not itself stop the list from scrolling.
    if (event->type() == QEvent::Wheel && watched == m_dbgAnalysis->viewport())
        m_dbgAnalysis->clearSelection();
    return TLabEditFrame::eventFilter(watched, event);
}

// Return in the find edit, the analysis list or the groups adds (">>" is their default button
// while they hold something to add); Delete in the lines removes the focused one.
bool TfrmLabOrderEdit::CatalogKey(QObject* watched, const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Delete && watched == m_cxTlOrderItem) {
        if (m_btnRemoveAna->isEnabled() && m_cxTlOrderItem->currentRow() >= 0)
            RemoveLine(m_cxTlOrderItem->currentRow());
        // Delete is consumed in the line table even when there is nothing to remove, so the table
        // gets no chance to handle the key in its own way.
        return true;
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    const bool inList = watched == m_edtFind || watched == m_dbgAnalysis;
    // The conditional binds more loosely than &&. For the tree the test is whether it has
    // top-level nodes; for the find edit and the list it is whether analyses are shown. Return in
    // another watched control, such as the line table, gives false and keeps its usual effect.
    if (watched == m_twAnaGroups ? m_twAnaGroups->topLevelItemCount() > 0 : inList && !m_shownAnalyses.isEmpty()) {
        AddSelected();
        return true;
    }
    return false;
}

// The values have to be in place before InitializeFrame sets the slides and the starting page. The
// Print and Send preferences matter only for a new order: Start ticks Print from m_savePrint, and
// SetSendAvailable ticks Send from m_saveSend.
void TfrmLabOrderEdit::LoadUserSettings(TRegItem& item)
{
    TLabEditFrame::LoadUserSettings(item);
    const TZVLabSettings settings(&item);
    m_infoSlideExpanded = settings.GetInfoSlideExpanded();
    m_startInGroups = settings.GetStartInGroups();
    m_savePrint = settings.GetSavePrint();
    m_saveSend = settings.GetSaveSend();
}

void TfrmLabOrderEdit::SaveUserSettings(TRegItem& item)
{
    TLabEditFrame::SaveUserSettings(item);
    TZVLabSettings(&item).SetInfoSlideExpanded(m_infoSlideExpanded);
}

void TfrmLabOrderEdit::InitializeFrame()
{
    TLabEditFrame::InitializeFrame();
    // Has to precede Start. If there is no frame data or no attention module, the icon stays null,
    // and Start then puts the hints on the button as text.
    if (TZVFrameData* frameData = FrameData())
        for (TZVdaModule* module : frameData->GetMainContainerModules())
            if (module->ModuleID() == TModuleID::miAttention)
                m_sbAttention->setIcon(module->GetModuleImage(QString()).Icon());
    // Both slides get the stored state with their signals blocked, so that setting it does not
    // start the information timer before a catalogue has been loaded.
    for (TZVPreViewSlide* slide : {m_slideList, m_slideGroups}) {
        const QSignalBlocker blocker(slide);
        slide->Button()->SetMiniMized(!m_infoSlideExpanded);
    }
    m_tbsAddi->setEnabled(false);
    Start();
    // Set after Start, so that the catalogue controls are already filled or disabled when
    // CatalogPageChanged picks the one to focus. With index 0 the page does not change and that
    // handler does not run.
    m_pgcAnaCat->setCurrentIndex(m_startInGroups ? 1 : 0);
}

void TfrmLabOrderEdit::Start()
{
    TZVModuleParamCommand command(Params());
    // -1 marks an order that has not been stored. Print and SaveAndClose ask for 0 or higher
    // before they print from storage, and Save replaces the value with the id it gets back.
    m_dataRowId = ViewState() == TViewState::vsEdit ? command.DataRowID() : -1;
    {
        const TZVFrameBusyScope busy(*this);
        QStringList priorities;
        CoExamCodes::GetPriorityCodes()->AddNamesTo(priorities);
        m_cmbPriority->addItems(priorities);
        m_cmbPriority->setCurrentIndex(0);
        const FacadeDataSet attentions = FacadeProxy::Call(Session(), lab::GetAttentionSignals, PartyPatientID(),
                                                           Party()->JournalTypeID(), QStringLiteral("BP"));
        QStringList hints;
        // The outer loop runs over the categories and not over the rows, so the hints come in a
        // fixed order and at most once each. Rows "P", "B", "B" give two hints, contagious blood
        // first.
        for (const auto& [category, hint] : {std::pair{"B", tr("Contagious blood")}, std::pair{"P", tr("Pregnancy")}}) {
            for (attentions->First(); !attentions->Eof(); attentions->Next())
                if (TextOf(*attentions, kCategory) == QLatin1String(category)) {
                    hints << hint;
                    break;
                }
        }
        m_sbAttention->setVisible(!attentions->IsEmpty());
        m_sbAttention->setToolTip(hints.join(u'\n'));
        // Without the attention module's image the button says in words what the order carries.
        m_sbAttention->setText(m_sbAttention->icon().isNull() ? hints.join(QStringLiteral(", ")) : QString());
        FillUsers();
    }
    if (ViewState() == TViewState::vsEdit) {
        LoadOrder();
        SetCaption(tr("Edit lab order"));
        UpdateToolBar();
        return;
    }
    m_order = FacadeProxy::Call(Session(), lab::NewOrder);
    m_cbPrint->setChecked(m_savePrint);
    UpdateToolBar();
    // Without an entry to show there is nothing to order from, so the catalogue is switched off.
    // The early return also keeps CurrentEntry from being dereferenced below when there is none.
    if (!ShowRememberedEntry()) {
        DisableCatalog();
        return;
    }
    SetSendAvailable(CurrentEntry()->sendEnabled);
}

void TfrmLabOrderEdit::FillUsers()
{
    const FacadeDataSet users = FacadeProxy::Call(Session(), lab::GetReferringUsers, Session().unitId, Party()->JournalTypeID());
    for (QComboBox* list : {m_cmbReferredBy, m_cmbReplyTo}) {
        list->clear();
        // The users are fetched once and walked once per list, hence First for each. Inactive
        // users are left out, and LoadOrder adds one back when a stored order names a user who is
        // not offered.
        for (users->First(); !users->Eof(); users->Next())
            if (users->FieldByName(kActive).AsBoolean())
                list->addItem(TextOf(*users, kName), users->FieldByName(kUserID).AsInteger());
        // Keeps the number between 1 and kMaxListRows: no users give 1, 7 users give 7 and 35
        // users give 20.
        list->setMaxVisibleItems(std::min(std::max(list->count(), 1), kMaxListRows));
        SelectData(*list, Party()->CareLiable().ID());
    }
}

void TfrmLabOrderEdit::LabChanged()
{
    const TLabAndCatalog* entry = CurrentEntry();
    // The index also changes while the frame fills the list, and there may be no current entry at
    // all. Neither is a choice of laboratory by the user.
    if (!IsIdle() || !entry)
        return;
    m_dbgAnalysis->clearSelection();
    const TLabChange change = ConfirmLabChange(m_cmbLab->currentIndex(), !m_lines.isEmpty());
    if (change == TLabChange::Refused)
        return;
    // Lines, total and additional information are dropped together. The total is a running sum
    // kept apart from the lines, so clearing the lines alone would leave the old amount on screen
    // and in later sums.
    if (change == TLabChange::EntriesDropped) {
        const TZVFrameBusyScope busy(*this);
        m_lines.clear();
        m_costTotal = 0;
        m_addInfo.Clear();
        ShowLines();
        ShowAddInfo();
        ShowAddInfoPage(false, false);
        ShowCost();
        m_pgcAna->setCurrentIndex(0);
    }
    TakeEntry(*entry);
    SetSendAvailable(entry->sendEnabled);
}

void TfrmLabOrderEdit::DisableCatalog()
{
    // The Add button is not in this list because it starts disabled and it is LoadCatalog that
    // enables it.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_dbgAnalysis, m_edtFind, m_cmbSelSpeci, m_cmbSelCategory, m_twAnaGroups})
        control->setEnabled(false);
}

void TfrmLabOrderEdit::LoadCatalog(int catId)
{
    const TZVFrameBusyScope busy(*this);
    TLabEditFrame::LoadCatalog(catId);
    const QList<TLabOrderCatalog::Group> groups = m_catalog.OrderGroups();
    ShowGroupTree(*m_twAnaGroups, groups);
    m_groupDescriptions.clear();
    for (int index = 0; index < int(groups.size()); ++index) {
        // Relies on ShowGroupTree making one top-level node per group, in the order of the list.
        // The index stored here leads ShowGroupNodeInfo back to the description.
        m_twAnaGroups->topLevelItem(index)->setData(0, kGroupIndexRole, index);
        m_groupDescriptions << groups[index].description;
    }
    FillCatalogFilters();
    m_edtFind->clear();
    // Clearing the find edit raises textChanged, and with it a redraw, only if it held text. This
    // call covers a field that was already empty.
    ShowAnalyses();
    if (!m_catalog.Analyses().IsEmpty())
        m_btnAddAna->setEnabled(true);
}

// A laboratory that cannot receive orders loses the tick as well as the choice. The stored Send
// preference is applied to a new order only; a stored order gets its tick in LoadOrder, from its
// entries still to be sent.
void TfrmLabOrderEdit::SetSendAvailable(bool available)
{
    m_cbSend->setEnabled(available);
    if (!available) {
        m_cbSend->setChecked(false);
    } else if (m_saveSend && ViewState() == TViewState::vsNew) {
        const TZVFrameBusyScope busy(*this);
        m_cbSend->setChecked(true);
    }
}

void TfrmLabOrderEdit::AddSelected()
{
    // Return and the double-clicks reach this method without passing the button, so its enabled
    // state is tested here as the common gate.
    if (!m_btnAddAna->isEnabled())
        return;
    if (m_pgcAnaCat->currentIndex() == 1) {
        if (const QTreeWidgetItem* node = m_twAnaGroups->currentItem())
            for (int position : NodePositions(*node))
                AddAnalysis(position);
        return;
    }
    for (int row : RowsToAdd(*m_dbgAnalysis))
        if (row >= 0 && row < m_shownAnalyses.size())
            AddAnalysis(m_shownAnalyses[row]);
    m_dbgAnalysis->clearSelection();
    // With the text selected, the next character typed replaces it and begins a new search.
    m_edtFind->selectAll();
}

void TfrmLabOrderEdit::AddAnalysis(int position)
{
    {
        // The redraws below stay inside the busy scope, so the location editors and tables they
        // fill report no edits. The addition itself is marked once, after the scope has ended.
        const TZVFrameBusyScope busy(*this);
        // The information panel moves this same catalogue cursor, so the fields are copied into
        // the line straight after the move and the line no longer depends on it.
        m_catalog.GoTo(position);
        DataSet& analyses = m_catalog.Analyses();
        TLabOrderLine line;
        line.analysis = TextOf(analyses, kAnalysis);
        line.specimen = TextOf(analyses, kSpecimen);
        line.specimenCode = TextOf(analyses, kSpecimenCode);
        line.cost = analyses.FieldByName(kCost).AsFloat();
        line.externalCode = TextOf(analyses, kExternalCode);
        line.addInfoMarked = m_catalog.RequiresInfo(line.analysis);
        if (m_addInfo.AddFor(line.analysis, m_catalog.AddInfoAnalyses(), m_catalog.AddInfoTypes()))
            ShowAddInfoPage(true, true);
        // There is no test for duplicates: adding an analysis with a cost of 40 twice gives two
        // lines and raises the total by 80.
        m_lines << line;
        m_costTotal += line.cost;
        ShowLines();
        ShowAddInfo();
        m_cxTlOrderItem->setCurrentCell(int(m_lines.size()) - 1, 1);
        ShowCost();
    }
    m_btnRemoveAna->setEnabled(true);
    MarkModified();
}

// The row must be a valid index into m_lines. It is not checked here; the Remove button and the
// Delete key test for a current row before they call.
void TfrmLabOrderEdit::RemoveLine(int row)
{
    {
        const TZVFrameBusyScope busy(*this);
        // Cost and additional information are taken back before removeAt, while the index still
        // names the line being removed. With costs 40 and 25, removing row 1 brings the total from
        // 65 to 40.
        m_costTotal -= m_lines[row].cost;
        m_addInfo.RemoveFor(m_lines[row].analysis);
        m_lines.removeAt(row);
        ShowLines();
        ShowAddInfo();
        if (m_addInfo.Count() == 0)
            ShowAddInfoPage(false, false);
        // The line above becomes current: removing row 3 selects row 2, and removing row 0 selects
        // the line that has moved up to row 0.
        if (!m_lines.isEmpty())
            m_cxTlOrderItem->setCurrentCell(std::max(row - 1, 0), 1);
        ShowCost();
    }
    MarkModified();
    m_btnRemoveAna->setEnabled(!m_lines.isEmpty());
    if (m_lines.isEmpty())
        setFocus();
}

// Rebuilds the table from m_lines, with a new location editor for each row. The table owns its
// items and cell widgets and disposes of the ones they replace.
void TfrmLabOrderEdit::ShowLines()
{
    m_cxTlOrderItem->setRowCount(int(m_lines.size()));
    for (int row = 0; row < int(m_lines.size()); ++row) {
        const TLabOrderLine& line = m_lines[row];
        m_cxTlOrderItem->setItem(row, 0, new QTableWidgetItem(line.addInfoMarked ? AddInfoMarker() : QIcon(), QString()));
        m_cxTlOrderItem->setItem(row, 1, new QTableWidgetItem(line.analysis));
        m_cxTlOrderItem->setItem(row, 2, new QTableWidgetItem(line.specimen));
        auto* location = new QComboBox(m_cxTlOrderItem);
        location->setEditable(true);
        location->addItems(QStringList{QString()} + m_catalog.LocationsOf(line.analysis));
        location->setCurrentText(line.location);
        // Connected after the text is set, so building a row does not count as an edit. The row
        // number is captured by value, which holds because lines are redrawn after each addition
        // or removal; the bounds test covers an editor that outlives its row.
        connect(location, &QComboBox::currentTextChanged, this, [this, row](const QString& text) {
            if (row >= m_lines.size())
                return;
            m_lines[row].location = text;
            m_lines[row].locationCode = m_catalog.LocationCode(m_lines[row].analysis, text);
            if (IsIdle())
                MarkModified();
        });
        m_cxTlOrderItem->setCellWidget(row, 3, location);
    }
}

void TfrmLabOrderEdit::ShowAddInfo()
{
    m_strGrAddInfo->setRowCount(m_addInfo.Count());
    for (int row = 0; row < m_addInfo.Count(); ++row) {
        auto* name = new QTableWidgetItem(m_addInfo.Item(row).name);
        // Only the value in column 1 can be edited; the name comes from the item and serves as the
        // row's label.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        name->setToolTip(name->text() + u'\n' + m_addInfo.Item(row).GetAnalyses().join(u'\n'));
        m_strGrAddInfo->setItem(row, 0, name);
        m_strGrAddInfo->setItem(row, 1, new QTableWidgetItem(m_addInfo.Item(row).ShownValue()));
    }
    m_tbsAddi->setEnabled(m_addInfo.Count() > 0);
    ShowAddInfoDetails();
    // Only the marker is removed here. Whether the tab is visible is decided in ShowAddInfoPage.
    if (m_addInfo.Count() == 0)
        m_pgcAna->setTabIcon(m_pgcAna->indexOf(m_tbsAddi), QIcon());
}

// Shown with the "!" image while it has items made by adding analyses.
void TfrmLabOrderEdit::ShowAddInfoPage(bool shown, bool marked)
{
    const int page = m_pgcAna->indexOf(m_tbsAddi);
    m_pgcAna->setTabVisible(page, shown);
    m_pgcAna->setTabIcon(page, marked ? AddInfoMarker() : QIcon());
}

void TfrmLabOrderEdit::ShowAddInfoDetails()
{
    const int row = m_strGrAddInfo->currentRow();
    const bool inGrid = row >= 0 && row < m_addInfo.Count();
    // Starts with one empty string per label, so that without a current item the same loop blanks
    // the labels.
    QStringList texts(int(m_addInfoDetails.size()));
    if (inGrid) {
        const TZVAddInfoType& item = m_addInfo.Item(row);
        texts = {item.name, item.code, item.limitUnit, item.RangeText()};
    }
    for (int i = 0; i < int(m_addInfoDetails.size()); ++i)
        m_addInfoDetails[i]->setText(texts[i]);
}

void TfrmLabOrderEdit::ShowCost()
{
    // An amount of zero or less is shown as blank. Others get two decimals in the default locale,
    // so 12.5 becomes 12.50 or 12,50.
    const auto money = [](double amount) { return amount > 0 ? QLocale().toString(amount, 'f', 2) : QString(); };
    m_cxCurrencyTotal->setText(money(m_costTotal));
    const int row = m_cxTlOrderItem->currentRow();
    m_cxCurrencyCost->setText(row >= 0 && row < m_lines.size() ? money(m_lines[row].cost) : QString());
}

void TfrmLabOrderEdit::LoadOrder()
{
    const TZVFrameBusyScope busy(*this);
    m_order = FacadeProxy::Call(Session(), lab::GetOrder, m_dataRowId);
    // The names refer to the data sets inside m_order and are not copies. m_order is kept after
    // loading because Save has FillOrderSet edit these same sets.
    auto& [order, items, addInfo, labAddress, medication, copyTo] = m_order;
    if (order->IsEmpty()) {
        CloseFrame();
        return;
    }
    order->First();
    ShowStrip(*order);
    // Read before ShowSentState, which passes the version on to find out whether this version or
    // an earlier one was sent.
    m_version = order->FieldByName(kVersion).AsInteger();
    ShowSentState();
    labAddress->First();
    const int addressId = labAddress->IsEmpty() ? 0 : labAddress->FieldByName(kAddressID).AsInteger();
    // If the order's laboratory is not among the entries, the order can still be opened: the
    // stored name is put into the list, the list is locked, and the catalogue is switched off.
    // This comes before the lines and additional information are shown, since both ask the
    // catalogue.
    if (FillLabs(addressId, false)) {
        ShowEntry(*CurrentEntry());
        SetSendAvailable(CurrentEntry()->sendEnabled);
    } else {
        DisableCatalog();
        if (!labAddress->IsEmpty()) {
            m_cmbLab->addItem(TextOf(*labAddress, kName));
            m_cmbLab->setEnabled(false);
        }
    }
    m_lblOrderId->setText(tr("Order Id:") + u' ' + QString::number(m_dataRowId));
    m_cmbPriority->setCurrentText(CoExamCodes::GetPriorityCodes()->FindName(TextOf(*order, kPriority).trimmed()));
    m_memComment->setPlainText(TextOf(*order, kComment));
    m_memObsComment->setPlainText(TextOf(*order, kReferralComment));
    m_memAnamnes->setPlainText(TextOf(*order, kAnamnesis));
    TZVFrameData& frameData = SessionFrameData();
    // The order stores a user's data id while the lists hold the user id, so it is converted here
    // and back again in FillOrderSet. A user missing from a list is added by name, which keeps the
    // stored choice from giving way to the default.
    for (const auto& [list, field] : {std::pair{m_cmbReferredBy, kReferredBy}, std::pair{m_cmbReplyTo, kReplyTo}}) {
        const TZVPerson& user = frameData.GetUserByDataID(order->FieldByName(field).AsInteger());
        if (SelectData(*list, user.ID()) < 0) {
            list->addItem(user.Name(), user.ID());
            SelectData(*list, user.ID());
        }
    }
    const QDateTime wanted = order->FieldByName(kRequestedSampleTime).AsDateTime();
    m_ddcWantedDate->setText(ShortDateText(wanted));
    m_tpWantedTime->setText(wanted.isValid() && wanted.time() > QTime(0, 0) ? wanted.time().toString(QStringLiteral("H:mm"))
                                                                            : QString());
    m_advGrMedi->Load(*medication);
    for (items->First(); !items->Eof(); items->Next()) {
        // The values are given by position and must follow the field order of TLabOrderLine. The
        // sample time has no column in the table; it is carried along so that FillOrderSet can
        // write it back when it creates the rows anew.
        TLabOrderLine line{TextOf(*items, kAnalysis),     TextOf(*items, kSpecimen),
                           TextOf(*items, kSpecimenCode), TextOf(*items, kLocation),
                           TextOf(*items, kLocationCode), items->FieldByName(kCost).AsFloat(),
                           TextOf(*items, kExternalCode), items->FieldByName(kSampleTime).AsDateTime()};
        m_costTotal += line.cost;
        m_lines << line;
    }
    ShowLines();
    if (!m_lines.isEmpty())
        m_cxTlOrderItem->setCurrentCell(0, 1);
    m_addInfo.Load(*addInfo, &m_catalog.AddInfoTypes());
    ShowAddInfo();
    ShowAddInfoPage(m_addInfo.Count() > 0, false);
    m_copyTo->Load(*copyTo);
    ShowCost();
    m_btnRemoveAna->setEnabled(!m_lines.isEmpty());
    // Needs SetSendAvailable to have run, as it looks at the enabled state of Send. With
    // m_sendOnly false, unticking Send later does not clear the modified mark: withdrawing the
    // tick from such an order is itself a change to save.
    if (FacadeProxy::Call(Session(), lab::GetToSendEntries, m_dataRowId) > 0 && m_cbSend->isEnabled()) {
        m_cbSend->setChecked(true);
        m_sendOnly = false;
        TLabEditFrame::MarkModified();
    }
}

void TfrmLabOrderEdit::ShowSentState()
{
    QDateTime sentAt;
    // 1 means an earlier version was sent and 2 the current one; other values leave both labels
    // blank. The number is kept because Checked asks for confirmation before sending when it is 1.
    m_sentState = int(Module().GetSentState(m_dataRowId, m_version, sentAt));
    const QString time = sentAt.isValid() ? DateTimeToShortStr(sentAt) : QString();
    // The current version's sending stands out in the highlight colour.
    const QColor colour = m_sentState == 2 ? SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor()
                                           : palette().color(QPalette::WindowText);
    for (QLabel* label : {m_lblSentstatus, m_lblSentDate}) {
        QPalette shown = label->palette();
        shown.setColor(QPalette::WindowText, colour);
        label->setPalette(shown);
    }
    switch (m_sentState) {
    case 1:
        m_lblSentstatus->setText(tr("Previous version has been sent."));
        m_lblSentDate->setText(time);
        break;
    case 2:
        m_lblSentstatus->setText(tr("This order has been sent."));
        m_lblSentDate->setText(time);
        ShowMessageDlg(tr("This order has been sent."), MsgDlgType::mtInformation, mbOK);
        break;
    default:
        m_lblSentstatus->clear();
        m_lblSentDate->clear();
    }
}

// Ordinary edits come through here and so end the state in which only Send or Print was touched.
// The toolbar boxes call it too, but put m_sendOnly back afterwards.
bool TfrmLabOrderEdit::MarkModified()
{
    const bool modified = TLabEditFrame::MarkModified();
    m_sendOnly = false;
    return modified;
}

bool TfrmLabOrderEdit::Checked()
{
    // An unmodified order is turned down without a message, so Save returns false for it and
    // stores nothing. The tests further down each tell or ask the user before they refuse.
    if (!IsModified())
        return false;
    if (m_cmbReferredBy->currentIndex() < 0 || m_cmbReplyTo->currentIndex() < 0) {
        ShowMessageDlg(tr("Referred by / Reply to not stated."), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    if (m_lines.isEmpty()) {
        ShowMessageDlg(tr("Analysis required"), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    if (!m_advGrMedi->DatesConfirmed()) {
        // Index 1 is the page with the medication grid, added second in BuildOrderPages; the user
        // is taken to the dates in question.
        m_pgcAna->setCurrentIndex(1);
        return false;
    }
    if (m_cbSend->isChecked() && m_sentState == 1 &&
        AskWithCaption(tr("Send"), tr("Previous version has been sent.") + u'\n' + tr("Do You wish to continue?"),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    // Print uses these same checks with m_printing set, and so skips a question that only makes
    // sense when the order is about to be saved.
    if (!m_printing && m_addInfo.HasEmptyValue() &&
        ShowMessageDlg(tr("There is empty additional info. Save anyway ?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes) {
        m_pgcAna->setCurrentWidget(m_tbsAddi);
        m_strGrAddInfo->setFocus();
        return false;
    }
    // External codes matter only for sending, so an order without them can be saved while Send is
    // unticked. The names are collected first, so that one message lists them together.
    if (m_cbSend->isChecked()) {
        QStringList missing;
        for (const TLabOrderLine& line : std::as_const(m_lines))
            if (line.externalCode.isEmpty())
                missing << line.analysis;
        if (!missing.isEmpty()) {
            ShowMessageDlg(tr("Analysis code is missing for ") + u'\n' + missing.join(QStringLiteral(", ")) + u'\n' +
                               tr("which is required for sending order."),
                           MsgDlgType::mtInformation, mbOK);
            return false;
        }
    }
    return true;
}

// Save passes m_order, while Print passes a set fetched for the purpose, so printing unsaved
// changes leaves the loaded order untouched.
void TfrmLabOrderEdit::FillOrderSet(lab::OrderSet& set)
{
    auto& [order, items, addInfo, labAddress, medication, copyTo] = set;
    const bool isNew = ViewState() == TViewState::vsNew;
    TZVFrameData& frameData = SessionFrameData();
    if (isNew) {
        AppendNewRow(*order, *Party(), Session().unitId);
    } else {
        order->First();
        order->Edit();
        if (const std::optional<TStripChange> change = StripChangeOf(*m_strip))
            WriteStripChange(*order, *change);
    }
    // A new order has no id or version yet, so its detail rows carry null in both columns. For a
    // stored order they carry the loaded values.
    const QVariant dataRowId = isNew ? QVariant() : QVariant(m_dataRowId);
    const QVariant version = isNew ? QVariant() : QVariant(m_version);
    // A save without a request to sign clears the field, so an edited order does not keep an
    // earlier signature.
    if (m_signRequested)
        order->FieldByName(QStringLiteral("SignedBy")).SetAsInteger(Party()->CareLiable().DataID());
    else
        order->FieldByName(QStringLiteral("SignedBy")).Clear();
    order->FieldByName(kReferredBy).SetAsInteger(frameData.GetUserByUserID(m_cmbReferredBy->currentData().toInt()).DataID());
    order->FieldByName(kReplyTo).SetAsInteger(frameData.GetUserByUserID(m_cmbReplyTo->currentData().toInt()).DataID());
    order->FieldByName(kAnamnesis).SetAsString(m_memAnamnes->toPlainText());
    order->FieldByName(kComment).SetAsString(m_memComment->toPlainText());
    order->FieldByName(kPriority).SetAsString(CoExamCodes::GetPriorityCodes()->GetValue(m_cmbPriority->currentText()).trimmed());
    order->FieldByName(kReferralComment).SetAsString(m_memObsComment->toPlainText());
    order->FieldByName(kRequestedSampleTime).SetValue(DateAndTime(m_ddcWantedDate->GetDate(), m_tpWantedTime->text()));
    order->Post();
    // A new version even when only the lines changed.
    order->MarkModified();

    // Lines are not matched against the stored rows. The rows are emptied and appended again in
    // the order of m_lines, as is done below for medication, copies and additional information.
    EmptyRows(*items);
    for (const TLabOrderLine& line : std::as_const(m_lines)) {
        items->Append();
        items->FieldByName(kDataRowID).SetValue(dataRowId);
        items->FieldByName(kVersion).SetValue(version);
        items->FieldByName(kAnalysis).SetAsString(line.analysis);
        items->FieldByName(kSpecimen).SetAsString(line.specimen);
        SetTextOrNull(*items, kSpecimenCode, line.specimenCode);
        items->FieldByName(kLocation).SetAsString(line.location);
        // Looked up afresh from the analysis and the location text, not taken from
        // line.locationCode, so a loaded line whose location was never edited is matched with the
        // present catalogue too.
        SetTextOrNull(*items, kLocationCode, m_catalog.LocationCode(line.analysis, line.location));
        // A cost of 0 is not written, so the column of the new row is left as Append made it.
        if (line.cost != 0)
            items->FieldByName(kCost).SetAsFloat(line.cost);
        items->FieldByName(kExternalCode).SetAsString(line.externalCode);
        if (line.sampleTime.isValid())
            items->FieldByName(kSampleTime).SetAsDateTime(line.sampleTime);
        items->Post();
    }
    // The laboratory address is copied in for a new order only; a stored order goes back with the
    // address rows it was loaded with.
    if (isNew) {
        CopyLabAddress(*m_labs, m_addressId, *labAddress);
    }
    EmptyRows(*medication);
    m_advGrMedi->Write(*medication, dataRowId, version);
    EmptyRows(*copyTo);
    m_copyTo->Write(*copyTo, dataRowId, version);
    EmptyRows(*addInfo);
    m_addInfo.Write(*addInfo, dataRowId, version);
}

bool TfrmLabOrderEdit::Save()
{
    if (!Checked())
        return false;
    TLabEditFrame::Save();
    FillOrderSet(m_order);
    auto& [order, items, addInfo, labAddress, medication, copyTo] = m_order;
    // The id returned here is what the notification, the sending and a later print refer to, so
    // they have to come after this call. ClearModified is last, so an exception on the way leaves
    // the order marked as modified.
    m_dataRowId = FacadeProxy::Call(Session(), lab::SaveOrder, *order, *items, *addInfo, *labAddress, *medication, *copyTo);
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(m_dataRowId);
    else
        PostDataRowAdded();
    if (m_cbSend->isChecked())
        Module().SendDataRow(m_dataRowId);
    ClearModified();
    return true;
}

void TfrmLabOrderEdit::SaveAndClose()
{
    // Signing an unmodified order makes Save return false, since there is nothing to store. The
    // second test lets that case go on to printing and closing.
    if (!Save() && !m_signRequested)
        return;
    if (m_cbPrint->isChecked() && m_dataRowId >= 0)
        PrintStored();
    CloseFrame();
}

void TfrmLabOrderEdit::PrintStored()
{
    // Fetches the order again, so the printout shows what is stored and not the contents of the
    // controls.
    lab::OrderSet set = FacadeProxy::Call(Session(), lab::GetOrder, m_dataRowId);
    Module().PrintOrder(kLabOrderCardReport, set, false);
}

void TfrmLabOrderEdit::Print()
{
    if (!IsModified()) {
        if (m_dataRowId >= 0)
            PrintStored();
        return;
    }
    // Set only around the check, so that a later save asks about empty additional information as
    // usual.
    m_printing = true;
    const bool checked = Checked();
    m_printing = false;
    if (!checked)
        return;
    // Changes are printed without being saved: a separate set is fetched, empty for a new order,
    // and filled from the screen. The modified mark stays as it was.
    const bool isNew = ViewState() == TViewState::vsNew;
    lab::OrderSet set = isNew ? FacadeProxy::Call(Session(), lab::NewOrder)
                              : FacadeProxy::Call(Session(), lab::GetOrder, m_dataRowId);
    FillOrderSet(set);
    Module().PrintOrder(kLabOrderCardReport, set, false);
}

void TfrmLabOrderEdit::Sign()
{
    // Set before anything else because FillOrderSet reads it during the save. A modified order is
    // thus signed as part of being stored, while an unmodified one is signed directly by its id
    // and version.
    m_signRequested = true;
    if (!IsModified()) {
        FacadeProxy::Call(Session(), lab::SignDataRow, m_dataRowId, m_version);
        PostDataRowSigned(m_dataRowId);
    }
    SaveAndClose();
}

bool RegisterLabOrderFrames()
{
    LabFrameMakers::SetClass<TfrmLabOrderEdit>(TLabFrame::OrderEdit);
    return true;
}

} // namespace qor
