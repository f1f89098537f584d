/*
 * Lets the user gather diagnoses and complements in a list and edit the details of the focused
 * row. The constructor builds the controls; InitializeFrame loads the registers and then applies
 * the command's parameters, which decide between a new entry and a stored one. The list rows hold
 * the data: ShowChosenDetails copies the focused row into the controls, StoreControl and
 * StoreDetails copy control values back. Filling runs inside a TZVFrameBusyScope and the edit
 * handlers test IsIdle, so showing a row does not count as a change by the user.
 */
#include "Diagnose_New.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DiagnoseSettings.h"
#include "Diagnose_Data.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "Timer.h"
#include "ZVAutoCorrection.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

constexpr int kMinimumBackHeight = 475;
constexpr int kBackMargin = 35;
constexpr int kListDelayMs = 500;

} // namespace

TfrmDiagnoseNew::TfrmDiagnoseNew(QWidget* owner)
    : TZVNoteEditFrame(owner), m_btnAvbryt(AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"))),
      m_btnSave(AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))), m_pnlBack(BackPanel()),
      m_listTimer(new Timer(this))
{
    SetCaption(tr("New diagnosis"));
    SetModuleId(TModuleID::miDiagnose);
    SetHelpContext(this, kHelpContext);
    m_pnlBack->setObjectName(QStringLiteral("pnlBack"));
    m_btnSave->setEnabled(false);
    SetNoteButtons(m_btnSave, m_btnSign);
    // Qt does not support exceptions leaving a slot, so the handler runs inside ReportingFailures.
    connect(m_btnSave, &QToolButton::clicked, this, [this] { ReportingFailures([this] { btnSaveClick(); }); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { btnSignClick(); }); });

    auto* halves = new QHBoxLayout(m_pnlBack);
    // eventFilter dereferences m_pgcDiagnose for the events it gets, and CreateChosenHalf installs
    // filters, so the tab widget has to exist before that half is built.
    halves->addWidget(CreatePickingHalf(), 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_btnAdd, m_btnLink, m_btnRemove})
        buttons->addWidget(button);
    buttons->addStretch();
    halves->addLayout(buttons);
    halves->addWidget(CreateChosenHalf(), 1);
    WorkSpace()->installEventFilter(this);
    WorkColumn().addWidget(m_strip);
    m_strip->hide();
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);

    m_listTimer->setObjectName(QStringLiteral("ListTimer"));
    m_listTimer->SetInterval(kListDelayMs);
    m_listTimer->SetSingleShot(true);
    connect(m_listTimer, &Timer::timeout, this, [this] { ReportingFailures([this] { ListTimerTimer(); }); });
    TakeNewCommands([this] { CopyPendingDiagnoses(); });
}

TfrmDiagnoseNew::~TfrmDiagnoseNew() = default;

TZVDiagnoseData& TfrmDiagnoseNew::Module() const
{
    return DiagnoseModuleOf(*this);
}

