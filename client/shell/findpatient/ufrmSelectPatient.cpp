/*
 * Runs the dialog in which the user picks a patient, a casebook type and a macro. exec first runs
 * the show steps, which load the casebooks, choose a page and start a preset search, and then
 * enters the modal loop. Changes in the casebook controls and selections reported by a page both
 * go through ApplyCasebookChoice, which stores the journal type, reloads the macros and passes the
 * type to the pages. OK copies the macro and the page's patients into members and ends the dialog.
 * Presets, pages and the visible parts have to be set before exec, since the show steps read them.
 */
#include "ufrmSelectPatient.h"

#include "CommonIcons.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "HelpService.h"
#include "IFramesetContainer.h"
#include "ImageComboBox.h"
#include "MacroChoice.h"
#include "Pictures.h"
#include "Timer.h"
#include "UserFramesetSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The number goes into the position key, for example getPatient2 for kCasebookOnly, so renumbering
// a mode changes the key it is known by.
enum ViewModes { kNoParts = 0, kPagesAndCasebook = 1, kCasebookOnly = 2, kPagesOnly = 3 };

constexpr QSize kMinimumSize(458, 422);
constexpr int kPresetCasebookImage = 0;
constexpr int kTimerInterval = 100;
const char* const kPatientAdministration = "[Patient administration]";

