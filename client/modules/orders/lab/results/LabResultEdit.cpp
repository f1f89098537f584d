/*
 * Edits one laboratory result: a list of samples, each with its analyses, plus the details that
 * belong to the result as a whole. m_groups is the working copy; the sample tree mirrors it, and
 * two indexes, m_focusedGroup and m_focusedLine, tell which record the editor pages show. Focus
 * moves those indexes and has ShowNode copy the record into the editors, while edits travel back
 * through StoreEditor. Code that fills controls itself does so under a TZVFrameBusyScope, and the
 * change handlers test IsIdle so that such filling is not taken for user input. Saving takes the
 * samples from m_groups but reads referrer, memos, medication and copy recipients straight from
 * their controls.
 */
#include "LabResultEdit.h"

#include "DateUtils.h"
#include "frImgFrame.h"

#include "ControlHelpers.h"
#include "CopyToPanel.h"
#include "MedicationGrid.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "ExamCodes.h"
#include "FacadeProxy.h"
#include "LabSetRows.h"
#include "LabSettings.h"
#include "Lab_Data.h"
#include "MessageDialogs.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVAutoCorrection.h"

#include <QBuffer>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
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

// The image page takes a picture file.
constexpr int kPictureFileMode = 2;

QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// The date plus the time, the date alone for an empty time, none without a date.
QDateTime MomentOf(const TZVDropDownMonthCalendar& date, const QLineEdit& time)
{
    if (date.IsDateEmpty())
        return {};
    // Text that does not parse as H:mm is treated like an empty time: "7:05" gives five past
    // seven, "7.05" gives midnight of the chosen date.
    const QTime at = QTime::fromString(time.text().trimmed(), QStringLiteral("H:mm"));
    return QDateTime(date.GetDate(), at.isValid() ? at : QTime(0, 0));
}

void ShowMoment(const QDateTime& moment, TZVDropDownMonthCalendar& date, QLineEdit& time)
{
    if (!moment.isValid()) {
        date.Clear();
        time.clear();
        return;
    }
    date.SetDate(moment.date());
    // Midnight stands for "no time given", the counterpart of MomentOf, so a time of 0:00 is shown
    // as an empty field.
    time.setText(moment.time() == QTime(0, 0) ? QString() : moment.time().toString(QStringLiteral("H:mm")));
}

} // namespace

TfrmLabResultEdit::TfrmLabResultEdit(QWidget* owner, TZVBusDispatcher& bus) : TLabResultEditFrame(owner, bus)
{
    // The buttons come first because the later steps connect handlers, such as UpdateDeleteImage
    // and UpdateHideList, that use them. The click handlers made here may name widgets that do not
    // exist yet, since they look them up at the click.
    BuildPanelButtons();
    BuildHead();
    BuildEditors();
    // Must follow BuildEditors, which creates these memos.
    for (QPlainTextEdit* memo : {m_memGroupComm, m_memAnaComm, m_memTextResult, m_memAnamnes, m_memObsComment})
        AutoCorrection().Attach(memo);
    // A refused save leaves the frame open with the input intact.
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        if (Save())
            CloseFrame();
    });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { SignWith(lab::SignDataRow); });
}

TfrmLabResultEdit::~TfrmLabResultEdit() = default;

void TfrmLabResultEdit::BuildHead()
{
    m_pnlHeader = Named(new QWidget(BackPanel()), QStringLiteral("pnlHeader"));
    auto* head = new QFormLayout(m_pnlHeader);
    head->setContentsMargins(0, 0, 0, 0);
    static_cast<QVBoxLayout*>(BackPanel()->layout())->addWidget(m_pnlHeader);
    AddHeadRows(*head, m_pnlHeader);
    // The combo box index is used directly as an index into m_entries, so both must keep the same
    // order. The handler ignores changes made while the frame is busy, and the index -1 that a
    // cleared list reports.
    connect(m_cmbLab, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!IsIdle() || index < 0 || index >= m_entries.size())
            return;
        const TLabChange change = ConfirmLabChange(index, !m_groups.isEmpty());
        if (change == TLabChange::Refused)
            return;
        // The samples are dropped before the new entry is taken. Focus(-1, -1) has to follow,
        // because the focus indexes would otherwise still point into the emptied list.
        if (change == TLabChange::EntriesDropped) {
            m_groups.clear();
            ShowTree();
            Focus(-1, -1);
        }
        TakeEntry(m_entries[index]);
    });
}

