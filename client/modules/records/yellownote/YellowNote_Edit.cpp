/*
 * Runs one frame that creates, edits or shows a yellow note, with the view state choosing between
 * the three. The constructor builds the editor controls; InitializeFrame then reads the note id
 * from the parameters and loads a fresh row, a stored row or a read-only preview. While the user
 * writes, the row waits in m_note and the controls hold the changes. Save copies them into the
 * row, stores it through the data module and announces the change to other listeners.
 */
#include "YellowNote_Edit.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "NoteFacade.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "RegItem.h"
#include "YellowNoteSettings.h"
#include "YellowNote_Data.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace NoteFacade::Fields;

constexpr int kEditButtonTag = 2;
// UpdateButtons finds the Save button's state by this tag, so the property set in BuildControls
// and the lookup must use the same number.
constexpr int kSaveButtonTag = 7;
constexpr int kBorderWidth = 10;
const QColor kLightYellow(255, 255, 128);
const QSize kBackSize(409, 329);
const QSize kMemoSize(369, 240);

// The memo shows line feeds; stored notes keep CR LF.
QString StoredText(const QString& memoText)
{
    // Expects bare line feeds, as the memo delivers them: "a\nb" becomes "a\r\nb", while text that
    // already held CR LF would get a second CR. The copy is needed because replace changes the
    // string in place.
    return QString(memoText).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString MemoText(const QString& storedText)
{
    return QString(storedText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QLabel* ScopePicture(QWidget* owner, const QString& name, int imageIndex)
{
    auto* picture = Named(new QLabel(owner), name);
    picture->setFixedSize(16, 16);
    picture->setPixmap(ImageModule2().Common_Images16().Icons().value(imageIndex).pixmap(16, 16));
    return picture;
}

} // namespace

TfrmYellowNoteEdit::TfrmYellowNoteEdit(QWidget* owner, TZVBusDispatcher& bus) : TZVButtonsToolFrame(owner, bus)
{
    SetModuleId(TModuleID::miYellowNote);
    SetCaption(tr("New yellow note"));
    SetCanPrint(true);
    SetHelpContext(this, kHelpContext);
    BuildControls();
}

TfrmYellowNoteEdit::~TfrmYellowNoteEdit() = default;

void TfrmYellowNoteEdit::BuildControls()
{
    m_btnAvbryt = AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSave->setProperty("tag", kSaveButtonTag);
    m_btnSave->setEnabled(false);
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("Edit"));
    m_btnEdit->setProperty("tag", kEditButtonTag);
    ShowOnToolBar(m_btnEdit, false);
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmYellowNoteEdit::SaveClicked);
    // The id is read when the button is clicked, not when it is connected, since ApplyParams sets
    // it only after the controls exist. For note 12 the command ends in "vsEdit:12:", the form
    // from which ApplyParams takes the id.
    connect(m_btnEdit, &QToolButton::clicked, this,
            [this] { ExecuteCommand(this, QStringLiteral("Close#miYellowNote;mcEdit;vsEdit:%1:").arg(m_noteId)); });

    TZVShadowPanel& back = *BackPanel();
    back.SetColor(kLightYellow);
    back.SetShadowWidth(TZVShadowPanel::kDefaultShadowWidth);
    back.setMinimumSize(kBackSize);
    m_pnlEdit = Named(new QWidget(&back), QStringLiteral("pnlEdit"));
    m_memText = Named(new QPlainTextEdit(m_pnlEdit), QStringLiteral("memText"));
    m_memText->setMinimumSize(kMemoSize);
    m_memText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* scope = Named(new QGroupBox(tr("Show this yellow note for users of"), m_pnlEdit), QStringLiteral("GroupBox1"));
    m_imageHouse = ScopePicture(scope, QStringLiteral("ImageHouse"), TZVYellowNoteData::kUnitImageIndex);
    m_imageCaseBook = ScopePicture(scope, QStringLiteral("ImageCaseBook"), TZVYellowNoteData::kCasebookImageIndex);
    m_rdoUnit = Named(new QRadioButton(tr("This unit"), scope), QStringLiteral("rdoUnit"));
    m_rdoJournal = Named(new QRadioButton(tr("This casebook"), scope), QStringLiteral("rdoJournal"));
    m_rdoUnit->setChecked(true);
    auto* scopeLayout = new QGridLayout(scope);
    scopeLayout->addWidget(m_imageHouse, 0, 0);
    scopeLayout->addWidget(m_rdoUnit, 0, 1);
    scopeLayout->addWidget(m_imageCaseBook, 1, 0);
    scopeLayout->addWidget(m_rdoJournal, 1, 1);
    auto* edit = new QVBoxLayout(m_pnlEdit);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->addWidget(m_memText);
    edit->addWidget(scope);
    auto* backLayout = new QVBoxLayout(&back);
    backLayout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    backLayout->addWidget(m_pnlEdit);

    // The radio buttons use clicked rather than toggled, so setChecked calls made while loading
    // don't mark the frame modified. The memo's textChanged also fires for setPlainText, which is
    // why the loaders take a busy scope before they fill it.
    connect(m_memText, &QPlainTextEdit::textChanged, this, [this] { MarkModified(); });
    connect(m_rdoUnit, &QRadioButton::clicked, this, [this] { MarkModified(); });
    connect(m_rdoJournal, &QRadioButton::clicked, this, [this] { MarkModified(); });
}

