/*
 * Shows a dialog listing the measurement items and keeps the term id of the one picked. LoadItems
 * fills the list and stores the id in each entry, and Accept reads it back from the current entry.
 * LoadItems must run first, as the constructor leaves the list empty.
 */
#include "FormPickItem.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MeasurementFacade.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kFormSide = 268;

} // namespace

TZVFormPickItem::TZVFormPickItem(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVFormPickItem")),
      m_lbItems(Named(new QListWidget(this), QStringLiteral("lbItems"))),
      m_clbItems(Named(new QListWidget(this), QStringLiteral("clbItems"))),
      m_btnOk(Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOk"))),
      m_btnCancel(Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"))),
      m_btnHelp(Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp")))
{
    setWindowTitle(tr("Measurement items"));
    // These flags replace the whole default set. setWindowFlags also hides a visible window, so it
    // belongs before the dialog is shown.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetHelpContext(kHelpContext);
    setFixedSize(kFormSide, kFormSide);
    m_btnOk->setDefault(true);
    auto* lists = new QHBoxLayout;
    // Both lists share this row; LoadItems hides the second, which leaves the full width to the
    // first.
    lists->addWidget(m_lbItems);
    lists->addWidget(m_clbItems);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_btnOk, m_btnCancel, m_btnHelp})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    // Goes to Accept and not straight to QDialog::accept, which would close the dialog without
    // setting m_selected.
    connect(m_btnOk, &QPushButton::clicked, this, &TZVFormPickItem::Accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnHelp, &QPushButton::clicked, this, &TZVFormPickItem::ShowHelp);
    // A double click or Enter on an entry.
    connect(m_lbItems, &QListWidget::itemActivated, m_btnOk, &QPushButton::click);
}

void TZVFormPickItem::LoadItems()
{
    using namespace MeasurementFacade::Fields;
    const FacadeDataSet items = FacadeProxy::Call(m_session, MeasurementFacade::GetMeasurementItemList);
    // Keeps a repeated load from listing the items twice.
    m_lbItems->clear();
    for (items->First(); !items->Eof(); items->Next()) {
        // Passing the list as parent appends the entry and makes the list its owner.
        auto* entry = new QListWidgetItem(items->FieldByName(kTermName).AsString(), m_lbItems);
        entry->setData(Qt::UserRole, items->FieldByName(kTermID).AsInteger());
    }
    // Preselects the first entry, so OK works at once.
    if (m_lbItems->count() > 0)
        m_lbItems->setCurrentRow(0);
    m_lbItems->show();
    m_clbItems->hide();
}

void TZVFormPickItem::Accept()
{
    const QListWidgetItem* entry = m_lbItems->currentItem();
    // With an empty list there is no current entry, so OK then ends like Cancel and m_selected
    // stays as it was.
    if (!entry) {
        reject();
        return;
    }
    // Set before accept(), which ends the dialog, so the id is there once the caller goes on.
    m_selected = {entry->data(Qt::UserRole).toInt()};
    accept();
}

} // namespace qor
