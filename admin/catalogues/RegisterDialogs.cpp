/*
 * Provides two dialogs for register nodes: one picks an address, the other edits the name,
 * description and active flag of a row. The address list is read once by Load and then filtered
 * locally, and the caller takes the chosen id after the dialog was accepted. The edit dialog only
 * copies between a row and its fields, so the caller loads the row before showing it and stores,
 * posts and sends it afterwards. Neither dialog writes to the server.
 */
#include "RegisterDialogs.h"

#include "AddressFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// Used as column indexes, so the order must match the header labels set in the constructor: the
// name is column 0, the id column 3.
enum AddressColumn { colName, ColAddress1, ColAddress2, colAddressID };

const TAdminCoClass kAddresses{"CoAdminAddress", "{B201F845-B581-4F87-B512-FA0170308E1C}", AddressFacade::kCoClass};

} // namespace

TZVAddAddress::TZVAddAddress(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVAddAddress"))
{
    setWindowTitle(tr("Address list"));
    EditFilter = new QLineEdit(this);
    EditFilter->setObjectName(QStringLiteral("EditFilter"));
    cxTreeAddress = new QTreeWidget(this);
    cxTreeAddress->setObjectName(QStringLiteral("cxTreeAddress"));
    cxTreeAddress->setHeaderLabels({tr("Name"), tr("Address 1"), tr("Address 2"), QStringLiteral("AddressID")});
    // The id travels hidden in each row, where btnOKClick reads it back.
    cxTreeAddress->setColumnHidden(colAddressID, true);
    cxTreeAddress->setRootIsDecorated(false);
    cxTreeAddress->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxTreeAddress->setTextElideMode(Qt::ElideRight);
    // Names and first lines shown whole as far as the dialog allows; the second line takes the rest.
    cxTreeAddress->setColumnWidth(colName, 250);
    cxTreeAddress->setColumnWidth(ColAddress1, 140);
    auto* filter = new QFormLayout();
    filter->addRow(tr("Filter:"), EditFilter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(cxTreeAddress);
    const TDialogButtons buttons = AddOkCancel(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVAddAddress::btnOKClick);
    // Each change of the text rebuilds the list from the addresses in memory, without a call to
    // the server.
    connect(EditFilter, &QLineEdit::textChanged, this, &TZVAddAddress::ApplyFilter);
    resize(520, 400);
}

void TZVAddAddress::Load(const QString& serverName, const QString& ticket)
{
    // If the call throws, the assignment does not happen and the earlier addresses stay.
    m_addresses = TRemoteFacade(kAddresses, serverName).Call(ticket, AddressFacade::GetAddresses, 0, false);
    // A text already typed keeps its effect on the newly read list.
    ApplyFilter(EditFilter->text());
}

void TZVAddAddress::ApplyFilter(const QString& text)
{
    // Deletes the rows and with them the current one, so a choice made earlier does not survive a
    // change of the filter.
    cxTreeAddress->clear();
    // Before Load there is no data set to walk, and the list just stays empty.
    if (!m_addresses)
        return;
    for (m_addresses->First(); !m_addresses->Eof(); m_addresses->Next()) {
        const QString name = m_addresses->FieldByName(QStringLiteral("Name")).AsString();
        // Matches anywhere in the name: "lab" finds both "Laboratory" and "Eye Lab". An empty text
        // is contained in every name.
        if (!name.contains(text, Qt::CaseInsensitive))
            continue;
        // The tree given as parent appends the row and owns it.
        auto* node = new QTreeWidgetItem(cxTreeAddress);
        node->setText(colName, name);
        node->setText(ColAddress1, m_addresses->FieldByName(QStringLiteral("Address1")).AsString());
        node->setText(ColAddress2, m_addresses->FieldByName(QStringLiteral("Address2")).AsString());
        node->setText(colAddressID, m_addresses->FieldByName(QStringLiteral("AddressID")).AsString());
    }
}

// Goes by the current row, not by the selection. Without one the dialog ends as cancelled and
// AddressID keeps its former value, 0 at first.
void TZVAddAddress::btnOKClick()
{
    const QTreeWidgetItem* focused = cxTreeAddress->currentItem();
    if (!focused) {
        reject();
        return;
    }
    // Stored before accept(), so the id is in place when the caller resumes.
    m_addressId = focused->text(colAddressID).toInt();
    accept();
}

TZVEditRegName::TZVEditRegName(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditRegName"))
{
    DBEditName = new QLineEdit(this);
    DBEditName->setObjectName(QStringLiteral("DBEditName"));
    DBMemoDesc = new QPlainTextEdit(this);
    DBMemoDesc->setObjectName(QStringLiteral("DBMemoDesc"));
    DBMemoDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBCheckBoxActive = new QCheckBox(tr("Active"), this);
    DBCheckBoxActive->setObjectName(QStringLiteral("DBCheckBoxActive"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), DBEditName);
    fields->addRow(tr("Description:"), DBMemoDesc);
    fields->addRow(QString(), DBCheckBoxActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancel(*this);
    layout->addWidget(buttons.box);
    // OK leads to btnOKClick, which accepts only with a name.
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditRegName::btnOKClick);
}

void TZVEditRegName::LoadRow(const DataSet& row)
{
    DBEditName->setText(row.FieldByName(QStringLiteral("Name")).AsString());
    DBMemoDesc->setPlainText(row.FieldByName(QStringLiteral("Description")).AsString());
    DBCheckBoxActive->setChecked(row.FieldByName(QStringLiteral("Active")).AsBoolean());
}

// Counterpart of LoadRow for the same three fields. It does not post, so the caller can set
// further fields first.
void TZVEditRegName::StoreRow(DataSet& row) const
{
    row.FieldByName(QStringLiteral("Name")).SetAsString(DBEditName->text());
    row.FieldByName(QStringLiteral("Description")).SetAsString(DBMemoDesc->toPlainText());
    row.FieldByName(QStringLiteral("Active")).SetAsBoolean(DBCheckBoxActive->isChecked());
}

void TZVEditRegName::btnOKClick()
{
    // With an empty name nothing happens, no message either; the dialog waits for a name or a
    // cancel.
    if (!DBEditName->text().isEmpty())
        accept();
}

} // namespace qor
