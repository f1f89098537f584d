#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace qor {

// A catalogued query of the plug-in at the server, run with its parameters (name=value lines):
// its rows in their CBOR wire form, empty for none. Throws std::runtime_error when refused.
using PluginQuery = std::function<QByteArray(const QString& queryName, const QString& parameters)>;
// Hands an external command to the client; throws std::runtime_error when it cannot.
using ClientCommand = std::function<void(const QString& command)>;

struct SummationPaymentLine {
    int paymentType = 0;
    qint64 amount = 0; // ten-thousandths
    qint64 vat = 0;
};

struct SummationExportFigures {
    QList<SummationPaymentLine> payments;
    qint64 refunded = 0;
    qint64 refundVat = 0;
    int cancellations = 0;
};

struct SummationExportDefinition {
    int ecFileExportId = 0;
    QString description;
};

// The first active export definition of the summation's module that names this plug-in; throws
// when there is none or its description cannot travel in a command.
SummationExportDefinition ReadExportDefinition(const PluginQuery& query, int trSummationId);
// The summation's payment totals by payment type and its refund totals.
SummationExportFigures ReadSummationFigures(const PluginQuery& query, int trSummationId);

// The export file (README.md): a line naming the summation, a header, one line per payment type
// and the refund and cancellation lines, amounts as exact decimals with a point.
QString SummationExportFileText(int trSummationId, const SummationExportFigures& figures);
// "[ECLOGFILE;summation;export;description;READY;{BDATA}file{EDATA}]".
QString EcLogFileCommand(int trSummationId, const SummationExportDefinition& definition, const QString& fileText);

// Reads the summation, writes its file and hands it to the client; what was done, for the form.
QString CreateSummationExport(int trSummationId, const PluginQuery& query, const ClientCommand& handBack);

} // namespace qor
