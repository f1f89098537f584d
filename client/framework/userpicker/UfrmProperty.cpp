/*
 * Shows lines of the form name=value as a two-column list in a small dialog. The caller creates
 * it, may replace the title, passes the lines to LoadProperties and runs it.
 */
#include "UfrmProperty.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

TfrmProperty::TfrmProperty(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmProperty"))
{
    setWindowTitle(QStringLiteral("frmProperty"));
    SetHelpContext(16);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstProperty"));
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setColumnWidth(0, 100);
    m_list->setColumnWidth(1, 215);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnOK"));
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

void TfrmProperty::LoadProperties(const QStringList& lines)
{
    // Rows are added to those already there; a second call does not replace the first.
    for (const QString& line : lines) {
        // Only the first equals sign splits, so "Name=a=b" gives "Name" and "a=b". A line without
        // one goes whole into the first column.
        const qsizetype equals = line.indexOf(u'=');
        // Passing the tree appends the row and makes the tree its owner.
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, equals < 0 ? line : line.left(equals));
        row->setText(1, equals < 0 ? QString() : line.mid(equals + 1));
    }
}

} // namespace qor
