/*
 * Edits the receivers who get a copy of an order. The receivers are kept in m_receivers, row for
 * row with the names in the list widget, and the edits show the one in the current row. Load fills
 * both from a recordset, typing goes through EditReceiver into the current receiver, and Write
 * appends the named receivers to a recordset. Changes to the rows must keep list and m_receivers
 * in step, since the current row is used as the index into both.
 */
#include "CopyToPanel.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "LabFacade.h"
#include "ZVAddressFormList.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>

namespace qor {

namespace {

using namespace LabFacade::Fields;

// Positions in a receiver's list of texts. The first six, kCTName to kCTCity, are also positions
// in m_edits; the last two have no edit.
enum CopyToField { kCTName, kCTReceiver, kCTAddress1, kCTAddress2, kCTZip, kCTCity, kCTAddressId, kCTSortOrder };

// The dataset's field of each receiver field that is text.
const std::pair<const QString&, CopyToField> kTextFields[] = {{kName, kCTName},         {kReceiver, kCTReceiver},
                                                              {kAddress1, kCTAddress1}, {kAddress2, kCTAddress2},
                                                              {kZipCode, kCTZip},       {kCity, kCTCity}};

} // namespace

TLabCopyToPanel::TLabCopyToPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QFormLayout(this);
    m_cxtlCopyTo = Named(new QListWidget(this), QStringLiteral("cxtlCopyTo"));
    layout->addRow(m_cxtlCopyTo);
    // Must stand in the order of CopyToField, because each edit's position becomes its field
    // number.
    const std::pair<const char*, QString> edits[] = {{"edtCTName", tr("Name:")},       {"edtCTReceiver", tr("Receiver:")},
                                                     {"edtCTAddr1", tr("Address 1:")}, {"edtCTAddr2", tr("Address 2:")},
                                                     {"edtCTZip", tr("Zip:")},         {"edtCTCity", tr("City:")}};
    for (const auto& [name, caption] : edits) {
        // Taken before the edit is appended, so it is the position the edit is about to get.
        const int field = int(m_edits.size());
        auto* edit = Named(new QLineEdit(this), QString::fromLatin1(name));
        m_edits << edit;
        AddLabelledRow(*layout, caption, edit);
        // textEdited reports typing only, so the setText calls in ShowReceiver do not come back
        // here as changes.
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { EditReceiver(field, text); });
    }
    m_btnCopyToAddr = Named(new QToolButton(this), QStringLiteral("btnCopyToAddr"));
    m_btnCopyToAddr->setText(tr("Address..."));
    m_btnCopyToRem = Named(new QToolButton(this), QStringLiteral("btnCopyToRem"));
    m_btnCopyToRem->setText(tr("Remove"));
    m_btnCopyToRem->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCopyToAddr);
    buttons->addWidget(m_btnCopyToRem);
    buttons->addStretch();
    layout->addRow(buttons);
    m_cxtlCopyTo->installEventFilter(this);
    connect(m_btnCopyToAddr, &QToolButton::clicked, this, [this] { AddFromAddressBook(); });
    connect(m_btnCopyToRem, &QToolButton::clicked, this, [this] { RemoveFocused(); });
    connect(m_cxtlCopyTo, &QListWidget::currentRowChanged, this, [this] { ShowReceiver(); });
}

void TLabCopyToPanel::Load(DataSet& copyTo)
{
    m_receivers.clear();
    m_cxtlCopyTo->clear();
    for (copyTo.First(); !copyTo.Eof(); copyTo.Next()) {
        // Eight empty texts, one for each CopyToField.
        TReceiver receiver(kCTSortOrder + 1);
        for (const auto& [field, index] : kTextFields)
            receiver[index] = copyTo.FieldByName(field).AsString();
        receiver[kCTAddressId] = copyTo.FieldByName(kAddressID).AsString();
        receiver[kCTSortOrder] = copyTo.FieldByName(kSortOrder).AsString();
        m_receivers << receiver;
        m_cxtlCopyTo->addItem(receiver[kCTName]);
    }
    // Making row 0 current calls ShowReceiver, which fills the edits.
    if (!m_receivers.isEmpty())
        m_cxtlCopyTo->setCurrentRow(0);
    m_btnCopyToRem->setEnabled(!m_receivers.isEmpty());
}

void TLabCopyToPanel::Write(DataSet& copyTo, const QVariant& dataRowId, const QVariant& version) const
{
    for (const TReceiver& receiver : m_receivers) {
        // A receiver without a name, such as an empty row just added, is not stored.
        if (receiver[kCTName].trimmed().isEmpty())
            continue;
        copyTo.Append();
        copyTo.FieldByName(kDataRowID).SetValue(dataRowId);
        copyTo.FieldByName(kVersion).SetValue(version);
        for (const auto& [field, index] : kTextFields)
            copyTo.FieldByName(field).SetAsString(receiver[index]);
        // Kept as text in the panel; one that is empty or no number is stored as 0.
        copyTo.FieldByName(kAddressID).SetAsInteger(receiver[kCTAddressId].toInt());
        copyTo.FieldByName(kSortOrder).SetAsInteger(receiver[kCTSortOrder].toInt());
        copyTo.Post();
    }
}

