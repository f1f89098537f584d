/*
 * Edits the values of status-check cells in place: GetEditLink picks a link from an input kind,
 * and the comment column gets a read-only line with a drop-down memo. In the memo editor m_text is
 * the one value: SetText writes it and the line together, DropDown copies it into the memo, and
 * closing the popup copies the memo back. TZVBlobEdit puts that control into a grid, so
 * CreateEditor has to run before a value is set or read, as both go through Control().
 */
#include "Status_customEditors.h"

#include "ZVAutoCorrection.h"
#include "ZVCheckComboBox.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::StatusEditors {

namespace {

// Drops bit 7, so 131 (0x83) counts as 3 and 132 as 4.
constexpr quint8 kInputKindBits = 0x7F;

QString OneLine(QString text)
{
    // "\r\n" is replaced first so that it gives one space; taking '\n' first would leave the '\r'
    // in the line.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
}

} // namespace

// --- TZVTermSingleSelLink ---

void TZVTermSingleSelLink::SetEditorValue(const QString& value)
{
    qor::TZVTermSingleSelLink::SetEditorValue(value);
    TZVComboBox& list = *DropDownControl();
    // findText gives -1 for a value that is no name, and that index clears the selection instead
    // of leaving the previous cell's name.
    list.setCurrentIndex(list.findText(value, Qt::MatchFixedString));
}

bool TZVTermSingleSelLink::EditKeyDown(QKeyEvent& event)
{
    TZVComboBox& list = *DropDownControl();
    if (event.key() == Qt::Key_Space && event.modifiers() == Qt::NoModifier && list.count() > 0) {
        // With nothing selected -1 + 1 gives 0, and with three names the last gives 3 % 3 = 0; the
        // count check above prevents a division by zero.
        list.setCurrentIndex((list.currentIndex() + 1) % list.count());
        NotifyWhenChanged();
        return true;
    }
    return qor::TZVTermSingleSelLink::EditKeyDown(event);
}

// --- TZVTermEditor ---

void TZVTermEditor::SetOnGetTermInfo(const TTermInfoHandler& handler)
{
    // Both need the handler, since GetEditLink may hand out a link of either.
    m_links.SetOnGetTermInfo(handler);
    m_singleSelLink.SetOnGetTermInfo(handler);
}

void TZVTermEditor::SetOnChange(const TTermLinkHandler& handler)
{
    m_links.SetOnEdited(handler);
    m_singleSelLink.SetOnEdited(handler);
}

// For a single choice the result points to a member: a further call gives the same object with
// another term ID, and the pointer is good only while this editor lives.
TZVTermEditLink* TZVTermEditor::GetEditLink(quint8 inputKind, int termID)
{
    const auto kind = TermInputKind(inputKind & kInputKindBits);
    if (kind != TermInputKind::SingleChoice)
        return m_links.GetEditLink(kind, termID);
    m_singleSelLink.SetTermData(termID);
    return &m_singleSelLink;
}

// --- TZVBlobEditControl ---

TZVBlobEditControl::TZVBlobEditControl(QWidget* parent)
    : QWidget(parent), m_line(new QLineEdit(this)), m_button(new QToolButton(this)), m_popup(new QFrame(this, Qt::Popup)),
      m_memo(new QPlainTextEdit(m_popup))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_line->setReadOnly(true);
    m_line->setObjectName(QStringLiteral("edtText"));
    m_button->setText(QStringLiteral("..."));
    m_button->setObjectName(QStringLiteral("btnDropDown"));
    m_button->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_line);
    row->addWidget(m_button);
    // Focus given to the control lands in the line, whose key presses eventFilter watches.
    setFocusProxy(m_line);
    m_popup->setFrameShape(QFrame::Box);
    m_popup->resize(kMemoSize);
    auto* memoLayout = new QVBoxLayout(m_popup);
    memoLayout->setContentsMargins(1, 1, 1, 1);
    memoLayout->addWidget(m_memo);
    m_memo->setObjectName(QStringLiteral("memText"));
    m_popup->installEventFilter(this);
    m_line->installEventFilter(this);
    AutoCorrection().Attach(m_memo);
    connect(m_button, &QToolButton::clicked, this, &TZVBlobEditControl::DropDown);
}

void TZVBlobEditControl::SetText(const QString& text)
{
    m_text = text;
    m_line->setText(OneLine(text));
}

void TZVBlobEditControl::DropDown()
{
    m_memo->setPlainText(m_text);
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
    m_memo->setFocus();
}

void TZVBlobEditControl::CloseUp()
{
    // While the popup is closed the memo may hold an older text, which would overwrite a value set
    // since then.
    if (!m_popup->isVisible())
        return;
    // Stored before hiding, so that the Hide branch of eventFilter finds memo and text equal.
    SetText(m_memo->toPlainText());
    m_popup->hide();
    m_line->setFocus();
}

bool TZVBlobEditControl::IsDroppedDown() const
{
    return m_popup->isVisible();
}

bool TZVBlobEditControl::eventFilter(QObject* watched, QEvent* event)
{
    // Qt also closes a popup by itself, for instance on a click outside it, without CloseUp; the
    // text is taken over here then.
    if (watched == m_popup && event->type() == QEvent::Hide && m_memo->toPlainText() != m_text)
        SetText(m_memo->toPlainText());
    if (watched == m_line && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const bool opens = key.key() == Qt::Key_F4 || (key.key() == Qt::Key_Down && key.modifiers() == Qt::AltModifier);
        if (opens) {
            DropDown();
            return true;
        }
        // Compares the flag values: none and Shift pass, while Ctrl, Alt and Meta are larger, so
        // shortcuts stay with the line.
        if (!key.text().isEmpty() && key.text().front().isPrint() && key.modifiers() <= Qt::ShiftModifier) {
            DropDown();
            // DropDown has just refilled the memo, which puts the cursor at the start; without
            // this step "x" typed on "base" would give "xbase".
            m_memo->moveCursor(QTextCursor::End);
            m_memo->insertPlainText(key.text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- TZVBlobEdit ---

QWidget* TZVBlobEdit::CreateEditor(QWidget* grid)
{
    auto* control = new TZVBlobEditControl(grid);
    SetEditControl(control);
    return control;
}

TZVBlobEditControl* TZVBlobEdit::Control() const
{
    // The cast rests on CreateEditor, which registers a TZVBlobEditControl.
    return static_cast<TZVBlobEditControl*>(GetEditControl());
}

void TZVBlobEdit::SetEditorValue(const QString& value)
{
    m_initialValue = value;
    Control()->SetText(value);
}

QString TZVBlobEdit::GetEditorValue()
{
    // Closes first, so that text still in an open memo counts.
    Control()->CloseUp();
    const QString value = Control()->Text();
    // Compared with the value last set, not last read: reading a changed value twice tells of it
    // twice.
    if (m_onChange && value != m_initialValue)
        m_onChange();
    return value;
}

} // namespace qor::StatusEditors