void TfrmLabResultEdit::BuildEditors()
{
    auto* work = new QHBoxLayout;
    // The cast relies on the back panel having a QVBoxLayout. Stretch 1 gives the spare height to
    // the work area, while the header keeps its natural height.
    static_cast<QVBoxLayout*>(BackPanel()->layout())->addLayout(work, 1);
    m_pnlCatalog = Named(new QWidget(BackPanel()), QStringLiteral("pnlCatalog"));
    m_pnlCatalog->hide();
    auto* catalogPanel = new QHBoxLayout(m_pnlCatalog);
    catalogPanel->setContentsMargins({});
    m_pgcAnaCat = Named(new QTabWidget(m_pnlCatalog), QStringLiteral("pgcAnaCat"));
    auto* listPage = Named(new QWidget(m_pgcAnaCat), QStringLiteral("tbsAnaList"));
    auto* catalog = new QVBoxLayout(listPage);
    m_edtFind = Named(new QLineEdit(listPage), QStringLiteral("edtFind"));
    m_dbgAnalysis = Named(new QTableWidget(0, 2, listPage), QStringLiteral("dbgAnalysis"));
    m_dbgAnalysis->setHorizontalHeaderLabels({tr("Analysis"), tr("Specimen")});
    m_dbgAnalysis->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dbgAnalysis->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_dbgAnalysis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BuildCatalogFilters(listPage, [this] { ShowAnalyses(); });
    auto* search = new QFormLayout;
    AddLabelledRow(*search, tr("&Find:"), m_edtFind);
    AddLabelledRow(*search, tr("S&pecimen:"), m_cmbSelSpeci);
    AddLabelledRow(*search, tr("&Category:"), m_cmbSelCategory);
    catalog->addLayout(search);
    catalog->addWidget(m_dbgAnalysis);
    m_pgcAnaCat->addTab(listPage, tr("&Analyses and examinations"));
    auto* groupsPage = Named(new QWidget(m_pgcAnaCat), QStringLiteral("tbsAnaGroup"));
    m_twAnaGroups = Named(new QTreeWidget(groupsPage), QStringLiteral("twAnaGroups"));
    m_twAnaGroups->setHeaderHidden(true);
    // A double click adds the node's analyses, so it must not also fold or unfold the node.
    m_twAnaGroups->setExpandsOnDoubleClick(false);
    m_twAnaGroups->installEventFilter(this);
    (new QVBoxLayout(groupsPage))->addWidget(m_twAnaGroups);
    m_pgcAnaCat->addTab(groupsPage, tr("G&roups"));
    catalogPanel->addWidget(m_pgcAnaCat, 1);
    m_btnAddAna = Named(new QToolButton(m_pnlCatalog), QStringLiteral("btnAddAna"));
    m_btnAddAna->setText(tr("Add >>"));
    m_btnRemoveAna = Named(new QToolButton(m_pnlCatalog), QStringLiteral("btnRemoveAna"));
    m_btnRemoveAna->setText(tr("<< Remove"));
    // Both buttons start disabled: LoadCatalog enables adding once the catalog has analyses, and
    // ShowTree enables removing once there are samples.
    m_btnAddAna->setEnabled(false);
    m_btnRemoveAna->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_btnAddAna);
    buttons->addWidget(m_btnRemoveAna);
    buttons->addStretch();
    catalogPanel->addLayout(buttons);
    work->addWidget(m_pnlCatalog, 1);
    m_pgcAna = Named(new QTabWidget(BackPanel()), QStringLiteral("pgcAna"));
    auto* selected = new QWidget(m_pgcAna);
    auto* results = new QVBoxLayout(selected);
    m_cxTlSample = Named(new QTreeWidget(selected), QStringLiteral("cxTlSample"));
    m_cxTlSample->setHeaderLabels({tr("Specimen"), tr("Location"), tr("Sample date")});
    results->addWidget(m_cxTlSample);
    m_pgcSample = Named(new QTabWidget(selected), QStringLiteral("pgcSample"));
    m_tbsSamp = Named(new QWidget(m_pgcSample), QStringLiteral("tbsSamp"));
    QWidget* sample = m_tbsSamp;
    auto* sampleForm = new QFormLayout(sample);
    m_cxCmbSpecimen = Named(new QComboBox(sample), QStringLiteral("cxCmbSpecimen"));
    m_cxCmbSpecimen->setEditable(true);
    m_cxCmbLocation = Named(new QComboBox(sample), QStringLiteral("cxCmbLocation"));
    m_cxCmbLocation->setEditable(true);
    m_ddcSampleDate = Named(new TZVDropDownMonthCalendar(sample), QStringLiteral("ddcSampleDate"));
    m_ddcSampleDate->SetAllowEmpty(true);
    m_tpSpec = Named(new QLineEdit(sample), QStringLiteral("tpSpec"));
    m_ddcRepoDate = Named(new TZVDropDownMonthCalendar(sample), QStringLiteral("ddcRepoDate"));
    m_ddcRepoDate->SetAllowEmpty(true);
    m_tpRepo = Named(new QLineEdit(sample), QStringLiteral("tpRepo"));
    m_memGroupComm = Named(new QPlainTextEdit(sample), QStringLiteral("memGroupComm"));
    AddLabelledRow(*sampleForm, tr("Specimen:"), m_cxCmbSpecimen);
    AddLabelledRow(*sampleForm, tr("Location:"), m_cxCmbLocation);
    auto* sampled = new QHBoxLayout;
    sampled->addWidget(m_ddcSampleDate);
    sampled->addWidget(m_tpSpec);
    AddLabelledRow(*sampleForm, tr("Sample date:"), sampled, m_ddcSampleDate);
    auto* reported = new QHBoxLayout;
    reported->addWidget(m_ddcRepoDate);
    reported->addWidget(m_tpRepo);
    AddLabelledRow(*sampleForm, tr("Reported date:"), reported, m_ddcRepoDate);
    AddLabelledRow(*sampleForm, tr("Sample comment:"), m_memGroupComm);
    m_pgcSample->addTab(sample, tr("Sample"));
    m_tbsAnalys = Named(new QWidget(m_pgcSample), QStringLiteral("tbsAnalys"));
    QWidget* analysis = m_tbsAnalys;
    auto* analysisForm = new QFormLayout(analysis);
    m_lblAnaName = Named(new QLabel(analysis), QStringLiteral("lblAnaName"));
    m_lblExternalCode = Named(new QLabel(analysis), QStringLiteral("lblExternalCode"));
    m_edtAnaResult = Named(new QLineEdit(analysis), QStringLiteral("edtAnaResult"));
    m_edtAnaUnit = Named(new QLineEdit(analysis), QStringLiteral("edtAnaUnit"));
    m_edtAnaRange = Named(new QLineEdit(analysis), QStringLiteral("edtAnaRange"));
    m_cmbPathological = Named(new QComboBox(analysis), QStringLiteral("cmbPathological"));
    // The position in this list is the value kept in the record: 0 is No, 1 is Yes, 2 is Not
    // stated. ShowNode and StoreEditor pass the index through unchanged, so reordering the entries
    // would change the meaning of stored results.
    m_cmbPathological->addItems({tr("No"), tr("Yes"), tr("Not stated")});
    m_cmbAnaStatus = Named(new QComboBox(analysis), QStringLiteral("cmbAnaStatus"));
    QStringList statuses;
    // The list holds names while the record holds codes; ShowNode and StoreEditor translate
    // between them through this same code table.
    CoExamCodes::GetResultStatusCodes()->AddNamesTo(statuses);
    m_cmbAnaStatus->addItems(statuses);
    m_memAnaComm = Named(new QPlainTextEdit(analysis), QStringLiteral("memAnaComm"));
    analysisForm->addRow(m_lblAnaName);
    AddLabelledRow(*analysisForm, tr("External code:"), m_lblExternalCode);
    AddLabelledRow(*analysisForm, tr("Result:"), m_edtAnaResult);
    AddLabelledRow(*analysisForm, tr("Unit:"), m_edtAnaUnit);
    AddLabelledRow(*analysisForm, tr("Range:"), m_edtAnaRange);
    AddLabelledRow(*analysisForm, tr("Pathological:"), m_cmbPathological);
    AddLabelledRow(*analysisForm, tr("Status:"), m_cmbAnaStatus);
    AddLabelledRow(*analysisForm, tr("Comment:"), m_memAnaComm);
    m_pgcSample->addTab(analysis, tr("Analysis"));
    m_tbsText = Named(new QWidget(m_pgcSample), QStringLiteral("tbsText"));
    m_memTextResult = Named(new QPlainTextEdit(m_tbsText), QStringLiteral("memTextResult"));
    (new QVBoxLayout(m_tbsText))->addWidget(m_memTextResult);
    m_pgcSample->addTab(m_tbsText, tr("Text"));
    m_tbsImg = Named(new QWidget(m_pgcSample), QStringLiteral("tbsImg"));
    // The layout must exist before BuildImagePage runs, as that method adds the image frame
    // through m_tbsImg->layout().
    new QVBoxLayout(m_tbsImg);
    m_pgcSample->addTab(m_tbsImg, tr("Image - scan"));
    BuildImagePage();
    results->addWidget(m_pgcSample);
    m_pgcAna->addTab(selected, tr("S&elected analyses"));
    BuildResultPages(*work);
    // Connected after the pages are in place: adding the first tab already emits currentChanged,
    // and UpdateDeleteImage needs m_imgFrame, which did not exist at that time.
    connect(m_pgcSample, &QTabWidget::currentChanged, this, [this] { UpdateDeleteImage(); });

    // Shared handler for the fields that belong to a sample or analysis. Without the idle test,
    // the first field ShowNode fills would trigger StoreEditor, which would write the remaining
    // fields, still showing the previous record, into the newly focused one.
    const auto edited = [this] {
        if (!IsIdle())
            return;
        StoreEditor();
        MarkModified();
    };
    // textEdited is emitted for typing but not for setText. The signals connected below also fire
    // on changes made by code, and there the idle test does the filtering.
    for (QLineEdit* edit : {m_edtAnaResult, m_edtAnaUnit, m_edtAnaRange, m_tpSpec, m_tpRepo})
        connect(edit, &QLineEdit::textEdited, this, edited);
    for (QComboBox* list : {m_cmbPathological, m_cmbAnaStatus})
        connect(list, &QComboBox::currentIndexChanged, this, edited);
    for (QComboBox* list : {m_cxCmbSpecimen, m_cxCmbLocation})
        connect(list, &QComboBox::currentTextChanged, this, edited);
    for (TZVDropDownMonthCalendar* date : {m_ddcSampleDate, m_ddcRepoDate})
        connect(date, &QLineEdit::textChanged, this, edited);
    for (QPlainTextEdit* memo : {m_memAnaComm, m_memTextResult, m_memGroupComm})
        connect(memo, &QPlainTextEdit::textChanged, this, edited);
    connect(m_edtFind, &QLineEdit::textChanged, this, [this] { ShowAnalyses(); });
    connect(m_btnAddAna, &QToolButton::clicked, this, [this] { AddSelected(); });
    // Double clicks go through the button rather than to AddSelected, because click() does nothing
    // on a disabled button.
    connect(m_dbgAnalysis, &QTableWidget::cellDoubleClicked, m_btnAddAna, &QToolButton::click);
    connect(m_twAnaGroups, &QTreeWidget::itemDoubleClicked, m_btnAddAna, &QToolButton::click);
    connect(m_btnRemoveAna, &QToolButton::clicked, this, [this] { RemoveFocused(); });
    // Translates a tree item into the two indexes. An item without a parent is a sample and gets
    // line -1; the second analysis under the first sample becomes Focus(0, 1). A null item,
    // reported when the tree loses its current item, is ignored.
    connect(m_cxTlSample, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!IsIdle() || !item)
            return;
        const bool isGroup = !item->parent();
        const int group = m_cxTlSample->indexOfTopLevelItem(isGroup ? item : item->parent());
        Focus(group, isGroup ? -1 : item->parent()->indexOfChild(item));
    });
}

