/*
 * Shows a list of printouts and hands the chosen one to a callback. The caller fills the list
 * through AddReport and sets the callback before exec(); showEvent preselects the first row, and
 * Print reads the id back from the current row. Print, Design and Close all end in done(), each
 * with its own result.
 */
#include "ZVReportDialog.h"

#include "DialogService.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVReportDialog::TZVReportDialog(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVReportDialog")), m_list(new QListWidget(this)),
      m_printButton(new QPushButton(QStringLiteral("&Print"), this)),
      m_designButton(new QPushButton(QStringLiteral("&Design"), this))
{
    setWindowTitle(QStringLiteral("Print"));
    SetHelpContext(103);
    m_list->setObjectName(QStringLiteral("lbReportList"));
    m_printButton->setObjectName(QStringLiteral("btnPrint"));
    m_designButton->setObjectName(QStringLiteral("btnDesign"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_printButton, m_designButton, close, help})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_printButton, &QPushButton::clicked, this, &TZVReportDialog::Print);
    connect(m_designButton, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(close, &QPushButton::clicked, this, &TZVReportDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    AfterConstruction();
}

void TZVReportDialog::AddReport(int reportDefId, const QString& name)
{
    auto* item = new QListWidgetItem(name, m_list);
    // The id travels with its row, so reports of the same name stay distinct and Print needs no
    // lookup.
    item->setData(Qt::UserRole, reportDefId);
}

void TZVReportDialog::SetDesignVisible(bool visible)
{
    m_designButton->setVisible(visible);
}

void TZVReportDialog::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    m_printButton->setDefault(true);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_list->setFocus();
}

void TZVReportDialog::Print()
{
    const QListWidgetItem* item = m_list->currentItem();
    // With an empty list or no callback nothing is called, and the dialog closes with mrOk all the
    // same. The callback runs before done(), so the dialog is still open meanwhile.
    if (item && m_print)
        m_print(item->data(Qt::UserRole).toInt(), item->text());
    done(mrOk);
}

// QDialog sends Escape here too, so leaving by key gives the same result as Close.
void TZVReportDialog::reject()
{
    done(mrCancel);
}

} // namespace qor
