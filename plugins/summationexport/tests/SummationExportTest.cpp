/*
 * Tests the export and its form without a server or a bus. Small builders make rows in the CBOR
 * wire form, QueryStandIn answers queries by name from them, and lambdas collect what is handed
 * back. Summation42 is the sound starting point, which the refusal cases then spoil in one place
 * each. The expected files are written out in full, so a change in the format shows at once.
 */
#include "SummationExportFile.h"
#include "SummationExportForm.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <gtest/gtest.h>

#include <QMap>

#include <stdexcept>

namespace {

using namespace qor;

// Fee and tax are raw currency values in ten-thousandths, as the data set stores them.
struct Payment {
    int type;
    qint64 fee;
    qint64 tax;
};

// Field names and types must match what ReadSummationFigures asks for. Each record is opened by
// Append and completed by Post before the next one.
QByteArray PaymentRows(const QList<Payment>& payments)
{
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("EcPaymentType"), FieldType::Integer});
    rows.AddFieldDef({QStringLiteral("SubFee"), FieldType::Currency});
    rows.AddFieldDef({QStringLiteral("SubTax"), FieldType::Currency});
    for (const Payment& payment : payments) {
        rows.Append();
        rows.FieldByName(QStringLiteral("EcPaymentType")).SetAsInteger(payment.type);
        rows.FieldByName(QStringLiteral("SubFee")).SetAsCurrencyRaw(payment.fee);
        rows.FieldByName(QStringLiteral("SubTax")).SetAsCurrencyRaw(payment.tax);
        rows.Post();
    }
    return rows.ToCbor(MarshalOptions::AllRecords);
}

// Always makes exactly one row, the only count for which ReadSummationFigures takes over the
// refund figures.
QByteArray RefundRow(int count, qint64 fee, qint64 tax)
{
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("cCount"), FieldType::Integer});
    rows.AddFieldDef({QStringLiteral("rSubFee"), FieldType::Currency});
    rows.AddFieldDef({QStringLiteral("rSubTax"), FieldType::Currency});
    rows.Append();
    rows.FieldByName(QStringLiteral("cCount")).SetAsInteger(count);
    rows.FieldByName(QStringLiteral("rSubFee")).SetAsCurrencyRaw(fee);
    rows.FieldByName(QStringLiteral("rSubTax")).SetAsCurrencyRaw(tax);
    rows.Post();
    return rows.ToCbor(MarshalOptions::AllRecords);
}

// An empty list gives a data set with fields but no rows. PluginReportID is declared but left
// unset, because ReadExportDefinition does not read it.
QByteArray DefinitionRows(const QList<std::pair<int, QString>>& definitions)
{
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("EcFileExportID"), FieldType::Integer});
    rows.AddFieldDef({QStringLiteral("PluginReportID"), FieldType::String, 38});
    rows.AddFieldDef({QStringLiteral("Description"), FieldType::String, 100});
    for (const auto& [id, description] : definitions) {
        rows.Append();
        rows.FieldByName(QStringLiteral("EcFileExportID")).SetAsInteger(id);
        rows.FieldByName(QStringLiteral("Description")).SetAsString(description);
        rows.Post();
    }
    return rows.ToCbor(MarshalOptions::AllRecords);
}

// The server's catalogued queries as a stand-in answers them, with the calls it took.
struct QueryStandIn {
    // Keyed by query name. A name that is missing counts as refused and throws, whereas an empty
    // array is a valid answer without rows.
    QMap<QString, QByteArray> answers;
    QStringList calls;

    PluginQuery Query()
    {
        return [this](const QString& name, const QString& parameters) {
            // Noted before the answer is looked up, so a refused call is recorded as well.
            calls.append(name + QLatin1Char('|') + parameters);
            if (!answers.contains(name))
                throw std::runtime_error("query refused: " + name.toStdString());
            return answers.value(name);
        };
    }
};