// Ends the frame data's wait cursor however the scope is left.
class WaitScope {
public:
    // Keeps a reference, so the frame data has to outlive the scope.
    explicit WaitScope(TZVFrameData& frameData) : m_frameData(frameData) { m_frameData.BeginWait(); }
    ~WaitScope() { m_frameData.EndWait(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    TZVFrameData& m_frameData;
};

// The casebook types of the current unit: id and name.
QList<QPair<int, QString>> UnitJournalTypes()
{
    TZVFrameData& frameData = SessionFrameData();
    // Begun before the facade call, so that the wait also ends if the call or the reading of a row
    // throws.
    WaitScope wait(frameData);
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call(frameData.Facade(), FrameSetFacade::GetJournalTypes,
                                                            frameData.UnitID());
    QList<QPair<int, QString>> journalTypes;
    for (rows->First(); !rows->Eof(); rows->Next())
        journalTypes.append({rows->FieldByName(QStringLiteral("JournalTypeID")).AsInteger(),
                             rows->FieldByName(QStringLiteral("Name")).AsString()});
    return journalTypes;
}

// The size for a dialog without a restored position. For kCasebookOnly the 270 x 228 is below the
// minimum in both directions, so the result is 458 x 422.
QSize ViewModeSize(int viewMode)
{
    switch (viewMode) {
    case kPagesAndCasebook:
        return {550, 528};
    case kCasebookOnly:
        return QSize(270, 228).expandedTo(kMinimumSize);
    default:
        return {550, 464};
    }
}

QPushButton* NewButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

int SelectPatientViewMode(bool patientListVisible, bool journalSelectVisible)
{
    if (patientListVisible)
        return journalSelectVisible ? kPagesAndCasebook : kPagesOnly;
    return journalSelectVisible ? kCasebookOnly : kNoParts;
}

// With neither part visible there is no key, and the result is a null string.
QString SelectPatientPositionKey(int viewMode)
{
    return viewMode == kNoParts ? QString() : QStringLiteral("getPatient%1").arg(viewMode);
}

TfrmSelectPatient::TfrmSelectPatient(QWidget* owner, const QString& positionKey) : TZVStoredPosForm(owner, positionKey)
{
    setWindowTitle(QStringLiteral("Open casebook/Find patient"));
    setMinimumSize(kMinimumSize);
    resize(530, 438);
    BuildControls();
    connect(qApp, &QApplication::focusChanged, this, &TfrmSelectPatient::OnFocusChanged);
    AfterConstruction();
}

// The pages go with the dialog's children, after this body: they save their state first and no
// longer reach the dialog.
TfrmSelectPatient::~TfrmSelectPatient()
{
    // Child widgets are destroyed after this body and can move the focus while they go. The
    // connection would otherwise still call OnFocusChanged on a dialog whose own part is already
    // gone.
    disconnect(qApp, nullptr, this, nullptr);
    for (TZVGetPatientFrame* page : std::as_const(m_pages)) {
        page->ClosePage();
        disconnect(page, nullptr, this, nullptr);
    }
}

void TfrmSelectPatient::BuildControls()
{
    m_pageControl = new QTabWidget;
    m_pageControl->setObjectName(QStringLiteral("PageControl"));
    m_pageControl->setFocusPolicy(Qt::NoFocus);
    connect(m_pageControl, &QTabWidget::currentChanged, this, &TfrmSelectPatient::PageControlChange);

    m_pnlOpenCasebook = new QLabel;
    m_pnlOpenCasebook->setObjectName(QStringLiteral("pnlOpenCasebook"));
    m_pnlOpenCasebook->setAlignment(Qt::AlignCenter);
    m_pnlOpenCasebook->hide();

    // The controls are created without a parent; adding them to this layout makes them children of
    // the dialog, which then owns them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pageControl, 1);
    layout->addWidget(m_pnlOpenCasebook);
    layout->addWidget(BuildCaseBookList(), 1);
    layout->addWidget(BuildCaseBookChoice());
    // Built last, although UpdateButtons, already connected to the casebook controls, uses
    // m_btnOK. This holds because the tabs, the list and the combo are still empty here and report
    // no change.
    layout->addWidget(BuildButtons());

    m_timer = new Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->SetInterval(kTimerInterval);
    connect(m_timer, &Timer::timeout, this, &TfrmSelectPatient::TimerTimer);

    m_act01Preview = new QAction(this);
    m_act01Preview->setObjectName(QStringLiteral("act01Preview"));
    // The action has no button or menu entry; adding it to the dialog is what makes its shortcut
    // work.
    addAction(m_act01Preview);
    connect(m_act01Preview, &QAction::triggered, this, &TfrmSelectPatient::act01PreviewExecute);
}

QWidget* TfrmSelectPatient::BuildCaseBookList()
{
    m_pnlCaseBookList = new QWidget;
    m_pnlCaseBookList->setObjectName(QStringLiteral("pnlCaseBookList"));
    m_pnlCaseBookList->hide();
    auto* group = new QGroupBox(QStringLiteral("Casebook"), m_pnlCaseBookList);
    group->setObjectName(QStringLiteral("grpCaseBookList"));
    m_lstCaseBook = new QListWidget(group);
    m_lstCaseBook->setObjectName(QStringLiteral("lstCaseBook"));
    (new QVBoxLayout(group))->addWidget(m_lstCaseBook);
    auto* layout = new QVBoxLayout(m_pnlCaseBookList);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    connect(m_lstCaseBook, &QListWidget::itemSelectionChanged, this, &TfrmSelectPatient::UpdateButtons);
    connect(m_lstCaseBook, &QListWidget::itemDoubleClicked, this, &TfrmSelectPatient::lstCaseBookDblClick);
    return m_pnlCaseBookList;
}

QWidget* TfrmSelectPatient::BuildCaseBookChoice()
{
    m_pnlCaseBook = new QWidget;
    m_pnlCaseBook->setObjectName(QStringLiteral("pnlCaseBook"));
    m_pnlCaseBook->hide();

    m_grpCaseBook = new QGroupBox(QStringLiteral("Casebook"), m_pnlCaseBook);
    m_grpCaseBook->setObjectName(QStringLiteral("grpCaseBook"));
    m_cmbCaseBook = new TZVImageComboBox(m_grpCaseBook);
    m_cmbCaseBook->setObjectName(QStringLiteral("cmbCaseBook"));
    m_cmbCaseBook->SetImages({QIcon(RenderPicture(QStringLiteral("bookmark"), 16))});
    (new QVBoxLayout(m_grpCaseBook))->addWidget(m_cmbCaseBook);
    connect(m_cmbCaseBook, &QComboBox::currentIndexChanged, this, &TfrmSelectPatient::UpdateButtons);

    m_grpMacro = new QGroupBox(QStringLiteral("Macro"), m_pnlCaseBook);
    m_grpMacro->setObjectName(QStringLiteral("grpMacro"));
    m_cmbSelectMacro = new TZVImageComboBox(m_grpMacro);
    m_cmbSelectMacro->setObjectName(QStringLiteral("cmbSelectMacro"));
    m_cmbSelectMacro->SetImages(CommonImageIcons());
    (new QVBoxLayout(m_grpMacro))->addWidget(m_cmbSelectMacro);

    auto* layout = new QHBoxLayout(m_pnlCaseBook);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grpCaseBook, 1);
    layout->addWidget(m_grpMacro, 1);
    return m_pnlCaseBook;
}

QWidget* TfrmSelectPatient::BuildButtons()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlButton"));
    m_btnOK = NewButton("btnOK", QStringLiteral("OK"));
    m_btnOK->setDefault(true);
    m_btnOK->setEnabled(false);
    connect(m_btnOK, &QPushButton::clicked, this, &TfrmSelectPatient::btnOKClick);
    m_btnHelp = NewButton("btnHelp", QStringLiteral("Help"));
    connect(m_btnHelp, &QPushButton::clicked, this, &TfrmSelectPatient::btnHelpClick);
    m_btnCancel = NewButton("btnCancel", QStringLiteral("Cancel"));
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_btnOK);
    layout->addWidget(m_btnHelp);
    layout->addWidget(m_btnCancel);
    return panel;
}

