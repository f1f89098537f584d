#include "EditMeasurementTemplate.h"

#include "DialogButtons.h"
#include "FieldLabel.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kTermIdRole = Qt::UserRole;

void Fill(QListWidget& list, const TNamedIds& terms)
{
    list.clear();
    for (const TNamedId& term : terms) {
        auto* line = new QListWidgetItem(term.name, &list);
        line->setData(kTermIdRole, term.id);
    }
}

TNamedIds TermsOf(const QListWidget& list, bool selectedOnly)
{
    TNamedIds terms;
    for (int row = 0; row < list.count(); ++row)
        if (!selectedOnly || list.item(row)->isSelected())
            terms.append({list.item(row)->text(), list.item(row)->data(kTermIdRole).toInt()});
    return terms;
}

} // namespace

TZVEditMeasurementTemplate::TZVEditMeasurementTemplate(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditMeasurementTemplate"))
{
    setWindowTitle(tr("Measurement template"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    MemoDescription = new QPlainTextEdit(this);
    MemoDescription->setObjectName(QStringLiteral("MemoDescription"));
    MemoDescription->setMaximumHeight(70);
    lbAll = new QListWidget(this);
    lbAll->setObjectName(QStringLiteral("lbAll"));
    lbSelected = new QListWidget(this);
    lbSelected->setObjectName(QStringLiteral("lbSelected"));
    for (QListWidget* list : {lbAll, lbSelected})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbSelected->installEventFilter(this);
    ButtonAdd = new QPushButton(tr("&Add"), this);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    ButtonDelete = new QPushButton(tr("&Delete"), this);
    ButtonDelete->setObjectName(QStringLiteral("ButtonDelete"));
    connect(ButtonAdd, &QPushButton::clicked, this, &TZVEditMeasurementTemplate::AddSelected);
    connect(lbAll, &QListWidget::itemDoubleClicked, this, &TZVEditMeasurementTemplate::AddSelected);
    connect(ButtonDelete, &QPushButton::clicked, this, &TZVEditMeasurementTemplate::DeleteSelected);

    auto* grid = new QGridLayout();
    grid->addWidget(NewFieldLabel(tr("&Name:"), *EditName), 0, 0, 1, 2);
    grid->addWidget(EditName, 1, 0, 1, 2);
    grid->addWidget(NewFieldLabel(tr("Description:"), *MemoDescription), 2, 0, 1, 2);
    grid->addWidget(MemoDescription, 3, 0, 1, 2);
    grid->addWidget(NewFieldLabel(tr("&Measurements:"), *lbAll), 4, 0);
    grid->addWidget(NewFieldLabel(tr("&Selected measurements:"), *lbSelected), 4, 1);
    grid->addWidget(lbAll, 5, 0);
    grid->addWidget(lbSelected, 5, 1);
    grid->addWidget(ButtonAdd, 6, 0, Qt::AlignLeft);
    grid->addWidget(ButtonDelete, 6, 1, Qt::AlignLeft);
    grid->setRowStretch(5, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(480, 440);
}

void TZVEditMeasurementTemplate::SetAllTerms(const TNamedIds& terms)
{
    Fill(*lbAll, terms);
}

void TZVEditMeasurementTemplate::SetSelectedTerms(const TNamedIds& terms)
{
    Fill(*lbSelected, terms);
}

TNamedIds TZVEditMeasurementTemplate::SelectedTerms() const
{
    return TermsOf(*lbSelected, false);
}

void TZVEditMeasurementTemplate::AddSelected()
{
    TNamedIds chosen = SelectedTerms();
    for (const TNamedId& term : TermsOf(*lbAll, true))
        if (!chosen.contains(term))
            chosen.append(term);
    SetSelectedTerms(chosen);
}

void TZVEditMeasurementTemplate::DeleteSelected()
{
    for (QListWidgetItem* line : lbSelected->selectedItems())
        delete line;
}

void TZVEditMeasurementTemplate::MoveCurrent(int step)
{
    const int row = lbSelected->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lbSelected->count())
        return;
    QListWidgetItem* line = lbSelected->takeItem(row);
    lbSelected->insertItem(target, line);
    lbSelected->setCurrentRow(target);
}

bool TZVEditMeasurementTemplate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbSelected && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            DeleteSelected();
            return true;
        }
        const bool ctrlOnly = (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
        if (ctrlOnly && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            MoveCurrent(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

} // namespace qor
