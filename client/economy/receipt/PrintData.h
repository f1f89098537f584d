#pragma once

#include "DataSetTypes.h"

#include <QString>
#include <memory>

namespace qor {

class DataSet;
struct TPayingParty;

// The in-memory datasets of the economy printouts.
namespace EconomyPrintData {

// Fields of the printed lines.
inline const QString kVisitDate = QStringLiteral("VisitDate");
inline const QString kCreatedByInit = QStringLiteral("CreatedByInit");
inline const QString kPrintedSubfee = QStringLiteral("Subfee");
inline const QString kOwnerName = QStringLiteral("OwnerName");
inline const QString kPatientInfo = QStringLiteral("PatientInfo");
inline const QString kStatus = QStringLiteral("Status");
inline const QString kStatusType = QStringLiteral("StatusType");

// An empty dataset of the fields.
std::unique_ptr<DataSet> NewDataSet(const QList<FieldDef>& fields);
FieldDef Money(const QString& name);
// "Liable_for_payment": one row of the payer; CareOf "C/O " and the care-of text, a blank without.
std::unique_ptr<DataSet> LiableForPayment(const TPayingParty& payer);

} // namespace EconomyPrintData

} // namespace qor
