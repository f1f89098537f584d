/*
 * Lets the user edit the watch on a document and tells the caller through the result code whether
 * anything was stored. The first change in the embedded watch control sets m_modified, and that
 * flag steers both ways out: OK saves only when it is set, and Cancel asks for confirmation only
 * when it is set.
 */
#include "frmDocWatch.h"

#include "DialogService.h"
#include "DocWatch.h"
#include "MessageDialogs.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TDocWatchForm::TDocWatchForm(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("DocWatchForm")), m_watch(new TDocWatch(this))
{
    setWindowTitle(tr("Document tracking"));
    SetHelpContext(kHelpContext);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    help->setObjectName(QStringLiteral("btnHelp"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TDocWatchForm::OKClick);
    connect(cancel, &QPushButton::clicked, this, &TDocWatchForm::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_watch, 1);
    layout->addWidget(buttons);
    m_watch->SetOnChange([this](QObject*, int) { m_modified = true; });
    resize(420, 260);
}

void TDocWatchForm::reject()
{
    if (m_modified &&
        MessageDlgDefault(tr("Do you want to cancel without saving?"), MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) !=
            mrYes)
        return;
    TZVStoredPosForm::reject();
}

void TDocWatchForm::OKClick()
{
    // Pressing OK without a change gives mrIgnore, which the caller can tell from mrOk, returned
    // only after SaveWatch has run.
    if (!m_modified) {
        done(mrIgnore);
        return;
    }
    m_watch->SaveWatch();
    done(mrOk);
}

} // namespace qor
