/*
 * Runs the note editor frame from opening to saving. InitializeFrame() loads or creates the note
 * and then sets m_loaded, which handlers such as UpdateActions() test so that signals fired during
 * loading have no effect. After that, caret moves refresh the actions, the information panel and
 * the input button, and edits mark the frame modified. SaveNote() validates, lets the base class
 * confirm, stores the panel into m_note and saves it; the buttons close the frame only if it
 * returns true. Pop-ups may dock the slide panel, so its state is recorded before they open and
 * restored when they hide.
 */
#include "frmBookMemoEditRV.h"

#include "BookMemoEditPanel.h"
#include "BookMemoSettings.h"
#include "BookMemo_Data.h"
#include "CaseBookNote.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "FrameFocus.h"
#include "KeywordTextEdit.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ZVShadowPanel.h"
#include "NoteSearchDialog.h"
#include "NoteToolBar.h"
#include "RichViewStyle.h"
#include "SpellChecker.h"
#include "TermKeywordChooser.h"
#include "TermPopupControl.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVSlidePanel.h"
#include "ZvTerm.h"
#include "frmBookMemo_SelectTemplate.h"
#include "frmNotatInfo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QUrl>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kSaveTag = 7;
constexpr int kSignTag = 4;
constexpr int kTabWidth = 25;
constexpr int kKeywordTermGroup = 4;
constexpr int kKeyValueTermGroup = 5;
const char kInputHint[] = "Use CTRL-SPACE to show input control.";
const char kFinishedSearching[] = "Finished searching";

// Image and name of each term input kind in the information panel.
struct InputKindShown {
    int image;
    const char* name;
};
// Indexed by the value of TermInputKind, so the order has to follow that enum. Entry 0 has image
// -1 and doubles as the answer for unknown kinds. The image number picks the letter in
// InputKindPicture(): Numeric has 4 and shows #, Date has 0 and shows D.
constexpr InputKindShown kInputKinds[] = {
    {-1, ""}, {3, "Text"}, {5, "Mask"}, {2, "Multiple values"}, {1, "Single value"}, {4, "Numeric"}, {0, "Date"},
};

const InputKindShown& InputKindOf(TermInputKind kind)
{
    // As an unsigned number a negative kind becomes a huge index, so one comparison covers both
    // ends of the table.
    const auto index = std::size_t(kind);
    return index < std::size(kInputKinds) ? kInputKinds[index] : kInputKinds[0];
}

// The frame's input-kind pictures (imglInfo), by image index: a letter in a framed square.
QImage InputKindPicture(int image)
{
    static constexpr const char* kLetters[] = {"D", "1", "M", "T", "#", "*", "K"};
    QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // An index without a letter gives a fully transparent picture, not a null image, so callers
    // can use the result as it is.
    if (image < 0 || image >= int(std::size(kLetters)))
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x40, 0x60, 0xA0));
    painter.setBrush(QColor(0xE8, 0xEE, 0xF8));
    // The half-pixel inset puts the one-pixel outline on pixel centres; at whole coordinates
    // antialiasing would spread it over two pixels.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(kLetters[image]));
    return picture;
}

// The first line of a plain paragraph counts too, because text typed there can still be turned
// into a keyword with Tab.
bool InKeywordZone(TKeywordZone zone)
{
    return zone == TKeywordZone::kzKeyword || zone == TKeywordZone::kzPlainFirstLine;
}

} // namespace

// One row of the action table. The name becomes the object name, which is the key FindAction()
// searches by.
struct TfrmBookMemoEditRV::ActionDef {
    const char* name;
    const char* caption;
    const char* hint; // nullptr: the caption
    QKeySequence shortcut;
};