void TfrmYellowNoteEdit::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    const TZVFrameBusyScope busy(*this);
    // Only a true value changes the selection; false or absent leaves the unit button that
    // BuildControls checked. The buttons share a parent, so checking one unchecks the other.
    if (TZVCustomSettings(&item).ReadBooleanText(QStringLiteral("DefaultNewUnit")).value_or(false))
        m_rdoJournal->setChecked(true);
}

void TfrmYellowNoteEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    ApplyParams();
    // Runs after ApplyParams because filling the memo resets its cursor. The end of the text lies
    // below the signature line, so typing starts there. In the view state the memo's panel is
    // hidden and the focus is left alone.
    if (m_memText->isVisibleTo(this) && m_memText->isEnabled()) {
        m_memText->setFocus();
        m_memText->moveCursor(QTextCursor::End);
    }
}

void TfrmYellowNoteEdit::ApplyParams()
{
    // Takes the second piece between colons: "vsEdit:12:" gives 12, and a missing or non-numeric
    // piece gives 0.
    m_noteId = Params().section(QLatin1Char(':'), 1, 1).toInt();
    if (Party() && Party()->GetContainerType() == ContainerType::ctPatientAdm) {
        // Disabling a radio button doesn't uncheck it, so the unit is also selected explicitly.
        m_rdoJournal->setEnabled(false);
        m_rdoUnit->setChecked(true);
    }
    switch (ViewState()) {
    case TViewState::vsView:
        LoadPreview();
        break;
    case TViewState::vsEdit:
        LoadForEditing();
        break;
    case TViewState::vsNew:
        LoadNew();
        break;
    default:
        // Other view states load nothing and leave m_note unset, so Save refuses, and the Save
        // button stays disabled as built.
        return;
    }
    UpdateButtons();
}

QString TfrmYellowNoteEdit::SignatureLine()
{
    // Yields the short date, two spaces, the initials of the logged-in user and a line feed. It is
    // made at load time, so an edited note is signed by the person editing it, not by its first
    // writer.
    return DateToShortStr(false, Now()) + QStringLiteral("  ") + SessionFrameData().LoginUser().Initial() + QLatin1Char('\n');
}

void TfrmYellowNoteEdit::LoadForEditing()
{
    SetCaption(tr("Edit yellow note"));
    m_note = YellowNoteModule(*this).GetNote(m_noteId);
    m_note->First();
    const TZVFrameBusyScope busy(*this);
    // The old text stays on top, followed by an empty line and a new signature: "Call" becomes
    // "Call", a blank line, then the date and initials. Each saved edit therefore adds one more
    // signature to the note.
    m_memText->setPlainText(MemoText(m_note->FieldByName(kText).AsString()) + QStringLiteral("\n\n") + SignatureLine());
    (m_note->FieldByName(kJournalTypeID).IsNull() ? m_rdoUnit : m_rdoJournal)->setChecked(true);
}

