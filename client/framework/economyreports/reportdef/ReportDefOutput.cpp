/*
 * Lets the user give each pair of a row and a column condition an output type and, where the type
 * needs one, an item. Setup copies the document's cells into combo boxes and m_itemTable, which
 * then hold the edits. The single item chooser always serves the current cell, so cell changes and
 * item choices update each other with signals blocked. CheckAndWrite validates the whole grid and
 * then replaces the document's cells, following the condition grids as they are at that moment.
 */
#include "ReportDefOutput.h"

#include "ConditionGrid.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MessageDialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The position in this table is the code stored in the document, so the order must not change;
// OutputTypeNeedsItem also relies on it. The names are shown untranslated because the code is
// found again by comparing the editor's text with them.
const char* const kOutputTypeNames[] = {"No output",  "Count", "Fee",     "Reimb",    "Item count",  "Item fee",
                                        "Item reimb", "VAT",   "Net fee", "Item VAT", "Item net fee"};
constexpr int kOutputTypeCount = int(std::size(kOutputTypeNames));

} // namespace

QString OutputTypeName(int code)
{
    return code >= 0 && code < kOutputTypeCount ? QString::fromLatin1(kOutputTypeNames[code]) : QString();
}

// An editor with nothing selected has an empty text and so reads as 0, the same as "No output".
int OutputTypeOfName(const QString& name)
{
    for (int code = 0; code < kOutputTypeCount; ++code)
        if (name == QLatin1String(kOutputTypeNames[code]))
            return code;
    return 0;
}

// Codes 4 to 6 are the item count, fee and reimb, 9 and 10 the item VAT and net fee; 7 and 8 need
// no item.
bool OutputTypeNeedsItem(int code)
{
    return (code >= 4 && code <= 6) || code == 9 || code == 10;
}

