/*
 * Lets the user pick a sound by name and keeps the choice as text, so the caller can read it after
 * the dialog closes. SetSound preselects an entry, a change of selection runs UpdateButtons, and
 * "&OK" copies the selected name before the dialog is accepted.
 */
#include "ufrmSelectMailSound.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "MailSound.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TfrmSelMailSound::TfrmSelMailSound(const QStringList& soundNames, QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("frmSelMailSound")),
      m_lstSounds(Named(new QListWidget(this), QStringLiteral("lstSounds"))),
      m_btnOK(Named(new QPushButton(tr("&OK"), this), QStringLiteral("btnOK"))),
      m_btnCancel(Named(new QPushButton(tr("&Cancel"), this), QStringLiteral("btnCancel"))),
      m_btnHelp(Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"))),
      m_btnTest(Named(new QPushButton(tr("Test sound"), this), QStringLiteral("btnTest")))
{
    setWindowTitle(tr("Notify sound"));
    SetHelpContext(kHelpContext);
    m_lstSounds->addItems(soundNames);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_btnOK, m_btnCancel, m_btnHelp, m_btnTest})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_lstSounds, 1);
    layout->addLayout(buttons);
    m_btnOK->setDefault(true);
    connect(m_lstSounds, &QListWidget::itemSelectionChanged, this, &TfrmSelMailSound::UpdateButtons);
    connect(m_btnTest, &QPushButton::clicked, this, [this] {
        if (const QListWidgetItem* item = m_lstSounds->currentItem())
            PlayMailSound(item->text());
    });
    connect(m_btnOK, &QPushButton::clicked, this, [this] {
        if (const QListWidgetItem* item = m_lstSounds->currentItem())
            m_sound = item->text();
        // Accepted after the name is stored, so code that reacts to the acceptance already reads
        // the new sound.
        accept();
    });
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnHelp, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    // Starts with nothing chosen; UpdateButtons is called directly because clearing an already
    // empty selection changes nothing and so need not send a signal.
    m_lstSounds->setCurrentRow(-1);
    UpdateButtons();
}

// An alias missing from the list is still kept in Sound(), but no entry is selected and both
// buttons go grey; cancelling then leaves the alias as it was.
void TfrmSelMailSound::SetSound(const QString& alias)
{
    m_sound = alias;
    const QList<QListWidgetItem*> found = m_lstSounds->findItems(alias, Qt::MatchExactly);
    m_lstSounds->setCurrentItem(found.isEmpty() ? nullptr : found.front());
    UpdateButtons();
}

void TfrmSelMailSound::UpdateButtons()
{
    // A current item need not be selected, since keyboard focus can rest on an unselected entry,
    // so both are tested.
    const bool selected = m_lstSounds->currentItem() != nullptr && m_lstSounds->currentItem()->isSelected();
    m_btnOK->setEnabled(selected);
    m_btnTest->setEnabled(selected);
}

} // namespace qor
