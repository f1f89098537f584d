#pragma once

#include "QorMessage.h"

namespace qor {

class DataSet;

// The datasets of a new lab result that a received result message fills, opened by the caller
// on the lab facade's recordsets.
struct TLabResultDataSets {
    DataSet& groups;
    DataSet& analyses;
    DataSet& address;
    DataSet& medications;
    DataSet& copyTo;
};

// Appends and posts, from the message's "QorLabResult" body: one group per specimen (GroupId
// from 1 by position) followed by its analyses, the envelope's sending system as the address
// when takeSenderAddress (the user linked no address of the register), one medication per
// "Medication" (SortOrder from 0) and one copy receiver per "CopyTo" with a name (SortOrder its
// position among all of them). Empty elements leave their fields null; comments and texts get
// CR LF line breaks; an image is kept as its decoded bytes. The body is read whole first: a time
// or image that does not read throws XmlError and nothing is appended.
void LabResultDocToDataSets(QorMessage::TXMLQorMessage document, const TLabResultDataSets& targets, bool takeSenderAddress);

// Appends and posts one address row (Name, Address1, Address2, ZipCode, City) of the sending
// system; the empty texts of the address lines stay null.
void AppendSendingSystemAddress(DataSet& address, QorMessage::TXMLFromSystem from);

} // namespace qor
