#include "PrescEditRules.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "PrescFacade.h"
#include "PrescUtils.h"
#include "PrescriptionTexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmPrescEdit", text);
}

void AddDiagnoses(QList<TPrescDiagnosisEntry>& entries, const char* heading, DataSet& rows, DataSet& codes)
{
    if (rows.IsEmpty())
        return;
    entries.append({Tr(heading), 1});
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString date = DateToShortStr(false, rows.FieldByName(kDataDate).AsDateTime());
        entries.append(
            {QStringLiteral("|%1|%2|%3|")
                 .arg(date.trimmed(), rows.FieldByName(kCode).AsString().trimmed(), rows.FieldByName(kName).AsString().trimmed()),
             0});
        const int dataRowId = rows.FieldByName(kDataRowID).AsInteger();
        for (codes.First(); !codes.Eof(); codes.Next())
            if (codes.FieldByName(kDataRowID).AsInteger() == dataRowId)
                entries.append(
                    {QStringLiteral("||%1|%2|")
                         .arg(codes.FieldByName(kCode).AsString().trimmed(), codes.FieldByName(kName).AsString().trimmed()),
                     -1});
    }
}

} // namespace

QList<TPrescDiagnosisEntry> DiagnosisEntries(DataSet& chronic, DataSet& chronicCodes, DataSet& contact, DataSet& contactCodes)
{
    QList<TPrescDiagnosisEntry> entries{{Tr("[Choose from patient´s diagnoses]"), 2}};
    AddDiagnoses(entries, "Chronic diagnoses", chronic, chronicCodes);
    AddDiagnoses(entries, "Contact diagnoses", contact, contactCodes);
    return entries;
}

bool AtcSignalsMatch(DataSet& signalRows, const QString& atcText, bool allergiesOnly)
{
    QString text = atcText;
    text.remove(u' ');
    if (text.isEmpty())
        return false;
    const QStringList codes = text.split(u',', Qt::SkipEmptyParts);
    for (signalRows.First(); !signalRows.Eof(); signalRows.Next()) {
        const QString signal = signalRows.FieldByName(kATCCode).AsString().trimmed();
        if (signal.isEmpty() || signalRows.FieldByName(kCancelDataRowID).AsInteger() != 0 ||
            (allergiesOnly && signalRows.FieldByName(kCategory).AsString() != QLatin1String("A")))
            continue;
        for (const QString& code : codes)
            if (AtcCodesMatch(code, signal))
                return true;
    }
    return false;
}

QList<TPrescReceiver> ReceiverEntries(DataSet& receivers)
{
    QList<TPrescReceiver> entries{{Tr("[None]"), 0}};
    for (receivers.First(); !receivers.Eof(); receivers.Next())
        if (!receivers.FieldByName(QStringLiteral("EID")).AsString().isEmpty())
            entries.append({receivers.FieldByName(kName).AsString(), receivers.FieldByName(kAddressID).AsInteger()});
    return entries;
}

bool CanPrintLines(const QList<bool>& externalLines)
{
    return externalLines.contains(false);
}

bool CanSendLines(int addressId, const QList<bool>& externalLines)
{
    return addressId > 0 && CanPrintLines(externalLines);
}

} // namespace qor