// The value read here is applied in InitializeFrame, so the settings have to be loaded before that
// call to have an effect.
void TfrmLabResultEdit::LoadUserSettings(TRegItem& item)
{
    TLabEditFrame::LoadUserSettings(item);
    const TZVLabSettings settings(&item);
    m_startInGroups = settings.GetStartInGroups();
}

bool TfrmLabResultEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_twAnaGroups && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter acts like the add button. Returning true consumes the key, so the tree does not
        // handle it a second time.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_btnAddAna->click();
            return true;
        }
    }
    return TLabEditFrame::eventFilter(watched, event);
}

void TfrmLabResultEdit::InitializeFrame()
{
    TLabResultEditFrame::InitializeFrame();
    m_pgcAnaCat->setCurrentIndex(m_startInGroups ? kGroupsPage : 0);
    // Without entries there is nothing to pick from, so the catalog is closed and its button is
    // disabled as well, which keeps the user from opening it again.
    if (m_entries.isEmpty()) {
        m_pnlCatalog->hide();
        m_btnShowCatalog->setEnabled(false);
    }
}

void TfrmLabResultEdit::StartWithoutOrder()
{
    ShowCatalog(true);
    ShowRememberedEntry();
}

void TfrmLabResultEdit::LoadCatalog(int catId)
{
    const TZVFrameBusyScope busy(*this);
    TLabEditFrame::LoadCatalog(catId);
    FillCatalogFilters();
    ShowResultGroups();
    // Clearing the search text emits textChanged only if there was text, so the list is filled
    // explicitly afterwards. Otherwise an already empty search field would leave the previous
    // catalog's rows on show.
    m_edtFind->clear();
    ShowAnalyses();
    m_btnAddAna->setEnabled(!m_catalog.Analyses().IsEmpty());
}