// Builds the list of chosen rows with the detail controls below it. Signals are connected after
// the start values are set, so those values trigger no handler. With nothing chosen yet the
// switches start disabled and the contact box checked, as for a diagnosis that is not chronic.
QWidget* TfrmDiagnoseNew::CreateChosenHalf()
{
    auto* half = Named(new QWidget(m_pnlBack), QStringLiteral("pnlChosen"));
    m_cxtlChoosen = Named(new TZVTreeList(half), QStringLiteral("cxtlChoosen"));
    m_chosen = std::make_unique<TDiagnoseChosenList>(*m_cxtlChoosen);
    m_memComment = Named(new QPlainTextEdit(half), QStringLiteral("memComment"));
    m_edtCode = Named(new QLineEdit(half), QStringLiteral("edtCode"));
    m_memDiagnose = Named(new QPlainTextEdit(half), QStringLiteral("memDiagnose"));
    m_cbxVisit = Named(new QCheckBox(tr("Con&tact diagnosis"), half), QStringLiteral("cbxVisit"));
    m_cbxMain = Named(new QCheckBox(tr("&Main diagnosis"), half), QStringLiteral("cbxMain"));
    m_cbxSecondary = Named(new QCheckBox(tr("Secondary diagnosis"), half), QStringLiteral("cbxSecondary"));
    m_cbxChronic = Named(new QCheckBox(tr("Chro&nic"), half), QStringLiteral("cbxChronic"));
    m_edtmSince = Named(new QLineEdit(half), QStringLiteral("edtmSince"));
    m_lblSince = Named(NewFieldLabel(tr("since:"), *m_edtmSince), QStringLiteral("lblSince"));
    m_lblComment = NewFieldLabel(tr("C&omment:"), *m_memComment);
    m_lblDiagnoseList = Named(new QLabel(half), QStringLiteral("lblDiagnoseList"));
    m_edtmSince->setMaxLength(4);
    // Accepts 0 to 4 digits so that a year can be typed step by step; edtmSinceExit checks the
    // range.
    m_edtmSince->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_edtmSince));
    m_cbxVisit->setChecked(true);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_cbxVisit, m_cbxMain, m_cbxSecondary, m_cbxChronic, m_lblSince, m_edtmSince})
        control->setEnabled(false);
    AutoCorrection().Attach(m_memComment);

    auto* layout = new QGridLayout(half);
    layout->addWidget(NewFieldLabel(tr("&Selected diagnoses:"), *m_cxtlChoosen), 0, 0, 1, 4);
    layout->addWidget(m_cxtlChoosen, 1, 0, 1, 4);
    layout->addWidget(m_lblComment, 2, 0, 1, 4);
    layout->addWidget(m_memComment, 3, 0, 1, 4);
    layout->addWidget(NewFieldLabel(tr("Code:"), *m_edtCode), 4, 0);
    layout->addWidget(m_edtCode, 4, 1, 1, 3);
    layout->addWidget(NewFieldLabel(tr("&Diagnosis:"), *m_memDiagnose), 5, 0);
    layout->addWidget(m_memDiagnose, 5, 1, 1, 3);
    layout->addWidget(m_cbxVisit, 6, 0, 1, 2);
    layout->addWidget(m_cbxMain, 7, 0, 1, 2);
    layout->addWidget(m_cbxSecondary, 8, 0, 1, 2);
    layout->addWidget(m_cbxChronic, 6, 2);
    layout->addWidget(m_lblSince, 7, 2);
    layout->addWidget(m_edtmSince, 7, 3);
    auto* registerLabel = new QLabel(tr("Register:"), half);
    registerLabel->setBuddy(m_lblDiagnoseList);
    layout->addWidget(registerLabel, 9, 0);
    layout->addWidget(m_lblDiagnoseList, 9, 1, 1, 3);

    // QPlainTextEdit::textChanged also fires for setPlainText, hence the idle test: without it
    // ShowChosenDetails would write into the row it is showing and mark the note as modified. The
    // inner lambda copies this and control, so it outlives this method.
    const auto storeWhileIdle = [this](QObject* control) {
        return [this, control] {
            if (!IsIdle())
                return;
            MarkModified();
            StoreControl(control);
        };
    };
    connect(m_memComment, &QPlainTextEdit::textChanged, this, storeWhileIdle(m_memComment));
    connect(m_memDiagnose, &QPlainTextEdit::textChanged, this, storeWhileIdle(m_memDiagnose));
    connect(m_edtCode, &QLineEdit::textEdited, this, storeWhileIdle(m_edtCode));
    connect(m_edtmSince, &QLineEdit::textEdited, this, [this] {
        if (IsIdle())
            MarkModified();
    });
    connect(m_cbxMain, &QCheckBox::clicked, this, &TfrmDiagnoseNew::cbxMainClick);
    // Unlike clicked, toggled also fires when code changes the box, so a check removed by
    // cbxMainClick is stored as well.
    connect(m_cbxSecondary, &QCheckBox::toggled, this, &TfrmDiagnoseNew::cbxSecondaryClick);
    connect(m_cbxChronic, &QCheckBox::clicked, this, &TfrmDiagnoseNew::cbxChronicClick);
    connect(m_cbxVisit, &QCheckBox::clicked, this, &TfrmDiagnoseNew::cbxVisitClick);
    connect(m_cxtlChoosen->GetGrid().selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ReportingFailures([this] { ChosenFocusChanged(); }); });
    m_cxtlChoosen->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
        // Going through the button gives the key the same enabled rule and the same handler as the
        // mouse.
        if (key == Qt::Key_Delete && m_btnRemove->isEnabled())
            m_btnRemove->click();
    });
    for (QWidget* watched : std::initializer_list<QWidget*>{m_memDiagnose, m_memComment, m_edtmSince})
        watched->installEventFilter(this);
    return half;
}

