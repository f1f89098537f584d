#pragma once

#include <QCborArray>
#include <QDate>

namespace qor {

class CallContext;
class DataSet;
struct EditableTable;

// Server codes of the card-read log (texts in CardReadErrorTexts.cpp).
inline constexpr int kCardReadDocumentCode = 325; // XmlData that is not a CardReaderDk document
inline constexpr int kCardReadPatientCode = 326;  // a PatientID of no patient
inline constexpr int kCardReadHandlerCode = 327;  // HandledBy set to another user than the caller
inline constexpr int kCardReadCreatedCode = 328;  // a read without Created

// The most characters of a read's XmlData.
inline constexpr int kCardReadMaxXml = 64 * 1024;

// What the client writes of a read (Arrived is the server's).
const EditableTable& CardReadTable();

// Reads are seen and written by members of their unit (244); a read of a unit the caller is no
// member of answers no row.
QCborArray NewCardReadResult(CallContext& context);
QCborArray CardReadResult(CallContext& context, int crid);
// The unit's reads of that day with CodeNumber and Name of matched patients, newest first.
QCborArray UnitCardReadsResult(CallContext& context, int unitId, const QDate& day);
// Checks each row (the codes above, 244 for a unit of which the caller is no member, 15 for a
// stored row of such a unit) and writes the delta. The number of rows written.
int SaveCardReads(CallContext& context, const DataSet& delta);

} // namespace qor