void TfrmLabResultEdit::ShowResultGroups()
{
    ShowGroupTree(*m_twAnaGroups, m_catalog.ResultGroups());
}

void TfrmLabResultEdit::AddSelected()
{
    if (!m_btnAddAna->isEnabled() || m_catalog.Analyses().IsEmpty())
        return;
    // On the groups page, the current node can stand for several analyses; each catalog position
    // that NodePositions gives for it is added in turn.
    if (m_pgcAnaCat->currentIndex() == kGroupsPage) {
        if (const QTreeWidgetItem* node = m_twAnaGroups->currentItem())
            for (int position : NodePositions(*node))
                AddAnalysis(position);
        return;
    }
    // Table rows are not catalog positions, since the list may be filtered. m_shownAnalyses maps
    // one to the other: with row 2 selected, the analysis added is the one at position
    // m_shownAnalyses[2].
    for (int row : RowsToAdd(*m_dbgAnalysis))
        if (row >= 0 && row < m_shownAnalyses.size())
            AddAnalysis(m_shownAnalyses[row]);
    // Dropping the selection keeps the next click from adding the same rows again, and selecting
    // the search text lets the next search term replace it.
    m_dbgAnalysis->clearSelection();
    m_edtFind->selectAll();
}

void TfrmLabResultEdit::FillLists()
{
    const FacadeSession session = Session();
    const FacadeDataSet users = FacadeProxy::Call(session, lab::GetReferringUsers, session.unitId, Party()->JournalTypeID());
    m_cmbReferredBy->clear();
    // Inactive users are left out. Each entry carries the user ID as its data, which is what
    // findData and Save look at.
    for (users->First(); !users->Eof(); users->Next())
        if (users->FieldByName(kActive).AsBoolean())
            m_cmbReferredBy->addItem(TextOf(*users, kName), users->FieldByName(kUserID).AsInteger());
    // findData returns -1 if the care-liable person is not in the list, which leaves the combo box
    // without a selection; Save allows for that.
    m_cmbReferredBy->setCurrentIndex(m_cmbReferredBy->findData(Party()->CareLiable().ID()));
}

