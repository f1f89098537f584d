/*
 * Shows the journal's rows as a scrolling run of entries that can be sorted, filtered, printed and
 * followed to their modules. BuildIterator turns the state of the controls into a chain of filters
 * over the sorted row list, and both Render and Print read from that chain. Render collects
 * entries in m_entries and tells the view how many there are; the view calls EntryDocument back
 * when it wants one, so entries and options must stay in place after Render returns. Because
 * Render lets events run while it works, m_renderCount, m_stopRequested and m_refreshing decide
 * what the other methods may do meanwhile.
 */
#include "frmJournalOverView.h"

#include "Clock.h"
#include "CommonIcons.h"
#include "DateUtils.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DocumentStackView.h"
#include "ImageModules.h"
#include "JourEditKeywordFilter.h"
#include "JourFilter.h"
#include "DataSet.h"
#include "JourPrint.h"
#include "JourRender.h"
#include "JourSettings.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVSortOrderGroup.h"
#include "ZVFrameData.h"
#include "ZVReportManager.h"
#include "ZVParty.h"
#include "ZVSlidePanel.h"
#include "ZVShadowPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Index into the shared 16-pixel image list; BuildControls checks it against the list before
// taking the pixmap.
constexpr int kFilterImage = 51;
// Entries written between yields to the event loop.
constexpr int kChunk = 50;
// A long journal shows its first entries, a screen of them, while the rest is collected: at most
// this many, fewer when they fill the view.
constexpr int kFirstScreen = 20;
constexpr int kSlideInterval = 500;
// Parameter text of the command that takes the dates from the linked rows. It is compared exactly,
// so "filter" would not match.
const QString kFilterParam = QStringLiteral("Filter");

QString ParamsTextOf(const QString& params)
{
    TZVModuleParamCommand command(params);
    return command.GetParamsText();
}

// In one document the empty paragraph before an entry's table takes no room after the table of
// the entry above; an entry's own document below the first does the same.
void CollapseLeadingParagraph(QTextDocument& document)
{
    // The format holds nothing but the line height, and merging it leaves the paragraph's other
    // properties as they were.
    QTextBlockFormat collapsed;
    collapsed.setLineHeight(0, QTextBlockFormat::FixedHeight);
    QTextCursor(document.firstBlock()).mergeBlockFormat(collapsed);
}

// Turns stored module ids into numbers for lookup. Text that is not a number is skipped and
// repeats fall together: "12", "x", "12" gives the set {12}.
QSet<int> ModuleIdsOf(const QStringList& ids)
{
    QSet<int> modules;
    for (const QString& id : ids) {
        bool ok = false;
        const int moduleId = id.toInt(&ok);
        if (ok)
            modules.insert(moduleId);
    }
    return modules;
}

} // namespace

TfrmJournalOverView::TfrmJournalOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetCaption(tr("Chronological records"));
    SetModuleId(TModuleID::miJournal);
    SetCanPrint(true);
    SetCanRefresh(true);
    BuildControls();
}

