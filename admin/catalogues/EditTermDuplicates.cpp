/*
 * Asks what to do when a term's name is already taken, and answers through the modal result:
 * Accepted to save anyway, kActivate to bring back the selected term, Rejected to cancel.
 * Duplicates are to be added with AddDuplicate before the dialog runs, and ChosenTermID has a
 * meaning only after kActivate. The grid is the only store: the term id sits as text in a hidden
 * column, and the text of the Active column decides whether the Activate button is enabled.
 */
#include "EditTermDuplicates.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The order must match the header labels and the column count given to the grid in the
// constructor.
enum GridColumn { kDescriptionColumn, kActiveColumn, kTermIdColumn };

} // namespace

TZVEditTermDuplicates::TZVEditTermDuplicates(QWidget* owner, const QString& usageName, const QString& name)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditTermDuplicates"))
{
    setWindowTitle(tr("Duplicate %1").arg(usageName));
    auto* text = new QLabel(tr("There already exists %1 with the name %2.").arg(usageName, name) + QLatin1Char('\n') +
                                tr("Choose 'Save' to save the new/edited %1").arg(usageName) + QLatin1Char('\n') +
                                tr("Choose 'Activate' to activate a selected inactive %1").arg(usageName),
                            this);
    text->setWordWrap(true);
    // The grid starts with one row that has no items; AddDuplicate and DuplicateCount recognise
    // "nothing added yet" by the missing id item in it.
    Grid = new QTableWidget(1, 3, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({tr("Description"), tr("Active"), QString()});
    Grid->setColumnHidden(kTermIdColumn, true);
    Grid->horizontalHeader()->setSectionResizeMode(kDescriptionColumn, QHeaderView::Stretch);
    Grid->verticalHeader()->hide();
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* buttons = new QDialogButtonBox(this);
    ButtonSave = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    ButtonSave->setDefault(true);
    ButtonActivate = buttons->addButton(tr("Activate"), QDialogButtonBox::ActionRole);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    connect(ButtonSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    // The items are read without a null check: EnableActivate enables the button only over a
    // filled row, and AddDuplicate makes row 0 current if no row is.
    connect(ButtonActivate, &QPushButton::clicked, this, [this] {
        m_chosenTermId = Grid->item(Grid->currentRow(), kTermIdColumn)->text().toInt();
        done(kActivate);
    });
    connect(Grid, &QTableWidget::currentCellChanged, this, &TZVEditTermDuplicates::EnableActivate);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(Grid);
    layout->addWidget(buttons);
    resize(420, 260);
    EnableActivate();
}

// The first duplicate fills the grid's empty first row.
void TZVEditTermDuplicates::AddDuplicate(int termId, const QString& description, bool active)
{
    if (Grid->item(Grid->rowCount() - 1, kTermIdColumn))
        Grid->insertRow(Grid->rowCount());
    const int row = Grid->rowCount() - 1;
    Grid->setItem(row, kDescriptionColumn, new QTableWidgetItem(description));
    // These texts stay untranslated because EnableActivate compares the cell with "False".
    Grid->setItem(row, kActiveColumn, new QTableWidgetItem(active ? QStringLiteral("True") : QStringLiteral("False")));
    Grid->setItem(row, kTermIdColumn, new QTableWidgetItem(QString::number(termId)));
    if (Grid->currentRow() < 0)
        Grid->setCurrentCell(0, kDescriptionColumn);
    // A row added below the current one emits no currentCellChanged, so the button is refreshed
    // here as well.
    EnableActivate();
}

// An empty grid still has a row count of 1, so the id item in row 0 tells 0 duplicates from 1.
int TZVEditTermDuplicates::DuplicateCount() const
{
    return Grid->item(0, kTermIdColumn) ? Grid->rowCount() : 0;
}

// Without a current row, row 0 is judged; if that row is still empty, its item is null and the
// button stays disabled.
void TZVEditTermDuplicates::EnableActivate()
{
    const QTableWidgetItem* active = Grid->item(std::max(Grid->currentRow(), 0), kActiveColumn);
    ButtonActivate->setEnabled(active && active->text() == QLatin1String("False"));
}

} // namespace qor