// Results and orders store the referrer's data ID while the combo box works with user IDs, so the
// ID is translated here and back again in Save. A referrer whom FillLists left out, for instance
// as inactive, is appended so that an older result still shows its own referrer.
void TfrmLabResultEdit::SelectReferrer(int userDataId)
{
    const TZVPerson& user = SessionFrameData().GetUserByDataID(userDataId);
    if (m_cmbReferredBy->findData(user.ID()) < 0)
        m_cmbReferredBy->addItem(user.Name(), user.ID());
    m_cmbReferredBy->setCurrentIndex(m_cmbReferredBy->findData(user.ID()));
}

void TfrmLabResultEdit::ShowResult()
{
    // The bindings follow the element order of m_result. Save reaches medication and copyTo by the
    // numbers 4 and 5, so a change in that order must be made there too.
    auto& [result, groups, lines, labAddress, medication, copyTo] = m_result;
    m_memObsComment->setPlainText(TextOf(*result, kObserversComment));
    m_memAnamnes->setPlainText(TextOf(*result, kAnamnesis));
    SelectReferrer(result->FieldByName(kReferredBy).AsInteger());
    m_advGrMedi->Load(*medication);
    m_copyTo->Load(*copyTo);
    m_groups = GroupsFromResult(*groups, *lines);
    ShowTree();
    // Starts on the first sample itself, not on one of its analyses; an empty result gets no focus
    // at all.
    Focus(m_groups.isEmpty() ? -1 : 0, -1);
}

void TfrmLabResultEdit::ShowOrder(LabFacade::OrderSet& set)
{
    auto& [order, items, addInfo, labAddress, medication, copyTo] = set;
    m_memAnamnes->setPlainText(TextOf(*order, kAnamnesis));
    SelectReferrer(order->FieldByName(kReferredBy).AsInteger());
    m_advGrMedi->Load(*medication);
    // Turns the ordered items into samples with result lines. The callback supplies each
    // analysis's unit from the catalog, so the catalog must be loaded first; an analysis not found
    // there gets an empty unit. The lookup moves the catalog's current row.
    m_groups = GroupsFromOrder(*items, Party()->GetDataDate(), [this](const QString& analysis) {
        const int index = m_catalog.IndexOf(analysis);
        if (index < 0)
            return QString();
        m_catalog.GoTo(index);
        return TextOf(m_catalog.Analyses(), kUnit);
    });
    ShowTree();
    Focus(m_groups.isEmpty() ? -1 : 0, -1);
}

void TfrmLabResultEdit::AddAnalysis(int position)
{
    {
        const TZVFrameBusyScope busy(*this);
        // The fields below are read from the catalog's current row, so it has to be positioned
        // before anything is copied.
        m_catalog.GoTo(position);
        DataSet& analyses = m_catalog.Analyses();
        TAnaOrderRec line;
        line.analysis = TextOf(analyses, kAnalysis);
        line.unit = TextOf(analyses, kUnit);
        line.externalCode = TextOf(analyses, kExternalCode);
        const int group = AddLine(m_groups, line, TextOf(analyses, kSpecimen), Party()->GetDataDate());
        ShowTree();
        Focus(group, int(m_groups[group].lines.size()) - 1);
        m_pgcSample->setCurrentWidget(m_tbsAnalys);
    }
    MarkModified();
}

// Removes the focused analysis, or the whole sample when the sample itself has the focus, and
// picks the node to focus next. A sample that loses its last analysis is removed as well.
void TfrmLabResultEdit::RemoveFocused()
{
    if (m_focusedGroup < 0)
        return;
    int group = m_focusedGroup;
    int line = -1;
    {
        const TZVFrameBusyScope busy(*this);
        if (m_focusedLine >= 0) {
            m_groups[group].lines.removeAt(m_focusedLine);
            line = m_focusedLine - 1;
        }
        if (m_focusedLine < 0 || m_groups[group].lines.isEmpty()) {
            m_groups.removeAt(group);
            // Focus falls back to the last analysis of the previous sample: removing sample 1 when
            // sample 0 has three lines leads to Focus(0, 2). If the first sample was removed, its
            // successor takes index 0, or the focus is cleared when none is left.
            if (group > 0) {
                --group;
                line = int(m_groups[group].lines.size()) - 1;
            } else {
                group = m_groups.isEmpty() ? -1 : 0;
                line = -1;
            }
        }
        // The tree is rebuilt before Focus is called, because Focus looks up its nodes by the new
        // indexes.
        ShowTree();
    }
    Focus(group, line);
    MarkModified();
}

QString TfrmLabResultEdit::SampleTimeText(const QDateTime& sampleTime)
{
    return sampleTime.isValid() ? DateTimeToShortStr(sampleTime) : QString();
}

// Rebuilds the tree from m_groups in the same order, so that top-level item i is sample i and
// child j is its line j. Focus, StoreEditor and the selection handler depend on this match.
// Rebuilding discards the current item, so callers set the focus again afterwards.
void TfrmLabResultEdit::ShowTree()
{
    m_cxTlSample->clear();
    for (const TSampleOrderRec& group : std::as_const(m_groups)) {
        auto* node = new QTreeWidgetItem(m_cxTlSample, {group.specimen, group.location, SampleTimeText(group.sampleTime)});
        // Analyses reuse the sample's three columns for name, result and unit; StoreEditor updates
        // columns 1 and 2 on that basis.
        for (const TAnaOrderRec& line : group.lines)
            new QTreeWidgetItem(node, {line.analysis, line.result, line.unit});
        node->setExpanded(true);
    }
    m_btnRemoveAna->setEnabled(!m_groups.isEmpty());
    m_btnDelete->setEnabled(!m_groups.isEmpty());
}

