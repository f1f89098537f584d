/*
 * Shows the addresses that resemble a new one and asks whether to save it anyway. The constructor
 * builds an empty read-only grid from the column table, and SetDataSet fills it from the same
 * table, so headers and cells stay in step. The answer is the dialog's result: accepted for Yes,
 * rejected for No.
 */
#include "ZVAddressDuplicate.h"

#include "AddressRegister.h"
#include "DataSet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

using namespace AddressFacade::Fields;

namespace {

constexpr int kHelpContext = 111007;

// The header is kept as plain source text because the table is a compile-time constant; it is
// translated when the dialog is built.
struct Column {
    QLatin1StringView field;
    const char* header;
};

// The order here is the order on screen, and the grid's column count follows from the number of
// entries.
constexpr Column kColumns[] = {{kName, "Name"}, {kAddress1, "Address 1"}, {kAddress2, "Address 2"}, {kZipCode, "Zipcode"},
                               {kCity, "City"}, {kPhoneNumber, "Phone"},  {kFaxNumber, "Fax"}};

} // namespace

TZVAddressDuplicate::TZVAddressDuplicate(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVAddressDuplicate")), m_grid(new QTableWidget(0, int(std::size(kColumns)), this))
{
    setWindowTitle(tr("Address duplicate check"));
    SetHelpContext(kHelpContext);
    m_grid->setObjectName(QStringLiteral("grdAddresses"));
    QStringList headers;
    for (const Column& column : kColumns)
        headers << tr(column.header);
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    auto* btnYes = new QPushButton(tr("Yes"), this);
    btnYes->setObjectName(QStringLiteral("btnYes"));
    // Enter therefore means Yes and saves the address.
    btnYes->setDefault(true);
    auto* btnNo = new QPushButton(tr("No"), this);
    btnNo->setObjectName(QStringLiteral("btnNo"));
    auto* btnHelp = new QPushButton(tr("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    auto* buttons = new QHBoxLayout;
    // The stretch factor gives the question the spare width and keeps the buttons at the right.
    buttons->addWidget(new QLabel(tr("Do you want to save the new address anyway?"), this), 1);
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    buttons->addWidget(btnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The following address(es) has simularities in name, address, or phonenumber"), this));
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(760, 320);
    connect(btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnNo, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

// Replaces the rows shown before, so it can be called again. It walks the caller's dataset from
// the first row and leaves it at the end; an empty dataset gives an empty grid.
void TZVAddressDuplicate::SetDataSet(DataSet& rows)
{
    // Drops the old rows and their items but keeps the column headers.
    m_grid->setRowCount(0);
    int row = 0;
    for (rows.First(); !rows.Eof(); rows.Next(), ++row) {
        m_grid->insertRow(row);
        // The cells are read from the dataset's current row, so a grid row must be complete before
        // Next() moves on. The grid owns the items it is given.
        for (int column = 0; column < int(std::size(kColumns)); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(AddressFieldText(rows, kColumns[column].field)));
    }
    // Comes after the loop because the widths are measured from the cells now present.
    m_grid->resizeColumnsToContents();
}

} // namespace qor