TfrmBookMemoEditRV::TfrmBookMemoEditRV(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_note(std::make_unique<TCaseBookNote>())
{
    SetCaption(tr("New casebook note"));
    SetModuleId(TModuleID::miBookMemo);
    SetCanPrint(false);
    // The order matters: BuildActions() fills the tool bar and the popup menu and binds effects to
    // the panel, which BuildControls() creates.
    BuildControls();
    BuildActions();
}

TfrmBookMemoEditRV::~TfrmBookMemoEditRV() = default;

void TfrmBookMemoEditRV::BuildControls()
{
    m_btnClose = AddTextToolButton(*ToolBar(), QStringLiteral("btnClose"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnSettings = AddSettingsButton(*ToolBar(), QStringLiteral("btnSettings"), tr("Se&ttings..."));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    SetToolButtonTag(*m_btnSign, kSignTag);

    // The module is asked for at each lookup and not captured, so a frame that is not attached to
    // the note module finds no term instead of using a stale pointer.
    TermLookup terms = [this](int termId) -> TzvTerm* {
        auto* module = qobject_cast<TZVBookMemoData*>(DataModule());
        return module ? module->Terms()(termId) : nullptr;
    };
    m_panel = new TBookMemoEditPanel(std::move(terms), BackPanel());
    ToolBar()->addWidget(&m_panel->DraftBox());
    m_noteInfo = Named(new TfrmNotatInfo(BackPanel()), QStringLiteral("frmNotatInfo"));
    m_noteInfo->setVisible(false);
    m_tbEdit = Named(new QToolBar(BackPanel()), QStringLiteral("tbEdit"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_noteInfo);
    back->addWidget(m_tbEdit);
    back->addWidget(m_panel, 1);

    m_keywordInfo = Named(new QTextBrowser(SlidePanel()->Client()), QStringLiteral("rvKeywordInfo"));
    m_keywordInfo->setReadOnly(true);
    m_keywordInfo->setFocusPolicy(Qt::NoFocus);
    auto* slide = new QVBoxLayout(SlidePanel()->Client());
    slide->addWidget(new QLabel(tr("Information"), SlidePanel()->Client()));
    slide->addWidget(m_keywordInfo);

    FocusFrameOnClick(*this, {WorkSpace()->viewport(), BackPanel(), m_noteInfo});

    m_popupMenu = Named(new QMenu(this), QStringLiteral("PopupMenu"));

    connect(m_btnClose, &QToolButton::clicked, this, [this] {
        if (m_btnClose->isEnabled())
            CloseFrame();
        m_panel->Editor().SetFocus();
    });
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmBookMemoEditRV::SaveClicked);
    connect(m_btnSign, &QToolButton::clicked, this, &TfrmBookMemoEditRV::SignClicked);
    // Loading a note also changes the panel; without the test an untouched note would open as
    // modified.
    connect(m_panel, &TBookMemoEditPanel::Modified, this, [this] {
        if (m_loaded)
            MarkModified();
    });
    TKeywordEditor& editor = m_panel->Editor();
    connect(&editor, &TKeywordEditor::CaretMove, this, &TfrmBookMemoEditRV::OnCaretMoved);
    connect(&editor, &TKeywordEditor::Changed, this, &TfrmBookMemoEditRV::UpdateActions);
    // BeforePopup() has to come first, while the slide panel is still in the state that must be
    // restored later.
    connect(&editor, &TKeywordEditor::SmartPopupClick, this, [this] {
        BeforePopup(true);
        m_panel->ShowInputControl();
    });
    connect(&editor, &TKeywordEditor::CurTextStyleChanged, this, [this] {
        const TTextAttributes& current = m_panel->Editor().CurrentAttributes();
        const std::pair<const char*, bool> pressed[] = {{"actTextEmpahsize", current.emphasized},
                                                        {"actTextSuperScript", current.raised},
                                                        {"actTextSubScript", current.lowered},
                                                        {"actTextStrikeout", current.strike}};
        for (const auto& [name, on] : pressed) {
            // setChecked() does not emit triggered, so bringing the buttons in line with the
            // caret's style does not apply any formatting.
            if (QAction* action = FindAction(QLatin1String(name)))
                action->setChecked(on);
        }
    });
    // Qt runs the filter installed last first, so the frame sees a key before filters that were
    // put on the text edit earlier.
    editor.TextEdit().installEventFilter(this);
    m_panel->TermPopup().SetOnTermSelected([this](int termId, bool isFinal) {
        // Moving through the pop-up's terms updates the information panel only while it is docked.
        // A term id of 0 or less brings back the general help, and a final choice is shown without
        // the input-kind hint.
        if (SlidePanel()->PanelState() != TPanelState::spFixed)
            return;
        if (termId > 0)
            ShowTerm(termId, !isFinal);
        else
            ShowKeywordInfo(true);
    });
    // Serves two events: a key pressed in the pop-up, and, with null arguments, its hiding. The
    // second undoes what BeforePopup() did and gives the focus back to the editor.
    m_panel->TermPopup().SetOnKeyDown([this](QWidget* control, QKeyEvent* key) {
        if (control && key)
            return HandlePopupKey(key);
        // The pop-up hid.
        SlidePanel()->SetPanelState(m_savedSlideState);
        // The button returns here only if the pop-up was opened by clicking it. After Ctrl+Space
        // the flag is false, and the next caret move decides whether the button shows.
        if (m_inputButtonHidden)
            m_panel->Editor().SetSmartPopupVisible(true);
        m_inputButtonHidden = false;
        m_panel->Editor().SetFocus();
        return false;
    });
    m_noteInfo->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

// Records what the hide handler restores, so it has to run before a pop-up opens. Ctrl+Space
// inside the pop-up may dock the slide panel, and its earlier state would then be lost.
void TfrmBookMemoEditRV::BeforePopup(bool fromInputButton)
{
    m_savedSlideState = SlidePanel()->PanelState();
    m_inputButtonHidden = fromInputButton;
    m_panel->Editor().SetSmartPopupVisible(false);
}

// Ctrl+Space in a pop-up docks the information panel and shows the highlighted term in it.
bool TfrmBookMemoEditRV::HandlePopupKey(QKeyEvent* key)
{
    // The modifiers must be exactly Ctrl: Ctrl+Shift+Space, like other keys, goes back to the
    // pop-up unhandled.
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::ControlModifier)
        return false;
    SlidePanel()->SetPanelState(TPanelState::spFixed);
    // A pop-up other than the keyword chooser still docks the panel, but its content stays as it
    // was.
    if (TFrameTermPopup* chooser = m_panel->TermPopup().KeywordChooser(); chooser && chooser->isVisible())
        ShowTerm(chooser->CurrentTermID(), true);
    return true;
}

QAction* TfrmBookMemoEditRV::AddAction(const ActionDef& def, std::function<void()> effect)
{
    auto* action = new QAction(tr(def.caption), this);
    action->setObjectName(QLatin1String(def.name));
    action->setToolTip(tr(def.hint ? def.hint : def.caption));
    if (!def.shortcut.isEmpty()) {
        action->setShortcut(def.shortcut);
        // Limits the keys to focus inside this frame. With Qt's window-wide default, two editor
        // frames in one window would both claim them and neither action would fire.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // The shortcut context refers to the widgets an action belongs to; on the tool bar alone the
    // keys would not work from the text.
    addAction(action);
    connect(action, &QAction::triggered, this, [this, effect = std::move(effect)] {
        // An open term pop-up refers to the caret position, which the effect may change, so it is
        // hidden before the effect runs.
        m_panel->TermPopup().Hide();
        if (m_loaded)
            effect();
    });
    m_actions.append(action);
    return action;
}

void TfrmBookMemoEditRV::BuildActions()
{
    TKeywordEditor& editor = m_panel->Editor();
    using Editor = TKeywordEditor;
    // Turns one of the editor's caret moves into an effect and drops its bool result. Such moves
    // do not change the note, so nothing is marked modified.
    const auto run = [&editor](bool (Editor::*go)()) { return [&editor, go] { (editor.*go)(); }; };
    AddAction({"actForceAutoCorrection", "Force autocorrection", "", QKeySequence(Qt::ALT | Qt::Key_X)},
              [this] { AutoCorrect(); });
    AddAction({"actTextSearch", "Search", "Find text", QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { ShowSearchDialog(false); });
    AddAction({"actTextReplace", "Replace", "Replace text", QKeySequence(Qt::CTRL | Qt::Key_R)},
              [this] { ShowSearchDialog(true); });
    AddAction({"actAddTemplate", "Templates", "Add template(s) to the casebook note", QKeySequence(Qt::ALT | Qt::Key_T)},
              [this] { AddTemplate(); });
    AddAction({"actMoveKeywordUp", "Move up", "Move selected keyword up", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Up)},
              [this] { MoveKeyword(-1); });
    AddAction({"actMoveKeywordDown", "Move down", "Move selected keyword down", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Down)},
              [this] { MoveKeyword(1); });
    AddAction({"actTextSpellCheck", "Spell check", "Spellcheck", QKeySequence(Qt::ALT | Qt::Key_F1)}, [this] {
        // Created at the first use and kept, so notes that are not spell checked do not pay for
        // it.
        if (!m_spellChecker)
            m_spellChecker = std::make_unique<TSpellChecker>();
        m_panel->SetSpellChecker(m_spellChecker.get());
        if (!m_panel->CheckSpelling())
            ShowMessageDlg(tr("No dictionary is installed for spell checking."), MsgDlgType::mtInformation, mbOK);
    });
    AddAction({"actTextNormal", "Normal", "Normal", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_N)}, [this] {
        if (m_panel->Editor().ApplyNormal())
            MarkModified();
    });
    AddAction({"actTextEmpahsize", "Emphasize text", nullptr, QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_F)},
              [this] { ToggleAttribute(&Editor::ApplyEmphasized, &TTextAttributes::emphasized); });
    AddAction({"actDeleteKeyWord", "Delete this keyword paragraph", nullptr, QKeySequence(Qt::ALT | Qt::Key_Delete)},
              [&editor] { editor.DeleteCurrentParagraph(); });
    AddAction({"actTextSuperScript", "Superscript", "Raised text", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_S)},
              [this] { ToggleAttribute(&Editor::ApplyRaised, &TTextAttributes::raised); });
    AddAction({"actTextSubScript", "Subscript", "Lowered text", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_U)},
              [this] { ToggleAttribute(&Editor::ApplyLowered, &TTextAttributes::lowered); });
    AddAction({"actTextStrikeout", "Strikeout", "Crossed over", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_O)},
              [this] { ToggleAttribute(&Editor::ApplyStrikethrough, &TTextAttributes::strike); });
    AddAction({"actUndo", "Undo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] {
        // The frame's Ctrl+Z also fires while the title has the focus. The held Ctrl key tells
        // that case from a click on the tool button, which goes to the editor's undo even if the
        // cursor is still in the title.
        if (m_panel->TitleEdit().hasFocus() && QApplication::keyboardModifiers() == Qt::ControlModifier)
            m_panel->TitleEdit().undo();
        else
            m_panel->Editor().Undo();
        UpdateActions();
    });
    AddAction({"actRedo", "Redo", "Redo", {}}, [this] {
        m_panel->Editor().Redo();
        UpdateActions();
    });
    AddAction({"actGotoTextStart", "Keyword text start", nullptr, QKeySequence(Qt::ALT | Qt::Key_Home)},
              run(&Editor::GotoCurrentTextStart));
    AddAction({"actGotoTextEnd", "Keyword text end", nullptr, QKeySequence(Qt::ALT | Qt::Key_End)},
              run(&Editor::GotoCurrentTextEnd));
    AddAction({"actGotoPrevKeyword", "Previous keyword text start", nullptr, QKeySequence(Qt::ALT | Qt::Key_Up)},
              run(&Editor::GotoPrevKeyword));
    AddAction({"actGotoNextKeyword", "Next keyword text start", nullptr, QKeySequence(Qt::ALT | Qt::Key_Down)},
              run(&Editor::GotoNextKeyword));
    AddAction({"actGotoPrevTextPos", "Previous keyword text position", nullptr, QKeySequence(Qt::ALT | Qt::Key_Left)},
              run(&Editor::GotoPrevTextPos));
    AddAction({"actGotoNextTextPos", "Next keyword text position", nullptr, QKeySequence(Qt::ALT | Qt::Key_Right)},
              run(&Editor::GotoNextTextPos));
    AddAction({"actDeleteEmptyKeywords", "Delete all empty keyword paragraphs", nullptr, {}},
              [&editor] { editor.DeleteAllEmptyParagraphs(); });
    AddAction({"actDeleteAllKeywords", "Delete all keyword paragraphs", nullptr, {}}, [this] { DeleteAllKeywords(); });

    // These four show a state, which the style handler in BuildControls() sets. All of them were
    // added above, so the lookup finds them.
    for (const char* name : {"actTextEmpahsize", "actTextSuperScript", "actTextSubScript", "actTextStrikeout"})
        FindAction(QLatin1String(name))->setCheckable(true);
    // The editing tool bar and the popup menu, grouped.
    const QList<QStringList> groups = {
        {"actUndo", "actRedo"},
        {"actTextNormal", "actTextEmpahsize", "actTextSuperScript", "actTextSubScript", "actTextStrikeout"},
        {"actAddTemplate", "actMoveKeywordUp", "actMoveKeywordDown", "actDeleteKeyWord"},
        {"actTextSearch", "actTextReplace", "actTextSpellCheck"},
    };
    for (const QStringList& group : groups) {
        for (const QString& name : group) {
            m_tbEdit->addAction(FindAction(name));
            m_popupMenu->addAction(FindAction(name));
        }
        m_tbEdit->addSeparator();
        m_popupMenu->addSeparator();
    }
    for (const char* name :
         {"actForceAutoCorrection", "actGotoTextStart", "actGotoTextEnd", "actGotoPrevKeyword", "actGotoNextKeyword",
          "actGotoPrevTextPos", "actGotoNextTextPos", "actDeleteEmptyKeywords", "actDeleteAllKeywords"})
        m_popupMenu->addAction(FindAction(QLatin1String(name)));
    const QList<std::pair<const char*, const char*>> buttons = {{"actTextEmpahsize", "toolbtnEmphasized"},
                                                                {"actTextSuperScript", "toolbtnRaised"},
                                                                {"actTextSubScript", "toolbtnLowered"},
                                                                {"actTextStrikeout", "toolbtnStrikethrough"}};
    // The tool buttons exist only once their actions are on the tool bar, so they are named after
    // the groups have been added.
    for (const auto& [action, button] : buttons) {
        if (QWidget* widget = m_tbEdit->widgetForAction(FindAction(QLatin1String(action))))
            widget->setObjectName(QLatin1String(button));
    }
}

