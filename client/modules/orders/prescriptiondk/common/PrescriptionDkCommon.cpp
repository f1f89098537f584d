/*
 * Small helpers for the Danish prescription forms: they translate between output types, stored
 * letters and combo items, join drug texts, judge fertile age and look up whether a form was sent.
 * They keep no state between calls, and the sent lookup is the one that calls a facade.
 */
#include "PrescriptionDkCommon.h"

#include "Clock.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PrescDkFacade.h"
#include "PrescriptionSvCommon.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

constexpr int kFirstFertileYear = 11;
constexpr int kLastFertileYear = 50;

QString Tr(const char* text)
{
    return QCoreApplication::translate("PrescriptionDk", text);
}

// Whole years counted from average-length months, as the fertile-age rule counts them.
int WholeYearsOfAverageMonths(const QDate& birthDate, const QDate& today)
{
    // Integer division drops a started year: 599 months give 49. As days are counted, the age may
    // change slightly off the calendar birthday.
    return WholeMeanMonths(double(birthDate.daysTo(today))) / 12;
}

} // namespace

void FillOutputTypeDkCombo(QComboBox& combo, bool noEPrescription)
{
    combo.clear();
    combo.addItem(Tr("None"), int(dkNone));
    combo.addItem(Tr("Printer"), int(dkPrinter));
    if (!noEPrescription)
        combo.addItem(Tr("e-Prescription"), int(dkEPrescription));
}

int DeliveryTypeToOutputType(const QString& letter)
{
    // The comparison is exact, so "p" or "P " counts as none and goes back as "N".
    if (letter == QLatin1String("P"))
        return dkPrinter;
    if (letter == QLatin1String("E"))
        return dkEPrescription;
    return dkNone;
}

QString OutputTypeToDeliveryType(int outputType)
{
    switch (outputType) {
    case dkPrinter:
        return QStringLiteral("P");
    case dkEPrescription:
        return QStringLiteral("E");
    default:
        return QStringLiteral("N");
    }
}

QString AppendCommaPart(const QString& text, const QString& part)
{
    const QString trimmed = part.trimmed();
    // Blank parts leave no stray comma: "Alvedon" with no dosage and the indication "pain" gives
    // "Alvedon, pain".
    return trimmed.isEmpty() ? text : text + QStringLiteral(", ") + trimmed;
}

QString DrugLineSummary(const DataSet& row)
{
    const QString name = row.FieldByName(kName).AsString().trimmed();
    return AppendCommaPart(AppendCommaPart(name, row.FieldByName(kDosage).AsString()), row.FieldByName(kIndication).AsString());
}

bool IsWomanOfFertileAge(const QString& sex, const QDate& birthDate)
{
    if (sex != QLatin1String("F"))
        return false;
    // Only a known age can rule a woman out.
    if (!birthDate.isValid())
        return true;
    const int years = WholeYearsOfAverageMonths(birthDate, Today());
    // Both limits are included: 611 months are still 50 years, 612 are 51.
    return years >= kFirstFertileYear && years <= kLastFertileYear;
}

int GetRowSentState(const FacadeSession& session, int dataRowId, int version)
{
    const std::unique_ptr<DataSet> sent = FacadeProxy::Call(session, PrescDkFacade::GetRowMessages, dataRowId);
    return SentVersionState(*sent, version);
}

} // namespace qor
