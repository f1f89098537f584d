/*
 * Fills the search field with a code obtained from a replaceable function, so that the button
 * itself depends on no dialog. Without a function it stays hidden and a click changes nothing.
 */
#include "AtcCodeButton.h"

#include "frmATC.h"

#include <QLineEdit>

namespace qor {

TAtcCodeButton::TAtcCodeButton(QLineEdit* searchText, QWidget* parent)
    : QPushButton(tr("ATC..."), parent), m_searchText(searchText)
{
    hide();
    connect(this, &QPushButton::clicked, this, &TAtcCodeButton::Choose);
}

void TAtcCodeButton::SetChooser(Chooser chooser)
{
    m_chooser = std::move(chooser);
    setVisible(bool(m_chooser));
}

void TAtcCodeButton::Choose()
{
    if (!m_chooser)
        return;
    const QString code = m_chooser();
    if (!code.isEmpty())
        m_searchText->setText(code);
}

TAtcCodeButton::Chooser AtcDialogChooser(QWidget* owner, const FacadeSession& session)
{
    // The session is copied into the function, but owner is kept as a plain pointer and must
    // outlive it.
    return [owner, session] {
        const std::optional<TAtcChoice> choice = ChooseAtcCode(owner, session);
        return choice ? choice->code : QString();
    };
}

} // namespace qor