void TfrmSelectPatient::SetJournalSelectVisible(bool visible)
{
    m_journalSelectVisible = visible;
    // The panel holds both the casebook and the macro group, so hiding it takes the macro choice
    // away as well. ApplyViewMode later hides the casebook group alone.
    m_pnlCaseBook->setVisible(visible);
}

void TfrmSelectPatient::SetPreviewShortCut(const QKeySequence& shortCut)
{
    m_act01Preview->setShortcut(shortCut);
}

// Adds a page at the front or the end and returns its index, or -1 for a null page. Adding at the
// front moves the pages already there up by one, so indexes returned earlier no longer fit.
int TfrmSelectPatient::AddPage(TZVGetPatientFrame* page, bool first)
{
    if (!page)
        return -1;
    // The first tab inserted becomes current. Its signal would run PageControlChange and activate
    // the page before it is in m_pages and has its presets.
    const QSignalBlocker blocker(m_pageControl);
    m_pageControl->insertTab(first ? 0 : m_pageControl->count(), page, page->Caption());
    connect(page, &TZVGetPatientFrame::OnSelectionChanged, this, &TfrmSelectPatient::PageSelectionChanged);
    // A page receives the values as they are now. Only the journal type is passed on again later,
    // by SetCurrentJournalType.
    page->SetJournalType(m_currentJournalTypeID);
    page->SetPresetJournalTypeID(m_presetJournalTypeID);
    page->SetPatientAttributes(m_patientAttributes);
    if (first) {
        // m_pages has to keep the order of the tabs, because CurrentPage uses the tab index to
        // look up the page.
        m_pages.insert(0, page);
        return 0;
    }
    m_pages.append(page);
    return int(m_pages.size()) - 1;
}

TZVGetPatientFrame* TfrmSelectPatient::CurrentPage() const
{
    // The index is -1 while there are no tabs, which gives a null page; callers have to check for
    // it.
    const int tab = m_pageControl->currentIndex();
    return tab >= 0 && tab < m_pages.size() ? m_pages.at(tab) : nullptr;
}

QString TfrmSelectPatient::GetPatientName(int patientID)
{
    TZVGetPatientFrame* page = CurrentPage();
    return page ? page->GetPatientName(patientID) : QString();
}