// Returns null for an unknown name. BuildActions() and UpdateActions() use the result unchecked in
// several places, so a renamed action has to be renamed wherever it is looked up.
QAction* TfrmBookMemoEditRV::FindAction(const QString& name) const
{
    for (QAction* action : m_actions) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

void TfrmBookMemoEditRV::ApplySettings()
{
    const TZVBookMemoSettings settings = UserNoteSettings();
    TKeywordEditor& editor = m_panel->Editor();
    m_autoCorrection = settings.DoAutoCorr();
    editor.SetIndentStep(settings.KeyWordIndent());
    editor.SetKeywordTextStartPos(settings.KeyWordValueIndent());
    // Read from the shared style sheet, which the module fills from the same user settings, so the
    // editor and the previews agree on the colour.
    const QColor valueColor = TZVBookMemoSettings::KeywordValueColor(RichViewStyle().RVStyle());
    editor.SetKeywordValueColors(valueColor, QColor());
    m_showKeywordButton = settings.ShowInputControlButtonKeywords();
    m_showValueButton = settings.ShowInputControlButtonValues();
}

void TfrmBookMemoEditRV::InitializeFrame()
{
    // Cancel, and with it Escape, does nothing during loading. UpdateActions() enables the button
    // again when OnCaretMoved() runs below.
    m_btnClose->setEnabled(false);
    TZVSlideFrame::InitializeFrame();
    m_noteInfo->SetParty(Party());
    m_panel->Editor().SetTabWidth(kTabWidth);
    OpenNote();
    ClearMessageQueue();
    // Set after OpenNote(), so that loading triggers no handlers, and before OnCaretMoved(), which
    // returns at once while it is false.
    m_loaded = true;
    OnCaretMoved();
    // The forced call replaces a term that OnCaretMoved() may just have shown: a freshly opened
    // frame starts with the general help.
    ShowKeywordInfo(true);
}

// May be called repeatedly: the term groups are requested each time, but both catalogues are
// created once and then kept. The journal type is therefore the party's at the first call, or 0
// without a party.
void TfrmBookMemoEditRV::LoadCatalogues()
{
    TZVBookMemoData& module = BookMemoModule(*this);
    if (TZVFrameData* frameData = SessionFrameDataOrNull())
        frameData->LoadTermGroups(kKeywordTermGroup, kKeyValueTermGroup);
    if (!m_availableKeywords)
        m_availableKeywords = std::make_unique<TAvailableKeyWords>(module.Session());
    if (!m_journalTypeKeywords)
        m_journalTypeKeywords = std::make_unique<TJournalTypeKeyWords>(module.Session(), Party() ? Party()->JournalTypeID() : 0);
    m_panel->SetKeywordCatalogues(m_availableKeywords.get(), m_journalTypeKeywords.get());
}

void TfrmBookMemoEditRV::OpenNote()
{
    TZVModuleParamCommand params(Params());
    // A negative id in the command becomes 0, so m_dataRowId is 0 or a given row.
    m_dataRowId = std::max(params.DataRowID(), 0);
    ApplySettings();
    const bool editing = ViewState() == TViewState::vsEdit;
    m_noteInfo->setVisible(editing);
    TZVBookMemoData& module = BookMemoModule(*this);
    const FacadeSession session = module.Session();
    QStringList messages;
    bool templateInserted = false;
    {
        const TZVFrameBusyScope busy(*this);
        m_noteInfo->SetEditMode(true);
        if (editing) {
            SetCaption(tr("Edit casebook note "));
            m_note->Load(session, m_dataRowId);
            m_noteInfo->LoadFromRow(m_note->Rows());
            // Has to come before LoadNote(), because the next line dereferences
            // m_availableKeywords, which is null until the first call.
            LoadCatalogues();
            m_panel->LoadNote(*m_note, {module.Terms(), *m_availableKeywords}, messages);
        } else {
            m_note->LoadNew(session);
            LoadCatalogues();
            const TZVBookMemoSettings settings = UserNoteSettings();
            m_panel->StartNewNote(settings, [this](bool showDialog) -> std::optional<ChosenTemplate> {
                std::optional<ChosenTemplate> chosen = ChooseTemplate(showDialog);
                // A template without rows counts as no choice, so the panel is not handed an empty
                // one.
                if (!chosen || chosen->rows->Rows().IsEmpty())
                    return std::nullopt;
                return chosen;
            });
            DataSet& row = m_note->Rows();
            row.Append();
            // Read after StartNewNote(), so that a title it put into the box reaches the new row.
            m_note->SetTitle(m_panel->TitleEdit().text());
            row.Post();
            const TKeywordDocument& model = m_panel->Editor().Model();
            // An empty note can still have one paragraph, so the count alone proves nothing; the
            // first paragraph must hold text for the template to count as inserted.
            templateInserted = model.ParagraphCount() > 0 && model.ParaLength(0) > 0;
        }
        m_noteInfo->SetEditMode(false);
        // Kept for SignClicked(), which signs this version when the note was not changed.
        m_version = m_noteInfo->GetVersion();
    }
    // Text from a template, or an existing note that loaded with messages, counts as a change. The
    // base method is called directly because UpdateToolBar() follows below in either case.
    if (templateInserted || (editing && !messages.isEmpty()))
        TZVSlideFrame::MarkModified();
    m_panel->Editor().SetFocus();
    // Shown after the block above has ended, so the frame is no longer marked busy while the user
    // reads the messages.
    for (const QString& message : messages)
        ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
    UpdateToolBar();
}

std::optional<ChosenTemplate> TfrmBookMemoEditRV::ChooseTemplate(bool showDialog)
{
    const FacadeSession session = BookMemoModule(*this).Session();
    const int journalTypeId = Party() ? Party()->JournalTypeID() : 0;
    // Built even when it is not to be shown: without showDialog its preselected template, the
    // stored default for the journal type, is taken as if the user had confirmed it.
    TfrmBookMemo_SelectTemplate dialog(this, session, journalTypeId, TemplateDialogDefault(UserSettingsRoot(), journalTypeId));
    if (showDialog && dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Begins after the modal dialog has closed, so the frame is not marked busy while the user is
    // choosing.
    const TZVFrameBusyScope busy(*this);
    auto rows = std::make_unique<TCBTemplateTerm>();
    rows->Load(session, dialog.TemplateID());
    return ChosenTemplate{dialog.TemplateName(), std::move(rows)};
}

bool TfrmBookMemoEditRV::AddTemplate(bool showDialog)
{
    const std::optional<ChosenTemplate> chosen = ChooseTemplate(showDialog);
    if (!chosen)
        return false;
    // Reached only with a choice; a cancelled dialog has changed neither the text nor the modified
    // state.
    const TZVFrameBusyScope busy(*this);
    LoadCatalogues();
    InsertTemplateIntoEditor(*chosen->rows, m_panel->Document(), BookMemoModule(*this).Terms());
    MarkModified();
    return true;
}

void TfrmBookMemoEditRV::UpdateToolBar()
{
    if (!Party())
        return;
    // isHidden() asks whether the strip itself was hidden. isVisible() would also be false while
    // the frame is not on screen yet, and an edited note's details would be missed during opening.
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), !m_noteInfo->isHidden() ? std::optional(m_noteInfo->ToolBarInput()) : std::nullopt,
                           IsModified(), ViewState(), ModuleId()));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
    m_noteInfo->ApplyMode(state.stripMode);
}