bool TLabCopyToPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cxtlCopyTo && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Down on the last row adds a receiver. In an empty list the current row is -1 and count()
        // - 1 is -1 too, so the key also adds the first one.
        if (key.key() == Qt::Key_Down && m_cxtlCopyTo->currentRow() == m_cxtlCopyTo->count() - 1) {
            AppendEmptyReceiver();
            return true;
        }
        // Goes through the button, so the key does nothing special while Remove is disabled.
        if (key.key() == Qt::Key_Delete && m_btnCopyToRem->isEnabled()) {
            m_btnCopyToRem->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TLabCopyToPanel::EditReceiver(int field, const QString& text)
{
    if (m_cxtlCopyTo->currentRow() < 0) {
        // With no receiver focused, only typing a name starts a new one; text in the other edits
        // is not taken over.
        if (field != kCTName)
            return;
        AddReceiver(EmptyReceiver());
    }
    // The row is asked for again, because AddReceiver may just have made a new one current.
    m_receivers[m_cxtlCopyTo->currentRow()][field] = text;
    if (field == kCTName)
        m_cxtlCopyTo->currentItem()->setText(text);
    emit Changed();
}

// No address id ("0"), and a sort order one above the number of receivers: the third receiver gets
// "3".
TLabCopyToPanel::TReceiver TLabCopyToPanel::EmptyReceiver() const
{
    return {QString(), {}, {}, {}, {}, {}, QStringLiteral("0"), QString::number(m_receivers.size() + 1)};
}

void TLabCopyToPanel::AddReceiver(const TReceiver& receiver)
{
    m_receivers << receiver;
    // With the signal on, ShowReceiver would run and overwrite the name being typed with the new
    // receiver's empty one. Callers that want the edits refreshed call ShowReceiver themselves.
    const QSignalBlocker quiet(m_cxtlCopyTo);
    m_cxtlCopyTo->addItem(receiver[kCTName]);
    m_cxtlCopyTo->setCurrentRow(int(m_receivers.size()) - 1);
    m_btnCopyToRem->setEnabled(true);
}

// Does not emit Changed; Write skips the receiver until it has a name.
void TLabCopyToPanel::AppendEmptyReceiver()
{
    AddReceiver(EmptyReceiver());
    ShowReceiver();
    m_edits[kCTName]->setFocus();
}

void TLabCopyToPanel::AddFromAddressBook()
{
    TZVAddressFormList addressBook(this);
    if (addressBook.exec() != QDialog::Accepted)
        return;
    const int addressId = addressBook.SelectedAddressID();
    const auto address = [&](const char* field) { return addressBook.GetAddressField(addressId, QString::fromLatin1(field)); };
    const int personId = addressBook.SelectedPersonID();
    // Without a chosen person the address is used alone and the receiver field stays empty.
    const QString person = personId > 0 ? addressBook.GetPersonField(personId, QStringLiteral("Name")) : QString();
    AddReceiver({address("Name"), person, address("Address1"), address("Address2"), address("ZipCode"), address("City"),
                 QString::number(addressId), QString::number(m_receivers.size() + 1)});
    ShowReceiver();
    emit Changed();
}

void TLabCopyToPanel::RemoveFocused()
{
    const int row = m_cxtlCopyTo->currentRow();
    if (row < 0)
        return;
    m_receivers.removeAt(row);
    {
        // The current row would otherwise be reported while the list is being changed;
        // ShowReceiver runs once afterwards instead.
        const QSignalBlocker quiet(m_cxtlCopyTo);
        // takeItem hands the item over to the caller, who has to delete it.
        delete m_cxtlCopyTo->takeItem(row);
        // The focus moves to the row above: removing row 2 focuses row 1, removing row 0 focuses
        // the new row 0, and an empty list has none (-1).
        m_cxtlCopyTo->setCurrentRow(m_receivers.isEmpty() ? -1 : std::max(row - 1, 0));
    }
    ShowReceiver();
    m_btnCopyToRem->setEnabled(!m_receivers.isEmpty());
    // Remove has just been disabled, so the focus goes to the button that can still be used.
    if (m_receivers.isEmpty())
        m_btnCopyToAddr->setFocus();
    emit Changed();
}

// Without a current row all six edits are emptied.
void TLabCopyToPanel::ShowReceiver()
{
    const int row = m_cxtlCopyTo->currentRow();
    for (int field = kCTName; field <= kCTCity; ++field)
        m_edits[field]->setText(row >= 0 ? m_receivers[row][field] : QString());
}

} // namespace qor