quint8 TfrmSelectPatient::GetDoubleRegistration(int patientID)
{
    TZVGetPatientFrame* page = CurrentPage();
    return page ? page->GetDoubleRegistration(patientID) : 0;
}

// --- Showing ---

int TfrmSelectPatient::exec()
{
    {
        // Set for the show steps only. The inner scope clears it before the modal loop starts,
        // also when FormShow throws, so that OK can end the dialog from then on.
        m_showing = true;
        const auto showingDone = qScopeGuard([this] { m_showing = false; });
        FormShow();
    }
    return TZVStoredPosForm::exec();
}

// The order matters: the casebooks are loaded before a page is activated, so that a selection it
// reports finds the combo filled. The preset search comes last because it needs a current page and
// may already accept the dialog.
void TfrmSelectPatient::FormShow()
{
    UpdateButtons();
    ApplyViewMode();
    LoadCasebooks();
    if (m_patientListVisible)
        SelectInitialPage();
    UpdateOpenCasebookText();
    RunPresetSearch();
}

void TfrmSelectPatient::ApplyViewMode()
{
    const int viewMode = ViewMode();
    m_pageControl->setVisible(m_patientListVisible);
    m_pnlCaseBookList->setVisible(viewMode == kCasebookOnly);
    m_grpCaseBook->setVisible(viewMode == kPagesAndCasebook);
    // The container at index 0 is not counted as an open casebook, so the line appears from two
    // containers on.
    m_pnlOpenCasebook->setVisible(viewMode == kPagesAndCasebook && SessionFrameData().GetContainers().size() > 1);
    // Never narrower than the pages need: their controls would be cut off where there is room.
    resize((PositionRestored() ? size() : ViewModeSize(viewMode)).expandedTo(minimumSizeHint()));
}

void TfrmSelectPatient::UpdateOpenCasebookText()
{
    // Three containers give 2 open casebooks, one gives 0. The max keeps an empty list from giving
    // -1.
    const int openCasebooks = std::max(0, int(SessionFrameData().GetContainers().size()) - 1);
    const QString text = openCasebooks == 1 ? QStringLiteral("There is %1 open casebook")
                                            : QStringLiteral("There are %1 open casebooks");
    m_pnlOpenCasebook->setText(text.arg(openCasebooks));
}

void TfrmSelectPatient::LoadCasebooks()
{
    // Without a casebook part the types are not fetched at all.
    const int viewMode = ViewMode();
    if (viewMode != kPagesAndCasebook && viewMode != kCasebookOnly)
        return;
    const QList<QPair<int, QString>> journalTypes = UnitJournalTypes();
    if (viewMode == kPagesAndCasebook)
        LoadCasebookCombo(journalTypes);
    else
        LoadCasebookList(journalTypes);
}

// Fills the combo with the patient administration entry and the unit's types, marks the preset
// type and selects it. If nothing matches the preset, no entry is selected and OK stays disabled
// until the user picks one.
void TfrmSelectPatient::LoadCasebookCombo(const QList<QPair<int, QString>>& journalTypes)
{
    int selected = -1;
    {
        // The first item added to an empty combo becomes current. Without the blocker that would
        // run UpdateButtons and load macros for a type nobody chose.
        const QSignalBlocker blocker(m_cmbCaseBook);
        m_cmbCaseBook->clear();
        m_cmbCaseBook->AddItem(kPatientAdmJournalTypeId, QString::fromLatin1(kPatientAdministration));
        for (const auto& [id, name] : journalTypes)
            m_cmbCaseBook->AddItem(id, name);
        for (int index = 0; index < m_cmbCaseBook->count(); ++index) {
            if (m_cmbCaseBook->ItemValue(index).toInt() == m_presetJournalTypeID) {
                // The mark is how SelectPresetCasebook finds this entry again later.
                m_cmbCaseBook->SetItemImageIndex(index, kPresetCasebookImage);
                selected = index;
            }
        }
        // Back to no choice, so that selecting index 0 below is a real change and sends the signal
        // that applies the type.
        m_cmbCaseBook->setCurrentIndex(-1);
    }
    // With no types from the unit, the patient administration entry is the only choice and is
    // taken whatever the preset is.
    if (m_cmbCaseBook->count() == 1)
        selected = 0;
    // Runs after the blocker is gone, because the signal has to reach UpdateButtons, which sets
    // the journal type and loads the macros.
    if (selected >= 0)
        SelectCasebookItem(selected);
    m_cmbCaseBook->HideMarks();
}

