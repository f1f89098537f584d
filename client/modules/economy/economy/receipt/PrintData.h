#pragma once

#include "ArticleArray.h"
#include "DataSetTypes.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace qor {

class DataSet;
class TZVParty;
class UserCache;
struct TPayingParty;

// What printed lines share: the owner of all lines with one (0 when they differ, -1 when none has
// one), the first and last visit dates and the one visit date (invalid once two differ).
struct TLineSpan {
    int commonOwner = -1;
    QDate firstDate{9999, 12, 31};
    QDate lastDate;
    std::optional<QDate> visitDate;
    bool visitDatesDiffer = false;

    void Add(const TTrArticle& line);
};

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
enum class TCareOf { Prefixed, AsStored };
// "Liable_for_payment": one row of the payer; CareOf "C/O " and the care-of text, a blank without,
// or the care-of text as stored.
std::unique_ptr<DataSet> LiableForPayment(const TPayingParty& payer, TCareOf careOf = TCareOf::Prefixed);
// "Payment_Articles": a row per line with its items' names in the columns of their types (each
// with its "Details"); span, when given, takes every line.
std::unique_ptr<DataSet> PaymentArticles(const TArticleArray& articles, const TEcItemTypeNameArr& types, UserCache& users,
                                         TLineSpan* span = nullptr);

// A refund or cancellation printout: its report item, the calling view's party, the patient, the
// printout's unit and the print option (below 1 the user picks the printout, else that definition).
struct TUndoPrintout {
    QString reportItem;
    const TZVParty* party = nullptr;
    int patientId = 0;
    int unitId = 0;
    int printOption = 0;
};
// Prints "Payment_Main" with "Liable_for_payment" and the lines "Payment_Articles" when given.
void PrintUndoing(const TUndoPrintout& printout, DataSet& paymentMain, DataSet* liable, DataSet* articles);

} // namespace EconomyPrintData

} // namespace qor