void TfrmYellowNoteEdit::LoadNew()
{
    m_note = YellowNoteModule(*this).NewNote();
    m_note->First();
    const TZVFrameBusyScope busy(*this);
    m_memText->setPlainText(SignatureLine());
}

void TfrmYellowNoteEdit::LoadPreview()
{
    m_preview = Named(new TfrmPreViewRich(BackPanel()), QStringLiteral("frmPreview"));
    BackPanel()->layout()->addWidget(m_preview);
    m_pnlEdit->setVisible(false);
    ShowOnToolBar(m_btnEdit, true);
    m_btnAvbryt->setText(tr("Close"));
    SetCaption(tr("View yellow note"));
    // Rendering comes before the minimum height is set because that height is read from the
    // preview. A preview 300 high gives 320, with a border of 10 above and below.
    YellowNoteModule(*this).RenderPreview(*m_preview, m_noteId);
    BackPanel()->setMinimumSize(kBackSize.width(), m_preview->height() + 2 * kBorderWidth);
}

void TfrmYellowNoteEdit::UpdateButtons()
{
    const FrameToolBarState states = EditFrameToolBarButtons(Party(), IsModified(), ViewState(), ModuleId());
    // No value means the states say nothing about this tag, and the button then keeps its present
    // state.
    if (const std::optional<bool> enabled = states.Enabled(kSaveButtonTag))
        m_btnSave->setEnabled(*enabled);
    ShowOnToolBar(m_btnSave, ViewState() != TViewState::vsView);
}

bool TfrmYellowNoteEdit::Save()
{
    TZVToolFrame::Save();
    // The view state is tested as well as m_note, because Print fills m_note while viewing.
    if (!m_note || ViewState() == TViewState::vsView)
        return false;
    TZVYellowNoteData& module = YellowNoteModule(*this);
    m_note->First();
    m_note->Edit();
    // Only a new note gets its writer here, so editing someone else's note leaves CreatedBy as it
    // was.
    if (ViewState() == TViewState::vsNew)
        m_note->FieldByName(kCreatedBy).SetValue(SessionFrameData().LoginUser().DataID());
    m_note->FieldByName(kText).SetAsString(StoredText(m_memText->toPlainText()));
    // One of the two scope fields is always cleared. NewNote may have filled both, and a null
    // journal type is what marks a unit note when it is loaded again.
    if (m_rdoUnit->isChecked()) {
        m_note->FieldByName(kJournalTypeID).SetValue(QVariant());
        m_note->FieldByName(kUnitID).SetValue(module.Session().unitId);
    } else {
        m_note->FieldByName(kUnitID).SetValue(QVariant());
        m_note->FieldByName(kJournalTypeID).SetValue(Party()->JournalTypeID());
    }
    // The row must be posted before the set is handed over for saving. If saving raises, the lines
    // below are skipped: no change is announced and the frame stays modified, so the user's text
    // isn't taken for stored.
    m_note->Post();
    module.SaveNotes(*m_note);
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(m_noteId);
    else
        PostDataRowAdded();
    ClearModified();
    return true;
}

void TfrmYellowNoteEdit::SaveClicked()
{
    // The frame closes only after a successful save; a refusal or an exception leaves it open with
    // its text.
    if (Save())
        CloseFrame();
}

void TfrmYellowNoteEdit::Print()
{
    TZVYellowNoteData& module = YellowNoteModule(*this);
    // The preview draws from a row it doesn't keep, so viewing has no note at hand and fetches it
    // for the report. In the other states the row loaded for editing is printed.
    if (ViewState() == TViewState::vsView)
        m_note = module.GetNote(m_noteId);
    if (m_note)
        module.PrintNotes(TZVYellowNoteData::kCardReport, *m_note, false);
}

} // namespace qor
