#pragma once

#include <QString>

class QComboBox;
class QDate;

namespace qor {

class DataSet;
struct FacadeSession;

// The interval periods, dosage texts, ATC matching and sent-version state the Danish edition
// shares with the Swedish one live in client/framework/prescsupport/common (PrescriptionSvCommon.h,
// PrescriptionTexts.h).

// How a new form goes out; carried as the data of combo items.
enum TDkOutputType : int {
    dkNone = 0,
    dkPrinter = 1,
    dkEPrescription = 2,
};

// "None", "Printer" and, unless noEPrescription, "e-Prescription"; each item's data is its output
// type. The selection is the caller's.
void FillOutputTypeDkCombo(QComboBox& combo, bool noEPrescription);
// "P" printer, "E" e-prescription; dkNone for anything else.
int DeliveryTypeToOutputType(const QString& letter);
// 1 "P", 2 "E", anything else "N".
QString OutputTypeToDeliveryType(int outputType);

// Text + ", " + the trimmed part when that is not empty, else the text.
QString AppendCommaPart(const QString& text, const QString& part);
// The trimmed Name, then Dosage and Indication by AppendCommaPart, of the current record.
QString DrugLineSummary(const DataSet& row);
// A woman ("F") of 11 to 50 whole years, or one whose birth date is not known.
bool IsWomanOfFertileAge(const QString& sex, const QDate& birthDate);

// 0 never sent, 1 sent but not in this version, 2 this version was sent. Facade errors pass.
int GetRowSentState(const FacadeSession& session, int dataRowId, int version);

} // namespace qor
