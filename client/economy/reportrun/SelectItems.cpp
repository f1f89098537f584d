#include "SelectItems.h"

#include "IdListBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TFormSelectItems::TFormSelectItems(const QString& caption, const QString& itemsLabel, const QString& selectedLabel,
                                   QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSelectItems")), m_all(new QListWidget(this)),
      m_selected(new QListWidget(this))
{
    setWindowTitle(caption);
    m_all->setObjectName(QStringLiteral("ListBoxAll"));
    m_selected->setObjectName(QStringLiteral("ListBoxSelected"));
    auto* add = new QPushButton(QStringLiteral(">"), this);
    add->setObjectName(QStringLiteral("ButtonAdd"));
    auto* remove = new QPushButton(QStringLiteral("<"), this);
    remove->setObjectName(QStringLiteral("ButtonRemove"));
    auto* deleteAll = new QPushButton(QStringLiteral("&Delete all"), this);
    deleteAll->setObjectName(QStringLiteral("ButtonDeleteAll"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(itemsLabel, this), 0, 0);
    grid->addWidget(new QLabel(selectedLabel, this), 0, 2);
    grid->addWidget(m_all, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addWidget(deleteAll);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_selected, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 3);

    connect(add, &QPushButton::clicked, this, &TFormSelectItems::AddEntry);
    connect(m_all, &QListWidget::itemDoubleClicked, this, &TFormSelectItems::AddEntry);
    connect(remove, &QPushButton::clicked, this, &TFormSelectItems::RemoveEntry);
    connect(m_selected, &QListWidget::itemDoubleClicked, this, &TFormSelectItems::RemoveEntry);
    connect(deleteAll, &QPushButton::clicked, this, &TFormSelectItems::DeleteAll);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TFormSelectItems::AddEntry()
{
    MoveFocusedEntry(*m_all, *m_selected);
}

void TFormSelectItems::RemoveEntry()
{
    MoveFocusedEntry(*m_selected, *m_all);
}

void TFormSelectItems::DeleteAll()
{
    while (m_selected->count() > 0)
        m_all->addItem(m_selected->takeItem(0));
}

void CopyEntries(QListWidget& target, const QListWidget& source)
{
    target.clear();
    for (int i = 0; i < source.count(); ++i)
        AddIdEntry(target, source.item(i)->text(), EntryId(*source.item(i)));
}

} // namespace qor
