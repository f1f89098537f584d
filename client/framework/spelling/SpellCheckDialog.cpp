/*
 * Walks the items of a note one at a time through a small editor and stops at words the checker
 * rejects. The constructor collects the items and picks the language, and showing the dialog
 * starts a timer that loads the first item. After that the buttons drive the walk: ShowNextError
 * moves within an item, LoadNextItemForSpellCheck moves to the next one, and Change writes the
 * item back and checks it again. These steps share m_current, m_errorNo and the change flags, and
 * the stored item positions hold only while WriteBack is what alters the note.
 */
#include "SpellCheckDialog.h"

#include "ControlHelpers.h"
#include "DialogService.h"
#include "KeywordEditor.h"
#include "KeywordSpellingHighlighter.h"
#include "KeywordTextEdit.h"
#include "RichFormats.h"
#include "SpellChecker.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kCaption = QStringLiteral("Spellcheck");
constexpr int kTimerMs = 100;

// For "sv_SE" this gives "Swedish (Sweden)".
QString LanguageName(const QString& language)
{
    const QLocale locale(language);
    return QLocale::languageToString(locale.language()) + QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) +
           QLatin1Char(')');
}

} // namespace

TfrmModalSpellChecker::TfrmModalSpellChecker(TKeywordEditor& editor, TSpellChecker& checker, QWidget* parent)
    : QDialog(parent), m_editor(editor), m_checker(checker), m_checkPanel(Named(new QWidget(this), QStringLiteral("Panel1"))),
      m_donePanel(Named(new QWidget(this), QStringLiteral("Panel2"))),
      m_itemEdit(Named(new QTextEdit(m_checkPanel), QStringLiteral("RichViewEdit1"))),
      m_suggestions(Named(new QListWidget(m_checkPanel), QStringLiteral("ListBox1"))),
      m_change(Named(new QPushButton(tr("&Change"), m_checkPanel), QStringLiteral("btnChange"))),
      m_ok(Named(new QPushButton(tr("OK"), m_donePanel), QStringLiteral("Button1")))
{
    setWindowTitle(kCaption);
    resize(430, 320);
    auto* grid = new QGridLayout(m_checkPanel);
    auto* notFound = new QLabel(tr("&Not in the thesaurus:"), m_checkPanel);
    notFound->setBuddy(m_itemEdit);
    auto* suggestionsLabel = new QLabel(tr("&Suggestions:"), m_checkPanel);
    suggestionsLabel->setBuddy(m_suggestions);
    auto* ignore = Named(new QPushButton(tr("&Ignore"), m_checkPanel), QStringLiteral("btnIgnore"));
    auto* ignoreAll = Named(new QPushButton(tr("Ignore &all"), m_checkPanel), QStringLiteral("btnIgnoreAll"));
    auto* add = Named(new QPushButton(tr("&Add"), m_checkPanel), QStringLiteral("ZVButton3"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), m_checkPanel), QStringLiteral("btncancel"));
    grid->addWidget(notFound, 0, 0);
    grid->addWidget(m_itemEdit, 1, 0, 3, 1);
    grid->addWidget(ignore, 1, 1);
    grid->addWidget(ignoreAll, 2, 1);
    grid->addWidget(add, 3, 1);
    grid->addWidget(suggestionsLabel, 4, 0);
    grid->addWidget(m_suggestions, 5, 0, 2, 1);
    grid->addWidget(m_change, 5, 1);
    grid->addWidget(cancel, 6, 1, Qt::AlignTop);
    auto* done = new QVBoxLayout(m_donePanel);
    done->addWidget(Named(new QLabel(tr("Spellchecking is done."), m_donePanel), QStringLiteral("Label1")));
    done->addWidget(m_ok, 0, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_checkPanel);
    layout->addWidget(m_donePanel);
    m_donePanel->hide();

    // Read-only until LoadItem fills it, so nothing can be typed before there is an item to write
    // it to.
    m_itemEdit->setReadOnly(true);
    m_itemEdit->setAcceptRichText(false);
    // Tab moves the focus instead of entering a tab, which BuildItems keeps out of the items.
    m_itemEdit->setTabChangesFocus(true);
    m_itemEdit->installEventFilter(this);
    m_change->setEnabled(false);
    cancel->setDefault(false);
    connect(ignore, &QPushButton::clicked, this, &TfrmModalSpellChecker::Ignore);
    connect(ignoreAll, &QPushButton::clicked, this, &TfrmModalSpellChecker::IgnoreAll);
    connect(add, &QPushButton::clicked, this, &TfrmModalSpellChecker::AddWord);
    connect(m_change, &QPushButton::clicked, this, &TfrmModalSpellChecker::Change);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_itemEdit, &QTextEdit::textChanged, this, &TfrmModalSpellChecker::OnItemTextChanged);
    connect(m_itemEdit, &QTextEdit::selectionChanged, this, &TfrmModalSpellChecker::OnItemSelectionChanged);
    connect(m_suggestions, &QListWidget::itemClicked, this, &TfrmModalSpellChecker::OnSuggestionClicked);
    // Moving through the suggestions with the keys picks as a click does; the emptied list picks none.
    connect(m_suggestions, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* current) {
        if (current)
            OnSuggestionClicked();
    });
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, [this] {
        // Makes Change take the suggestion even if the text was edited by hand before.
        m_typed = false;
        Change();
    });
    m_getStarted.SetInterval(kTimerMs);
    m_showDone.SetInterval(kTimerMs);
    connect(&m_getStarted, &Timer::timeout, this, &TfrmModalSpellChecker::LoadNextItemForSpellCheck);
    connect(&m_showDone, &Timer::timeout, this, &TfrmModalSpellChecker::ShowDoneTimer);

    // The range: the items the selection touches, in document order, or the whole note.
    const QTextCursor caret = m_editor.TextEdit().textCursor();
    // Kept for the destructor, since SelectInNote moves the note's caret to each word shown.
    m_caretPosition = caret.position();
    QTextDocument& document = *m_editor.TextEdit().document();
    // The character count includes the closing paragraph separator, so the last cursor position is
    // one less: an empty note counts 1 and gives the range 0 to 0.
    if (caret.hasSelection())
        BuildItems(caret.selectionStart(), caret.selectionEnd());
    else
        BuildItems(0, document.characterCount() - 1);

    // The space keeps the words of neighbouring items apart; without it "red" and "car" would be
    // judged as "redcar" when the language is chosen.
    QString text;
    for (const TKeywordItem& item : std::as_const(m_items))
        text += ItemText(item) + QLatin1Char(' ');
    const QString language = m_checker.ChooseLanguage(text);
    m_connected = !language.isEmpty() && m_checker.UseLanguage(language);
    if (m_connected) {
        setWindowTitle(kCaption + QStringLiteral(" : ") + LanguageName(language));
    } else {
        MessageRequest request;
        request.text = tr("No dictionary is installed for the spelling check");
        request.type = MsgDlgType::mtError;
        Dialogs().ShowMessage(request);
    }
}

