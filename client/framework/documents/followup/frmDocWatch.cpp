/*
 * Wraps the follow-up panel in a dialog and turns its change reports into the result: OK saves
 * only after a change, and closing unsaved asks first.
 */
#include "frmDocWatch.h"

#include "DialogButtons.h"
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
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &TDocWatchForm::OKClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_watch, 1);
    layout->addWidget(buttons.box);
    // Loading reports no change, so the flag stays false until an input is really edited.
    m_watch->SetOnChange([this](QObject*, int) { m_modified = true; });
    resize(420, 260);
}

void TDocWatchForm::reject()
{
    // Refusing to discard returns before the base class closes the dialog.
    if (m_modified && !ConfirmDiscard(tr("Do you want to cancel without saving?"), MsgDlgType::mtConfirmation))
        return;
    TZVStoredPosForm::reject();
}

void TDocWatchForm::OKClick()
{
    if (!m_modified) {
        done(mrIgnore);
        return;
    }
    m_watch->SaveWatch();
    done(mrOk);
}

} // namespace qor