// Selects a record in both the model and the view; line -1 means the sample itself, group -1 means
// nothing. The tree must already match m_groups, since the node is used without a null check.
void TfrmLabResultEdit::Focus(int group, int line)
{
    m_focusedGroup = group;
    m_focusedLine = group >= 0 ? line : -1;
    // setCurrentItem emits currentItemChanged, whose handler calls Focus. The busy scope stops
    // that loop and also covers the filling of editors in ShowNode.
    const TZVFrameBusyScope busy(*this);
    if (group >= 0) {
        QTreeWidgetItem* node = m_cxTlSample->topLevelItem(group);
        m_cxTlSample->setCurrentItem(line >= 0 ? node->child(line) : node);
    }
    ShowNode();
    UpdateDeleteImage();
}

// Returns null when nothing valid is focused. The pointer leads into m_groups, so it must not be
// kept across adding or removing samples; the same holds for FocusedLine and the lines of a
// sample.
TSampleOrderRec* TfrmLabResultEdit::FocusedGroup()
{
    return m_focusedGroup >= 0 && m_focusedGroup < m_groups.size() ? &m_groups[m_focusedGroup] : nullptr;
}

TAnaOrderRec* TfrmLabResultEdit::FocusedLine()
{
    TSampleOrderRec* group = FocusedGroup();
    return group && m_focusedLine >= 0 && m_focusedLine < group->lines.size() ? &group->lines[m_focusedLine] : nullptr;
}

// Copies the focused record into the editors, the reverse of StoreEditor. It opens no busy scope
// of its own and relies on Focus for that.
void TfrmLabResultEdit::ShowNode()
{
    const TSampleOrderRec* group = FocusedGroup();
    m_pgcSample->setEnabled(group != nullptr);
    if (!group)
        return;
    m_cxCmbSpecimen->clear();
    m_cxCmbSpecimen->addItem(group->specimen);
    m_cxCmbLocation->clear();
    // The sample's own location goes first, because the first item added to an empty combo box
    // becomes the current one.
    m_cxCmbLocation->addItems(QStringList{group->location} + m_catalog.LocationsOf(QString()));
    ShowMoment(group->sampleTime, *m_ddcSampleDate, *m_tpSpec);
    ShowMoment(group->reportedTime, *m_ddcRepoDate, *m_tpRepo);
    m_memGroupComm->setPlainText(group->groupComment);
    const TAnaOrderRec* line = FocusedLine();
    // The analysis, text and image pages make sense only for a line, so they are hidden while a
    // sample has the focus.
    for (QWidget* page : {m_tbsAnalys, m_tbsText, m_tbsImg})
        m_pgcSample->setTabVisible(m_pgcSample->indexOf(page), line != nullptr);
    // Cleared before the line is examined, so that the previous line's picture does not stay when
    // the new one has none.
    m_imgFrame->Empty();
    if (!line) {
        m_pgcSample->setCurrentWidget(m_tbsSamp);
        return;
    }
    m_lblAnaName->setText(line->analysis);
    m_lblExternalCode->setText(line->externalCode);
    m_edtAnaResult->setText(line->result);
    m_edtAnaUnit->setText(line->unit);
    m_edtAnaRange->setText(line->range);
    m_cmbPathological->setCurrentIndex(line->pathological);
    // The record keeps a blank status as an empty string, while the code table is asked for a
    // single space. StoreEditor reverses this by trimming the value.
    m_cmbAnaStatus->setCurrentText(
        CoExamCodes::GetResultStatusCodes()->FindName(line->status.isEmpty() ? QStringLiteral(" ") : line->status));
    m_memAnaComm->setPlainText(line->analysisComment);
    m_memTextResult->setPlainText(line->resultText);
    if (!line->image.isEmpty())
        m_imgFrame->LoadImage(&line->image);
    // Only the sample page is left automatically. Someone on the text or image page stays there
    // while stepping from one analysis to the next.
    if (m_pgcSample->currentWidget() == m_tbsSamp)
        m_pgcSample->setCurrentWidget(m_tbsAnalys);
}

void TfrmLabResultEdit::BuildImagePage()
{
    m_imgFrame = Named(new TZVImgFrame(m_tbsImg), QStringLiteral("ImgFrame"));
    m_imgFrame->SetMode(kPictureFileMode);
    // The delete button is refreshed before the idle test, so it also follows pictures loaded by
    // ShowNode; storing and marking are reserved for changes by the user.
    m_imgFrame->SetOnChange([this](bool) {
        UpdateDeleteImage();
        if (!IsIdle())
            return;
        StoreEditor();
        MarkModified();
    });
    m_tbsImg->layout()->addWidget(m_imgFrame);
}

