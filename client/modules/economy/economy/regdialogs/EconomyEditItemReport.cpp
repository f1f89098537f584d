/*
 * Shows a tree widget supplied by the caller in a scroll area, together with a filter check box;
 * the tree is put in with SetItemTree and taken out with TakeItemTree.
 */
#include "EconomyEditItemReport.h"

#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qor {

TFormEditItemReport::TFormEditItemReport(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormEditItemReport")), m_itemBox(new QScrollArea(this)),
      m_filter(new QCheckBox(tr("&Filter payment list by selected item"), this))
{
    setWindowTitle(tr("Edit item report"));
    SetHelpContext(kHelpContext);
    m_itemBox->setObjectName(QStringLiteral("ScrollBoxItems"));
    m_itemBox->setWidgetResizable(true);
    m_filter->setObjectName(QStringLiteral("CheckBoxFilterPaymentList"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select report items:"), this));
    layout->addWidget(m_itemBox, 1);
    layout->addWidget(m_filter);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormEditItemReport::SetItemTree(QWidget* tree)
{
    // The scroll area takes ownership: it deletes a widget set earlier, and deletes this one with
    // itself unless it is taken out.
    m_itemBox->setWidget(tree);
}

QWidget* TFormEditItemReport::TakeItemTree()
{
    // Ownership passes back to the caller, so call this before the dialog is destroyed if the tree
    // is to live on. The result is null when no tree is set.
    return m_itemBox->takeWidget();
}

} // namespace qor