void TfrmDiagnoseNew::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    m_strip->SetParty(Party());
    LoadRegisters();
    // An id of 0 or below counts as no register: the picking controls are disabled and no folders
    // are loaded.
    if (m_currentListID <= 0) {
        m_pgcDiagnose->setCurrentIndex(ttfolders);
        for (QWidget* control : std::initializer_list<QWidget*>{m_pgcDiagnose, m_cbDiagnoseLists, m_cbxFreeText, m_btnDiaSeek})
            control->setEnabled(false);
    } else {
        LoadRegisterFolders();
        m_pgcDiagnose->setCurrentIndex(m_startPage);
        UpdatePageState();
    }
    m_cbxFreeText->setChecked(m_fullTextDefault);
    for (QPushButton* button : {m_btnAdd, m_btnLink, m_btnRemove})
        button->setEnabled(false);
    // Has to come before ApplyParams and CopyPendingDiagnoses; afterwards it would switch off
    // whatever those two had enabled.
    EnableDetails(false);
    ApplyParams();
    CopyPendingDiagnoses();
}

void TfrmDiagnoseNew::ApplyParams()
{
    TZVModuleParamCommand params(Params());
    // Set before a row is loaded, since ShowChosenDetails and EnableDetails choose by the view
    // state what may be edited.
    SetViewState(params.ViewState());
    m_dataRowID = params.DataRowID();
    if (ViewState() == TViewState::vsEdit) {
        LoadDiagnoseRow(m_dataRowID);
        SetCaption(tr("Edit diagnosis"));
        m_strip->show();
        m_strip->SetEditMode(true);
        m_cbDiagnoseLists->setEnabled(false);
        m_btnAdd->hide();
    } else if (ViewState() == TViewState::vsNew) {
        m_strip->hide();
    }
    FitBackPanel();
    UpdateNoteButtons();
}

std::optional<NoteStripInput> TfrmDiagnoseNew::NoteStrip() const
{
    if (ViewState() != TViewState::vsEdit)
        return std::nullopt;
    return m_strip->ToolBarInput();
}

void TfrmDiagnoseNew::LoadUserSettings(TRegItem& item)
{
    TZVNoteEditFrame::LoadUserSettings(item);
    const TZVDiagnoseSettings settings(&item);
    m_fullTextDefault = settings.GetFullTextDefault();
    m_focusComment = settings.GetToComment();
    m_preChosenListID = Party() ? settings.GetListPrechoosen(Party()->JournalTypeID()) : -1;
    // Any stored number other than ttfolders opens the search page.
    m_startPage = settings.GetNewDiagnoseTab() == ttfolders ? ttfolders : ttSeek;
}

void TfrmDiagnoseNew::SaveUserSettings(TRegItem& item)
{
    TZVNoteEditFrame::SaveUserSettings(item);
    // The register is the one diagnosis setting written here, under the party's journal type; the
    // other three read in LoadUserSettings stay as stored.
    if (Party())
        TZVDiagnoseSettings(&item).SetListPrechoosen(Party()->JournalTypeID(), m_preChosenListID);
}

void TfrmDiagnoseNew::FitBackPanel()
{
    // A work space 600 high gives a panel of 565. At 500 the result would be 465, so the minimum
    // of 475 applies and the panel is taller than the margin allows for.
    m_pnlBack->setFixedHeight(std::max(kMinimumBackHeight, WorkSpace()->height() - kBackMargin));
}

