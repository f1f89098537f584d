/*
 * Builds the dialogs in which the user picks one row of a dataset. The base form creates the
 * label, grid and buttons from a column list, and each derived form only supplies its texts, help
 * context and columns. ShowRows copies the dataset into the grid and SelectedRow gives back a
 * position, which the caller applies to the same dataset. This works only while grid and dataset
 * keep the same order and the dataset's filter is unchanged between the two calls.
 */
#include "EconomySelectionForms.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcClientFacade.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

constexpr int kOpenCashRegisterHelp = 113024;
constexpr int kSelectEcModuleHelp = 113029;
constexpr int kSelectEcContractHelp = 113028;
constexpr int kSelectSummationTypeHelp = 113048;

} // namespace

// The column list is moved into m_columns, so the body must read the member and not the parameter.
// Widgets are created with this form as parent, and Qt deletes them with it.
TEcRowSelectionForm::TEcRowSelectionForm(QWidget* owner, const QString& name, const QString& caption, const QString& label,
                                         int helpContext, QList<TColumn> columns)
    : TZVStoredPosForm(owner, name), m_grid(new QTreeWidget(this)), m_columns(std::move(columns))
{
    setWindowTitle(caption);
    SetHelpContext(helpContext);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(label, this);
    layout->addWidget(text);
    m_grid->setObjectName(QStringLiteral("cxGrid1"));
    m_grid->setRootIsDecorated(false);
    m_grid->setColumnCount(int(m_columns.size()));
    QStringList captions;
    for (const TColumn& column : m_columns)
        captions << column.caption;
    m_grid->setHeaderLabels(captions);
    // The widths add up to the least width of the grid; the cash register dialog gives 45 + 202 +
    // 186 = 433.
    int columnsWidth = 0;
    for (int i = 0; i < m_columns.size(); ++i) {
        m_grid->setColumnWidth(i, m_columns.at(i).width);
        columnsWidth += m_columns.at(i).width;
    }
    // As wide as its columns, so that none is cut off.
    KeepWideEnoughFor(*m_grid, columnsWidth);
    layout->addWidget(m_grid);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    // A double click accepts the dialog just as OK does; the first click has already made the row
    // current.
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons.box);
}

void TEcRowSelectionForm::ShowRows(DataSet& rows)
{
    m_grid->clear();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto* item = new QTreeWidgetItem(m_grid);
        // A column without a field is skipped and its cells stay blank; looking up an empty field
        // name is avoided.
        for (int i = 0; i < m_columns.size(); ++i)
            if (!m_columns.at(i).field.isEmpty())
                item->setText(i, rows.FieldByName(m_columns.at(i).field).AsString());
    }
    // A preselected first row lets OK work at once. With no rows there is no current item and
    // SelectedRow gives -1.
    if (m_grid->topLevelItemCount() > 0)
        m_grid->setCurrentItem(m_grid->topLevelItem(0));
}

// The index equals the dataset position because the items are added in dataset order and the grid
// is not sorted. Switching on sorting would make callers move to the wrong row.
int TEcRowSelectionForm::SelectedRow() const
{
    return m_grid->currentItem() ? m_grid->indexOfTopLevelItem(m_grid->currentItem()) : -1;
}

TFormOpenCashRegister::TFormOpenCashRegister(QWidget* owner)
    : TEcRowSelectionForm(
          owner, QStringLiteral("FormOpenCashRegister"), tr("Open cash register"), tr("Select cash register:"),
          kOpenCashRegisterHelp,
          {{kEcCashRegID, QString(), 45}, {kEcCashRegName, tr("Cash register"), 202}, {kEcModuleName, tr("Module"), 186}})
{
}

TFormSelectEcModule::TFormSelectEcModule(QWidget* owner)
    : TEcRowSelectionForm(owner, QStringLiteral("FormSelectEcModule"), tr("Select module"), tr("Select module:"),
                          kSelectEcModuleHelp, {{kEcModuleID, QStringLiteral("#"), 45}, {kEcModuleName, tr("Module"), 191}})
{
}

// The code column is bound to no field, so it shows its caption above empty cells.
TFormSelectEcContract::TFormSelectEcContract(QWidget* owner)
    : TEcRowSelectionForm(owner, QStringLiteral("FormSelectEcContract"), tr("Select agreement"), tr("Select agreement:"),
                          kSelectEcContractHelp,
                          {{kEcContractID, tr("ID"), 45}, {QString(), tr("Code"), 60}, {kName, tr("Name"), 250}})
{
}

// The last column has neither field nor caption and only adds 20 to the grid's width.
TFormSelectSummationType::TFormSelectSummationType(QWidget* owner)
    : TEcRowSelectionForm(owner, QStringLiteral("FormSelectSummationType"), tr("Select summationtype"), tr("Select type:"),
                          kSelectSummationTypeHelp,
                          {{kName, tr("Summation type"), 150},
                           {QStringLiteral("Description"), tr("Description"), 250},
                           {QString(), QString(), 20}})
{
}

} // namespace qor
