/*
 * Lists the user's mail folders in a dialog and hands back the id of the one picked. After
 * construction the caller calls Fill, which puts each folder's id into its list item, and reads
 * SelectedFolderID once the dialog is accepted.
 */
#include "ufrmMailFolders.h"

#include "ControlHelpers.h"
#include "Mail_Data.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TfrmMailFolders::TfrmMailFolders(QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("frmMailFolders")),
      m_lstFolders(Named(new QListWidget(this), QStringLiteral("lstFolders"))),
      m_btnOK(Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK")))
{
    setWindowTitle(tr("Folders"));
    SetHelpContext(kHelpContext);
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    m_btnOK->setDefault(true);
    // With an empty list nothing can be accepted, neither by click nor by Enter on the default
    // button, until Fill or a click on an entry enables it.
    m_btnOK->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_btnOK, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lstFolders, 1);
    layout->addLayout(buttons);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    connect(m_lstFolders, &QListWidget::itemClicked, this, [this] { m_btnOK->setEnabled(m_lstFolders->currentItem()); });
    connect(m_lstFolders, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TfrmMailFolders::Fill(TZVMailData& mailData)
{
    m_lstFolders->clear();
    for (const TMailFolderEntry& entry : mailData.ListFolders()) {
        auto* item = new QListWidgetItem(entry.name, m_lstFolders);
        // The id travels with the item, so reading it back does not depend on the row or on the
        // name shown.
        item->setData(Qt::UserRole, entry.id);
    }
    if (m_lstFolders->count() > 0) {
        m_lstFolders->setCurrentRow(0);
        m_btnOK->setEnabled(true);
    }
}

// Reads the id Fill stored in the current item; -1 when no item is current, as in an empty list.
int TfrmMailFolders::SelectedFolderID() const
{
    const QListWidgetItem* item = m_lstFolders->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

} // namespace qor
