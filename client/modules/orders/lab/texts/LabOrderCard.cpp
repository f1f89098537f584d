/*
 * Defines and fills the one-record dataset that describes a lab order as a card. AddFields must
 * have defined the fields before Fill runs, since Fill looks them up by name. Fill appends the
 * record, copies the order, signal and laboratory data into it and completes it last. The
 * laboratory's address id goes back to the caller as the return value and is not written to the
 * card.
 */
#include "LabOrderCard.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "ExamCodes.h"
#include "JournalRowFields.h"
#include "LabFacade.h"
#include "LabPreviewTexts.h"

namespace qor::LabOrderCard {

namespace {

using namespace LabFacade::Fields;

// Names that exist on the card alone. The order row keeps the user id in ReferredBy and ReplyTo
// themselves, where the card keeps the user's name.
const QString kReferredById = QStringLiteral("ReferredById");
const QString kReplyToId = QStringLiteral("ReplyToId");
const QString kContBlood = QStringLiteral("ContBlood");

// A user id field and its name field, from the order's user data id when above 0.
void CopyUser(DataSet& card, const DataSet& order, const QString& field, const QString& idField)
{
    // The same field name means an id in the order and a name in the card. With 12 in the order's
    // ReferredBy, the card gets ReferredById 12 and that user's name in ReferredBy. An id of 0 or
    // below leaves both card fields unset.
    const Field& user = order.FieldByName(field);
    if (user.AsInteger() <= 0)
        return;
    card.FieldByName(idField).SetAsInteger(user.AsInteger());
    card.FieldByName(field).SetAsString(LabPreviewTexts::UserName(user));
}

void FillOrderFields(DataSet& card, DataSet& order, DataSet& contagiousBlood)
{
    // Set first, so that an order without signals reads as an explicit false. Of several signals
    // only the first record's text and comment are used.
    card.FieldByName(kContBlood).SetAsBoolean(false);
    contagiousBlood.First();
    if (!contagiousBlood.IsEmpty()) {
        card.FieldByName(kContBlood).SetAsBoolean(true);
        card.FieldByName(QStringLiteral("ContBloodText")).SetAsString(contagiousBlood.FieldByName(kText).AsString());
        card.FieldByName(QStringLiteral("ContBloodComment")).SetAsString(contagiousBlood.FieldByName(kComment).AsString());
    }
    CopyUser(card, order, kReferredBy, kReferredById);
    CopyUser(card, order, kReplyTo, kReplyToId);
    // Copies the values untyped, which lets the memo fields and the date-time field share one
    // loop.
    for (const QString& field : {kReferralComment, kAnamnesis, kComment, kRequestedSampleTime})
        card.FieldByName(field).SetValue(order.FieldByName(field).Value());
    // The card shows the name of the priority, not its code. The code is trimmed because the
    // lookup should not see padding blanks.
    card.FieldByName(kPriority).SetAsString(
        CoExamCodes::GetPriorityCodes()->FindName(order.FieldByName(kPriority).AsString().trimmed()));
    card.FieldByName(QStringLiteral("OrderId")).SetAsString(order.FieldByName(kDataRowID).AsString());
}

int FillReceiverFields(DataSet& card, DataSet& receiver)
{
    card.FieldByName(QStringLiteral("AddressName")).SetAsString(receiver.FieldByName(kName).AsString());
    for (const QString& field : {kAddress1, kAddress2, kZipCode, kCity})
        card.FieldByName(field).SetAsString(receiver.FieldByName(field).AsString());
    // Turns a negative id into 0, the value that Fill also answers when there is no laboratory.
    return std::max(receiver.FieldByName(kAddressID).AsInteger(), 0);
}

} // namespace

void AddFields(DataSet& card)
{
    AddJournalRowFields(card);
    const FieldDef fields[] = {
        {kReferredById, FieldType::Integer},
        {kReplyToId, FieldType::Integer},
        {kReferredBy, FieldType::String, 50},
        {kReplyTo, FieldType::String, 50},
        {kReferralComment, FieldType::Memo},
        {kAnamnesis, FieldType::Memo},
        {kComment, FieldType::Memo},
        {kPriority, FieldType::String, 20},
        {kRequestedSampleTime, FieldType::DateTime},
        {kAddressID, FieldType::Integer},
        {QStringLiteral("AddressName"), FieldType::String, 50},
        {kAddress1, FieldType::String, 50},
        {kAddress2, FieldType::String, 50},
        {kZipCode, FieldType::String, 10},
        {kCity, FieldType::String, 50},
        {kContBlood, FieldType::Boolean},
        {QStringLiteral("ContBloodText"), FieldType::String, 50},
        {QStringLiteral("ContBloodComment"), FieldType::Memo},
        {QStringLiteral("OrderId"), FieldType::String, 30},
    };
    for (const FieldDef& field : fields)
        card.AddFieldDef(field);
}

int Fill(DataSet& card, DataSet& order, DataSet& receiver, DataSet& contagiousBlood)
{
    card.Append();
    order.First();
    receiver.First();
    // Without an order the signals are not read either, so ContBlood stays unset and is not
    // written as false.
    if (!order.IsEmpty())
        FillOrderFields(card, order, contagiousBlood);
    const int addressId = receiver.IsEmpty() ? 0 : FillReceiverFields(card, receiver);
    // The record is completed as the last step, by Post here or by way of the journal-row helper
    // when there is an order. Fields set after this point would miss the append, so new ones
    // belong above it.
    if (order.IsEmpty())
        card.Post();
    else
        FillJournalRowFields(card, order);
    return addressId;
}

} // namespace qor::LabOrderCard