void TfrmBookMemoEditRV::UpdateActions()
{
    if (!m_loaded)
        return;
    TKeywordEditor& editor = m_panel->Editor();
    const TKeywordDocument& model = editor.Model();
    const bool canFormat = model.CanFormatSelection();
    for (const char* name : {"actTextNormal", "actTextEmpahsize", "actTextSuperScript", "actTextSubScript", "actTextStrikeout"})
        FindAction(QLatin1String(name))->setEnabled(canFormat);
    // Moving and deleting act on the caret's paragraph, so a selection, which may span several,
    // disables them. With three paragraphs and the caret in the last one, para is 2: moving up is
    // enabled, moving down is not.
    const bool selection = editor.HasSelection();
    const int para = model.CaretParaNo();
    FindAction(QStringLiteral("actMoveKeywordDown"))->setEnabled(!selection && para < model.ParagraphCount() - 1);
    FindAction(QStringLiteral("actMoveKeywordUp"))->setEnabled(!selection && para > 0);
    FindAction(QStringLiteral("actDeleteKeyWord"))->setEnabled(!selection);
    FindAction(QStringLiteral("actUndo"))->setEnabled(editor.CanUndo());
    FindAction(QStringLiteral("actRedo"))->setEnabled(editor.CanRedo());
    // Disabled for a lone empty paragraph, where there is nothing to check.
    FindAction(QStringLiteral("actTextSpellCheck"))->setEnabled(model.ParagraphCount() > 1 || model.ParaLength(0) > 0);
    m_btnClose->setEnabled(true);
}

