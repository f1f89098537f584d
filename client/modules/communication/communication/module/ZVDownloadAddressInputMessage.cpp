/*
 * Lets the user tick the addresses of a received register message and imports the ticked ones in
 * one server call. Initialize reads the entries, looks up the stored address for each and fills
 * the list; selecting a row shows message and register values side by side. List rows, m_entries
 * and m_stored share one index, so the three must stay in the same order and length. One field
 * table drives the labels, the lookup and the rows sent to the server.
 */
#include "ZVDownloadAddressInputMessage.h"

#include "AddressFacade.h"
#include "AddressServiceFacades.h"
#include "CommunicationCalls.h"
#include "CommunicationImages.h"
#include "DataSet.h"
#include "QorMessage.h"

#include <QCborArray>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

namespace Fields = AddressFacade::Fields;

// The shown fields: label name, caption, the register's field and the entry's value.
struct ShownField {
    const char* label;
    const char* caption;
    QLatin1StringView registerField;
    // A pointer to member lets the loops read the matching value from any entry, so a new field
    // needs just one more table line.
    QString QorMessage::AddressRegisterEntry::*value;
};

const ShownField kShownFields[] = {
    {"Name", "Name:", Fields::kName, &QorMessage::AddressRegisterEntry::name},
    {"Address1", "Address1:", Fields::kAddress1, &QorMessage::AddressRegisterEntry::address1},
    {"Address2", "Address2:", Fields::kAddress2, &QorMessage::AddressRegisterEntry::address2},
    {"ZipCode", "Zipcode:", Fields::kZipCode, &QorMessage::AddressRegisterEntry::zipCode},
    {"City", "City:", Fields::kCity, &QorMessage::AddressRegisterEntry::city},
    {"Country", "Country:", Fields::kCountry, &QorMessage::AddressRegisterEntry::country},
    {"EId", "EId:", Fields::kEID, &QorMessage::AddressRegisterEntry::id},
    {"Phone", "Phonenumber:", Fields::kPhoneNumber, &QorMessage::AddressRegisterEntry::phoneNumber},
    {"Fax", "Fax number:", Fields::kFaxNumber, &QorMessage::AddressRegisterEntry::faxNumber},
    {"Email", "Email:", Fields::kEmail, &QorMessage::AddressRegisterEntry::email},
    {"State", "State:", Fields::kState, &QorMessage::AddressRegisterEntry::state},
};

// The positions of a service list that are kept.
constexpr int kMaxServices = 101;

// Searches the services for the address download service and returns the SenderEID of the first
// match. Initialize passes it to the reader of the entries, which may refuse the message.
QString TrustedSender()
{
    const FacadeDataSet services = CallSession(AdminGantuFacade::GetServices);
    for (services->First(); !services->Eof(); services->Next())
        if (services->FieldByName(QStringLiteral("GantuService")).AsString() == AdminGantuFacade::kAddressDownloadService)
            return services->FieldByName(QStringLiteral("SenderEID")).AsString();
    return {};
}

TRegisterAddress StoredAddress(const QString& eid)
{
    const FacadeDataSet found = CallSession(AddressFacade::GetAddressesByEID, eid);
    TRegisterAddress stored;
    // Only a single match counts as the stored address. With two addresses under the same EID,
    // neither is chosen and the register column stays blank for that entry.
    if (eid.isEmpty() || found->RecordCount() != 1)
        return stored;
    stored.addressId = found->FieldByName(Fields::kAddressID).AsInteger();
    for (const ShownField& field : kShownFields)
        stored.values.insert(field.registerField, found->FieldByName(field.registerField).AsString());
    return stored;
}

} // namespace