void TfrmSelectPatient::LoadCasebookList(const QList<QPair<int, QString>>& journalTypes)
{
    {
        // Clearing and preselecting would each report a selection change; UpdateButtons is called
        // once below instead, when the list is complete.
        const QSignalBlocker blocker(m_lstCaseBook);
        m_lstCaseBook->clear();
        auto add = [this](int id, const QString& name) {
            auto* item = new QListWidgetItem(name, m_lstCaseBook);
            item->setData(Qt::UserRole, id);
            if (id == m_presetJournalTypeID)
                m_lstCaseBook->setCurrentItem(item);
        };
        add(kPatientAdmJournalTypeId, QString::fromLatin1(kPatientAdministration));
        for (const auto& [id, name] : journalTypes)
            add(id, name);
    }
    UpdateButtons();
}

// Fills the macro combo for a journal type. Without user settings it holds a single entry with an
// empty value.
void TfrmSelectPatient::LoadMacros(int journalTypeID)
{
    const std::optional<TUserModFramesetSettings> settings = UserModuleFramesetSettings();
    TMacroChoice choice;
    if (settings)
        choice = BuildMacroChoice(TMactoListCommand(*settings->Root()), journalTypeID);
    else
        choice.items.append({QString(), QStringLiteral("[No macro]"), -1, 0});
    {
        const QSignalBlocker blocker(m_cmbSelectMacro);
        m_cmbSelectMacro->clear();
        for (const TMacroChoiceItem& item : std::as_const(choice.items))
            m_cmbSelectMacro->AddItem(item.value, item.description, item.imageIndex, item.tag);
        int selected = 0;
        // The default macro is preselected only if the settings allow it and the patient's
        // casebook of this type is not open yet. With a default at index 3 the result is 3, but 0
        // when that casebook is open.
        if (choice.defaultIndex != -1 && RunDefaultMacro())
            selected = IsCasebookOpen(journalTypeID, FirstChosenPatient()) ? 0 : choice.defaultIndex;
        m_cmbSelectMacro->setCurrentIndex(selected);
    }
    m_cmbSelectMacro->HideMarks();
    // This leads back into ApplyCasebookChoice, which stops at SetCurrentJournalType because the
    // new type is already stored.
    UpdateButtons();
}

// The default macro for the page's chosen patients.
void TfrmSelectPatient::SelectDefaultMacro(TZVGetPatientFrame& page)
{
    const TDynIntegerArray& chosen = page.GetSelectedPatients();
    // Without a chosen patient the macro stays as it is.
    if (chosen.isEmpty())
        return;
    int selected = 0;
    if (RunDefaultMacro() && !IsCasebookOpen(m_currentJournalTypeID, chosen.first())) {
        const int userDefault = m_cmbSelectMacro->FindLastMarked(kUserDefaultMacroImage);
        const int commonDefault = m_cmbSelectMacro->FindLastMarked(kCommonDefaultMacroImage);
        // The user's default goes before the common one, but only from index 1 on. With marks at 4
        // and 2 the result is 4; without a user mark it is 2, and without either it stays 0.
        if (userDefault >= 1)
            selected = userDefault;
        else if (commonDefault >= 0)
            selected = commonDefault;
    }
    m_cmbSelectMacro->setCurrentIndex(selected);
}