TFrameReportDefOutput::TFrameReportDefOutput(QWidget* parent)
    : QWidget(parent), m_grid(new QTableWidget(this)), m_itemChooser(new QComboBox(this))
{
    setObjectName(QStringLiteral("FrameReportDefOutput"));
    m_grid->setObjectName(QStringLiteral("cxGridOutputTypeTableView1"));
    m_itemChooser->setObjectName(QStringLiteral("ComboBoxEcItem"));
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* group = new QGroupBox(tr("Report output"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_grid);
    auto* itemRow = new QHBoxLayout;
    auto* itemLabel = new QLabel(tr("Item parameter:"), group);
    itemLabel->setBuddy(m_itemChooser);
    itemRow->addWidget(itemLabel);
    itemRow->addWidget(m_itemChooser, 1);
    groupLayout->addLayout(itemRow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    connect(m_grid, &QTableWidget::currentCellChanged, this, &TFrameReportDefOutput::ShowCellItem);
    connect(m_itemChooser, &QComboBox::currentIndexChanged, this, &TFrameReportDefOutput::ComboBoxEcItemChange);
}

// Keeps pointers to the items and both condition grids, which must therefore outlive the frame's
// use of them. CheckAndWrite reads the condition grids again later.
void TFrameReportDefOutput::Setup(const TXMLEcReport& document, const DataSet& items, const TConditionGrid& rowGrid,
                                  const TConditionGrid& columnGrid)
{
    m_document = document;
    m_items = &items;
    m_rowGrid = &rowGrid;
    m_columnGrid = &columnGrid;
    m_lineIDs.clear();
    m_columnIDs.clear();
    for (int record = 0; record < rowGrid.RecordCount(); ++record)
        m_lineIDs.append(rowGrid.RecordID(record));
    for (int record = 0; record < columnGrid.RecordCount(); ++record)
        m_columnIDs.append(columnGrid.RecordID(record));
    // Column 0 holds the descriptions, so two column conditions give three entries per line. An
    // entry of 0 means that no item is chosen.
    m_itemTable = QList<QList<int>>(m_lineIDs.size(), QList<int>(m_columnIDs.size() + 1, 0));

    m_grid->clear();
    m_grid->setColumnCount(int(m_columnIDs.size()) + 1);
    m_grid->setRowCount(int(m_lineIDs.size()));
    QStringList captions{QStringLiteral("Description")};
    for (const int id : m_columnIDs) {
        const auto condition = FindReportCondition(document, id);
        captions << (condition ? condition->Name() : QString());
    }
    m_grid->setHorizontalHeaderLabels(captions);
    m_grid->setColumnWidth(0, 140);
    for (int column = 1; column < m_grid->columnCount(); ++column)
        m_grid->setColumnWidth(column, 90);

    const TXMLOutputCellList cells = document.OutputCell();
    for (int line = 0; line < m_lineIDs.size(); ++line) {
        const auto row = FindReportCondition(document, m_lineIDs.at(line));
        auto* description = new QTableWidgetItem(row ? row->Name() : QString());
        description->setFlags(description->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(line, 0, description);
        for (int column = 1; column < m_grid->columnCount(); ++column) {
            auto* editor = new QComboBox;
            for (int code = 0; code < kOutputTypeCount; ++code)
                editor->addItem(OutputTypeName(code), code);
            editor->setCurrentIndex(-1);
            const auto cell = FindOutputCell(cells, m_lineIDs.at(line), m_columnIDs.at(column - 1));
            if (cell) {
                const int code = cell->OutputType();
                // An unknown code such as 12 leaves the editor blank, and a blank editor is
                // written back as 0.
                editor->setCurrentIndex(code >= 0 && code < kOutputTypeCount ? code : -1);
                if (OutputTypeNeedsItem(code)) {
                    const TXMLReportIntList ids = cell->ItemID();
                    // Only the first item of a stored cell is used; a cell without items starts at
                    // 0 and is refused by CheckAndWrite until one is chosen.
                    m_itemTable[line][column] = ids.Count() > 0 ? ids.Item(0) : 0;
                }
            }
            // Connected after the stored type is set, so that filling the grid does not move the
            // current cell. Using an editor makes its cell current, which ties the item chooser to
            // it. ShowCellItem is called as well because setCurrentCell emits nothing when the
            // cell is already current.
            connect(editor, &QComboBox::currentIndexChanged, this, [this, line, column] {
                m_grid->setCurrentCell(line, column);
                ShowCellItem();
            });
            m_grid->setCellWidget(line, column, editor);
        }
    }
    FillItemChooser();
    // Set last, since ShowCellItem does nothing until the editors, the item table and the chooser
    // all exist.
    m_ready = true;
}

// The caller must stay within the grid and pass a column of at least 1: column 0 has no editor,
// and the result is dereferenced unchecked.
QComboBox& TFrameReportDefOutput::CellEditor(int line, int column) const
{
    return *static_cast<QComboBox*>(m_grid->cellWidget(line, column));
}

int TFrameReportDefOutput::FocusedColumn() const
{
    return m_grid->currentColumn();
}

// Gives 0 when no cell is current or the description column is, so callers see a type that needs
// no item.
int TFrameReportDefOutput::FocusedOutputType() const
{
    const int line = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    if (line < 0 || column < 1)
        return 0;
    return OutputTypeOfName(CellEditor(line, column).currentText());
}

void TFrameReportDefOutput::FillItemChooser()
{
    // The first addItem makes an empty combo box select that entry. Unblocked, the signal would
    // write that item into the current cell.
    const QSignalBlocker quiet(m_itemChooser);
    m_itemChooser->clear();
    // Walking a clone leaves the cursor of the shared dataset where it was.
    std::unique_ptr<DataSet> items = m_items->Clone();
    for (items->First(); !items->Eof(); items->Next()) {
        const int id = items->FieldByName(QStringLiteral("EcItemID")).AsInteger();
        // Item 12 named "Visit" of type "Basic" is shown as "Visit (12)/Basic"; the id is also the
        // entry's data, by which ShowCellItem finds it.
        m_itemChooser->addItem(QStringLiteral("%1 (%2)/%3")
                                   .arg(items->FieldByName(QStringLiteral("EcItemName")).AsString().trimmed(),
                                        QString::number(id),
                                        items->FieldByName(QStringLiteral("EcItemTypeName")).AsString().trimmed()),
                               id);
    }
    m_itemChooser->setCurrentIndex(-1);
}

void TFrameReportDefOutput::ShowCellItem()
{
    const int line = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    if (!m_ready || line < 0 || column < 0)
        return;
    const QSignalBlocker quiet(m_itemChooser);
    if (column >= 1 && OutputTypeNeedsItem(FocusedOutputType()))
        m_itemChooser->setCurrentIndex(m_itemChooser->findData(m_itemTable.at(line).at(column)));
    else
        m_itemChooser->setCurrentIndex(-1);
}

// Stores the choice for the current cell. When that cell's type needs no item, or no cell is
// current, the choice is undone by blanking the chooser.
void TFrameReportDefOutput::ComboBoxEcItemChange()
{
    const int line = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    if (line >= 0 && column >= 1 && OutputTypeNeedsItem(FocusedOutputType())) {
        m_itemTable[line][column] = m_itemChooser->currentData().toInt();
        return;
    }
    const QSignalBlocker quiet(m_itemChooser);
    m_itemChooser->setCurrentIndex(-1);
}

TFrameReportDefOutput::TCell TFrameReportDefOutput::CellFor(int rowID, int columnID) const
{
    const int line = int(m_lineIDs.indexOf(rowID));
    // indexOf gives -1 for an unknown ID, which becomes column 0 and fails the test below. With
    // column IDs 4 and 7, ID 7 is column 2.
    const int column = int(m_columnIDs.indexOf(columnID)) + 1;
    if (line >= 0 && column >= 1) {
        const int code = OutputTypeOfName(CellEditor(line, column).currentText());
        return {code, OutputTypeNeedsItem(code) ? m_itemTable.at(line).at(column) : 0};
    }
    // A condition added or renumbered since the grid was built keeps what the document says.
    const auto stored = FindOutputCell(m_document->OutputCell(), rowID, columnID);
    if (!stored)
        return {};
    // A stored code without a name counts as 0, matching what a blank editor gives.
    const int code = OutputTypeName(stored->OutputType()).isEmpty() ? 0 : stored->OutputType();
    const TXMLReportIntList ids = stored->ItemID();
    return {code, OutputTypeNeedsItem(code) && ids.Count() > 0 ? ids.Item(0) : 0};
}

// Works in two passes so that a refusal leaves the document untouched: every cell is checked
// before the first one is written.
bool TFrameReportDefOutput::CheckAndWrite()
{
    for (int line = 0; line < m_grid->rowCount(); ++line) {
        for (int column = 1; column < m_grid->columnCount(); ++column) {
            // "Fee" passes without an item, while "Item fee" with an entry of 0 is refused.
            if (OutputTypeNeedsItem(OutputTypeOfName(CellEditor(line, column).currentText())) &&
                m_itemTable.at(line).at(column) < 1) {
                MessageDlgWithCaption(tr("Output type"),
                                      QStringLiteral("Selected output type requires that an item are selected. Use "
                                                     "drop down list to select."),
                                      MsgDlgType::mtError, mbOK, 0, 0);
                m_grid->setCurrentCell(line, column);
                m_grid->setFocus();
                return false;
            }
        }
    }
    // Before the first Setup the grid has no lines to check and the condition grid pointers are
    // null, so the document's cells are left alone.
    if (!m_document)
        return true;
    struct TWritten {
        int row;
        int col;
        TCell cell;
    };
    // The new cells are collected before the old ones are cleared, because CellFor may still read
    // the document. Two rows and three columns give six cells, "No output" included; pairs whose
    // condition is gone from the condition grids are dropped.
    QList<TWritten> written;
    for (int row = 0; row < m_rowGrid->RecordCount(); ++row) {
        for (int col = 0; col < m_columnGrid->RecordCount(); ++col) {
            const int rowID = m_rowGrid->RecordID(row);
            const int colID = m_columnGrid->RecordID(col);
            written.append({rowID, colID, CellFor(rowID, colID)});
        }
    }
    TXMLOutputCellList cells = m_document->OutputCell();
    cells.Clear();
    for (const TWritten& entry : written) {
        TXMLOutputCell cell = cells.Add();
        cell.SetRow(entry.row);
        cell.SetCol(entry.col);
        cell.SetOutputType(entry.cell.outputType);
        // An item remembered from an earlier choice of type is not written once the cell's type no
        // longer needs one.
        if (OutputTypeNeedsItem(entry.cell.outputType))
            cell.ItemID().Add(entry.cell.itemID);
    }
    return true;
}

} // namespace qor
