#pragma once

namespace qor {

class DataSet;

// The order card's own dataset ("Lab_order") beside the order's line datasets.
namespace LabOrderCard {

// The journal-row fields, then ReferredById, ReplyToId, ReferredBy, ReplyTo, ReferralComment,
// Anamnesis, Comment, Priority (its text), RequestedSampleTime, AddressId (left empty),
// AddressName, Address1, Address2, ZipCode, City, ContBlood, ContBloodText, ContBloodComment and
// OrderId.
void AddFields(DataSet& card);

// Appends and posts the card's one record from the order row, its laboratory and the patient's
// contagious-blood signals (an empty order leaves the order fields empty). Answers the
// laboratory's address id, 0 without one.
int Fill(DataSet& card, DataSet& order, DataSet& receiver, DataSet& contagiousBlood);

} // namespace LabOrderCard

} // namespace qor