void TfrmBookMemoEditRV::OnCaretMoved()
{
    if (!m_loaded)
        return;
    UpdateActions();
    ShowKeywordInfo(false);
    UpdateInputButton();
}

// Chooses the picture for the input button: the keyword picture where a keyword can be typed,
// otherwise that of the term's input kind. The result -1 means there is no input control to offer,
// and UpdateInputButton() then hides the button.
int TfrmBookMemoEditRV::InputImage() const
{
    const TKeywordEditor& editor = m_panel->Editor();
    if (InKeywordZone(editor.CaretZone()))
        return kKeywordInputImage;
    // Keyword ids can carry a sign, which is dropped because terms are looked up by their positive
    // id. An id of 0 means the paragraph has no term.
    const int termId = std::abs(editor.Model().GetKeywordId(editor.Model().CaretParaNo()));
    auto* module = qobject_cast<TZVBookMemoData*>(DataModule());
    TzvTerm* term = termId > 0 && module ? module->Terms()(termId) : nullptr;
    return term ? InputKindOf(term->inputKind).image : -1;
}

void TfrmBookMemoEditRV::UpdateInputButton()
{
    TKeywordEditor& editor = m_panel->Editor();
    const TKeywordZone zone = editor.CaretZone();
    const bool wanted = (InKeywordZone(zone) && m_showKeywordButton) ||
                        ((zone == TKeywordZone::kzValidValue || zone == TKeywordZone::kzValue) && m_showValueButton);
    const int image = InputImage();
    editor.SetSmartPopupProperties(image >= 0 ? QIcon(QPixmap::fromImage(InputKindPicture(image))) : QIcon(), tr(kInputHint));
    // The user's setting alone is not enough: the note must be loaded, nothing selected, and a
    // picture found. In the value of a numeric term, with the setting for values on, the image is
    // 4 and the button shows #.
    editor.SetSmartPopupVisible(m_loaded && !editor.HasSelection() && image >= 0 && wanted);
}