void TfrmJournalOverView::BuildControls()
{
    QToolButton* close = NewTextToolButton(ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    QToolButton* privacy = NewTextToolButton(ToolBar(), QStringLiteral("btnDataRowPrivacy"), tr("Casebook entries"));
    QToolButton* settings = NewTextToolButton(ToolBar(), QStringLiteral("btnSettings"), tr("Se&ttings..."));
    m_imageFilter = Named(new QLabel(ToolBar()), QStringLiteral("ImageFilter"));
    const ImageList& common = ImageModule2().Common_Images16();
    if (common.IsValidIndex(kFilterImage))
        m_imageFilter->setPixmap(common.GetPixmap(kFilterImage));
    m_imageFilter->setToolTip(tr("Filter"));
    ToolBar()->addWidget(close);
    ToolBar()->addSeparator();
    ToolBar()->addWidget(privacy);
    ToolBar()->addWidget(settings);
    // A widget in a tool bar is shown and hidden through the action that addWidget returns, not
    // through the widget itself. The action is therefore kept, and BuildIterator switches it.
    m_imageFilterAction = ToolBar()->addWidget(m_imageFilter);
    m_imageFilterAction->setObjectName(QStringLiteral("actImageFilter"));
    m_imageFilterAction->setVisible(false);
    // Goes through RequestClose and not straight to CloseFrame, since a rendering may be running
    // when the button is clicked.
    connect(close, &QToolButton::clicked, this, [this] { RequestClose(); });
    connect(privacy, &QToolButton::clicked, this, [this] {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miJournal));
        command.SetCommand(TModuleCommand::mcCustom1);
        ExecuteCommand(this, command.ToString());
    });
    connect(settings, &QToolButton::clicked, this, [this] { ShowSettings(); });

    m_rvJournal = Named(new TDocumentStackView(BackPanel()), QStringLiteral("RVJournal"));
    m_rvJournal->setFrameShape(QFrame::NoFrame);
    // A scroll bar that comes and goes would lay the entries on screen out twice when it is shown.
    m_rvJournal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_gauge = Named(new QProgressBar(BackPanel()), QStringLiteral("Gauge1"));
    m_gauge->setTextVisible(false);
    m_gauge->setRange(0, 100);
    m_gauge->setMaximumHeight(6);
    m_gauge->setStyleSheet(QStringLiteral("QProgressBar { background: white; border: none; }"
                                          "QProgressBar::chunk { background: red; }"));
    m_gauge->hide();
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->setSpacing(0);
    back->addWidget(m_rvJournal, 1);
    back->addWidget(m_gauge);
    connect(m_rvJournal, &TDocumentStackView::anchorClicked, this, &TfrmJournalOverView::OnJump);

    SlidePanel()->SetSlideInterval(kSlideInterval);
    auto* slide = new QVBoxLayout(SlidePanel()->Client());
    slide->addWidget(BuildOptions());
}

// Builds the slide panel's options. Apart from the enabling of dependent controls and the keyword
// dialog, changing an option does nothing by itself: the controls are read when BuildIterator and
// Render next run.
QWidget* TfrmJournalOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* view = new QGroupBox(tr("View"), panel);
    m_rbDateView = Named(new QRadioButton(tr("Date"), view), QStringLiteral("rbDateView"));
    m_rbDateTimeView = Named(new QRadioButton(tr("Time"), view), QStringLiteral("rbDateTimeView"));
    m_rbDateView->setChecked(true);
    auto* viewLayout = new QVBoxLayout(view);
    viewLayout->addWidget(m_rbDateView);
    viewLayout->addWidget(m_rbDateTimeView);

    m_sortOrder = new TZVSortOrderGroup(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending"), panel);

    auto* selection = new QGroupBox(tr("Selection"), panel);
    m_cbDeleted = Named(new QCheckBox(tr("Show deleted records"), selection), QStringLiteral("cbDeleted"));
    m_cbDate = Named(new QCheckBox(tr("Date interval"), selection), QStringLiteral("cbDate"));
    m_labelFrom = Named(new QLabel(tr("From:"), selection), QStringLiteral("LabelFrom"));
    m_calendarFrom = Named(new TZVDropDownMonthCalendar(selection), QStringLiteral("ZVDropDownMonthCalendarFrom"));
    m_labelTo = Named(new QLabel(tr("To:"), selection), QStringLiteral("LabelTo"));
    m_calendarTo = Named(new TZVDropDownMonthCalendar(selection), QStringLiteral("ZVDropDownMonthCalendarTo"));
    m_calendarFrom->SetDate(Now().date());
    m_calendarTo->SetDate(Now().date());
    m_cbSelectedCasebook = Named(new QCheckBox(tr("Only records in this casebook"), selection),
                                 QStringLiteral("cbSelectedCasebook"));
    m_cbModuleFilter = Named(new QCheckBox(tr("Module filter"), selection), QStringLiteral("cbModuleFilter"));
    m_lbModule = Named(new QListWidget(selection), QStringLiteral("lbModule"));
    m_lbModule->setSelectionMode(QAbstractItemView::MultiSelection);
    // Rows are ordered by caption, so a row's position says nothing about its module; the id
    // travels with the item under Qt::UserRole.
    m_lbModule->setSortingEnabled(true);
    m_cbKeywordFilter = Named(new QCheckBox(tr("Keyword filter"), selection), QStringLiteral("cbKeywordFilter"));
    m_btnSelectKeyword = Named(new QPushButton(tr("Select keyword..."), selection), QStringLiteral("btnSelectKeyword"));
    m_cbTextFilter = Named(new QCheckBox(tr("Textfilter"), selection), QStringLiteral("cbTextFilter"));
    m_editFilterText = Named(new QLineEdit(selection), QStringLiteral("EditFilterText"));
    auto* selectionLayout = new QVBoxLayout(selection);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_cbDeleted, m_cbDate, m_labelFrom, m_calendarFrom, m_labelTo, m_calendarTo,
                                         m_cbSelectedCasebook, m_cbModuleFilter, m_lbModule, m_cbKeywordFilter,
                                         m_btnSelectKeyword, m_cbTextFilter, m_editFilterText})
        selectionLayout->addWidget(control);

    m_btnUpdate = Named(new QPushButton(tr("&Update"), panel), QStringLiteral("btnUpdate"));
    layout->addWidget(view);
    layout->addWidget(m_sortOrder);
    layout->addWidget(selection);
    layout->addWidget(m_btnUpdate);
    layout->addStretch();

    const auto enableDates = [this](bool on) {
        for (QWidget* control : std::initializer_list<QWidget*>{m_labelFrom, m_calendarFrom, m_labelTo, m_calendarTo})
            control->setEnabled(on);
    };
    // toggled is emitted only when a check box changes. The boxes start unchecked, so the controls
    // that depend on them have to be disabled by hand once.
    enableDates(false);
    m_lbModule->setEnabled(false);
    m_editFilterText->setEnabled(false);
    // The connection also serves boxes checked from code: when ApplySettings or ApplyLinkInterval
    // turns the date interval on, the calendars become usable with it.
    connect(m_cbDate, &QCheckBox::toggled, this, enableDates);
    connect(m_cbModuleFilter, &QCheckBox::toggled, m_lbModule, &QWidget::setEnabled);
    connect(m_cbTextFilter, &QCheckBox::toggled, m_editFilterText, &QWidget::setEnabled);
    connect(m_btnSelectKeyword, &QPushButton::clicked, this, [this] { ChooseKeywords(); });
    connect(m_btnUpdate, &QPushButton::clicked, this, &TfrmJournalOverView::OnUpdate);
    return panel;
}

