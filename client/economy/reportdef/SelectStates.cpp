/*
 * Lets the user sort state names into available and selected ones. Setup divides the states of a
 * dataset between two lists according to the names already in the target, and the buttons and
 * double clicks then move single entries across. State names are held in upper case throughout,
 * which is what the comparison in Setup relies on. The target itself is only read.
 */
#include "SelectStates.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "IdListBox.h"
#include "MessageDialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TFormSelectStates::TFormSelectStates(QWidget* owner)
    : TZVStoredPosForm(owner), m_all(new QListWidget(this)), m_selected(new QListWidget(this))
{
    setObjectName(QStringLiteral("FormSelectStates"));
    setWindowTitle(QStringLiteral("Select states"));
    m_all->setObjectName(QStringLiteral("ListBoxAllStates"));
    m_selected->setObjectName(QStringLiteral("ListBoxSelectedStates"));
    auto* add = new QPushButton(QStringLiteral(">"), this);
    add->setObjectName(QStringLiteral("ButtonAdd"));
    auto* remove = new QPushButton(QStringLiteral("<"), this);
    remove->setObjectName(QStringLiteral("ButtonRemove"));
    auto* deleteAll = new QPushButton(QStringLiteral("Delete all"), this);
    deleteAll->setObjectName(QStringLiteral("ButtonDeleteAll"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Available states:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Selected states:"), this), 0, 2);
    grid->addWidget(m_all, 1, 0);
    // Made without a parent, this layout is taken over by the grid in addLayout and deleted with
    // it.
    auto* middle = new QVBoxLayout;
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addWidget(deleteAll);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_selected, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 3);

    connect(add, &QPushButton::clicked, this, &TFormSelectStates::AddState);
    connect(m_all, &QListWidget::itemDoubleClicked, this, &TFormSelectStates::AddState);
    connect(remove, &QPushButton::clicked, this, &TFormSelectStates::RemoveState);
    connect(m_selected, &QListWidget::itemDoubleClicked, this, &TFormSelectStates::RemoveState);
    connect(deleteAll, &QPushButton::clicked, m_selected, &QListWidget::clear);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Each dataset row goes into one of the two lists, in dataset order. With OPEN in the target and
// the rows "Open" and "Closed", OPEN becomes selected and CLOSED available. Only the dataset's
// names are turned to upper case, so the target has to hold them that way already. Neither list is
// cleared first, so this is meant for a freshly made dialog.
void TFormSelectStates::Setup(const QListWidget& target, const DataSet& states)
{
    QStringList chosen;
    for (int i = 0; i < target.count(); ++i)
        chosen << target.item(i)->text();
    // Stepping through rows moves the cursor, so a clone is walked and the caller's dataset keeps
    // its position.
    std::unique_ptr<DataSet> rows = states.Clone();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString state = rows->FieldByName(QStringLiteral("State")).AsString().toUpper();
        (chosen.contains(state) ? m_selected : m_all)->addItem(state);
    }
    // A target name that no row matched is missing from the selected list. The user gets one
    // warning for each such name, and the dialog goes on without it.
    QStringList selected;
    for (int i = 0; i < m_selected->count(); ++i)
        selected << m_selected->item(i)->text();
    for (const QString& state : chosen)
        if (!selected.contains(state))
            ShowMessageDlg(QStringLiteral("State name inconsistensy"), MsgDlgType::mtWarning, mbOK);
}

void TFormSelectStates::Move(QListWidget& from, QListWidget& to)
{
    // The result is null when no entry was moved, and then there is no text to change.
    if (QListWidgetItem* moved = MoveFocusedEntry(from, to))
        moved->setText(moved->text().toUpper());
}

void TFormSelectStates::AddState()
{
    Move(*m_all, *m_selected);
}

void TFormSelectStates::RemoveState()
{
    Move(*m_selected, *m_all);
}

} // namespace qor
