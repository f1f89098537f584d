/*
 * Stateless helpers for Danish prescriptions: they map output types to delivery letters and back,
 * join drug-line texts, and answer the fertile-age and sent-state questions.
 */
#include "PrescriptionDkCommon.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescDkFacade.h"
#include "PrescriptionSvCommon.h"
#include "PrescriptionTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

QString Tr(const char* text)
{
    return QCoreApplication::translate("PrescriptionDk", text);
}

} // namespace

void FillOutputTypeDkCombo(QComboBox& combo, bool noEPrescription)
{
    // The list is emptied first so that a second call does not double the entries.
    combo.clear();
    combo.addItem(Tr("None"), int(dkNone));
    combo.addItem(Tr("Printer"), int(dkPrinter));
    if (!noEPrescription)
        combo.addItem(Tr("e-Prescription"), int(dkEPrescription));
}

int DeliveryTypeToOutputType(const QString& letter)
{
    if (letter == QLatin1String("P"))
        return dkPrinter;
    if (letter == QLatin1String("E"))
        return dkEPrescription;
    // Other letters end here too, "N", an empty text and a lower-case "p" among them.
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
    // A blank part adds no comma: "A" with "  " stays "A", while "A" with " B " becomes "A, B".
    const QString trimmed = part.trimmed();
    return trimmed.isEmpty() ? text : text + QStringLiteral(", ") + trimmed;
}

QString DrugLineSummary(const DataSet& row)
{
    const QString name = row.FieldByName(kName).AsString().trimmed();
    return AppendCommaPart(AppendCommaPart(name, row.FieldByName(kDosage).AsString()),
                           row.FieldByName(kIndication).AsString());
}

bool IsWomanOfFertileAge(const QString& sex, const QDate& birthDate)
{
    if (sex != QLatin1String("F"))
        return false;
    // A missing or invalid birth date counts as fertile age, so a woman without one is not left
    // out.
    return !birthDate.isValid() || IsWomanOfChildbearingAge(sex, birthDate);
}

int GetRowSentState(const FacadeSession& session, int dataRowId, int version)
{
    // The facade returns the messages of the whole row; the version is picked out of them
    // afterwards.
    const std::unique_ptr<DataSet> sent = FacadeProxy::Call(session, PrescDkFacade::GetRowMessages, dataRowId);
    return SentVersionState(*sent, version);
}

} // namespace qor
