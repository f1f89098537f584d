/*
 * Lets the user tick the item groups to import while looking through the items of each group.
 * Attach keeps pointers to the two data sets and fills the group grid; each change of the current
 * cell there refills the item grid by group code. A tick is written to the group's record at once,
 * so Import and Cancel only close the dialog with a different result and neither stores nor
 * reverts anything. Filling the grids and storing a tick move the cursors of the data sets.
 */
#include "EcSelectItemImport.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcMoney.h"
#include "MainItemImport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

using namespace MainItemImportFields;

namespace {

// The order must match the captions given to NewGrid for the group grid, which counts its columns
// from those captions.
enum GroupColumn { grpSelected, grpCode, grpName, grpActive, grpExists, grpFiller, grpCount };

// Leaving out the editable flag blocks typing, while the cell can still be selected and so make
// its row current.
QTableWidgetItem* ReadOnlyCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

// The check state alone draws the box; without the user-checkable flag it is a mark that clicks do
// not change.
QTableWidgetItem* CheckCell(bool checked, bool editable)
{
    auto* cell = ReadOnlyCell(QString());
    if (editable)
        cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
    cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return cell;
}

// There may be fewer widths than captions: the group grid has six captions and five widths, and
// its last column takes the remaining space.
QTableWidget* NewGrid(QWidget* parent, const QString& name, const QStringList& captions, const QList<int>& widths)
{
    auto* grid = new QTableWidget(0, int(captions.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(captions);
    for (int column = 0; column < widths.size(); ++column)
        grid->setColumnWidth(column, widths[column]);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

} // namespace

TFormEcSelectItemImport::TFormEcSelectItemImport(QWidget* owner) : TZVFixCaptionForm(owner)
{
    setObjectName(QStringLiteral("FormEcSelectItemImport"));
    setWindowTitle(tr("Select import"));
    resize(679, 665);
    LabelImportItems = new QLabel(tr("Import items"), this);
    cxGridImportDBTableViewGroup = NewGrid(this, QStringLiteral("cxGridImportDBTableViewGroup"),
                                           {QString(), tr("Group code"), tr("Group"), QString(), QString(), QString()},
                                           {30, 100, 300, 30, 30});
    cxGridImportDBTableViewGroup->setShowGrid(false);
    cxGridImportDBTableViewItems = NewGrid(this, QStringLiteral("cxGridImportDBTableViewItems"),
                                           {tr("Code"), QStringLiteral("Name"), tr("Reimb"), tr("Level"),
                                            QStringLiteral("Ackumulate"), QStringLiteral("Fee"), QStringLiteral("Units"),
                                            QStringLiteral("ItemGroupCode")},
                                           {90, 230, 70, 45, 75, 70, 50});
    // Column 7 repeats the code of the group, which the grid above already shows.
    cxGridImportDBTableViewItems->setColumnHidden(7, true);
    cxGridImportDBTableViewItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ButtonImport = new QPushButton(tr("Import"), this);
    ButtonImport->setObjectName(QStringLiteral("ButtonImport"));
    ButtonImport->setDefault(true);
    ButtonCancel = new QPushButton(tr("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton(tr("Help"), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    connect(ButtonImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The signal also fires when only the column changes, which refills the same items. When the
    // grid loses its rows the row is -1, which empties the item grid.
    connect(cxGridImportDBTableViewGroup, &QTableWidget::currentCellChanged, this, [this](int row) { ShowItemsOf(row); });
    // The signal reports changes made by the program as well as by the user, so the flag tells
    // filling from clicking.
    connect(cxGridImportDBTableViewGroup, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!m_showing && column == grpSelected)
            StoreSelected(row);
    });
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(ButtonImport);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelImportItems);
    layout->addWidget(cxGridImportDBTableViewGroup, 1);
    layout->addWidget(cxGridImportDBTableViewItems, 2);
    layout->addLayout(buttons);
}

// Both pointers must be set before ShowGroups runs, because showing the groups also reads the
// items of the first one.
void TFormEcSelectItemImport::Attach(DataSet& groups, DataSet& items)
{
    ADOGroup = &groups;
    ADOItems = &items;
    ShowGroups();
}

void TFormEcSelectItemImport::ShowGroups()
{
    // While the flag is set, new cells do not reach StoreSelected. Otherwise the first cell of a
    // row would call it before the code cell exists, and its Locate would move the cursor this
    // loop steps through.
    m_showing = true;
    QTableWidget& grid = *cxGridImportDBTableViewGroup;
    grid.setRowCount(0);
    for (ADOGroup->First(); !ADOGroup->Eof(); ADOGroup->Next()) {
        const int row = grid.rowCount();
        grid.insertRow(row);
        grid.setItem(row, grpSelected, CheckCell(ADOGroup->FieldByName(kSelected).AsBoolean(), true));
        grid.setItem(row, grpCode, ReadOnlyCell(ADOGroup->FieldByName(kItemGroupCode).AsString()));
        grid.setItem(row, grpName, ReadOnlyCell(ADOGroup->FieldByName(kItemGroupName).AsString()));
        grid.setItem(row, grpActive, CheckCell(ADOGroup->FieldByName(kActive).AsBoolean(), false));
        grid.setItem(row, grpExists, CheckCell(ADOGroup->FieldByName(kExists).AsBoolean(), false));
        grid.setItem(row, grpFiller, ReadOnlyCell(QString()));
    }
    m_showing = false;
    if (grid.rowCount() > 0)
        grid.setCurrentCell(0, grpCode);
    // With rows present, setting the current cell has normally shown the items through the signal
    // already. The call is needed for an empty group list: the row is then -1 and items left from
    // an earlier fill are cleared.
    ShowItemsOf(grid.currentRow());
}

void TFormEcSelectItemImport::ShowItemsOf(int groupRow)
{
    QTableWidget& grid = *cxGridImportDBTableViewItems;
    grid.setRowCount(0);
    if (groupRow < 0)
        return;
    const QString code = cxGridImportDBTableViewGroup->item(groupRow, grpCode)->text();
    // Every call runs through all the items and keeps those of the group, so they appear in data
    // set order. Codes are compared as exact text, case included; an item whose code matches no
    // group is not shown under any.
    for (ADOItems->First(); !ADOItems->Eof(); ADOItems->Next()) {
        if (ADOItems->FieldByName(kItemGroupCode).AsString() != code)
            continue;
        const int row = grid.rowCount();
        grid.insertRow(row);
        // The texts follow the captions of the item grid, from index 0 for the code to index 7 for
        // the hidden group code. Index 4 stays empty because that column shows a check box, set
        // after the cells exist.
        const QStringList texts = {ADOItems->FieldByName(kExternalCode).AsString(),
                                   ADOItems->FieldByName(kName).AsString(),
                                   EcMoneyEditText(ADOItems->FieldByName(kCompensation).AsCurrencyRaw()),
                                   QString::number(ADOItems->FieldByName(kCompLevel).AsInteger()),
                                   QString(),
                                   EcMoneyEditText(ADOItems->FieldByName(kFee).AsCurrencyRaw()),
                                   QString::number(ADOItems->FieldByName(kUnits).AsFloat()),
                                   code};
        for (int column = 0; column < texts.size(); ++column)
            grid.setItem(row, column, ReadOnlyCell(texts[column]));
        // ReadOnlyCell gives no user-checkable flag, so this box only displays the value.
        grid.item(row, 4)->setCheckState(ADOItems->FieldByName(kAckumulate).AsBoolean() ? Qt::Checked : Qt::Unchecked);
    }
}

void TFormEcSelectItemImport::StoreSelected(int groupRow)
{
    const QString code = cxGridImportDBTableViewGroup->item(groupRow, grpCode)->text();
    // The record is found by its group code, not by the grid row, since the cursor may stand
    // anywhere after filling. If no record has the code, nothing is stored.
    if (!ADOGroup->Locate(kItemGroupCode, code))
        return;
    ADOGroup->Edit();
    ADOGroup->FieldByName(kSelected).SetAsBoolean(cxGridImportDBTableViewGroup->item(groupRow, grpSelected)->checkState() ==
                                                  Qt::Checked);
    ADOGroup->Post();
}

} // namespace qor