bool TfrmDiagnoseNew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == WorkSpace() && event->type() == QEvent::Resize)
        FitBackPanel();
    if (watched == m_pgcDiagnose->tabBar() && event->type() == QEvent::FocusIn)
        pgcDiagnoseEnter();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape && (watched == m_memDiagnose || watched == m_memComment)) {
            CloseFrame();
            return true;
        }
        // Swallows Enter on both key blocks, so typing cannot put a line break into the diagnosis
        // name.
        if (watched == m_memDiagnose && (key == Qt::Key_Return || key == Qt::Key_Enter))
            return true;
    }
    if (watched == m_edtmSince && event->type() == QEvent::FocusOut)
        edtmSinceExit();
    return TZVNoteEditFrame::eventFilter(watched, event);
}

// Has three cases: without a focused row the fields are cleared, a level 0 row is a diagnosis with
// switches of its own, and a deeper row is a complement, whose comment and switches are locked.
// The busy scope covers the whole method, so boxes corrected here are not written back to the row.
void TfrmDiagnoseNew::ShowChosenDetails()
{
    TZVFrameBusyScope busy(*this);
    TZVTreeListRow* focused = m_chosen->Focused();
    if (m_chosen->IsEmpty() || !focused) {
        m_memDiagnose->clear();
        m_memComment->clear();
        m_edtCode->clear();
        for (QCheckBox* box : {m_cbxMain, m_cbxSecondary, m_cbxChronic})
            box->setChecked(false);
        m_btnLink->setEnabled(false);
        return;
    }
    const TChosenDiagnose values = TDiagnoseChosenList::Read(*focused);
    m_memDiagnose->setPlainText(values.name);
    m_memComment->setPlainText(values.comment);
    m_edtCode->setText(values.code.trimmed());
    m_cbxMain->setChecked(values.main);
    m_cbxSecondary->setChecked(values.secondary);
    m_cbxChronic->setChecked(values.chronic);
    m_cbxVisit->setChecked(values.regAsVisit);
    m_edtmSince->setText(values.chronicYear);
    const bool isNew = ViewState() == TViewState::vsNew;
    if (focused->GetLevel() == 0) {
        m_memComment->setEnabled(true);
        m_lblComment->setEnabled(true);
        // In a stored entry the diagnosis itself cannot be removed, while its complements can, as
        // the end of this method shows.
        m_btnRemove->setEnabled(isNew);
        if (isNew)
            m_cbxChronic->setEnabled(true);
        for (QWidget* control : std::initializer_list<QWidget*>{m_edtmSince, m_lblSince, m_cbxVisit})
            control->setEnabled(values.chronic);
        // A diagnosis that is not chronic is shown as a contact diagnosis whatever the row holds.
        // This precedes FollowVisit, which is given the box's state: a chronic row with regAsVisit
        // false ends with main and secondary unchecked and disabled.
        if (!values.chronic)
            m_cbxVisit->setChecked(true);
        SetVisitCaption(values.chronic);
        FollowVisit(m_cbxVisit->isChecked());
        return;
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_btnLink, m_memComment, m_cbxMain, m_cbxSecondary, m_cbxChronic,
                                                            m_cbxVisit, m_edtmSince, m_lblSince, m_lblComment})
        control->setEnabled(false);
    m_cbxVisit->setChecked(true);
    SetVisitCaption(false);
    if (!isNew)
        m_btnRemove->setEnabled(true);
}

// Main and secondary apply to contact diagnoses alone. Turning visit off clears both, and turning
// it on again enables them without restoring the earlier checks.
void TfrmDiagnoseNew::FollowVisit(bool visit)
{
    m_cbxMain->setEnabled(visit);
    m_cbxSecondary->setEnabled(visit);
    if (!visit) {
        m_cbxMain->setChecked(false);
        m_cbxSecondary->setChecked(false);
    }
}

void TfrmDiagnoseNew::SetVisitCaption(bool chronic)
{
    m_cbxVisit->setText(chronic ? tr("Register also as contact diagnosis") : tr("Con&tact diagnosis"));
}

// Writes the detail controls together, for handlers that change several of them by code. Reading
// the row first keeps values without a control here, such as listId.
void TfrmDiagnoseNew::StoreDetails()
{
    TZVTreeListRow* focused = m_chosen->Focused();
    if (!focused)
        return;
    TChosenDiagnose values = TDiagnoseChosenList::Read(*focused);
    values.comment = m_memComment->toPlainText();
    values.name = m_memDiagnose->toPlainText();
    values.code = m_edtCode->text();
    values.chronicYear = m_edtmSince->text();
    values.main = m_cbxMain->isChecked();
    values.secondary = m_cbxSecondary->isChecked();
    values.chronic = m_cbxChronic->isChecked();
    values.regAsVisit = m_cbxVisit->isChecked();
    TDiagnoseChosenList::Write(*focused, values);
}

