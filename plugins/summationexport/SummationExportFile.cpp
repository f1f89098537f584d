/*
 * Builds the export file of one period summation and the command that carries it to the client.
 * CreateSummationExport drives the rest in order: the definition, the figures, the file text, the
 * command and finally the hand-back. Server and client are reached only through the two callbacks,
 * so the code runs the same against a bus or a test's lambdas. Failures are exceptions, and all
 * those raised here come before the hand-back.
 */
#include "SummationExportFile.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"

#include <memory>
#include <stdexcept>

namespace qor {

namespace {

const auto kLineBreak = QStringLiteral("\r\n");

std::unique_ptr<DataSet> Rows(const PluginQuery& query, const QString& name, int trSummationId)
{
    const QByteArray wire = query(name, QStringLiteral("TrSummationID=%1").arg(trSummationId));
    // An empty answer means no rows and is not decoded. The data set made for it has no fields
    // either, so callers must check for a row before they ask for a field.
    if (wire.isEmpty())
        return std::make_unique<DataSet>();
    return DataSet::FromCbor(wire);
}

qint64 Money(const DataSet& rows, const char* field)
{
    // The raw value counts ten-thousandths, which keeps the amount an exact integer: 212.55 is
    // 2125500.
    return rows.FieldByName(QString::fromLatin1(field)).AsCurrencyRaw();
}

bool TravelsInCommand(const QString& text)
{
    // These characters frame the command: the semicolon parts its fields, the square brackets
    // enclose it and the braces mark where the file begins and ends.
    for (const QChar c : {u';', u'[', u']', u'{', u'}'})
        if (text.contains(c))
            return false;
    return true;
}

} // namespace

SummationExportDefinition ReadExportDefinition(const PluginQuery& query, int trSummationId)
{
    const std::unique_ptr<DataSet> rows = Rows(query, QStringLiteral("SummationExportDefinitions"), trSummationId);
    if (rows->RecordCount() == 0)
        throw std::runtime_error("The summation's economy module has no active file export of this plug-in.");
    // Only the first row is used, so the query's order decides when there are several definitions.
    rows->First();
    SummationExportDefinition definition{rows->FieldByName(QStringLiteral("EcFileExportID")).AsInteger(),
                                         rows->FieldByName(QStringLiteral("Description")).AsString()};
    // Checked here, before any figures are read, since the description goes into the command
    // unescaped.
    if (!TravelsInCommand(definition.description))
        throw std::runtime_error("The file export's description holds ; or brackets, which a command cannot carry.");
    return definition;
}

SummationExportFigures ReadSummationFigures(const PluginQuery& query, int trSummationId)
{
    SummationExportFigures figures;
    const std::unique_ptr<DataSet> payments = Rows(query, QStringLiteral("SummationPaymentTotals"), trSummationId);
    // The lines keep the order in which the server gives the rows; without rows the list stays
    // empty.
    for (payments->First(); !payments->Eof(); payments->Next())
        figures.payments.append({payments->FieldByName(QStringLiteral("EcPaymentType")).AsInteger(), Money(*payments, "SubFee"),
                                 Money(*payments, "SubTax")});
    const std::unique_ptr<DataSet> refunds = Rows(query, QStringLiteral("SummationRefundTotals"), trSummationId);
    // Without exactly one row the refund figures keep their zeros.
    if (refunds->RecordCount() == 1) {
        refunds->First();
        figures.refunded = Money(*refunds, "rSubFee");
        figures.refundVat = Money(*refunds, "rSubTax");
        figures.cancellations = refunds->FieldByName(QStringLiteral("cCount")).AsInteger();
    }
    return figures;
}

QString SummationExportFileText(int trSummationId, const SummationExportFigures& figures)
{
    QStringList lines{QStringLiteral("Summation;%1").arg(trSummationId), QStringLiteral("PaymentType;Amount;VAT")};
    for (const SummationPaymentLine& line : figures.payments)
        lines.append(QStringLiteral("%1;%2;%3").arg(line.paymentType).arg(CurrencyText(line.amount), CurrencyText(line.vat)));
    lines.append(QStringLiteral("Refunds;%1;%2").arg(CurrencyText(figures.refunded), CurrencyText(figures.refundVat)));
    lines.append(QStringLiteral("Cancellations;%1").arg(figures.cancellations));
    // The join puts breaks between the lines only; the last one is added so that the final line
    // ends like the others.
    return lines.join(kLineBreak) + kLineBreak;
}

QString EcLogFileCommand(int trSummationId, const SummationExportDefinition& definition, const QString& fileText)
{
    // Description and file text go in through a single arg call, so a %4 inside the description is
    // left as it is and not replaced by the file.
    return QStringLiteral("[ECLOGFILE;%1;%2;%3;READY;{BDATA}%4{EDATA}]")
        .arg(trSummationId)
        .arg(definition.ecFileExportId)
        .arg(definition.description, fileText);
}

QString CreateSummationExport(int trSummationId, const PluginQuery& query, const ClientCommand& handBack)
{
    // Zero is also what arrives when no summation was chosen, so it is refused before any query is
    // sent.
    if (trSummationId <= 0)
        throw std::runtime_error("No summation was given: run the export from a period summation's \"Create file(s)\".");
    const SummationExportDefinition definition = ReadExportDefinition(query, trSummationId);
    const SummationExportFigures figures = ReadSummationFigures(query, trSummationId);
    // The hand-back comes last and once, after everything that can fail in reading has succeeded.
    handBack(EcLogFileCommand(trSummationId, definition, SummationExportFileText(trSummationId, figures)));
    return QStringLiteral("The file \"%1\" of summation %2 was written and handed to the economy module.")
        .arg(definition.description)
        .arg(trSummationId);
}

} // namespace qor