void TfrmSelectPatient::SelectPresetCasebook()
{
    const int preset = m_cmbCaseBook->FindLastMarked(kPresetCasebookImage);
    if (preset >= 0)
        SelectCasebookItem(preset);
}

void TfrmSelectPatient::SelectPageCasebook(int journalTypeID)
{
    if (journalTypeID == -1)
        return;
    const int index = m_cmbCaseBook->IndexOfValue(journalTypeID);
    // A type that is not in the combo leaves the present choice alone.
    if (index >= 0)
        SelectCasebookItem(index);
}

void TfrmSelectPatient::SelectCasebookItem(int index)
{
    // Sends a signal only if the index changes. Then UpdateButtons applies the type; selecting the
    // current entry again does nothing.
    m_cmbCaseBook->setCurrentIndex(index);
}

// --- Buttons and the casebook ---

void TfrmSelectPatient::UpdateButtons()
{
    // Without pages the patient comes from the preset; with pages only the current page counts.
    const bool selection = m_pages.isEmpty() ? HasPresetSelection() : HasCurrentSelection();
    // ApplyCasebookChoice has to stand first: it also stores the type and loads the macros, and
    // with the operands swapped it would be skipped while no patient is selected.
    m_btnOK->setEnabled(ApplyCasebookChoice() && selection);
    m_cmbCaseBook->setEnabled(selection);
    m_cmbSelectMacro->setEnabled(selection);
}

// Takes over the type chosen in the control that belongs to the view mode. False means there is no
// choice, or no casebook control in this mode; the current type then stays.
bool TfrmSelectPatient::ApplyCasebookChoice()
{
    switch (ViewMode()) {
    case kPagesAndCasebook: {
        const int index = m_cmbCaseBook->currentIndex();
        if (index < 0)
            return false;
        SetCurrentJournalType(m_cmbCaseBook->ItemValue(index).toInt());
        return true;
    }
    case kCasebookOnly: {
        const QListWidgetItem* item = m_lstCaseBook->currentItem();
        // A list item can be current without being selected, for example after a Ctrl+click that
        // deselects it. That does not count as a choice.
        if (!item || !item->isSelected())
            return false;
        SetCurrentJournalType(item->data(Qt::UserRole).toInt());
        return true;
    }
    default:
        return false;
    }
}

void TfrmSelectPatient::SetCurrentJournalType(int journalTypeID)
{
    if (journalTypeID == m_currentJournalTypeID)
        return;
    // Stored before LoadMacros, which calls UpdateButtons and so comes back here. The test above
    // then ends the call; with the order reversed the calls would repeat without end.
    m_currentJournalTypeID = journalTypeID;
    LoadMacros(journalTypeID);
    for (TZVGetPatientFrame* page : std::as_const(m_pages))
        page->SetJournalType(journalTypeID);
}

bool TfrmSelectPatient::HasPresetSelection() const
{
    // Patient attributes count as a selection even without a patient ID; otherwise a first ID of
    // -1 means that no patient is preset.
    if (m_patientAttributes)
        return true;
    return !m_presetSelection.isEmpty() && m_presetSelection.first() != -1;
}

bool TfrmSelectPatient::HasCurrentSelection()
{
    TZVGetPatientFrame* page = CurrentPage();
    return page && page->HasSelection();
}

// The current page's first patient goes before the preset one; -1 if there is neither.
int TfrmSelectPatient::FirstChosenPatient()
{
    if (TZVGetPatientFrame* page = CurrentPage(); page && !page->GetSelectedPatients().isEmpty())
        return page->GetSelectedPatients().first();
    return m_presetSelection.isEmpty() ? -1 : m_presetSelection.first();
}