// Caret moves call this without force, and the panel is rebuilt only when the term changes, so
// typing within one keyword does not reset its scroll position. A paragraph without a term has id
// 0 and gets the general help. With force the general help is shown whatever the caret stands on,
// and the term is still remembered.
void TfrmBookMemoEditRV::ShowKeywordInfo(bool force)
{
    const TKeywordDocument& model = m_panel->Editor().Model();
    const int termId = std::abs(model.GetKeywordId(model.CaretParaNo()));
    if (!force && termId == m_lastInfoTerm)
        return;
    m_lastInfoTerm = termId;
    if (termId > 0 && !force)
        ShowTerm(termId, true);
    else
        ShowGeneralHelp();
}

void TfrmBookMemoEditRV::ShowTerm(int termId, bool withInputKind)
{
    auto* module = qobject_cast<TZVBookMemoData*>(DataModule());
    TzvTerm* term = module ? module->Terms()(termId) : nullptr;
    if (!term) {
        ShowGeneralHelp();
        return;
    }
    // Names and descriptions are plain text; unescaped, a < or & in them would be read as markup.
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(term->termName.toHtmlEscaped());
    const QStringList lines = term->description.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    const InputKindShown& kind = InputKindOf(term->inputKind);
    // Kinds without a picture, image -1, get no input line, since the hint would point to a
    // control that does not exist.
    if (withInputKind && kind.image >= 0) {
        const QUrl picture(QStringLiteral("input-kind:%1").arg(kind.image));
        // Registered under its URL before setHtml(), so the img tag finds it in the document and
        // nothing is loaded from outside. Image 4 becomes input-kind:4.
        m_keywordInfo->document()->addResource(QTextDocument::ImageResource, picture, InputKindPicture(kind.image));
        html += QStringLiteral("<p></p><p><img src=\"%1\" title=\"%2\"/>&nbsp;&nbsp;%3</p>")
                    .arg(picture.toString(), tr(kInputHint).toHtmlEscaped(), tr(kind.name).toHtmlEscaped());
    }
    m_keywordInfo->setHtml(html);
}

void TfrmBookMemoEditRV::ShowGeneralHelp()
{
    const std::pair<const char*, const char*> lines[] = {
        {"TAB", " after initial text to turn it into a keyword."},
        {"TAB", " before keyword to control keyword level."},
        {"ENTER", " to end a paragraph."},
        {"SHIFT-ENTER", " to get a new line within the same paragraph."},
        {"SHIFT-ENTER OR ENTER", " after a keyword value."},
        {"CTRL-SPACE", " to show input control."},
    };
    QString html;
    for (const auto& [key, text] : lines) {
        if (!html.isEmpty())
            html += QStringLiteral("<p></p>");
        // One arg() call with three texts fills the places in a single pass, so a percent sign
        // followed by a digit in a translation is not taken for another place.
        html += QStringLiteral("<p>%1<b>%2</b>%3</p>").arg(tr("Use "), tr(key), tr(text).toHtmlEscaped());
    }
    m_keywordInfo->setHtml(html);
}

bool TfrmBookMemoEditRV::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the text edit; unhandled keys go on to the base class and
    // then to the editor.
    if (event->type() == QEvent::KeyPress && HandleEditorKey(static_cast<QKeyEvent*>(event)))
        return true;
    return TZVSlideFrame::eventFilter(watched, event);
}

bool TfrmBookMemoEditRV::HandleEditorKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Plain Tab belongs to keyword editing, so Ctrl+Tab leaves the editor forwards. Qt reports
    // Shift+Tab as Key_Backtab, which makes the argument false and moves the focus backwards.
    if ((event->key() == Qt::Key_Backtab) || (event->key() == Qt::Key_Tab && modifiers == Qt::ControlModifier)) {
        focusNextPrevChild(event->key() == Qt::Key_Tab);
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        // click() does nothing on a disabled button, so Escape follows the same rule as the mouse.
        m_btnClose->click();
        return true;
    }
    // The panel opens the input control after this filter.
    if (event->key() == Qt::Key_Space && modifiers == Qt::ControlModifier)
        BeforePopup(false);
    // The filter runs before the space is inserted, so the caret still stands right behind the
    // typed word. The function then returns false, and the space lands after the substitute.
    if (event->key() == Qt::Key_Space && modifiers == Qt::NoModifier && m_autoCorrection &&
        (ViewState() == TViewState::vsEdit || ViewState() == TViewState::vsNew))
        AutoCorrect();
    return false;
}

bool TfrmBookMemoEditRV::AutoCorrect()
{
    TKeywordEditor& editor = m_panel->Editor();
    const TKeywordDocument::ParaPos caret = editor.GetCaretParaPos();
    // Offsets count from 1, so at offset 1 there is no character before the caret to correct.
    if (caret.para < 0 || caret.offset <= 1)
        return false;
    // The word before the caret, cut at it.
    const TKeywordDocument::Word word = editor.Model().GetWordAt(caret.para, caret.offset - 1, QStringLiteral(" "));
    // A word that begins at or behind the caret is not the one just typed; the subtraction below
    // would also give zero or less.
    if (word.text.isEmpty() || word.start >= caret.offset)
        return false;
    // For a word starting at offset 5 with the caret at 8, 8 - 5 = 3 characters are looked up; the
    // part behind the caret is neither looked up nor replaced.
    const QString typed = word.text.left(caret.offset - word.start);
    QString substitute;
    if (!BookMemoModule(*this).FindAutoCorrection(typed, substitute))
        return false;
    editor.BeginUpdate();
    // Selects exactly the typed part, so that the inserted substitute takes its place.
    editor.SetSelectionParaBounds(caret.para, word.start, caret.para, caret.offset);
    editor.Model().InsertKeywordTaggedText(substitute);
    editor.EndUpdate();
    MarkModified();
    return true;
}

