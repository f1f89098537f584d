/*
 * Provides two pickers with an available list on the left and a selected list on the right.
 * TFormSelectItems moves entries, so each one is in just one of its lists, and the caller fills
 * both. TFormSelectUsers copies them instead: its left list is reloaded from the server whenever
 * the unit changes, while the selection is kept and may span several units. Entries are told apart
 * by their integer ids, not by their texts.
 */
#include "SelectItems.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcReportFacade.h"
#include "FacadeProxy.h"
#include "IdListBox.h"
#include "MessageDialogs.h"

#include <QComboBox>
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
    // Goes through a method of its own, since clearing the list would destroy entries that belong
    // back among the available ones.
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

// takeItem gives up ownership of the entry and addItem takes it over, so the same object changes
// lists with its id. The rows below move up each time, which is why row 0 is taken until none is
// left. With A and B selected and C available, the available list ends as C, A, B.
void TFormSelectItems::DeleteAll()
{
    while (m_selected->count() > 0)
        m_all->addItem(m_selected->takeItem(0));
}

// The target is emptied before the source is read, so the two must be different lists. New entries
// are made from text and id, and the source keeps its own.
void CopyEntries(QListWidget& target, const QListWidget& source)
{
    target.clear();
    for (int i = 0; i < source.count(); ++i)
        AddIdEntry(target, source.item(i)->text(), EntryId(*source.item(i)));
}

TFormSelectUsers::TFormSelectUsers(const FacadeSession& facade, const QString& caption, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSelectUsers")), m_facade(facade), m_unit(new QComboBox(this)),
      m_all(new QListWidget(this)), m_selected(new QListWidget(this))
{
    setWindowTitle(caption);
    m_unit->setObjectName(QStringLiteral("ComboBoxUnit"));
    m_all->setObjectName(QStringLiteral("ListBoxAll"));
    m_selected->setObjectName(QStringLiteral("ListBoxSelected"));
    auto* add = new QPushButton(QStringLiteral(">"), this);
    add->setObjectName(QStringLiteral("ButtonAdd"));
    auto* remove = new QPushButton(QStringLiteral("<"), this);
    remove->setObjectName(QStringLiteral("ButtonRemove"));
    auto* deleteAll = new QPushButton(QStringLiteral("Delete all"), this);
    deleteAll->setObjectName(QStringLiteral("ButtonDeleteAll"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Unit:"), this), 0, 0);
    grid->addWidget(m_unit, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("User:"), this), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Selected persons"), this), 2, 2);
    grid->addWidget(m_all, 3, 0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addWidget(deleteAll);
    middle->addStretch();
    grid->addLayout(middle, 3, 1);
    grid->addWidget(m_selected, 3, 2);
    grid->addWidget(buttons, 4, 0, 1, 3);

    // FillUsers calls the server, and Qt does not support exceptions leaving a slot, so the call
    // is wrapped in ReportingFailures.
    connect(m_unit, &QComboBox::currentIndexChanged, this, [this] { ReportingFailures([this] { FillUsers(); }); });
    connect(add, &QPushButton::clicked, this, &TFormSelectUsers::AddUser);
    connect(m_all, &QListWidget::itemDoubleClicked, this, &TFormSelectUsers::AddUser);
    connect(remove, &QPushButton::clicked, this, &TFormSelectUsers::RemoveUser);
    connect(m_selected, &QListWidget::itemDoubleClicked, this, &TFormSelectUsers::RemoveUser);
    // Clearing is enough here, because selected entries are copies and the available list still
    // has its own.
    connect(deleteAll, &QPushButton::clicked, m_selected, &QListWidget::clear);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Replaces the units, chooses the first and loads its users. FillUsers is called directly, so an
// exception from it is not handled here but passes on to the caller.
void TFormSelectUsers::FillUnits(const DataSet& units)
{
    {
        // Clearing the box, adding the first unit and setting the index can each signal an index
        // change, and each signal would fetch users. The blocker ends with this block, leaving the
        // single call below.
        const QSignalBlocker quiet(m_unit);
        m_unit->clear();
        std::unique_ptr<DataSet> rows = units.Clone();
        for (rows->First(); !rows->Eof(); rows->Next())
            m_unit->addItem(rows->FieldByName(EcReportFacade::Fields::kName).AsString().trimmed(),
                            rows->FieldByName(EcReportFacade::Fields::kUnitID).AsInteger());
        // Without units the index is -1, which makes FillUsers leave the list empty.
        m_unit->setCurrentIndex(m_unit->count() > 0 ? 0 : -1);
    }
    FillUsers();
}

void TFormSelectUsers::FillUsers()
{
    // Emptied before the server is asked, so users of the former unit never remain beside the new
    // one, even if the call fails.
    m_all->clear();
    if (m_unit->currentIndex() < 0)
        return;
    const FacadeDataSet users = FacadeProxy::Call(m_facade, EcReportFacade::GetUnitUsers, m_unit->currentData().toInt());
    for (users->First(); !users->Eof(); users->Next())
        AddIdEntry(*m_all, users->FieldByName(EcReportFacade::Fields::kName).AsString().trimmed(),
                   users->FieldByName(EcReportFacade::Fields::kUserID).AsInteger());
}

// The entry stays in the available list. A user may turn up in more than one unit, so the id is
// checked first: if user 7 was picked under one unit, picking 7 again under another adds nothing.
// Without a focused entry nothing happens.
void TFormSelectUsers::AddUser()
{
    const QListWidgetItem* focused = m_all->currentItem();
    if (focused && !HoldsId(*m_selected, EntryId(*focused)))
        AddIdEntry(*m_selected, focused->text(), EntryId(*focused));
}

void TFormSelectUsers::RemoveUser()
{
    // A list that is never shown receives the entry and destroys it on return. It need not go back
    // to the available list, since AddUser never took it from there.
    QListWidget gone;
    MoveFocusedEntry(*m_selected, gone);
}

} // namespace qor
