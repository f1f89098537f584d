/*
 * Builds a dialog around a client area that stays empty until HostPanel fills it, with key hints
 * and the buttons beneath. The dialog ends through CloseWithOk or reject, which set the modal
 * result the caller sees.
 */
#include "EcSelectArticleItems.h"

#include "DialogService.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TFormSelectArticleItems::TFormSelectArticleItems(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSelectArticleItems")), m_client(new QVBoxLayout)
{
    SetHelpContext(kHelpContext);
    auto* layout = new QVBoxLayout(this);
    m_client->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_client, 1);
    auto* bottom = new QGridLayout;
    bottom->addWidget(new QLabel(tr("Select: Return"), this), 0, 0);
    bottom->addWidget(new QLabel(tr("Back: Backspace"), this), 1, 0);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Without this, Return could press the button instead of selecting an item.
    cancel->setAutoDefault(false);
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    help->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &TFormSelectArticleItems::reject);
    connect(help, &QPushButton::clicked, this, &TFormSelectArticleItems::ShowHelp);
    bottom->addWidget(buttons, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(bottom);
}

void TFormSelectArticleItems::HostPanel(QWidget& panel)
{
    // Adding the panel to the layout makes it a child of the dialog, so it is destroyed with the
    // dialog unless it is given another parent first.
    m_client->addWidget(&panel);
}

void TFormSelectArticleItems::CloseWithOk()
{
    // A dialog already closed keeps its result, for example Cancel.
    if (isVisible())
        done(mrOk);
}

void TFormSelectArticleItems::reject()
{
    done(mrCancel);
}

} // namespace qor