TZVDownloadAddressInputMessage::TZVDownloadAddressInputMessage(QWidget* owner)
    : TfrmCommunication_ActionBase(owner), m_list(new QListWidget(this)), m_refusal(new QLabel(this))
{
    m_list->setObjectName(QStringLiteral("chkAddressList"));
    m_refusal->setObjectName(QStringLiteral("lblRefusal"));
    m_refusal->setWordWrap(true);
    m_refusal->hide();
    auto* values = new QGridLayout;
    values->addWidget(NewPictureCaption(this, QStringLiteral("ImgMessage"), MessagePictureIcon(TMessagePicture::Message),
                                        tr("Info in message")),
                      0, 1);
    values->addWidget(NewPictureCaption(this, QStringLiteral("ImgQor"), MessagePictureIcon(TMessagePicture::SystemInfo),
                                        tr("Info in Qor")),
                      0, 2);
    int row = 1;
    for (const ShownField& field : kShownFields) {
        const QString name = QLatin1String(field.label);
        auto* message = new QLabel(this);
        message->setObjectName(QStringLiteral("lbl") + name);
        // QLabel would otherwise guess the format and could render text from the message as
        // markup; as plain text it appears literally.
        message->setTextFormat(Qt::PlainText);
        auto* stored = new QLabel(this);
        stored->setObjectName(QStringLiteral("lbl") + name + QStringLiteral("Qor"));
        stored->setTextFormat(Qt::PlainText);
        values->addWidget(new QLabel(tr(field.caption), this), row, 0);
        values->addWidget(message, row, 1);
        values->addWidget(stored, row, 2);
        // The labels are stored under the table's label name, the same key ShowSelected uses to
        // find them.
        m_messageLabels.insert(name, message);
        m_registerLabels.insert(name, stored);
        ++row;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Addresses to import"), this));
    layout->addWidget(m_list);
    layout->addWidget(m_refusal);
    layout->addLayout(values);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
    // Ticking or unticking an entry may change the result of CanAccept, so listeners are told at
    // each change.
    connect(m_list, &QListWidget::itemChanged, this, [this] { emit OnCanAccept(this); });
}

void TZVDownloadAddressInputMessage::Initialize()
{
    QorMessage::TXMLQorMessage message = QorMessage::LoadQorMessage(MessageXML());
    try {
        m_entries = QorMessage::ReadAddressRegisterEntries(message, TrustedSender());
    } catch (const QorMessage::MessageContentError& refused) {
        m_refusal->setText(refused.Message());
        m_refusal->show();
        return;
    }
    // The blocker lasts to the end of the function. It keeps each new check mark from emitting
    // OnCanAccept, and also silences the row change below, which is why ShowSelected is called by
    // hand.
    const QSignalBlocker block(m_list);
    for (QorMessage::AddressRegisterEntry& entry : m_entries) {
        // Only the first kMaxServices types are kept: of 120, those at positions 0 to 100 remain.
        entry.addedTypes = entry.addedTypes.mid(0, kMaxServices);
        // One element is appended per entry even when no address was found, which keeps the
        // indexes aligned.
        m_stored.append(StoredAddress(entry.id));
        auto* item = new QListWidgetItem(entry.name, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    ClearLabels();
    if (m_list->count() > 0) {
        MarkModified();
        m_list->setCurrentRow(0);
        ShowSelected();
    }
}

void TZVDownloadAddressInputMessage::ClearLabels()
{
    for (QLabel* label : m_messageLabels)
        label->clear();
    for (QLabel* label : m_registerLabels)
        label->clear();
}

void TZVDownloadAddressInputMessage::ShowSelected()
{
    const int row = m_list->currentRow();
    // The current row is -1 when nothing is selected; the labels then stay as they are.
    if (row < 0 || row >= m_entries.size())
        return;
    ClearLabels();
    for (const ShownField& field : kShownFields) {
        const QString name = QLatin1String(field.label);
        m_messageLabels.value(name)->setText(m_entries[row].*field.value);
        m_registerLabels.value(name)->setText(m_stored[row].values.value(field.registerField));
    }
}

bool TZVDownloadAddressInputMessage::CanAccept()
{
    // Asking also marks the frame as modified, whatever the answer.
    MarkModified();
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

// Builds the rows for the server from the register's own field definitions, cut down to the
// address id and the shown fields, so types and sizes match those of a new address.
std::unique_ptr<DataSet> TZVDownloadAddressInputMessage::TickedEntries(QCborArray& addedTypes) const
{
    auto entries = std::make_unique<DataSet>();
    const FacadeDataSet address = CallSession(AddressFacade::GetNewAddress);
    for (const FieldDef& def : address->FieldDefs())
        if (def.name == Fields::kAddressID ||
            std::ranges::any_of(kShownFields, [&def](const ShownField& field) { return def.name == field.registerField; }))
            entries->AddFieldDef(def);
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() != Qt::Checked)
            continue;
        entries->Append();
        // The id is set only for an entry with a stored address; for the others the field is left
        // unset.
        if (m_stored[i].addressId > 0)
            entries->FieldByName(Fields::kAddressID).SetAsInteger(m_stored[i].addressId);
        for (const ShownField& field : kShownFields)
            entries->FieldByName(field.registerField).SetAsString(m_entries[i].*field.value);
        entries->Post();
        // The types are added in step with the rows. If entries 0 and 2 are ticked, their lists
        // stand at positions 0 and 1, just as their rows do.
        addedTypes.append(QCborArray::fromStringList(m_entries[i].addedTypes));
    }
    return entries;
}

void TZVDownloadAddressInputMessage::Accept()
{
    TfrmCommunication_ActionBase::Accept();
    QCborArray addedTypes;
    const std::unique_ptr<DataSet> entries = TickedEntries(addedTypes);
    CallSession(AddressFacade::ImportAddresses, FacadeRows(*entries), addedTypes);
    // The status is set after the import call has returned, so an import that throws leaves the
    // message open and the frame modified.
    CommunicationMessages::SetMessageStatus(MsgInID(), QStringLiteral("P"), AdminGantuFacade::kAddressDownloadService);
    SetStatus(QStringLiteral("P"));
    ClearModified();
}

} // namespace qor
