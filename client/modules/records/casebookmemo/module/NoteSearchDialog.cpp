/*
 * Builds the find or the replace dialog and turns its boxes into search text and QTextDocument
 * flags. The kind given to the constructor decides whether the replacement field or the direction
 * box is created; the pointer to the other stays null, and the getters take that null as their
 * default. The buttons emit signals and nothing more, so the owner has to connect to them and read
 * the fields when they fire.
 */
#include "NoteSearchDialog.h"

#include "ControlHelpers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qor {

TNoteSearchDialog::TNoteSearchDialog(Kind kind, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_find(Named(new QLineEdit(this), QStringLiteral("edtFind"))),
      m_matchCase(Named(new QCheckBox(tr("Match &case"), this), QStringLiteral("cbMatchCase"))),
      m_wholeWord(Named(new QCheckBox(tr("Match &whole word only"), this), QStringLiteral("cbWholeWord")))
{
    setObjectName(kind == Kind::Find ? QStringLiteral("FindDialog") : QStringLiteral("ReplaceDialog"));
    setWindowTitle(kind == Kind::Find ? tr("Find") : tr("Replace"));
    auto* form = new QFormLayout(this);
    form->addRow(tr("Fi&nd what:"), m_find);
    auto* buttons = new QHBoxLayout;
    auto* findNext = Named(new QPushButton(tr("&Find Next"), this), QStringLiteral("btnFindNext"));
    // Enter in a text field therefore searches, in the replace dialog too, and does not replace.
    findNext->setDefault(true);
    buttons->addWidget(findNext);
    connect(findNext, &QPushButton::clicked, this, &TNoteSearchDialog::FindNext);
    if (kind == Kind::Replace) {
        m_replace = Named(new QLineEdit(this), QStringLiteral("edtReplace"));
        form->addRow(tr("Re&place with:"), m_replace);
        auto* replace = Named(new QPushButton(tr("&Replace"), this), QStringLiteral("btnReplace"));
        auto* replaceAll = Named(new QPushButton(tr("Replace &All"), this), QStringLiteral("btnReplaceAll"));
        buttons->addWidget(replace);
        buttons->addWidget(replaceAll);
        connect(replace, &QPushButton::clicked, this, &TNoteSearchDialog::Replace);
        connect(replaceAll, &QPushButton::clicked, this, &TNoteSearchDialog::ReplaceAll);
    } else {
        m_down = Named(new QCheckBox(tr("&Down"), this), QStringLiteral("cbDown"));
        // Ticked from the start, so a first search runs downwards.
        m_down->setChecked(true);
        form->addRow(m_down);
    }
    form->addRow(m_matchCase);
    form->addRow(m_wholeWord);
    form->addRow(buttons);
}

QString TNoteSearchDialog::FindText() const
{
    return m_find->text();
}

QString TNoteSearchDialog::ReplaceText() const
{
    // The find dialog has no replacement field and answers with an empty string.
    return m_replace ? m_replace->text() : QString();
}

bool TNoteSearchDialog::Down() const
{
    // Without the box the direction is down. The editor's replace-all loop relies on this, as it
    // starts at the top of the note and searches forward.
    return !m_down || m_down->isChecked();
}

QTextDocument::FindFlags TNoteSearchDialog::Flags() const
{
    // A newly opened find dialog gives no flags at all. With match case ticked and Down cleared
    // the result is FindCaseSensitively together with FindBackward.
    QTextDocument::FindFlags flags;
    if (m_matchCase->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    if (m_wholeWord->isChecked())
        flags |= QTextDocument::FindWholeWords;
    if (!Down())
        flags |= QTextDocument::FindBackward;
    return flags;
}

} // namespace qor