TfrmModalSpellChecker::~TfrmModalSpellChecker()
{
    m_checker.SavePersonalWords();
    QTextCursor caret = m_editor.TextEdit().textCursor();
    // Corrections may have shortened the note, and a cursor does not move to a position past the
    // end. With the caret saved at 50 and a character count now of 40, it goes to 39.
    caret.setPosition(std::min(m_caretPosition, m_editor.TextEdit().document()->characterCount() - 1));
    m_editor.TextEdit().setTextCursor(caret);
}

void TfrmModalSpellChecker::BuildItems(int from, int to)
{
    m_items.clear();
    for (const TKeywordItem& item : m_editor.Model().Items(from, to)) {
        if (!item.isTab)
            m_items.append(item);
    }
}

QString TfrmModalSpellChecker::ItemText(const TKeywordItem& item) const
{
    // A cursor of its own reads the text, so the caret and selection in the note do not move.
    QTextCursor cursor(m_editor.TextEdit().document());
    cursor.setPosition(item.position);
    cursor.setPosition(item.position + item.length, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

void TfrmModalSpellChecker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_getStarted.Start();
}

void TfrmModalSpellChecker::LoadNextItemForSpellCheck()
{
    if (!m_connected) {
        reject();
        return;
    }
    // Stopped before the walk goes on, so that no further timeout can carry it past the item the
    // user is looking at.
    m_getStarted.Stop();
    for (;;) {
        // An item that was edited and then left with Ignore is written back here. It has to happen
        // before m_current moves, because WriteBack works on m_items[m_current].
        if (m_itemChanged)
            WriteBack();
        m_itemChanged = false;
        ++m_current;
        if (m_current >= m_items.size()) {
            m_showDone.Start();
            return;
        }
        // False means the item has no errors or only ignored ones, and the loop goes straight on
        // to the next.
        if (LoadItem())
            return;
    }
}

bool TfrmModalSpellChecker::LoadItem()
{
    const TKeywordItem& item = m_items[m_current];
    const QString text = ItemText(item);
    // Filling the editor fires its change signals. Without this flag the handlers would take that
    // for typing and mark the item as changed.
    m_settingText = true;
    m_itemEdit->clear();
    QTextCharFormat format = item.format;
    // Only the copy shown in the small editor loses the tag; WriteBack inserts with item.format,
    // which still has it.
    format.clearProperty(kRichItemTagProperty);
    m_itemEdit->setCurrentCharFormat(format);
    m_itemEdit->insertPlainText(text);
    m_itemEdit->setReadOnly(false);
    m_settingText = false;
    m_errors.clear();
    for (const auto& [start, length] : SpellingWords(text)) {
        if (!m_checker.Check(text.mid(start, length)))
            m_errors.append({start, length});
    }
    if (m_errors.isEmpty())
        return false;
    m_errorNo = 0;
    return ShowNextError();
}

bool TfrmModalSpellChecker::ShowNextError()
{
    m_suggestions->clear();
    m_change->setEnabled(false);
    // m_errorNo counts from 1 and LoadItem sets it to 0, so the first call reads m_errors[0]. With
    // two errors, neither ignored, a third call raises it to 3 and returns false, which tells the
    // caller to go on to the next item.
    while (++m_errorNo <= m_errors.size()) {
        const Error& error = m_errors[m_errorNo - 1];
        const QString word = m_itemEdit->toPlainText().mid(error.start, error.length);
        // The comparison minds case: ignoring "Malmo" still stops at "malmo".
        if (m_ignored.contains(word))
            continue;
        m_settingText = true;
        QTextCursor cursor = m_itemEdit->textCursor();
        cursor.setPosition(error.start);
        cursor.setPosition(error.start + error.length, QTextCursor::KeepAnchor);
        m_itemEdit->setTextCursor(cursor);
        m_settingText = false;
        m_itemEdit->setFocus();
        SelectInNote(error);
        m_suggestions->addItems(m_checker.Suggest(word));
        return true;
    }
    return false;
}

void TfrmModalSpellChecker::SelectInNote(const Error& error)
{
    const TKeywordItem& item = m_items[m_current];
    QTextCursor cursor = m_editor.TextEdit().textCursor();
    // Error offsets count from the start of the item: for an item at 100, an error at 4 of length
    // 3 selects 104 to 107 in the note.
    cursor.setPosition(item.position + error.start);
    cursor.setPosition(item.position + error.start + error.length, QTextCursor::KeepAnchor);
    m_editor.TextEdit().setTextCursor(cursor);
    m_editor.TextEdit().ensureCursorVisible();
}

QString TfrmModalSpellChecker::ShownWord() const
{
    // Empty before the first item, after the last one and once ShowNextError has run past the last
    // error, so callers also use it to ask whether there is a word to act on.
    if (m_current < 0 || m_current >= m_items.size() || m_errorNo < 1 || m_errorNo > m_errors.size())
        return {};
    const Error& error = m_errors[m_errorNo - 1];
    return m_itemEdit->toPlainText().mid(error.start, error.length);
}

QStringList TfrmModalSpellChecker::Suggestions() const
{
    QStringList list;
    for (int i = 0; i < m_suggestions->count(); ++i)
        list.append(m_suggestions->item(i)->text());
    return list;
}

bool TfrmModalSpellChecker::DoneShown() const
{
    // isHidden tells whether the panel itself was hidden, so the answer does not depend on the
    // dialog being on screen, as isVisible would.
    return !m_donePanel->isHidden();
}

void TfrmModalSpellChecker::Ignore()
{
    // The word is not recorded, so it is shown again where it recurs and when the item is
    // rechecked after a change.
    if (!ShowNextError())
        LoadNextItemForSpellCheck();
}

void TfrmModalSpellChecker::IgnoreAll()
{
    // Read before Ignore moves m_errorNo on to another word.
    const QString word = ShownWord();
    if (!word.isEmpty() && !m_ignored.contains(word))
        m_ignored.append(word);
    Ignore();
}

void TfrmModalSpellChecker::AddWord()
{
    const QString word = ShownWord();
    if (word.isEmpty())
        return;
    m_checker.AddWord(word);
    // The checker accepts the word from now on, but this item's errors were listed before that.
    // The ignore list is what skips further occurrences of the word within the item.
    if (!m_ignored.contains(word))
        m_ignored.append(word);
    Ignore();
}

void TfrmModalSpellChecker::Change()
{
    m_change->setEnabled(false);
    // With m_typed set, the correction already stands in the editor and only needs the recheck.
    // Otherwise the current suggestion first replaces the shown word: "helo" at 4, length 4, gives
    // way to "hello" at the same start.
    if (!m_typed) {
        const QListWidgetItem* suggestion = m_suggestions->currentItem();
        if (ShownWord().isEmpty() || !suggestion)
            return;
        const Error& error = m_errors[m_errorNo - 1];
        m_settingText = true;
        QTextCursor cursor = m_itemEdit->textCursor();
        cursor.setPosition(error.start);
        cursor.setPosition(error.start + error.length, QTextCursor::KeepAnchor);
        cursor.insertText(suggestion->text());
        m_settingText = false;
        // Set by hand, because the handler that normally does it was held off by m_settingText;
        // without it WriteBack would do nothing.
        m_itemChanged = true;
    }
    Recheck();
}

void TfrmModalSpellChecker::Recheck()
{
    WriteBack();
    // Loading steps forward first, so one step back makes it take the same item again: from 4 to 3
    // and back to 4. The new text is checked from its start, and if it passes, the walk goes on to
    // the next item.
    --m_current;
    LoadNextItemForSpellCheck();
}

void TfrmModalSpellChecker::WriteBack()
{
    if (!m_itemChanged)
        return;
    m_itemChanged = false;
    m_typed = false;
    TKeywordItem& item = m_items[m_current];
    const QString text = m_itemEdit->toPlainText();
    TKeywordDocument& model = m_editor.Model();
    {
        // The inner block ends the bracket's life right after the edit, so both the insertion and
        // ChangeProcessing fall inside it.
        const TKeywordDocument::Bracket bracket(model, QStringLiteral("SpellingChange"));
        QTextCursor cursor(m_editor.TextEdit().document());
        cursor.setPosition(item.position);
        cursor.setPosition(item.position + item.length, QTextCursor::KeepAnchor);
        cursor.insertText(text, item.format);
        model.ChangeProcessing();
    }
    m_editor.TextEdit().document()->setModified(true);
    // Computed before the old length is overwritten. If "speling" becomes "spelling" the shift is
    // 1, and a later item at 20 moves to 21; without this, later corrections would land in the
    // wrong place.
    const int shift = int(text.size()) - item.length;
    item.length = int(text.size());
    for (int i = m_current + 1; i < m_items.size(); ++i)
        m_items[i].position += shift;
}

void TfrmModalSpellChecker::OnItemTextChanged()
{
    if (m_settingText)
        return;
    m_itemChanged = true;
    m_typed = true;
    m_change->setEnabled(true);
}

void TfrmModalSpellChecker::OnItemSelectionChanged()
{
    if (m_settingText)
        return;
    // The suggestions were for the word the dialog had selected, so they go as soon as the user
    // moves the selection.
    m_suggestions->clear();
    m_change->setEnabled(false);
}

void TfrmModalSpellChecker::OnSuggestionClicked()
{
    m_typed = false;
    m_change->setEnabled(m_suggestions->currentItem() != nullptr);
}

bool TfrmModalSpellChecker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_itemEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Cancel) {
            reject();
            return true;
        }
        // Enter is swallowed even when nothing changed, so it neither puts a line break into the
        // item nor reaches the dialog's buttons. After an edit it works like Change on typed text.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_itemChanged)
                Recheck();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmModalSpellChecker::ShowDoneTimer()
{
    m_showDone.Stop();
    m_checkPanel->hide();
    m_donePanel->show();
    // From here Enter closes the dialog as accepted.
    m_ok->setDefault(true);
    m_ok->setFocus();
}

} // namespace qor