// Makes the attributes exclusive: the text first becomes normal, then gets the wanted attribute
// unless it already had it. Subscript on superscript text thus ends as subscript alone, and a
// second click ends as normal text. The old state has to be read first, since ApplyNormal()
// changes it.
void TfrmBookMemoEditRV::ToggleAttribute(bool (TKeywordEditor::*apply)(), bool TTextAttributes::*current)
{
    TKeywordEditor& editor = m_panel->Editor();
    const bool wasSet = editor.CurrentAttributes().*current;
    bool changed = editor.ApplyNormal();
    if (!wasSet)
        changed = (editor.*apply)();
    if (changed)
        MarkModified();
}

void TfrmBookMemoEditRV::MoveKeyword(int step)
{
    TKeywordDocument& model = m_panel->Editor().Model();
    const int para = model.CaretParaNo();
    const int destination = para + step;
    // Repeats the limits that UpdateActions() shows on the buttons, so a call at the edge does
    // nothing: from paragraph 0 a step of -1 gives -1 and returns.
    if (para < 0 || destination < 0 || destination >= model.ParagraphCount())
        return;
    model.MoveParaTo(para, destination);
    UpdateActions();
}

void TfrmBookMemoEditRV::DeleteAllKeywords()
{
    if (ShowMessageDlg(tr("Do you really want to delete all paragraphs?"), MsgDlgType::mtWarning, mbYesNo) == mrYes)
        m_panel->Editor().DeleteAllParagraphs();
}

void TfrmBookMemoEditRV::ShowSearchDialog(bool replace)
{
    // Keeps a single search dialog: opening find or replace drops the earlier one together with
    // its text and options.
    delete m_searchDialog;
    m_searchDialog = new TNoteSearchDialog(replace ? TNoteSearchDialog::Kind::Replace : TNoteSearchDialog::Kind::Find, this);
    m_searchDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_searchDialog, &TNoteSearchDialog::FindNext, this, &TfrmBookMemoEditRV::Find);
    connect(m_searchDialog, &TNoteSearchDialog::Replace, this, &TfrmBookMemoEditRV::ReplaceOne);
    connect(m_searchDialog, &TNoteSearchDialog::ReplaceAll, this, &TfrmBookMemoEditRV::ReplaceAll);
    const QWidget& editor = m_panel->Editor();
    m_searchDialog->move(editor.mapToGlobal(editor.rect().center()) - kSearchDialogOffset);
    // Modeless, so the user can work in the note between two searches. The dialog can therefore be
    // closed at any time, and the handlers test the pointer first.
    m_searchDialog->show();
}

void TfrmBookMemoEditRV::Find()
{
    if (!m_searchDialog)
        return;
    if (!m_panel->Editor().SearchText(m_searchDialog->FindText(), m_searchDialog->Flags()))
        ShowMessageDlg(tr(kFinishedSearching), MsgDlgType::mtInformation, mbOK);
}

void TfrmBookMemoEditRV::ReplaceOne()
{
    if (!m_searchDialog)
        return;
    TKeywordEditor& editor = m_panel->Editor();
    // Replaces the current selection, which is normally the hit of the search before, then looks
    // for the next hit. A first click without a selection just searches.
    if (editor.HasSelection()) {
        editor.InsertText(m_searchDialog->ReplaceText(), false);
        MarkModified();
    }
    if (!editor.SearchText(m_searchDialog->FindText(), m_searchDialog->Flags()))
        ShowMessageDlg(tr(kFinishedSearching), MsgDlgType::mtInformation, mbOK);
}

void TfrmBookMemoEditRV::ReplaceAll()
{
    // An empty search text marks no place to replace, so the loop below is not entered with it.
    if (!m_searchDialog || m_searchDialog->FindText().isEmpty())
        return;
    TKeywordEditor& editor = m_panel->Editor();
    const auto [start, end] = editor.GetSelectionParaBounds();
    editor.BeginUpdate();
    // Paragraph 0, offset 1 is the start of the note, so hits before the user's caret are replaced
    // too.
    editor.SetCaretParaPos(0, 1);
    int replaced = 0;
    // The replace dialog's flags do not include FindBackward, so the search moves from the start
    // towards the end, one replacement at a time, until nothing more is found.
    while (editor.SearchText(m_searchDialog->FindText(), m_searchDialog->Flags())) {
        editor.InsertText(m_searchDialog->ReplaceText(), false);
        ++replaced;
    }
    // Puts back the selection noted before the loop, still inside the update, so the caret's way
    // through the hits is not left as the final position.
    editor.SetSelectionParaBounds(start.para, start.offset, end.para, end.offset);
    editor.EndUpdate();
    if (replaced > 0)
        MarkModified();
    ShowMessageDlg(tr(kFinishedSearching), MsgDlgType::mtInformation, mbOK);
}

