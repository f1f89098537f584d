/*
 * Lets the user pick one cancellation reason from a list filled by the server. Init has to run
 * first, or there is nothing to choose; it stores each reason's id behind its text, and
 * GetSelectedReasonID reads that id back from the selected entry. The OK button follows the
 * selection, so a click on it implies a reason.
 */
#include "Planer_frmCancelList.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "PartySession.h"
#include "TmClientFacade.h"
#include "ZVParty.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TfrmCancelList::TfrmCancelList(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmCancelList")),
      m_reasons(Named(new QListWidget(this), QStringLiteral("lbReasons"))),
      m_ok(Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK")))
{
    setWindowTitle(tr("Reason for cancellation"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetHelpContext(kHelpContext);
    resize(271, 258);
    m_ok->setEnabled(false);
    m_ok->setDefault(true);
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_reasons, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(m_reasons, &QListWidget::itemSelectionChanged, this,
            [this] { m_ok->setEnabled(!m_reasons->selectedItems().isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

void TfrmCancelList::Init(const TZVParty& party)
{
    m_party = &party;
    // Fetched before the list is cleared, so a call that throws leaves the earlier entries in
    // place.
    const std::unique_ptr<DataSet> reasons = FacadeProxy::Call(PartySession(&party), TmClientFacade::GetCancelReasons);
    m_reasons->clear();
    for (reasons->First(); !reasons->Eof(); reasons->Next()) {
        // Passing the list as parent appends the entry and makes the list its owner. Sorting is
        // never turned on, so the order of the rows is kept.
        auto* entry = new QListWidgetItem(reasons->FieldByName("TermName").AsString(), m_reasons);
        entry->setData(Qt::UserRole, reasons->FieldByName("TermID").AsInteger());
    }
}

int TfrmCancelList::GetSelectedReasonID() const
{
    // The selection counts, not the current row: after the selection is cleared a row may still be
    // current, yet the answer is -1.
    const QList<QListWidgetItem*> selected = m_reasons->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

} // namespace qor