void TfrmLabResultEdit::BuildResultPages(QBoxLayout& work)
{
    m_tbsAddi = Named(new QWidget(m_pgcAna), QStringLiteral("tbsAddi"));
    auto* addi = new QFormLayout(m_tbsAddi);
    m_cmbReferredBy = Named(new QComboBox(m_tbsAddi), QStringLiteral("cmbReferredBy"));
    m_memAnamnes = Named(new QPlainTextEdit(m_tbsAddi), QStringLiteral("memAnamnes"));
    m_advGrMedi = new TLabMedicationGrid(m_tbsAddi, {tr("Medicin"), tr("Dosage"), tr("From"), tr("To")});
    m_advGrMedi->SetNeighbours(m_memAnamnes, m_cmbReferredBy);
    m_memObsComment = Named(new QPlainTextEdit(m_tbsAddi), QStringLiteral("memObsComment"));
    AddLabelledRow(*addi, tr("Referred by:"), m_cmbReferredBy);
    AddLabelledRow(*addi, tr("Anamnesis:"), m_memAnamnes);
    addi->addRow(m_advGrMedi);
    AddLabelledRow(*addi, tr("Observers comment:"), m_memObsComment);
    m_pgcAna->addTab(m_tbsAddi, tr("Anamnesis, medication e.d."));
    m_copyTo = new TLabCopyToPanel(m_pgcAna);
    m_pgcAna->addTab(m_copyTo, tr("Copy to"));
    work.addWidget(m_pgcAna, 1);
    // These fields belong to the whole result and are not part of m_groups, so there is nothing to
    // store here; Save reads them from the controls.
    const auto modified = [this] {
        if (IsIdle())
            MarkModified();
    };
    connect(m_cmbReferredBy, &QComboBox::currentIndexChanged, this, modified);
    for (QPlainTextEdit* memo : {m_memAnamnes, m_memObsComment})
        connect(memo, &QPlainTextEdit::textChanged, this, modified);
    connect(m_advGrMedi, &QTableWidget::cellChanged, this, modified);
    connect(m_copyTo, &TLabCopyToPanel::Changed, this, modified);
    connect(m_pgcAna, &QTabWidget::currentChanged, this, [this] { UpdateHideList(); });
}

void TfrmLabResultEdit::BuildPanelButtons()
{
    QToolBar& toolBar = *ToolBar();
    m_btnShowCatalog = AddTextToolButton(toolBar, QStringLiteral("btnShowCatalog"), tr("Show catalog"));
    m_btnHideList = AddTextToolButton(toolBar, QStringLiteral("btnHideList"), tr("Hide result s&tructure"));
    m_btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), tr("&Delete "));
    m_btnDelete->setEnabled(false);
    // Forwards to the remove button, which is why ShowTree enables and disables the two together.
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { m_btnRemoveAna->click(); });
    m_btnHideHeader = AddTextToolButton(toolBar, QStringLiteral("btnHideHeader"), tr("Hide &header"));
    m_btnDelImg = AddTextToolButton(toolBar, QStringLiteral("btnDelImg"), tr("Delete image"));
    ShowOnToolBar(m_btnDelImg, false);
    connect(m_btnHideHeader, &QToolButton::clicked, this, [this] { ShowHeader(m_pnlHeader->isHidden()); });
    connect(m_btnShowCatalog, &QToolButton::clicked, this, [this] { ShowCatalog(!CatalogShown()); });
    connect(m_btnHideList, &QToolButton::clicked, this, [this] { ShowStructure(m_cxTlSample->isHidden()); });
    connect(m_btnDelImg, &QToolButton::clicked, this, [this] { DeleteImage(); });
}

bool TfrmLabResultEdit::CatalogShown() const
{
    // isHidden reports the panel's own state. isVisible would also be false while the surrounding
    // frame is not yet on screen.
    return !m_pnlCatalog->isHidden();
}

// Switches between picking analyses and entering results. While the catalog is open, the two pages
// for the whole result are hidden and the sample tree is forced into view, so that additions can
// be seen. The button text names the mode a click leads to.
void TfrmLabResultEdit::ShowCatalog(bool open)
{
    m_pnlCatalog->setVisible(open);
    m_pgcAna->setTabVisible(m_pgcAna->indexOf(m_tbsAddi), !open);
    m_pgcAna->setTabVisible(m_pgcAna->indexOf(m_copyTo), !open);
    m_btnShowCatalog->setText(open ? tr("&Input results") : tr("P&ick from register"));
    if (open) {
        ShowStructure(true);
        m_pgcAna->setCurrentIndex(0);
    } else {
        m_cxTlSample->setFocus();
    }
    UpdateHideList();
    UpdateDeleteImage();
}

void TfrmLabResultEdit::ShowStructure(bool shown)
{
    m_cxTlSample->setVisible(shown);
    m_btnHideList->setText(shown ? tr("Hide result s&tructure") : tr("Show result s&tructure"));
}

void TfrmLabResultEdit::ShowHeader(bool shown)
{
    m_pnlHeader->setVisible(shown);
    m_btnHideHeader->setText(shown ? tr("Hide &header") : tr("Show &header"));
}