bool TfrmSelectPatient::IsCasebookOpen(int journalTypeID, int patientID) const
{
    const QList<IFramesetContainer*> containers = SessionFrameData().GetContainers();
    // Starts at 1, in line with the count in UpdateOpenCasebookText. Patient and journal type both
    // have to match, so another casebook type of the same patient is not a hit.
    for (int index = 1; index < containers.size(); ++index) {
        const TZVParty& party = containers.at(index)->Party();
        if (party.Patient().ID() == patientID && party.JournalTypeID() == journalTypeID)
            return true;
    }
    return false;
}

bool TfrmSelectPatient::RunDefaultMacro() const
{
    const std::optional<TUserModFramesetSettings> settings = UserModuleFramesetSettings();
    // Without user settings the default macro is run.
    return !settings || settings->GetRunDefaultMacro();
}

// --- Pages ---

void TfrmSelectPatient::SelectInitialPage()
{
    if (m_pages.isEmpty())
        return;
    // SetCurrentTab sends no signal, so PageControlChange does not run and the pages are activated
    // explicitly below.
    SetCurrentTab(0);
    const std::optional<TUserModFramesetSettings> settings = UserModuleFramesetSettings();
    m_useAutoTab = !settings || settings->GetUseAutoTab();
    const int defaultModule = settings ? settings->GetDefaultModuleTab() : 0;
    // The loop does not stop at a match: if several pages have the default module, the last one
    // ends up current.
    for (int tab = 0; tab < m_pages.size(); ++tab) {
        if (int(m_pages.at(tab)->ModuleId()) == defaultModule) {
            SetCurrentTab(tab);
            m_pages.at(tab)->ActivatePage();
        }
    }
    if (m_pageControl->currentIndex() < 0)
        SetCurrentTab(0);
    // Covers the case that no page has the default module: tab 0 is still current and its page has
    // to be activated.
    if (m_pageControl->currentIndex() == 0)
        m_pages.first()->ActivatePage();
}

// Makes the tab current without the handlers of a change by the user.
void TfrmSelectPatient::SetCurrentTab(int index)
{
    const QSignalBlocker blocker(m_pageControl);
    m_pageControl->setCurrentIndex(index);
}

void TfrmSelectPatient::RunPresetSearch()
{
    // Either a text or patient attributes are enough to start the search, but there has to be a
    // page to run it.
    if ((m_presetSearchText.isEmpty() && !m_patientAttributes) || m_pages.isEmpty())
        return;
    m_pages.first()->ActivatePage();
    TZVGetPatientFrame* page = CurrentPage();
    if (!page)
        return;
    if (!m_presetSearchText.isEmpty())
        page->SetPresetSearchText(m_presetSearchText);
    page->SearchPresetText();
}

// Runs when a page reports a selection. It applies the casebook choice, sets the buttons, accepts
// the dialog if the page asks for it, and then adjusts the casebook or the macro to the selection.
void TfrmSelectPatient::PageSelectionChanged(TZVGetPatientFrame* page)
{
    const bool selection = page->HasSelection();
    m_cmbCaseBook->setEnabled(selection);
    const bool casebookChosen = ApplyCasebookChoice();
    // In kPagesOnly there is no casebook to choose and casebookChosen is false, so a selected
    // patient alone enables OK.
    m_btnOK->setEnabled((casebookChosen && selection) || (ViewMode() == kPagesOnly && selection));
    if (page->AcceptRequested() && m_cmbCaseBook->isEnabled() && m_btnOK->isEnabled()) {
        // The click runs btnOKClick at once. During the show steps it collects the selection but
        // cannot end the dialog, which is left to the timer.
        m_btnOK->click();
        if (!m_presetSearchText.isEmpty())
            m_timer->Start();
    }
    // A page that proposes a type changes the casebook: -1 stands for the preset one, another
    // value for that type. Otherwise the casebook stays and only the macro is chosen anew for the
    // patients.
    if (!(selection && page->ProposesJournalType()))
        SelectDefaultMacro(*page);
    else if (page->JournalTypeID() == -1)
        SelectPresetCasebook();
    else
        SelectPageCasebook(page->JournalTypeID());
    m_cmbSelectMacro->setEnabled(m_cmbCaseBook->isEnabled());
}

