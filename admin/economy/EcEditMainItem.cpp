/*
 * Edits an application's main items in a grid that mirrors a dataset read from the facade. Facade,
 * Ticket and EcModuleID have to be set before LoadItems, which reads the specialties and items and
 * has to run before the other commands can use them. The chosen specialty and the level boxes set
 * the dataset's filter, and ShowItems rebuilds the grid from the rows that pass. Each cell edit
 * goes straight into the dataset through the item id kept in the row's code cell. OK only accepts
 * the dialog, leaving the changes in ADOItems.
 */
#include "EcEditMainItem.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DialogService.h"
#include "EcAdminFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcMoney.h"
#include "MainEcItemsXML.h"
#include "MessageDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// The order has to match the header labels and the widths in the constructor. colCount comes last
// because it gives the number of columns.
enum Column { colCode, colName, colReimb, colLevel, colAckumulate, colFee, colUnits, colFilter, colFiller, colCount };

QString Trimmed(const FieldValue& value)
{
    return value.AsString().trimmed();
}

QTableWidgetItem* NewCell(const QString& text)
{
    return new QTableWidgetItem(text);
}

// The cell isn't editable as text; toggling its box raises cellChanged, which stores the flag like
// any other edit.
QTableWidgetItem* NewCheckCell(bool checked)
{
    auto* cell = new QTableWidgetItem();
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return cell;
}

} // namespace

