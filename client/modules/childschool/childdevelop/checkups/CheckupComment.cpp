/*
 * Keeps the whole comment in m_comment, while the edit shows a one-line copy of it. Typing writes
 * straight to m_comment. The drop-down memo is filled when it opens and read back through
 * SetComment when it closes.
 */
#include "CheckupComment.h"

#include "ZVAutoCorrection.h"
#include "ZVMemo.h"
#include "ZVfrmPopUp.h"

#include <QScopedValueRollback>
#include <QTextCursor>

namespace qor {

namespace {

constexpr QSize kMemoSize{300, 120};

} // namespace

TZVCheckupComment::TZVCheckupComment(QWidget* parent) : TZVEditDropDown(parent), m_memo(new TZVMemo)
{
    m_memo->resize(kMemoSize);
    PopUpForm()->SetContent(m_memo);
    PopUpForm()->resize(kMemoSize);
    AutoCorrection().Attach(this);
    connect(this, &TZVEditDropDown::OnDropDown, this, &TZVCheckupComment::OpenMemo);
    connect(this, &TZVEditDropDown::OnCloseUp, this, &TZVCheckupComment::TakeMemo);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_showing)
            return;
        m_comment = text;
        emit CommentChanged();
    });
}

void TZVCheckupComment::SetComment(const QString& comment)
{
    // Closing the memo unchanged ends here, so it sends no signal.
    if (comment == m_comment)
        return;
    m_comment = comment;
    ShowOnOneLine();
    emit CommentChanged();
}

void TZVCheckupComment::OpenMemo()
{
    m_memo->SetText(m_comment);
    m_memo->moveCursor(QTextCursor::End);
    AutoCorrection().Attach(m_memo);
}

void TZVCheckupComment::TakeMemo()
{
    m_memo->removeEventFilter(&AutoCorrection());
    SetComment(m_memo->Text());
}

void TZVCheckupComment::ShowOnOneLine()
{
    QString line = m_comment;
    // The pair goes first, so "a\r\nb" gets one blank, not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    // setText fires textChanged; without the flag its handler would overwrite m_comment with the
    // flattened line and signal twice.
    const QScopedValueRollback showing(m_showing, true);
    setText(line);
}

} // namespace qor