void TfrmJournalOverView::SetModuleFilterList(const QList<TJournalModuleChoice>& modules)
{
    m_lbModule->clear();
    for (const TJournalModuleChoice& module : modules) {
        auto* item = new QListWidgetItem(module.caption, m_lbModule);
        item->setData(Qt::UserRole, module.moduleId);
    }
}

// Keeps the keywords sorted without regard to case and drops exact repeats: "pain", "Asthma",
// "pain" becomes "Asthma", "pain". Spellings that differ in case both stay, because
// removeDuplicates compares exactly.
void TfrmJournalOverView::SetSelectedKeywords(const QStringList& keywords)
{
    QStringList sorted = keywords;
    sorted.sort(Qt::CaseInsensitive);
    sorted.removeDuplicates();
    m_selectedKeywords = sorted;
}

void TfrmJournalOverView::BindToModule(const TModuleFrameBinding& binding)
{
    TZVSlideFrame::BindToModule(binding);
    // Only notes the wish. The rows are looked up in ApplyLinkInterval, when the next Render runs.
    m_filterFromLinks = ParamsTextOf(binding.params) == kFilterParam;
}

// Gives null when the frame has no data module or one of another class, so callers test the result
// before using it.
TZVJournalData* TfrmJournalOverView::JournalModule() const
{
    return qobject_cast<TZVJournalData*>(DataModule());
}

// Copies the stored settings into the controls and into the two members that have no control here,
// m_showAge and m_compressedModules. It renders nothing; the values count from the next Render on.
void TfrmJournalOverView::ApplySettings(const TZVJourSettings& settings)
{
    m_cbDeleted->setChecked(settings.GetShowDeleted());
    m_cbSelectedCasebook->setChecked(settings.GetShowSelectedCasebook());
    m_sortOrder->SetAscending(settings.GetDateAsc());
    const int months = settings.GetMonthFilter();
    // With 0 months the date controls are left alone. Otherwise the interval starts that many
    // months before today; addMonths stops at the end of a shorter month, so 6 months back from 31
    // August is the last day of February.
    if (months > 0) {
        m_cbDate->setChecked(true);
        m_calendarFrom->SetDate(Now().date().addMonths(-months));
    }
    m_showAge = settings.GetShowAge();
    (settings.GetCBView() == 1 ? m_rbDateTimeView : m_rbDateView)->setChecked(true);
    m_compressedModules = ModuleIdsOf(settings.GetCompressedModules());
}

void TfrmJournalOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    ApplySettings(TZVJourSettings(item));
}

void TfrmJournalOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    Render();
    if (m_rvJournal->isEnabled())
        m_rvJournal->setFocus();
}

// The container reuses this view for every overview command of the module; a "Filter" command
// (Send to) renders it again with the dates of the linked rows, once the container is done.
bool TfrmJournalOverView::IsSameCommand(const QString&) const
{
    return true;
}

bool TfrmJournalOverView::TakeSameCommand(const QString& paramCommand)
{
    // Also clears the flag for any other command, so that a wish left from an earlier command does
    // not carry over.
    m_filterFromLinks = ParamsTextOf(paramCommand) == kFilterParam;
    // The queued call goes to Render directly, not through RenderWhenIdle. It can thus start
    // inside the processEvents of a running rendering, which then finds m_renderCount changed and
    // gives up.
    if (m_filterFromLinks)
        QMetaObject::invokeMethod(
            this, [this] { Render(); }, Qt::QueuedConnection);
    return true;
}

void TfrmJournalOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    // Loading and rendering can both take a while, and Render lets events run. The flag turns away
    // a second refresh, and OnUpdate checks it as well.
    if (m_refreshing)
        return;
    m_refreshing = true;
    // The guard clears the flag on every way out, an exception included. It does so after
    // RenderWhenIdle has returned, so the flag covers the rendering too.
    const auto done = qScopeGuard([this] { m_refreshing = false; });
    m_rows->Clear();
    if (TZVJournalData* module = JournalModule())
        module->Load(true);
    RenderWhenIdle();
}

// Builds its own iterator from the options as they stand now, so changes not yet shown with the
// update button are printed too. BuildIterator sorts the shared rows on the way; Render turns
// printing off while it is reading them.
void TfrmJournalOverView::Print()
{
    TJournalPrintNames names;
    if (TZVParty* party = Party(); party && party->FrameData()) {
        IFrameDataServices* frameData = party->FrameData();
        // The callback holds the plain pointer, which is enough here because the names are used
        // within this method. Without a party or frame data the callback stays unset.
        names.caseBookName = [frameData](int journalTypeId) { return frameData->GetCaseBookName(journalTypeId); };
    }
    if (TZVFrameData* frameData = FrameData())
        names.user = [frameData](int userDataId) { return frameData->GetUserByDataID(userDataId); };
    TJournalIteratorPtr entries = BuildIterator();
    // Declared before the manager, which is given a reference to it, so the data is destroyed
    // after the manager.
    const std::unique_ptr<DataSet> data = JournalPrintData(*entries, names);
    TZVReportManager manager;
    manager.ReportName = QStringLiteral("Journal_List1");
    manager.Party = Party();
    manager.AddMainDataSet(*data, QStringLiteral("Casebook"));
    manager.SelectAndPrint();
}

void TfrmJournalOverView::DoModuleNotify(int value)
{
    // This value asks for a pending reload only and must not reach the rendering below. Any other
    // value rereads which modules are compressed and renders again.
    if (value == kJournalReloadDue) {
        if (TZVJournalData* module = JournalModule())
            module->ReloadIfPending();
        return;
    }
    if (TZVFrameData* frameData = FrameData(); frameData && frameData->Settings())
        m_compressedModules = ModuleIdsOf(TZVJourSettings(frameData->Settings()).GetCompressedModules());
    RenderWhenIdle();
}

void TfrmJournalOverView::DoPartyFilterChanged()
{
    if (TZVJournalData* module = JournalModule())
        module->ReloadIfPending();
}

void TfrmJournalOverView::DoStyleChanged(TModuleID)
{
    // Changes the documents the view already has, without collecting the entries again. Documents
    // written later take the current style sheet in EntryDocument.
    m_rvJournal->ChangeDocuments([](QTextDocument& document) { RestyleDocument(document, RichViewStyle().RVStyle()); });
}

void TfrmJournalOverView::HandleEscape(bool& handled)
{
    RequestClose();
    // Escape counts as handled even when the close has to wait for the rendering to stop.
    handled = true;
}

bool TfrmJournalOverView::CanCloseFrame()
{
    // Render may be on the call stack, inside processEvents, and goes on using this frame's
    // members when that returns; closing is refused until it is done.
    return !IsRendering();
}