TFormEcEditMainItem::TFormEcEditMainItem(QWidget* owner) : TZVFixCaptionForm(owner)
{
    setObjectName(QStringLiteral("FormEcEditMainItem"));
    setWindowTitle(tr("Edit main items"));
    resize(759, 666);
    LabelSpecialty = new QLabel(tr("&Specialty:"), this);
    cxComboBoxSpecialty = new QComboBox(this);
    cxComboBoxSpecialty->setObjectName(QStringLiteral("cxComboBoxSpecialty"));
    LabelSpecialty->setBuddy(cxComboBoxSpecialty);
    LabelShowLevel = new QLabel(tr("Show reimb level:"), this);
    // Pointers to the three members let one loop create the boxes; level 1 is at index 0.
    const std::array<QCheckBox**, 3> levels{&CheckBoxShowLevel1, &CheckBoxShowLevel2, &CheckBoxShowLevel3};
    for (int level = 1; level <= 3; ++level) {
        QCheckBox*& box = *levels[level - 1];
        box = new QCheckBox(tr("Level %1").arg(level), this);
        box->setObjectName(QStringLiteral("CheckBoxShowLevel%1").arg(level));
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, [this] { CheckBoxShowLevel1Click(); });
    }
    LabelItems = new QLabel(tr("&Items:"), this);
    cxGridItems = new QTableWidget(0, colCount, this);
    cxGridItems->setObjectName(QStringLiteral("cxGridItems"));
    LabelItems->setBuddy(cxGridItems);
    cxGridItems->setHorizontalHeaderLabels({tr("Code"), QStringLiteral("Name"), tr("Reimb"), tr("Level"),
                                            QStringLiteral("Ackumulate"), QStringLiteral("Fee"), QStringLiteral("Units"),
                                            tr("Filter"), QString()});
    cxGridItems->verticalHeader()->hide();
    int column = 0;
    // Eight widths for the columns from Code to Filter; the ninth, the filler, stretches over
    // whatever width is left.
    for (const int width : {60, 230, 75, 45, 75, 75, 50, 80})
        cxGridItems->setColumnWidth(column++, width);
    cxGridItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxGridItems->horizontalHeader()->setStretchLastSection(true);
    cxGridItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridItems->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* deleteRow = new QAction(cxGridItems);
    deleteRow->setShortcut(QKeySequence::Delete);
    // With the widget context the key works only while the grid itself has the focus. In an open
    // cell editor, Delete still edits the text instead of removing the item.
    deleteRow->setShortcutContext(Qt::WidgetShortcut);
    cxGridItems->addAction(deleteRow);
    connect(deleteRow, &QAction::triggered, this, [this] { DeleteFocusedItem(); });
    // The signal also comes when the program fills cells; m_showing keeps ShowItems from storing
    // every value it has just read.
    connect(cxGridItems, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!m_showing)
            StoreCell(row, column);
    });
    CheckBoxUpdateArticleNames = new QCheckBox(tr("Update name of articles with one item"), this);
    CheckBoxUpdateArticleNames->setObjectName(QStringLiteral("CheckBoxUpdateArticleNames"));
    CheckBoxUpdateArticleNames->setChecked(true);
    ButtonImport = new QPushButton(tr("Import"), this);
    ButtonImport->setObjectName(QStringLiteral("ButtonImport"));
    ButtonExport = new QPushButton(tr("Export"), this);
    ButtonExport->setObjectName(QStringLiteral("ButtonExport"));
    ButtonOK = new QPushButton(tr("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(tr("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton(tr("Help"), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    connect(ButtonImport, &QPushButton::clicked, this, [this] { ButtonImportClick(); });
    connect(ButtonExport, &QPushButton::clicked, this, [this] { ButtonExportClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // A cell still being typed is stored first.
        ButtonOK->setFocus();
        accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* filters = new QHBoxLayout();
    filters->addWidget(LabelSpecialty);
    filters->addWidget(cxComboBoxSpecialty, 1);
    filters->addSpacing(20);
    filters->addWidget(LabelShowLevel);
    filters->addWidget(CheckBoxShowLevel1);
    filters->addWidget(CheckBoxShowLevel2);
    filters->addWidget(CheckBoxShowLevel3);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(ButtonImport);
    buttons->addWidget(ButtonExport);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(LabelItems);
    layout->addWidget(cxGridItems, 1);
    layout->addWidget(CheckBoxUpdateArticleNames);
    layout->addLayout(buttons);
}

TFormEcEditMainItem::~TFormEcEditMainItem() = default;

void TFormEcEditMainItem::SetFilterCaption(const QString& caption)
{
    cxGridItems->horizontalHeaderItem(colFilter)->setText(caption);
}

void TFormEcEditMainItem::LoadItems()
{
    // Clearing and filling the combo box would otherwise run the handler of an earlier load while
    // the datasets are being replaced.
    disconnect(m_specialtyChanged);
    cxComboBoxSpecialty->clear();
    ADOEcUnit = Facade->Call(Ticket, EcAdminFacade::GetEcUnits, EcModuleID);
    ADOItems = Facade->Call(Ticket, EcCodeSystemFacade::GetEcItemsByExtFilter, EcModuleID, QString());
    // The filter asks the dialog's current state for each row, so a change of specialty or level
    // needs no new filter function.
    ADOItems->SetFilter([this](const Record& row) { return ADOItemsFilterRecord(row); });
    // "All" is at index 0 and carries no unit id; LocateChosenUnit relies on both.
    cxComboBoxSpecialty->addItem(tr("All"));
    for (ADOEcUnit->First(); !ADOEcUnit->Eof(); ADOEcUnit->Next()) {
        // Inactive units can't be chosen. A unit named "Surgery" with the filter value "12 " is
        // listed as "Surgery (12)", with its id as the entry's data.
        if (ADOEcUnit->FieldByName(kActive).AsBoolean())
            cxComboBoxSpecialty->addItem(ADOEcUnit->FieldByName(kName).AsString() + QStringLiteral(" (") +
                                             ADOEcUnit->FieldByName(kExtFilterValue).AsString().trimmed() + QLatin1Char(')'),
                                         ADOEcUnit->FieldByName(kEcUnitID).AsInteger());
    }
    // Starts with the first active unit. When there is none, nothing is selected, which filters
    // like "All".
    cxComboBoxSpecialty->setCurrentIndex(cxComboBoxSpecialty->count() > 1 ? 1 : -1);
    m_specialtyChanged = connect(cxComboBoxSpecialty, &QComboBox::currentIndexChanged, this,
                                 [this] { cxComboBoxSpecialtyPropertiesEditValueChanged(); });
    // The index was set before the signal was connected, so the first filtering and filling of the
    // grid is started here.
    cxComboBoxSpecialtyPropertiesEditValueChanged();
}

// On success the chosen unit is also the current row of ADOEcUnit, and callers read its fields
// right after. "All" and an empty selection give false.
bool TFormEcEditMainItem::LocateChosenUnit() const
{
    const QVariant unitId = cxComboBoxSpecialty->currentData();
    return cxComboBoxSpecialty->currentIndex() > 0 && unitId.isValid() && ADOEcUnit->Locate(kEcUnitID, unitId);
}

bool TFormEcEditMainItem::ADOItemsFilterRecord(const Record& row) const
{
    // Both sides are trimmed, so padding in a stored value doesn't hide its items. Without a
    // filter value, only the level decides.
    if (m_filterValue && Trimmed(row[kExtFilterValue]) != *m_filterValue)
        return false;
    switch (row[kCompLevel].AsInteger()) {
    case 1:
        return CheckBoxShowLevel1->isChecked();
    case 2:
        return CheckBoxShowLevel2->isChecked();
    case 3:
        return CheckBoxShowLevel3->isChecked();
    // A level outside 1 to 3 has no box and stays hidden whatever is checked.
    default:
        return false;
    }
}

void TFormEcEditMainItem::cxComboBoxSpecialtyPropertiesEditValueChanged()
{
    // The filter is off while its value changes and on again before ShowItems walks the rows, so
    // the grid is filled by the new choice.
    ADOItems->SetFiltered(false);
    m_filterValue.reset();
    // A unit without a filter value shows the items of every specialty.
    if (LocateChosenUnit()) {
        const QString value = ADOEcUnit->FieldByName(kExtFilterValue).AsString().trimmed();
        if (!value.isEmpty())
            m_filterValue = value;
    }
    ADOItems->SetFiltered(true);
    ShowItems();
}

// Serves all three level boxes: the filter reads their state itself, so applying it again is
// enough.
void TFormEcEditMainItem::CheckBoxShowLevel1Click()
{
    cxComboBoxSpecialtyPropertiesEditValueChanged();
}

// The import itself is supplied by the dialog's user through OnImport; without one the button does
// nothing. The reload replaces ADOItems, so edits made before the import are lost from it. When
// OnImport throws, the reload is skipped and the grid stays as it was.
void TFormEcEditMainItem::ButtonImportClick()
{
    if (!OnImport)
        return;
    try {
        OnImport();
        LoadItems();
    } catch (const std::exception& failure) {
        MessageDlgWithCaption(QString(), QString::fromUtf8(failure.what()), MsgDlgType::mtError, mbOK, mbOK, 0);
    }
}

// Exports the rows that pass the current filter, including edits not yet saved on the server, so
// the chosen specialty and levels decide what the file holds.
void TFormEcEditMainItem::ButtonExportClick()
{
    TMainEcItemsDocument document = NewMainEcItems();
    // The name belongs to the chosen unit and is the same for every exported item; under "All" it
    // is empty, while the group code still comes from each item.
    const QString groupName = LocateChosenUnit() ? ADOEcUnit->FieldByName(kName).AsString() : QString();
    for (ADOItems->First(); !ADOItems->Eof(); ADOItems->Next()) {
        TXMLMainEcItem item = document.Root().Add();
        item.SetItemGroupCode(ADOItems->FieldByName(kExtFilterValue).AsString());
        item.SetItemGroupName(groupName);
        item.SetExternalCode(ADOItems->FieldByName(kExternalCode).AsString());
        item.SetName(ADOItems->FieldByName(kName).AsString());
        item.SetCompensation(float(ADOItems->FieldByName(kCompensation).AsCurrency()));
        item.SetFee(float(ADOItems->FieldByName(kFee).AsCurrency()));
        item.SetAckumulate(ADOItems->FieldByName(kAckumulate).AsBoolean());
        item.SetComplevel(ADOItems->FieldByName(kCompLevel).AsInteger());
        item.SetUnits(ADOItems->FieldByName(kUnits).AsFloat());
    }
    // A cancelled dialog returns no file, and value(0) then gives an empty name, which ends the
    // export without writing.
    const QString fileName =
        Dialogs().ChooseFiles(FileRequest{FileRequest::Kind::Save, {}, {}, {}, QStringLiteral("xml")}).value(0);
    if (fileName.isEmpty())
        return;
    try {
        SaveMainEcItems(document, fileName);
    } catch (const std::exception& failure) {
        MessageDlgWithCaption(QString(), QString::fromUtf8(failure.what()), MsgDlgType::mtError, mbOK, mbOK, 0);
    }
}

// Rebuilds the whole grid, so the selection isn't kept.
void TFormEcEditMainItem::ShowItems()
{
    m_showing = true;
    cxGridItems->setRowCount(0);
    for (ADOItems->First(); !ADOItems->Eof(); ADOItems->Next()) {
        const int row = cxGridItems->rowCount();
        cxGridItems->insertRow(row);
        auto* code = NewCell(ADOItems->FieldByName(kExternalCode).AsString());
        // The item id ties the grid row to its dataset row; StoreCell and DeleteFocusedItem find
        // the item by it, whatever row the dataset is on.
        code->setData(Qt::UserRole, ADOItems->FieldByName(kEcItemID).AsInteger());
        cxGridItems->setItem(row, colCode, code);
        cxGridItems->setItem(row, colName, NewCell(ADOItems->FieldByName(kName).AsString()));
        // Amounts are handled in their raw integer form, here and in StoreCell, so editing them
        // involves no floating-point rounding.
        cxGridItems->setItem(row, colReimb, NewCell(EcMoneyEditText(ADOItems->FieldByName(kCompensation).AsCurrencyRaw())));
        cxGridItems->setItem(row, colLevel, NewCell(QString::number(ADOItems->FieldByName(kCompLevel).AsInteger())));
        cxGridItems->setItem(row, colAckumulate, NewCheckCell(ADOItems->FieldByName(kAckumulate).AsBoolean()));
        cxGridItems->setItem(row, colFee, NewCell(EcMoneyEditText(ADOItems->FieldByName(kFee).AsCurrencyRaw())));
        cxGridItems->setItem(row, colUnits, NewCell(QString::number(ADOItems->FieldByName(kUnits).AsInteger())));
        cxGridItems->setItem(row, colFilter, NewCell(ADOItems->FieldByName(kExtFilterValue).AsString()));
        auto* filler = NewCell(QString());
        // Neither selectable nor editable: the filler only takes up the remaining width.
        filler->setFlags(Qt::ItemIsEnabled);
        cxGridItems->setItem(row, colFiller, filler);
    }
    m_showing = false;
}

// Writes one edited cell into its item. The text is checked by column, and the edit is posted or
// cancelled as a whole.
void TFormEcEditMainItem::StoreCell(int row, int column)
{
    QTableWidgetItem* cell = cxGridItems->item(row, column);
    const QVariant itemId = cxGridItems->item(row, colCode)->data(Qt::UserRole);
    // The row's item stays current while its cell is stored, though the new value may filter it out.
    ADOItems->SetFiltered(false);
    // The filter goes back on in this early return as well; otherwise later walks over ADOItems
    // would include hidden items.
    if (!cell || !ADOItems->Locate(kEcItemID, itemId)) {
        ADOItems->SetFiltered(true);
        return;
    }
    const QString text = cell->text().trimmed();
    bool valid = true;
    ADOItems->Edit();
    switch (column) {
    case colCode:
        ADOItems->FieldByName(kExternalCode).SetAsString(text.left(EcAdminFacade::kExtFilterValueSize));
        break;
    case colName:
        // The name keeps its outer blanks, unlike the other texts, and is cut to the size of the
        // dataset's field.
        ADOItems->FieldByName(kName).SetAsString(cell->text().left(ADOItems->FieldByName(kName).Size()));
        break;
    case colFilter:
        ADOItems->FieldByName(kExtFilterValue).SetAsString(text.left(EcAdminFacade::kExtFilterValueSize));
        break;
    case colAckumulate:
        ADOItems->FieldByName(kAckumulate).SetAsBoolean(cell->checkState() == Qt::Checked);
        break;
    case colReimb:
    case colFee:
        // Text that isn't an amount yields no value; the edit is then cancelled and the old amount
        // stays.
        if (const std::optional<qint64> amount = EcMoneyFromText(text))
            ADOItems->FieldByName(column == colFee ? kFee : kCompensation).SetAsCurrencyRaw(*amount);
        else
            valid = false;
        break;
    case colLevel:
    case colUnits: {
        // toInt clears valid for an empty text or one such as "2.5", so nothing is written and the
        // edit is cancelled below.
        const int value = text.toInt(&valid);
        if (valid)
            ADOItems->FieldByName(column == colLevel ? kCompLevel : kUnits).SetAsInteger(value);
        break;
    }
    default:
        break;
    }
    if (valid)
        ADOItems->Post();
    else
        ADOItems->Cancel();
    // The grid isn't rebuilt after a valid edit: changing a level from 2 to 3 while "Level 3" is
    // unchecked leaves the row in view until the next ShowItems.
    ADOItems->SetFiltered(true);
    // The stored value shows again once the grid's edit is over.
    if (!valid)
        QMetaObject::invokeMethod(
            this, [this] { ShowItems(); }, Qt::QueuedConnection);
}

// Removes the item from the dataset and its row from the grid without asking; the remaining rows
// need no refill, since they carry their own item ids.
void TFormEcEditMainItem::DeleteFocusedItem()
{
    const int row = cxGridItems->currentRow();
    // Without a current row, as in an empty grid, there is no code cell to read an id from.
    if (row < 0)
        return;
    if (ADOItems->Locate(kEcItemID, cxGridItems->item(row, colCode)->data(Qt::UserRole)))
        ADOItems->Delete();
    cxGridItems->removeRow(row);
}

} // namespace qor