// Writes one control and leaves the row's other values as they are. The year has no branch,
// because edtmSinceExit stores it when the field is left.
void TfrmDiagnoseNew::StoreControl(QObject* control)
{
    TZVTreeListRow* focused = m_chosen->Focused();
    if (m_chosen->IsEmpty() || !focused)
        return;
    TChosenDiagnose values = TDiagnoseChosenList::Read(*focused);
    if (control == m_memComment)
        values.comment = m_memComment->toPlainText();
    else if (control == m_memDiagnose)
        values.name = m_memDiagnose->toPlainText();
    else if (control == m_edtCode)
        values.code = m_edtCode->text();
    else if (control == m_cbxMain)
        values.main = m_cbxMain->isChecked();
    else if (control == m_cbxSecondary)
        values.secondary = m_cbxSecondary->isChecked();
    else if (control == m_cbxChronic)
        values.chronic = m_cbxChronic->isChecked();
    else if (control == m_cbxVisit)
        values.regAsVisit = m_cbxVisit->isChecked();
    TDiagnoseChosenList::Write(*focused, values);
}

// Comment, name and code follow enabled in any view state, the rest in a new entry alone. Enabling
// does not touch year and contact box, which depend on the chronic check; disabling also empties
// the year.
void TfrmDiagnoseNew::EnableDetails(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_memComment, m_memDiagnose, m_edtCode})
        control->setEnabled(enabled);
    if (ViewState() != TViewState::vsNew)
        return;
    for (QCheckBox* box : {m_cbxMain, m_cbxSecondary, m_cbxChronic})
        box->setEnabled(enabled);
    if (!enabled) {
        m_edtmSince->clear();
        for (QWidget* control : std::initializer_list<QWidget*>{m_edtmSince, m_lblSince, m_cbxVisit})
            control->setEnabled(false);
    }
}

void TfrmDiagnoseNew::ShowRegisterName(int diaListID)
{
    const int index = m_cbDiagnoseLists->findData(diaListID);
    m_lblDiagnoseList->setText(index < 0 ? QString() : m_cbDiagnoseLists->itemText(index));
}

// Runs when the year field loses the focus. An empty year is accepted, otherwise four digits from
// 1800 to the current year are needed: 199 and 1799 are refused, 1800 passes. After a refusal the
// method goes on with the emptied field, so the row's old year is replaced by an empty one.
void TfrmDiagnoseNew::edtmSinceExit()
{
    const QString year = m_edtmSince->text().trimmed();
    const int thisYear = Now().date().year();
    if (!year.isEmpty() && (year.size() < 4 || year.toInt() < 1800 || year.toInt() > thisYear)) {
        MessageDlgWithCaption(QString(), tr("Year must be between 1800 and %1 !").arg(thisYear), MsgDlgType::mtError, mbOK, mbOK,
                              0);
        m_edtmSince->clear();
        m_edtmSince->setFocus();
    }
    if (TZVTreeListRow* focused = m_chosen->Focused()) {
        TChosenDiagnose values = TDiagnoseChosenList::Read(*focused);
        values.chronicYear = m_edtmSince->text();
        TDiagnoseChosenList::Write(*focused, values);
    }
}

void TfrmDiagnoseNew::cbxMainClick()
{
    if (!IsIdle())
        return;
    if (m_cbxMain->isChecked() && m_cbxSecondary->isChecked())
        m_cbxSecondary->setChecked(false);
    // Checking a diagnosis as main takes the mark from the others. The loop clears the focused row
    // too, so StoreControl has to follow it to set that row's mark again.
    if (m_cbxMain->isChecked()) {
        for (TZVTreeListRow* row : m_chosen->Diagnoses()) {
            TChosenDiagnose values = TDiagnoseChosenList::Read(*row);
            values.main = false;
            TDiagnoseChosenList::Write(*row, values);
        }
    }
    MarkModified();
    StoreControl(m_cbxMain);
}

