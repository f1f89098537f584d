/*
 * Edits one note: its title, its draft mark and its keyword text. LoadNote or StartNewNote fills
 * the controls, and SaveNote validates them, writes them into the note's rows and saves the note.
 * Terms and values can also be picked from a popup: ShowKeywordChooser and ShowValueInput remember
 * the paragraph they were opened for, and the callbacks set up in the constructor apply the choice
 * to that paragraph. Ctrl+Space in the text opens the one that suits the caret's zone.
 */
#include "BookMemoEditPanel.h"

#include "BookMemoSettings.h"
#include "CaseBookTemplates.h"
#include "DataSet.h"
#include "KeywordEditor.h"
#include "KeywordTextEdit.h"
#include "SpellCheckDialog.h"
#include "SpellChecker.h"
#include "TermPopupControl.h"
#include "ZvTerm.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

TBookMemoEditPanel::TBookMemoEditPanel(TermLookup terms, QWidget* parent)
    : QWidget(parent), m_terms(std::move(terms)), m_title(new QLineEdit(this)),
      m_draft(new QCheckBox(QStringLiteral("&Draft"), this)), m_editor(new TKeywordEditor(this)), m_adapter(m_editor->Model())
{
    m_title->setObjectName(QStringLiteral("edtTitle"));
    m_title->setFrame(false);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_draft->setObjectName(QStringLiteral("cbDraft"));
    m_editor->setObjectName(QStringLiteral("ZVKeyWordRVEdit"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_draft);
    layout->addWidget(m_title);
    layout->addWidget(m_editor, 1);

    JudgeValuesByTerms(m_editor->Model(), m_terms);
    // The catalogue is read through a lambda at each lookup, so SetKeywordCatalogues may set or
    // exchange it after construction.
    FindKeywordTerms(
        m_editor->Model(), [this] { return m_availableKeywords; }, m_terms);
    m_popup = std::make_unique<TTermPopupControl>(this, &m_editor->TextEdit(), m_terms);
    m_popup->SetOnValueChosen([this](const QString& value) {
        // The paragraph number was stored when the popup opened. If the text has since become
        // shorter, the chosen value is dropped.
        if (m_valuePara >= 0 && m_valuePara < m_editor->Model().ParagraphCount())
            m_editor->Model().SetValueText(m_valuePara, value);
    });
    m_popup->SetOnKeywordChosen([this](const QString& name, int termId) {
        TKeywordDocument& model = m_editor->Model();
        // Besides a paragraph that no longer exists, a choice without a positive term id is
        // ignored.
        if (m_keywordPara < 0 || m_keywordPara >= model.ParagraphCount() || termId <= 0)
            return;
        TzvTerm* term = m_terms(termId);
        // A term that is unknown or takes no input gets a keyword without a value part.
        const TKeywordProperties props{
            term && term->inputKind != TermInputKind::None ? TKeywordValueType::kvtCustom : TKeywordValueType::kvtNone, termId};
        // An existing keyword keeps its level, limited by the caret's offset and never below 1:
        // level 3 with the caret at offset 2 becomes level 2.
        int level = std::max(std::min(model.GetLevel(m_keywordPara), m_keywordCaretOffset), 1);
        if (!model.IsKeywordPara(m_keywordPara)) {
            // What was typed up to the caret becomes the keyword; its leading tabs give the level.
            const QString typed = model.GetParaPlainText(m_keywordPara).left(std::max(m_keywordCaretOffset - 1, 0));
            // Offsets count from 1, so with two tabs and "All" typed the caret stands at 6, the
            // five characters before it are taken, and the level is 1 + 2 = 3.
            level = 1 +
                    int(std::find_if(typed.begin(), typed.end(), [](QChar c) { return c != QLatin1Char('\t'); }) - typed.begin());
            // Replacing the selection with an empty string removes the typed text, which would
            // otherwise remain beside the keyword name set below.
            m_editor->BeginUpdate();
            m_editor->SetSelectionParaBounds(m_keywordPara, 1, m_keywordPara, m_keywordCaretOffset);
            m_editor->InsertText(QString(), false);
            m_editor->EndUpdate();
        }
        model.SetKeywordAndKeywordProp(m_keywordPara, name, &props, level);
    });
    // Key presses go to the text widget and not to this panel, so the shortcut has to be caught
    // there.
    m_editor->TextEdit().installEventFilter(this);
    // textEdited reports typing only, while toggled also fires when code sets the box. That is why
    // LoadNote blocks the draft box while it loads.
    connect(m_title, &QLineEdit::textEdited, this, &TBookMemoEditPanel::Modified);
    connect(m_draft, &QCheckBox::toggled, this, &TBookMemoEditPanel::Modified);
    connect(m_editor, &TKeywordEditor::Changed, this, &TBookMemoEditPanel::Modified);
}

TBookMemoEditPanel::~TBookMemoEditPanel() = default;

void TBookMemoEditPanel::LoadNote(TCaseBookNote& note, const NoteTerms& terms, QStringList& messages)
{
    const QSignalBlocker blockTitle(m_title);
    const QSignalBlocker blockDraft(m_draft);
    m_title->setText(note.Title());
    // The record count is tested first, since a note without a row has no draft mark to read.
    m_draft->setChecked(note.Rows().RecordCount() > 0 && note.Draft());
    LoadNoteIntoEditor(note, m_adapter, terms, messages);
    // Loading must not be a step the user can undo, or undo would bring back the text from before
    // the note.
    m_editor->Model().ClearUndo();
}

void TBookMemoEditPanel::StartNewNote(const TZVBookMemoSettings& settings, const TemplateChooser& chooseTemplate)
{
    // The template the note starts from is the first step the user can undo.
    m_editor->Model().ClearUndo();
    const int behaviour = settings.TemplateDialogBehaviour();
    std::optional<ChosenTemplate> chosen;
    // Below kShowDialog no template is asked for. The chooser gets true for exactly kShowDialog
    // and false for any higher setting.
    if (behaviour >= TemplateBehaviour::kShowDialog && chooseTemplate)
        chosen = chooseTemplate(behaviour == TemplateBehaviour::kShowDialog);
    // A choice may come without rows; its name can still become the title.
    if (chosen && chosen->rows)
        InsertTemplateIntoEditor(*chosen->rows, m_adapter, m_terms);
    const QSignalBlocker quiet(m_title);
    switch (settings.TitleType()) {
    case DefaultTitleType::None:
        m_title->clear();
        break;
    case DefaultTitleType::TemplateName:
        // Without a chosen template there is no name to use, so the default caption stands in.
        m_title->setText(chosen ? chosen->name : settings.DefaultCaption());
        break;
    default:
        m_title->setText(settings.DefaultCaption());
        break;
    }
}

std::optional<NoteValidationFailure> TBookMemoEditPanel::Fail(QString message)
{
    // Puts the focus back into the text, where the checks have placed the caret at the offending
    // paragraph.
    m_editor->TextEdit().setFocus();
    return NoteValidationFailure{std::move(message)};
}

// Returns the first failure found, or nothing if the note may be saved. The cleanup at the start
// changes the document even if a check then fails.
std::optional<NoteValidationFailure> TBookMemoEditPanel::Validate(const std::function<bool()>& askOnlyPredefined)
{
    // A draft keeps its empty paragraphs, as it is still being worked on.
    if (!m_draft->isChecked())
        m_editor->DeleteAllEmptyParagraphs();
    TKeywordDocument& model = m_editor->Model();
    if (model.ParagraphCount() == 0 || model.ParaLength(0) <= 0)
        return Fail(tr("Nothing to save"));
    // Asked once and only after the check for content, so an empty note costs no call to the
    // facade.
    const bool onlyPredefined = askOnlyPredefined();
    for (int para = 0; para < model.ParagraphCount(); ++para) {
        const QString keyword = model.GetKeywordText(para);
        if (model.GetLevel(para) > 1 && !model.ParaHasParent(para)) {
            m_editor->GotoKeywordStart(para);
            return Fail(tr("Keyword '%1' has no parent keyword!").arg(keyword));
        }
        const bool named = !keyword.isEmpty();
        // A paragraph without a term id is refused if it has a keyword name or free text. One with
        // neither passes, and so does every paragraph if free keywords are allowed.
        if (onlyPredefined && model.GetKeywordId(para) <= 0 && (named || !model.GetFreeText(para).isEmpty())) {
            if (named)
                m_editor->GotoKeywordEnd(para);
            else
                m_editor->GotoTextStart(para);
            return Fail(tr("You can only use predefined keywords in this casebook, keyword '%1' is "
                           "invalid.\n\rYou must change this before saving.")
                            .arg(keyword));
        }
    }
    return std::nullopt;
}

std::optional<NoteValidationFailure> TBookMemoEditPanel::SaveNote(const FacadeSession& session, TCaseBookNote& note,
                                                                  const NoteSaveRequest& request)
{
    // Validation comes before anything is written, so a failure leaves the note's rows as they
    // were. The question to the facade is passed as a function for Validate to call when it needs
    // the answer.
    if (auto failure = Validate([&] { return TCaseBookNoteFacade::OnlyPredefinedKeywords(session, request.journalTypeId); }))
        return failure;
    StoreInto(note, request);
    note.Save(session);
    return std::nullopt;
}

void TBookMemoEditPanel::StoreInto(TCaseBookNote& note, const NoteSaveRequest& request)
{
    DataSet& row = note.Rows();
    // A note that has never been stored has no row yet and gets one; otherwise the existing row is
    // changed.
    if (row.IsEmpty())
        row.Append();
    else
        row.Edit();
    note.SetTitle(m_title->text());
    note.SetDraft(m_draft->isChecked());
    // 0 stands for no signer, so saving without signing leaves the note unsigned.
    note.SetSignedBy(request.sign ? request.signerDataId : 0);
    // Patient, journal type, unit, date, owner and privacy are written for a new note only; saving
    // an existing one leaves them alone.
    if (const NewNoteParty* party = request.newNote ? &*request.newNote : nullptr) {
        note.SetPatientID(party->patientId);
        note.SetJournalTypeID(request.journalTypeId);
        note.SetUnitID(party->unitId);
        note.SetDataDate(party->dataDate);
        note.SetOwnedBy(party->ownerDataId);
        note.SetUseTime(party->useTime);
        note.SetPrivate(party->isPrivate);
    }
    row.Post();
    SaveEditorIntoNote(m_adapter, note, m_terms);
}

bool TBookMemoEditPanel::ShowValueInput()
{
    TKeywordDocument& model = m_editor->Model();
    const int para = model.CaretParaNo();
    // Values belong to keywords, so there is nothing to enter in a plain paragraph or without a
    // caret.
    if (para < 0 || !model.IsKeywordPara(para))
        return false;
    // The callback gets only the chosen value, so the paragraph has to be kept here for it.
    m_valuePara = para;
    return m_popup->ShowValueInput(PopupAnchor(m_editor->KeywordTextStartPos(), 0), model.GetKeywordId(para),
                                   model.GetValueText(para).trimmed());
}

// The checker is kept as a plain pointer, also inside the handler, so it must live until another
// one or null is set. Null removes the handler.
void TBookMemoEditPanel::SetSpellChecker(TSpellChecker* checker)
{
    m_spellChecker = checker;
    if (checker)
        m_editor->SetSpellingCheckHandler([checker](const QString& word, int) { return checker->Check(word); });
    else
        m_editor->SetSpellingCheckHandler({});
}

bool TBookMemoEditPanel::CheckSpelling()
{
    if (!m_spellChecker || !m_spellChecker->HasDictionary())
        return false;
    const QString sample = m_editor->TextEdit().toPlainText();
    // A language that is already set is kept; otherwise one is chosen from the note's own text.
    if (m_spellChecker->Language().isEmpty())
        m_spellChecker->UseLanguage(m_spellChecker->ChooseLanguage(sample));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The text must not change under the dialog while it steps through the words, so editing is
    // off until it has closed.
    m_editor->SetReadOnly(true);
    TfrmModalSpellChecker dialog(*m_editor, *m_spellChecker, this);
    // The wait cursor covers only the dialog's construction and is gone before the user has to
    // work with it.
    QApplication::restoreOverrideCursor();
    // A dialog that could not connect is not shown, and the caller gets false.
    const bool connected = dialog.Connected();
    if (connected)
        dialog.exec();
    m_editor->SetReadOnly(false);
    return connected;
}

// Keeps the pointers as they are, so both catalogues must outlive their use here. While the first
// one is null, ShowKeywordChooser opens nothing.
void TBookMemoEditPanel::SetKeywordCatalogues(TAvailableKeyWords* availableKeywords, TdsTerm* journalTypeKeywords)
{
    m_availableKeywords = availableKeywords;
    m_journalTypeKeywords = journalTypeKeywords;
}

bool TBookMemoEditPanel::ShowKeywordChooser()
{
    TKeywordDocument& model = m_editor->Model();
    const TKeywordDocument::ParaPos caret = m_editor->GetCaretParaPos();
    if (caret.para < 0 || !m_availableKeywords || m_editor->HasSelection())
        return false;
    // Paragraph and caret offset are kept for the callback, which uses them to replace exactly the
    // text that was typed up to this point.
    m_keywordPara = caret.para;
    m_keywordCaretOffset = caret.offset;
    // The text before the caret serves as the search text. With one tab and "Wei" typed the offset
    // is 5, so four characters are taken, the tab is counted and "Wei" remains.
    QString typed = model.GetParaPlainText(caret.para).left(std::max(caret.offset - 1, 0));
    int tabs = 0;
    while (typed.startsWith(QLatin1Char('\t'))) {
        typed.remove(0, 1);
        ++tabs;
    }
    // Inside a keyword the popup lines up with the keyword's level, elsewhere with the typed tabs:
    // one tab gives start 2 and so one indent step.
    const int start = m_editor->CaretZone() == TKeywordZone::kzKeyword
                          ? std::max(std::min(model.GetLevel(caret.para), caret.offset), 1)
                          : 1 + tabs;
    constexpr int kLift = 2;
    m_popup->ShowKeywordChooser(PopupAnchor((start - 1) * model.Layout().indentStep, kLift), *m_availableKeywords,
                                model.GetKeywordId(caret.para), typed.trimmed(), m_journalTypeKeywords);
    return true;
}

// Returns a rectangle in screen coordinates with the caret's size. The horizontal position is
// measured from the text's viewport and the vertical one from the window, because the caret's
// rectangle is mapped from there.
QRect TBookMemoEditPanel::PopupAnchor(int x, int up) const
{
    const QRect caret = m_editor->GetCaretRect();
    const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QPoint left = m_editor->TextEdit().viewport()->mapToGlobal(QPoint(x + edge, 0));
    const QPoint top = m_editor->window()->mapToGlobal(caret.topLeft());
    return {QPoint(left.x(), top.y() - up), caret.size()};
}

bool TBookMemoEditPanel::ShowInputControl()
{
    // Where a keyword could stand the keyword chooser opens, and on a value the value input. Other
    // zones have no popup and give false.
    switch (m_editor->CaretZone()) {
    case TKeywordZone::kzNone:
    case TKeywordZone::kzKeyword:
    case TKeywordZone::kzPlainFirstLine:
        return ShowKeywordChooser();
    case TKeywordZone::kzValidValue:
    case TKeywordZone::kzValue:
        return ShowValueInput();
    default:
        return false;
    }
}

bool TBookMemoEditPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl must be the only modifier, so Ctrl+Shift+Space goes on to the text. The key is
        // consumed even if no popup opens.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::ControlModifier) {
            ShowInputControl();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