// While rendering, only leaves a request. Render sees it, stops, and queues another call of this
// method, which then finds the frame idle and closes it.
void TfrmJournalOverView::RequestClose()
{
    if (IsRendering())
        m_stopRequested = true;
    else
        CloseFrame();
}

// A call that comes while a rendering runs starts nothing, which keeps ordinary requests from
// nesting one rendering in another.
void TfrmJournalOverView::RenderWhenIdle()
{
    if (!IsRendering())
        Render();
}

void TfrmJournalOverView::OnUpdate()
{
    if (m_refreshing)
        return;
    // Read before the button is disabled, since a disabled widget loses the focus and the answer
    // would be false.
    const bool hadFocus = m_btnUpdate->hasFocus();
    m_btnUpdate->setEnabled(false);
    if (m_rvJournal->isEnabled())
        m_rvJournal->setFocus();
    RenderWhenIdle();
    // Render has returned by now, and its cleanup enables the button again. The focus goes back
    // only if the button had it and can take it.
    if (hadFocus && m_btnUpdate->isEnabled())
        m_btnUpdate->setFocus();
}

void TfrmJournalOverView::OnJump(const QUrl& link)
{
    const std::optional<int> dataRowId = RichWriter::LinkTag(link);
    if (!dataRowId)
        return;
    // The list may have been reloaded since the entry was written, so a link can name a row that
    // is no longer there. Such a click is ignored.
    const TDataRowPtr row = m_rows->FindByID(*dataRowId);
    if (!row)
        return;
    TZVOpenModuleCommand command;
    command.SetModuleID(row->ModuleID);
    command.SetCommand(TModuleCommand::mcView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    command.ParamCommand().SetDataRowID(row->DataRowID);
    ExecuteCommand(this, command.ToString());
}

// Sets the date interval to the span of the linked rows. Linked rows dated 3 March, 10 May and 7
// April give 3 March to 10 May. Links whose row is not in the list are passed over.
void TfrmJournalOverView::ApplyLinkInterval()
{
    // Cleared first, so the links count for one rendering only and the user can change the dates
    // afterwards.
    m_filterFromLinks = false;
    TZVFrameData* frameData = FrameData();
    const auto* links = frameData ? dynamic_cast<const TZVDataRowLinkList*>(frameData->GetLinkList(1)) : nullptr;
    if (!links || links->Count() == 0)
        return;
    // Starts at the far end, so that the first row found replaces it and later rows can only move
    // it back.
    QDate from = QDate(9999, 12, 31);
    QDate to = EmptyDate().date();
    for (int index = 0; index < links->Count(); ++index) {
        if (const TDataRowPtr row = m_rows->FindByID(links->GetLink(index).DataRowID)) {
            from = std::min(from, row->DataDate.date());
            to = std::max(to, row->DataDate.date());
        }
    }
    m_cbDate->setChecked(true);
    m_calendarFrom->SetDate(from);
    m_calendarTo->SetDate(to);
}

// Each enabled option wraps the iterator made so far, so an entry must pass all the filters.
// Calling this has two effects beyond the result: the shared list is sorted in place and the
// filter image is switched.
TJournalIteratorPtr TfrmJournalOverView::BuildIterator()
{
    const bool timeView = m_rbDateTimeView->isChecked();
    const bool ascending = m_sortOrder->Ascending();
    // Sorting comes before the iterator is created, because the iterator walks the list in the
    // order it finds there.
    m_rows->Sort(timeView ? (ascending ? CompareTimeAsc : CompareTimeDesc) : (ascending ? CompareDateAsc : CompareDateDesc));
    TJournalIteratorPtr iterator = TZVJournalEntryIterator::Create(m_rows, timeView);
    bool filtered = false;
    if (m_cbDate->isChecked()) {
        iterator = CoJourFilter::CreateToDate(CoJourFilter::CreateFromDate(iterator, m_calendarFrom->GetDate()),
                                              m_calendarTo->GetDate());
        filtered = true;
    }
    // Leaves "filtered" untouched: hiding deleted records does not bring up the filter image,
    // unlike the other options.
    if (!m_cbDeleted->isChecked())
        iterator = CoJourFilter::CreateNoDeleted(iterator);
    // Without a party there is no casebook to compare with, so the option is passed over and does
    // not count as a filter.
    if (m_cbSelectedCasebook->isChecked() && Party()) {
        iterator = CoJourFilter::CreateJournalType(iterator, Party()->JournalTypeID());
        filtered = true;
    }
    if (m_cbModuleFilter->isChecked()) {
        QSet<int> modules;
        for (const QListWidgetItem* item : m_lbModule->selectedItems()) {
            // Ids above kMaxFilterModuleID are left out of the set, though the filter itself is
            // still added and shown as active.
            if (const int id = item->data(Qt::UserRole).toInt(); id <= kMaxFilterModuleID)
                modules.insert(id);
        }
        iterator = CoJourFilter::CreateModule(iterator, modules);
        filtered = true;
    }
    if (m_cbKeywordFilter->isChecked()) {
        iterator = CoJourFilter::CreateKeyword(iterator, m_selectedKeywords);
        filtered = true;
    }
    // A checked box with an empty text adds no filter and does not light the image.
    if (m_cbTextFilter->isChecked() && !m_editFilterText->text().isEmpty()) {
        iterator = CoJourFilter::CreateText(iterator, m_editFilterText->text());
        filtered = true;
    }
    m_imageFilterAction->setVisible(filtered);
    return iterator;
}

// Collects and shows the entries, possibly with another Render nested in one of its processEvents
// calls. The nested one ends first, so after each of those calls the outer one must compare
// m_renderCount with its own serial before touching m_entries.
void TfrmJournalOverView::Render()
{
    // The serial only grows, while m_renderCount holds the serial of the rendering in charge, or 0
    // when idle. If rendering 4 is overtaken by 5, it later finds 5 or 0, never 4, and returns.
    const int serial = ++m_renderSerial;
    m_renderCount = serial;
    SetCanPrint(false);
    m_gauge->setValue(0);
    m_gauge->show();
    // Declared before the guard, which refers to it and runs when the method is left.
    bool stopped = false;
    const auto cleanUp = qScopeGuard([this, serial, &stopped] {
        // Controls are reset by the rendering in charge, or when none is left. One that was
        // overtaken by a rendering still marked as running must not hide that one's gauge or allow
        // printing.
        if (m_renderCount == serial || m_renderCount == 0) {
            m_renderCount = 0;
            m_btnUpdate->setEnabled(true);
            SetCanPrint(true);
            m_gauge->hide();
        }
        if (stopped) {
            m_stopRequested = false;
            // Queued, so that the close happens after this method has returned and not from inside
            // its own cleanup.
            QMetaObject::invokeMethod(
                this, [this] { RequestClose(); }, Qt::QueuedConnection);
        }
    });
    // Must come before BuildIterator, which reads the date controls that this call sets.
    if (m_filterFromLinks)
        ApplyLinkInterval();
    TJournalIteratorPtr iterator = BuildIterator();

    TJournalRenderOptions options;
    options.timeView = m_rbDateTimeView->isChecked();
    options.showAge = m_showAge;
    options.compressedModules = m_compressedModules;
    if (TZVParty* party = Party()) {
        options.birthDate = party->Patient().BirthDate();
        options.partyJournalTypeId = party->JournalTypeID();
        // The callback is kept in m_renderOptions and outlives this method, because documents are
        // written later; frameData has to stay valid for as long.
        if (IFrameDataServices* frameData = party->FrameData())
            options.caseBookName = [frameData](int journalTypeId) { return frameData->GetCaseBookName(journalTypeId); };
    }
    options.headingPara = HeadingParaStyle(RichViewStyle().RVStyle(), palette().color(QPalette::Button));

    // The entries are collected and handed to the view, which writes and lays out those near
    // the screen. The first screen goes first, entry by entry until the view is filled where it
    // is scrolled; a journal no longer than that is complete there. The rest follows in chunks.
    // A rendering that stops or is overtaken drops what it has not handed on.
    if (m_stopRequested) {
        stopped = true;
        return;
    }
    // Options and entries are replaced together with the view's Reset, with no events run in
    // between, so no document is written from a mixture of old and new.
    m_renderOptions = std::move(options);
    m_entries.clear();
    // Both callbacks look into m_entries by index. An entry must therefore be appended there
    // before AppendEntries announces it to the view.
    m_rvJournal->Reset([this](int entry) { return EntryDocument(entry); },
                       [this](int entry) { return m_entries[entry].RowCount(); });
    ShowFirstScreen(*iterator);
    // A short journal ends here, before any event has been processed; the guard hides the gauge
    // and frees the controls.
    if (iterator->Eof())
        return;
    m_btnUpdate->setEnabled(true);
    QCoreApplication::processEvents();
    if (m_renderCount != serial)
        return;
    // No progress equals -1, so the first value is set in any case. After that the gauge is
    // touched only when the number changes, not for each entry.
    int progress = -1;
    // Goes on from where ShowFirstScreen left the iterator. Calling First here would show the
    // opening entries twice.
    for (int count = 0; !iterator->Eof(); iterator->Next(), ++count) {
        if (m_stopRequested) {
            // Brings m_entries back to what the view knows. With 20 entries on the first screen
            // and a chunk of 50 handed over, the 71st may be collected before the stop is seen; it
            // is dropped and 70 remain.
            m_entries.resize(m_rvJournal->EntryCount());
            stopped = true;
            return;
        }
        // count starts at 0 after the first screen, so the first handover comes when 50 more
        // entries are collected, and then after every further 50.
        if (count > 0 && count % kChunk == 0) {
            ShowEntriesCollected();
            m_btnUpdate->setEnabled(true);
            QCoreApplication::processEvents();
            if (m_renderCount != serial)
                return;
        }
        m_entries.append(iterator->GetEntry());
        if (const int now = iterator->Progress(); now != progress) {
            progress = now;
            m_gauge->setValue(now);
        }
    }
    // Hands over the remainder, which is usually less than a full chunk.
    ShowEntriesCollected();
}

// The entries from the first on, until they fill the view or kFirstScreen of them; the iterator
// stays after the last one shown.
void TfrmJournalOverView::ShowFirstScreen(IJournalEntryIterator& iterator)
{
    iterator.First();
    for (int count = 0; !iterator.Eof() && count < kFirstScreen && !m_rvJournal->ScreenComplete(); ++count) {
        // Appended before the view is told, since the view may ask for the entry's row count or
        // document at once. ScreenComplete is then asked again with this entry included.
        m_entries.append(iterator.GetEntry());
        m_rvJournal->AppendEntries(1);
        iterator.Next();
    }
}

void TfrmJournalOverView::ShowEntriesCollected()
{
    // Announces just the difference: with 70 entries collected and 20 known to the view, 50 are
    // added.
    m_rvJournal->AppendEntries(int(m_entries.size()) - m_rvJournal->EntryCount());
}

// Called back by the view for an index below the size of m_entries. It uses the options saved by
// the last rendering, not the controls, so options changed without an update do not alter entries
// written later. The caller owns the document.
std::unique_ptr<QTextDocument> TfrmJournalOverView::EntryDocument(int entry) const
{
    RichStyleSheet& sheet = RichViewStyle().RVStyle();
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(RichCharFormat(sheet, RichViewStyles::kNormalText).font());
    TJournalRenderer(*document, sheet, m_renderOptions).RenderEntry(m_entries[entry]);
    // The first entry keeps its leading paragraph, as there is no table above it.
    if (entry > 0)
        CollapseLeadingParagraph(*document);
    return document;
}

// Compares keywords by their case-folded form, so a chosen "Pain" also keeps "pain" out of the
// offer.
QStringList TfrmJournalOverView::AvailableKeywords()
{
    QSet<QString> chosen;
    for (const QString& keyword : std::as_const(m_selectedKeywords))
        chosen.insert(keyword.toCaseFolded());
    QMap<QString, QString> available;
    const auto offer = [&](const QString& raw) {
        const QString keyword = TrimmedKeyword(raw);
        // The folded form is the key, which sorts the result without regard to case and keeps one
        // spelling of each keyword. Insert replaces, so of "Pain" and a later "pain" the latter is
        // offered.
        if (!keyword.isEmpty() && !chosen.contains(keyword.toCaseFolded()))
            available.insert(keyword.toCaseFolded(), keyword);
    };
    for (const TDataRowPtr& row : *m_rows) {
        for (int index = 0; index < row->ItemCount(); ++index)
            offer(row->Item(index).GetKeyword());
    }
    return available.values();
}

bool TfrmJournalOverView::ChooseKeywords()
{
    TFormJourEditKeywordFilter dialog(this);
    dialog.SetKeywords(AvailableKeywords(), m_selectedKeywords);
    // Cancelling leaves the selected keywords as they were. An accepted choice is stored but
    // filters nothing until the next rendering, and then only with the keyword filter checked.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SetSelectedKeywords(dialog.Chosen());
    return true;
}

} // namespace qor
