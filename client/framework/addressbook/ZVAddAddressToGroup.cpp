/*
 * Lets the user pick a group from the address group tree and keeps its id for the caller. The
 * tree's change callback switches OK on and off, and clicking OK copies the focused id before the
 * dialog closes.
 */
#include "ZVAddAddressToGroup.h"

#include "AddressQuestions.h"
#include "ZVAddressGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {
constexpr int kHelpContext = 111009;
}

TZVAddAddressToGroup::TZVAddAddressToGroup(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVAddAddressToGroup")), m_groups(new TZVAddressGroup(this))
{
    setWindowTitle(tr("Add address to group"));
    SetHelpContext(kHelpContext);
    m_btnOK = NewDialogButton(*this, tr("OK"), "btnOK");
    m_btnOK->setDefault(true);
    m_btnOK->setEnabled(false);
    QPushButton* btnCancel = NewDialogButton(*this, tr("Cancel"), "btnCancel");
    QPushButton* btnHelp = NewDialogButton(*this, tr("Help"), "btnHelp");
    QHBoxLayout* buttons = DialogButtonRow({m_btnOK, btnCancel, btnHelp});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_groups);
    layout->addLayout(buttons);

    m_groups->SetShowFind(false);
    m_groups->SetShowAllKinds(false);
    // Top-level nodes have no parent and are not groups, so OK stays off for them. The callback is
    // set before Rebuild() so that a change reported while the tree is filled already reaches it.
    m_groups->OnGroupChanged = [this](QTreeWidgetItem* node) { m_btnOK->setEnabled(node && node->parent()); };
    m_groups->Rebuild();
    connect(m_btnOK, &QPushButton::clicked, this, [this] {
        // Stored before accept(), so GroupID() is valid once the dialog has returned.
        m_groupId = m_groups->FocusedGroupID();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    m_groups->Tree()->setFocus();
}

} // namespace qor