void TfrmSelectPatient::PageControlChange()
{
    // The new tab is already current here, so the buttons follow the selection of the new page.
    UpdateButtons();
    if (TZVGetPatientFrame* page = CurrentPage()) {
        page->ActivatePage();
        TakeHelpContextOf(*page);
    }
}

void TfrmSelectPatient::PageControlEnter()
{
    if (TZVGetPatientFrame* page = CurrentPage()) {
        page->PageEntered();
        TakeHelpContextOf(*page);
    }
}

// The focus moved into the page control from outside it.
void TfrmSelectPatient::OnFocusChanged(QWidget* old, QWidget* now)
{
    // Either widget is null when the focus comes from or goes to another application, so returning
    // straight into a page counts as entering it.
    const auto inside = [this](const QWidget* widget) { return widget && m_pageControl->isAncestorOf(widget); };
    if (inside(now) && !inside(old))
        PageControlEnter();
}

void TfrmSelectPatient::TakeHelpContextOf(const TZVGetPatientFrame& page)
{
    SetHelpContext(HelpContextOf(&page));
}

// --- Confirming ---

bool TfrmSelectPatient::CollectSelection()
{
    const int macro = m_cmbSelectMacro->currentIndex();
    // The macro is taken over even if no patient is selected and the result is false. The flag
    // tells a user's own macro from the others by its tag.
    if (macro >= 0)
        m_chosenMacro = {m_cmbSelectMacro->ItemValue(macro).toString(), m_cmbSelectMacro->ItemTag(macro) == kUserMacroTag};
    TZVGetPatientFrame* page = CurrentPage();
    const bool selection = page ? page->HasSelection() : HasPresetSelection();
    // The page's patients replace the preset ones, so m_presetSelection holds the result
    // afterwards. Without a page the preset selection itself is the result.
    if (selection && page)
        m_presetSelection = page->GetSelectedPatients();
    return selection;
}

void TfrmSelectPatient::RememberPage()
{
    TZVGetPatientFrame* page = CurrentPage();
    std::optional<TUserModFramesetSettings> settings = UserModuleFramesetSettings();
    // Written only when the automatic tab is on; SelectInitialPage reads the value as the default
    // module at the next show.
    if (m_useAutoTab && page && settings)
        settings->SetDefaultModuleTab(int(page->ModuleId()));
}

// While the show steps run the modal loop has not started and would drop the result; the timer
// started by a preset search sets it again once the loop runs.
void TfrmSelectPatient::SetModalResultOk()
{
    if (!m_showing)
        done(QDialog::Accepted);
}

void TfrmSelectPatient::btnOKClick()
{
    // Without a selected patient the dialog stays open.
    if (!CollectSelection())
        return;
    if (m_patientListVisible)
        RememberPage();
    SetModalResultOk();
}

void TfrmSelectPatient::lstCaseBookDblClick()
{
    // ApplyCasebookChoice comes first, so that the journal type is that of the clicked item before
    // the dialog ends.
    if (ApplyCasebookChoice() && CollectSelection())
        SetModalResultOk();
}

void TfrmSelectPatient::TimerTimer()
{
    // done hides the dialog, so the test below stops the timer in the same tick.
    if (isVisible())
        done(QDialog::Accepted);
    if (!isVisible())
        m_timer->Stop();
}

void TfrmSelectPatient::btnHelpClick()
{
    // A page shows its own help only while the pages are visible; otherwise the dialog's help is
    // shown.
    TZVGetPatientFrame* page = CurrentPage();
    if (m_patientListVisible && page)
        page->ShowHelp();
    else
        ShowHelp();
}

void TfrmSelectPatient::act01PreviewExecute()
{
    if (TZVGetPatientFrame* page = CurrentPage())
        page->TogglePreview();
}

} // namespace qor