void TfrmLabResultEdit::UpdateHideList()
{
    // The tree cannot be hidden while the catalog needs it, and on the page with anamnesis and
    // medication the button would have no visible effect.
    m_btnHideList->setEnabled(!CatalogShown() && m_pgcAna->currentWidget() != m_tbsAddi);
}

void TfrmLabResultEdit::UpdateDeleteImage()
{
    ShowOnToolBar(m_btnDelImg, !CatalogShown() && m_pgcSample->currentWidget() == m_tbsImg && m_imgFrame->ImagePresent());
}

void TfrmLabResultEdit::DeleteImage()
{
    TAnaOrderRec* line = FocusedLine();
    if (!line)
        return;
    // The record is cleared directly and the frame is emptied under a busy scope, so the frame's
    // change handler does not run StoreEditor; the button and the modified mark are therefore
    // updated here.
    line->image.clear();
    {
        const TZVFrameBusyScope busy(*this);
        m_imgFrame->Empty();
    }
    UpdateDeleteImage();
    MarkModified();
}

// Writes the editors back to the focused record and refreshes its tree row in place. Rebuilding
// the tree instead would lose the current item at each keystroke. Sample fields are stored even if
// an analysis has the focus, as both pages are then available.
void TfrmLabResultEdit::StoreEditor()
{
    TSampleOrderRec* group = FocusedGroup();
    if (!group)
        return;
    group->specimen = m_cxCmbSpecimen->currentText();
    group->location = m_cxCmbLocation->currentText().trimmed();
    group->sampleTime = MomentOf(*m_ddcSampleDate, *m_tpSpec);
    group->reportedTime = MomentOf(*m_ddcRepoDate, *m_tpRepo);
    group->groupComment = m_memGroupComm->toPlainText();
    QTreeWidgetItem* node = m_cxTlSample->topLevelItem(m_focusedGroup);
    node->setText(0, group->specimen);
    node->setText(1, group->location);
    node->setText(2, SampleTimeText(group->sampleTime));
    TAnaOrderRec* line = FocusedLine();
    if (!line)
        return;
    line->result = m_edtAnaResult->text();
    line->unit = m_edtAnaUnit->text();
    line->range = m_edtAnaRange->text();
    // A combo box without a selection reports -1, which is stored as 0.
    line->pathological = std::max(m_cmbPathological->currentIndex(), 0);
    line->status = CoExamCodes::GetResultStatusCodes()->GetValue(m_cmbAnaStatus->currentText()).trimmed();
    line->analysisComment = m_memAnaComm->toPlainText();
    line->resultText = m_memTextResult->toPlainText();
    // Opening a QBuffer with WriteOnly alone does not truncate it, so without the clear a shorter
    // picture would keep the tail of a longer earlier one.
    line->image.clear();
    QBuffer image(&line->image);
    image.open(QIODevice::WriteOnly);
    m_imgFrame->SaveImageToStream(image);
    node->child(m_focusedLine)->setText(1, line->result);
    node->child(m_focusedLine)->setText(2, line->unit);
}

// Returns false when there are no samples or the medication dates are not confirmed. Both checks
// come before the base class's Save, so a refusal changes nothing.
bool TfrmLabResultEdit::Save()
{
    if (m_groups.isEmpty()) {
        ShowMessageDlg(tr("Analysis required"), MsgDlgType::mtError, mbOK);
        return false;
    }
    if (!m_advGrMedi->DatesConfirmed()) {
        m_pgcAna->setCurrentWidget(m_tbsAddi);
        m_advGrMedi->setFocus();
        return false;
    }
    TLabEditFrame::Save();
    TResultHeadEntry entry = HeadEntry();
    // Without a selected referrer, the value delivered by HeadEntry is kept.
    if (m_cmbReferredBy->currentIndex() >= 0)
        entry.referredBy = SessionFrameData().GetUserByUserID(m_cmbReferredBy->currentData().toInt()).DataID();
    entry.anamnesis = m_memAnamnes->toPlainText();
    entry.observersComment = m_memObsComment->toPlainText();
    const bool isNew = ViewState() == TViewState::vsNew;
    // A new result has no row ID or version yet, so null values are passed to the medication and
    // copy rows.
    const QVariant dataRowId = isNew ? QVariant() : QVariant(m_dataRowId);
    const QVariant version = isNew ? QVariant() : QVariant(m_version);
    DataSet& medication = *std::get<4>(m_result);
    // Both row sets are emptied and written anew from the controls, so entries the user removed do
    // not linger. This happens before StoreResult, which is handed only the head entry and the
    // samples.
    EmptyRows(medication);
    m_advGrMedi->Write(medication, dataRowId, version);
    DataSet& copyTo = *std::get<5>(m_result);
    EmptyRows(copyTo);
    m_copyTo->Write(copyTo, dataRowId, version);
    StoreResult(entry, m_groups);
    return true;
}

// Makes this class the one created for TLabFrame::ResultEdit. The return value is a constant true
// and says nothing about success.
bool RegisterLabResultFrames()
{
    LabFrameMakers::SetClass<TfrmLabResultEdit>(TLabFrame::ResultEdit);
    return true;
}

} // namespace qor