void TfrmDiagnoseNew::cbxSecondaryClick()
{
    // Stands before the idle test, so main and secondary exclude each other also when code sets
    // the boxes; if both are set, secondary wins.
    if (m_cbxMain->isChecked() && m_cbxSecondary->isChecked())
        m_cbxMain->setChecked(false);
    if (!IsIdle())
        return;
    MarkModified();
    StoreControl(m_cbxSecondary);
    // setChecked raises no clicked signal, so cbxMainClick does not run and the main box has to be
    // stored here.
    StoreControl(m_cbxMain);
}

// Checking chronic proposes the year of the party's data date, 2021 for a date in 2021, unless a
// year is already there, and unchecks the contact box, which clears main and secondary. Unchecking
// empties the year and checks and locks the contact box. The year and contact handlers do not
// react to changes made by code, so StoreDetails writes the result at the end.
void TfrmDiagnoseNew::cbxChronicClick()
{
    if (!IsIdle())
        return;
    const bool chronic = m_cbxChronic->isChecked();
    m_edtmSince->setEnabled(chronic);
    m_lblSince->setEnabled(chronic);
    if (chronic && m_edtmSince->text().isEmpty())
        m_edtmSince->setText(QString::number(Party()->GetDataDate().date().year()));
    if (!chronic)
        m_edtmSince->clear();
    m_cbxVisit->setEnabled(chronic);
    m_cbxVisit->setChecked(!chronic);
    SetVisitCaption(chronic);
    FollowVisit(!chronic);
    StoreDetails();
    MarkModified();
}

void TfrmDiagnoseNew::cbxVisitClick()
{
    if (!IsIdle())
        return;
    // A diagnosis has to be contact, chronic or both, so unchecking the last of the two is undone.
    if (!m_cbxVisit->isChecked() && !m_cbxChronic->isChecked())
        m_cbxVisit->setChecked(true);
    FollowVisit(m_cbxVisit->isChecked());
    MarkModified();
    StoreDetails();
}

void TfrmDiagnoseNew::btnRemoveClick()
{
    MarkModified();
    {
        // While this scope lasts ChosenFocusChanged returns at once, so focus moves caused by the
        // removal do not reload the page; the details are refreshed directly instead.
        TZVFrameBusyScope busy(*this);
        if (TZVTreeListRow* focused = m_chosen->Focused())
            m_chosen->Remove(*focused);
        ShowChosenDetails();
        if (m_chosen->IsEmpty()) {
            m_btnRemove->setEnabled(false);
            // With the list empty there is nothing to save, so the mark set at the start is taken
            // back.
            ClearModified();
            EnableDetails(false);
            UpdatePageState();
            ShowChosenDetails();
        }
    }
    // Stands outside the block because the frame has to be idle again for ChosenFocusChanged to
    // act. It brings register name and link button in line with the one row left.
    if (m_chosen->RowCount() == 1)
        ChosenFocusChanged();
}

void TfrmDiagnoseNew::ChosenFocusChanged()
{
    if (!IsIdle())
        return;
    // Comes first because it may disable the link button, whose state the open page then decides
    // below.
    ShowChosenDetails();
    if (TZVTreeListRow* focused = m_chosen->Focused(); focused && !TDiagnoseChosenList::Read(*focused).listId.isEmpty())
        ShowRegisterName(TDiagnoseChosenList::Read(*focused).listId.toInt());
    switch (m_pgcDiagnose->currentIndex()) {
    case ttLincs:
        // Links belong to the focused row, so they are loaded anew here; the other pages clear
        // them so that none of a former row remain.
        LoadComplementLinks();
        if (m_cxDiaLincs->GetRowCount() == 0)
            m_btnLink->setEnabled(false);
        else
            UpdateComplementButton(IsItemNode(*m_cxDiaLincs));
        break;
    case ttfolders:
        m_cxDiaLincs->Clear();
        UpdateComplementButton(IsItemNode(*m_cxtlDiaFolders));
        break;
    default:
        m_cxDiaLincs->Clear();
        if (HasSearchHit())
            UpdateComplementButton(true);
    }
}

} // namespace qor