QueryStandIn Summation42()
{
    QueryStandIn server;
    server.answers[QStringLiteral("SummationExportDefinitions")] = DefinitionRows({{7, QStringLiteral("Bankfil")}});
    // The types come as 1, 3, 2 to show that the file keeps the server's order and does not sort;
    // the last has a negative amount and no tax.
    server.answers[QStringLiteral("SummationPaymentTotals")] = PaymentRows(
        {{1, 1'500'000, 300'000}, {3, 2'125'500, 425'100}, {2, -5'000, 0}});
    server.answers[QStringLiteral("SummationRefundTotals")] = RefundRow(2, 250'000, 50'000);
    return server;
}

TEST(SummationExport, WritesTheFileFromTheFiguresAndHandsItBackOnce)
{
    QueryStandIn server = Summation42();
    QStringList handedBack;
    const QString done = CreateSummationExport(42, server.Query(),
                                               [&handedBack](const QString& command) { handedBack.append(command); });

    // Raw amounts are divided by 10000 and lose their trailing zeros: 1500000 becomes 150, 2125500
    // becomes 212.55 and -5000 becomes -0.5.
    const QString file = QStringLiteral("Summation;42\r\nPaymentType;Amount;VAT\r\n1;150;30\r\n3;212.55;42.51\r\n"
                                        "2;-0.5;0\r\nRefunds;25;5\r\nCancellations;2\r\n");
    ASSERT_EQ(handedBack.size(), 1);
    EXPECT_EQ(handedBack.front(), QStringLiteral("[ECLOGFILE;42;7;Bankfil;READY;{BDATA}") + file + QStringLiteral("{EDATA}]"));
    EXPECT_TRUE(done.contains(QStringLiteral("Bankfil"))) << done.toStdString();
    // Every query must have asked for summation 42, whatever its name.
    for (const QString& call : server.calls)
        EXPECT_TRUE(call.endsWith(QStringLiteral("|TrSummationID=42"))) << call.toStdString();
}

// Without figures the summation line, the header, the refunds and the cancellations still appear,
// with zeros.
TEST(SummationExport, AnEmptySummationStillGetsItsFrame)
{
    EXPECT_EQ(SummationExportFileText(5, {}),
              QStringLiteral("Summation;5\r\nPaymentType;Amount;VAT\r\nRefunds;0;0\r\nCancellations;0\r\n"));
    QueryStandIn server;
    server.answers[QStringLiteral("SummationPaymentTotals")] = QByteArray();
    server.answers[QStringLiteral("SummationRefundTotals")] = QByteArray();
    const SummationExportFigures figures = ReadSummationFigures(server.Query(), 5);
    EXPECT_TRUE(figures.payments.isEmpty());
    EXPECT_EQ(figures.refunded, 0);
}

// Each failure hands nothing back and says why.
TEST(SummationExport, RefusalsHandNothingBack)
{
    struct Case {
        const char* name;
        int trSummationId;
        std::function<void(QueryStandIn&)> change;
        const char* said;
    };
    // The cases follow the order of the export's own steps. The id 0 fails before any query, so it
    // needs no change to the answers, while the refund totals are the last thing read, so their
    // refusal comes just before the hand-back.
    const Case cases[] = {
        {"no summation given", 0, [](QueryStandIn&) {}, "No summation was given"},
        {"no definition of the plug-in", 42,
         [](QueryStandIn& server) { server.answers[QStringLiteral("SummationExportDefinitions")] = DefinitionRows({}); },
         "no active file export"},
        {"a description a command cannot carry", 42,
         [](QueryStandIn& server) {
             server.answers[QStringLiteral("SummationExportDefinitions")] = DefinitionRows({{7, QStringLiteral("Bank;fil]")}});
         },
         "cannot carry"},
        {"the totals refused", 42, [](QueryStandIn& server) { server.answers.remove(QStringLiteral("SummationRefundTotals")); },
         "query refused: SummationRefundTotals"},
    };
    for (const Case& test : cases) {
        // Built anew for each case, so one case's change does not carry over to the next.
        QueryStandIn server = Summation42();
        test.change(server);
        QStringList handedBack;
        try {
            CreateSummationExport(test.trSummationId, server.Query(),
                                  [&handedBack](const QString& command) { handedBack.append(command); });
            // Reached only when the export did not throw.
            ADD_FAILURE() << test.name << ": no error";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String(test.said))) << test.name << ": " << error.what();
        }
        EXPECT_TRUE(handedBack.isEmpty()) << test.name;
    }
}

TEST(SummationExportForm, ShowsWhatHappenedAndAClearMessageWhenTheIntegrationServerIsAway)
{
    QueryStandIn server = Summation42();
    int handedBack = 0;
    SummationExportForm written(nullptr, 42, server.Query(), [&handedBack](const QString&) { ++handedBack; });
    written.CreateFile();
    EXPECT_EQ(handedBack, 1);
    EXPECT_TRUE(written.Status().contains(QStringLiteral("written"))) << written.Status().toStdString();

    // Its very first query throws, so the hand-back must not run and the shared counter has to
    // stay at 1.
    SummationExportForm away(
        nullptr, 42,
        [](const QString&, const QString&) -> QByteArray { throw std::runtime_error("The integration server is not running"); },
        [&handedBack](const QString&) { ++handedBack; });
    away.CreateFile();
    EXPECT_EQ(handedBack, 1);
    // The form puts its own words before the exception's text, which is shown unchanged.
    EXPECT_EQ(away.Status(), QStringLiteral("No file was made: The integration server is not running"));
}

} // namespace