bool TfrmBookMemoEditRV::SaveNote(bool sign)
{
    if (!m_loaded)
        return false;
    TZVBookMemoData& module = BookMemoModule(*this);
    const FacadeSession session = module.Session();
    TZVParty* party = Party();
    if (!party)
        return false;
    // The check for predefined keywords is passed as a function, so the facade is asked only if
    // the panel's validation calls it.
    if (const auto invalid = m_panel->Validate(
            [&] { return TCaseBookNoteFacade::OnlyPredefinedKeywords(session, party->JournalTypeID()); })) {
        ShowMessageDlg(invalid->message, MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // A new note waits for the working date the user confirms; without it nothing is saved. The
    // confirmation may change the party's date and care provider, which the note then takes.
    if (!TZVSlideFrame::Save())
        return false;
    // A new note needs patient, unit, owner and date from the party and session. For an existing
    // one newNote stays empty, and its owner and date change only through the information strip
    // below.
    const bool isNew = ViewState() == TViewState::vsNew;
    NoteSaveRequest request{.journalTypeId = party->JournalTypeID(), .sign = sign, .signerDataId = party->CareLiable().DataID()};
    if (isNew) {
        request.newNote = NewNoteParty{.patientId = party->Patient().ID(),
                                       .unitId = session.unitId,
                                       .ownerDataId = party->CareLiable().DataID(),
                                       .dataDate = party->GetDataDate(),
                                       .useTime = party->UseTime(),
                                       .isPrivate = party->NewRowsPrivate()};
    }
    m_panel->StoreInto(*m_note, request);
    // Date, owner and time use are written only if the user changed them in the strip. This has to
    // happen before Save(), which sends the rows.
    if (!isNew && m_noteInfo->IsChanged()) {
        DataSet& row = m_note->Rows();
        row.Edit();
        m_note->SetDataDate(m_noteInfo->GetDataDate());
        m_note->SetOwnedBy(m_noteInfo->GetCareLiableID());
        m_note->SetUseTime(m_noteInfo->UseTime());
        row.Post();
    }
    // If this throws, nothing below runs: no change is announced and the note stays marked as
    // modified, so the user can try again.
    m_note->Save(session);
    if (isNew)
        PostDataRowAdded();
    else
        PostDataRowChanged(m_dataRowId);
    ClearModified();
    return true;
}

bool TfrmBookMemoEditRV::Save()
{
    return SaveNote(false);
}

void TfrmBookMemoEditRV::SaveClicked()
{
    if (SaveNote(false))
        CloseFrame();
}

void TfrmBookMemoEditRV::SignClicked()
{
    if (!m_loaded)
        return;
    // An existing note without changes is signed as it is stored, by row and version, and is not
    // saved again. A new or changed note goes through SaveNote(true), which saves and signs with
    // one request.
    if (!IsModified() && ViewState() == TViewState::vsEdit) {
        TCaseBookNote::SignNote(BookMemoModule(*this).Session(), m_dataRowId, m_version);
        PostDataRowSigned(m_dataRowId);
        CloseFrame();
        return;
    }
    if (SaveNote(true))
        CloseFrame();
}

// Reached by edits again and again, so the tool bar is worked out anew only when the state really
// flips. The base class has the last word on the new state, which is why its result is compared
// and returned.
bool TfrmBookMemoEditRV::MarkModified()
{
    const bool was = IsModified();
    const bool now = TZVSlideFrame::MarkModified();
    if (now != was)
        UpdateToolBar();
    return now;
}

void TfrmBookMemoEditRV::ClearModified()
{
    // Read before the base call, which resets it.
    const bool was = IsModified();
    TZVSlideFrame::ClearModified();
    if (was)
        UpdateToolBar();
}

void TfrmBookMemoEditRV::DoModuleNotify(int value)
{
    // Notifications that arrive during loading or while the frame is busy are dropped; OpenNote()
    // reads the settings itself.
    if (!m_loaded || !IsIdle())
        return;
    if (value == kBookMemoSettingsSaved) {
        ApplySettings();
        m_panel->Editor().SetFocus();
    }
    UpdateActions();
}

void TfrmBookMemoEditRV::DoWorkForChanged(const TZVParty*)
{
    UpdateToolBar();
}

QString TfrmBookMemoEditRV::GetSettingsPrefix() const
{
    return QStringLiteral("EditRV");
}

bool TfrmBookMemoEditRV::CanCopy(bool& decided)
{
    // Tells the caller whether the answer counts: with the focus outside the text edit, for
    // instance in the title, decided is false and so is the result.
    decided = m_panel->Editor().TextEdit().hasFocus();
    return decided && m_panel->Editor().HasSelection();
}

bool TfrmBookMemoEditRV::CanCut(bool& decided)
{
    return CanCopy(decided);
}

bool TfrmBookMemoEditRV::CanPaste(bool& decided)
{
    decided = m_panel->Editor().TextEdit().hasFocus();
    return decided && m_panel->Editor().CanPaste();
}

bool TfrmBookMemoEditRV::IsSameCommand(const QString& paramCommand) const
{
    // A command for a new note matches this frame whatever it shows, as does the very command it
    // was opened with. A command starting with vsNone matches only while the frame is entered.
    TZVModuleParamCommand command(paramCommand);
    if (command.ViewState() == TViewState::vsNew || paramCommand == Params())
        return true;
    return IsEntered() && paramCommand.startsWith(QStringLiteral("vsNone"));
}

QMenu* TfrmBookMemoEditRV::GetModuleMenu(QMenu*)
{
    return m_popupMenu;
}

bool TfrmBookMemoEditRV::ModuleMenuChanged()
{
    return true;
}

// The frame's actions work while the focus is inside it, its pop-ups and dialogs included.
void TfrmBookMemoEditRV::FrameEntered()
{
    // Enables everything first; UpdateActions() then disables again what does not fit the caret,
    // the selection or the undo state. The other way round, its work would be overwritten.
    for (QAction* action : m_actions)
        action->setEnabled(true);
    UpdateActions();
}

// Disabled actions do not react to their shortcuts either, so the keys are free for whatever has
// the focus next.
void TfrmBookMemoEditRV::FrameExited()
{
    for (QAction* action : m_actions)
        action->setEnabled(false);
}

} // namespace qor
