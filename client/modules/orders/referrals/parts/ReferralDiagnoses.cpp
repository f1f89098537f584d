/*
 * Shows diagnoses as editable rows of a two-column tree and turns the rows back into Diagnosis
 * values on request. The tree is the only store: loaded, picked and newly added diagnoses all
 * enter through Append, and Diagnoses reads them out again. Changed comes from the button
 * handlers, not from Append, so code that fills the list raises no signal.
 */
#include "ReferralDiagnoses.h"

#include "MessageDialogs.h"
#include "ReferralSource.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace Referrals;

namespace {

QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

TReferralDiagnoses::TReferralDiagnoses(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("cxTLDia"));
    m_list->setHeaderLabels({tr("Name"), tr("Code")});
    m_list->setRootIsDecorated(false);
    // The name takes the room the code leaves.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->setEditTriggers(QAbstractItemView::AllEditTriggers);
    layout->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    m_find = NewButton("ButtonGetDiagnosis", tr("Find..."), this);
    m_find->setEnabled(false);
    m_add = NewButton("ButtonAddDia", tr("Add"), this);
    m_remove = NewButton("ButtonRemoveDia", tr("Remove"), this);
    m_remove->setEnabled(false);
    for (QPushButton* button : {m_find, m_add, m_remove})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_find, &QPushButton::clicked, this, [this] { ReportingFailures([this] { Find(); }); });
    connect(m_add, &QPushButton::clicked, this, [this] { AddEmptyRow(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { RemoveFocusedRow(); });
}

void TReferralDiagnoses::SetClinicalValues(IPatientClinicalValues* values, TZVParty* party)
{
    m_values = values;
    m_party = party;
    // Both are needed, since Find calls the values with the party dereferenced; one null pointer
    // keeps the button off.
    m_find->setEnabled(values && party);
}

QList<Diagnosis> TReferralDiagnoses::Diagnoses() const
{
    QList<Diagnosis> diagnoses;
    for (int index = 0; index < m_list->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = m_list->topLevelItem(index);
        // Diagnosis takes the code first, while the tree shows the name first: a row "Asthma",
        // "J45" becomes {"J45", "Asthma"}.
        diagnoses << Diagnosis{row->text(1), row->text(0)};
    }
    return diagnoses;
}

void TReferralDiagnoses::Append(const Diagnosis& diagnosis)
{
    // Constructing the item with the tree as parent adds it at the end, which AddEmptyRow relies
    // on to find its row.
    auto* row = new QTreeWidgetItem(m_list, {diagnosis.name, diagnosis.code});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    m_remove->setEnabled(true);
}

void TReferralDiagnoses::AddEmptyRow()
{
    Append({});
    QTreeWidgetItem* row = m_list->topLevelItem(m_list->topLevelItemCount() - 1);
    m_list->setCurrentItem(row);
    // The cell editor is opened only on a visible widget; the row is added and made current either
    // way.
    if (isVisible())
        m_list->editItem(row, 0);
    emit Changed();
}

void TReferralDiagnoses::RemoveFocusedRow()
{
    if (QTreeWidgetItem* row = m_list->currentItem()) {
        // Deleting an item also takes it out of its tree, so the count below already leaves it
        // out.
        delete row;
        emit Changed();
    }
    m_remove->setEnabled(m_list->topLevelItemCount() > 0);
}

void TReferralDiagnoses::Find()
{
    if (!m_values || !m_party)
        return;
    // An empty result means nothing was picked: the list stays as it is and Changed is not
    // emitted.
    if (const std::optional<Diagnosis> picked = m_values->PickDiagnosis(*m_party)) {
        Append(*picked);
        emit Changed();
    }
}

} // namespace qor
