// The plug-in's path through the server on the demo installation: its catalogued queries read the
// demo summation as the summation view does, and the file it writes is logged and listed.

#include "SummationExportFile.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcSummationFacade.h"
#include "EconomyDemoWorld.h"
#include "FacadeProxy.h"
#include "ReportPluginFacade.h"
#include "ReportPluginFacadeOperations.h"
#include "ReportPluginSchema.h"
#include "SqlQuery.h"
#include "EconomyPluginDemoData.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace qor {
namespace {

// The same GUID as in the plug-in's own source; the two must change together, or these tests would
// query as another plug-in.
const auto kPlugin = QStringLiteral("{7D3E2A91-4C6B-4F0E-8B52-1E9A6C3D5F27}");
// A GUID for which the payment totals query is not catalogued, used to show that queries belong to
// their plug-in.
const auto kOtherPlugin = QStringLiteral("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}");

// Extends the economy demo world with the report plug-in schema, facade and demo data, then logs
// in the demo user and looks up the module and summation that the tests work on. The tests call
// the facades through m_session, so they are subject to the same access checks as that user. Every
// test runs once per database backend.
class SummationExportServerTest : public test::EconomyDemoWorld {
protected:
    // The plug-in's migrations are appended, so they run on top of the economy schema.
    QList<Migration> Migrations() const override { return EconomyDemoWorld::Migrations() + ReportPluginMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The base registers its facades first; without this call the summation facades used below
        // would be missing.
        EconomyDemoWorld::RegisterFacades(dispatcher);
        RegisterReportPluginFacade(dispatcher);
    }
    void SetUp() override
    {
        EconomyDemoWorld::SetUp();
        // A skip in the base's SetUp only leaves that function, so it has to be checked here
        // before the database is used.
        if (IsSkipped())
            return;
        // Adds the plug-in, its queries and its file export, which the tests below read through
        // the facades.
        AddEconomyPluginDemoData(Db());
        // The demo user with her data, as a login gives her; the files she logs name her.
        const int annaData = SqlQuery(Db(), QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"))
                                 .Bind(QStringLiteral("user"), m_anna)
                                 .ExecScalar()
                                 .toInt();
        m_session = {kEmbeddedServerName, OpenSession(m_anna, m_norrby, kNoAdminLevel, annaData), m_norrby};
        // A missing row gives an invalid value and so 0, here and for the summation below, where
        // the first test checks for it.
        m_module = SqlQuery(Db(), QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = 'Ekonomi Norrby'"))
                       .ExecScalar()
                       .toInt();
        m_summation = SqlQuery(Db(), QStringLiteral("SELECT tr_summation_id FROM tr_summations WHERE ec_module_id = :module"))
                          .Bind(QStringLiteral("module"), m_module)
                          .ExecScalar()
                          .toInt();
    }

    // The plug-in's queries as the integration server runs them with the client's ticket.
    PluginQuery Query(const QString& plugin = kPlugin)
    {
        // The lambda holds a pointer to the fixture, so the returned query must not outlive the
        // test. Rows are sent as CBOR, the form that ReadSummationFigures and ReadExportDefinition
        // decode, so the real decoding is tested too.
        return [this, plugin](const QString& name, const QString& parameters) {
            const FacadeDataSet rows = FacadeProxy::Call(m_session, ReportPluginFacade::RunPluginQuery, plugin, name, parameters);
            return rows->ToCbor(MarshalOptions::AllRecords);
        };
    }

    int m_module = 0;
    int m_summation = 0;
};

TEST_P(SummationExportServerTest, TheDemoModuleOffersTheKeptPluginAsBankfil)
{
    // Fails early with a clear message when the demo data has no summation, instead of through a
    // confusing facade error later.
    ASSERT_GT(m_summation, 0) << "the demo's summation";
    const FacadeDataSet definitions = FacadeProxy::Call(m_session, EcSummationFacade::GetEcExportDefinitions, m_module);
    ASSERT_EQ(definitions->RecordCount(), 1);
    definitions->First();
    EXPECT_EQ(definitions->FieldByName(QStringLiteral("PluginReportID")).AsString(), kPlugin);
    EXPECT_EQ(definitions->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Bankfil"));
    const FacadeDataSet library = FacadeProxy::Call(m_session, ReportPluginFacade::GetPluginLibrary, kPlugin);
    ASSERT_EQ(library->RecordCount(), 1);
    library->First();
    EXPECT_FALSE(library->FieldByName(QStringLiteral("DLL")).AsBytes().isEmpty());
    EXPECT_EQ(library->FieldByName(QStringLiteral("Signature")).AsBytes().size(), 64);

    const auto count = [this](const char* table) {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).ExecScalar().toInt();
    };
    // Counted after SetUp has added the data once, so any row added by the second run below would
    // show as a difference.
    const int plugins = count("report_plugins"), queries = count("report_plugin_queries"), exports = count("ec_file_exports");
    EXPECT_EQ(AddEconomyPluginDemoData(Db()), 0) << "a second run adds nothing";
    EXPECT_EQ(count("report_plugins"), plugins);
    EXPECT_EQ(count("report_plugin_queries"), queries);
    EXPECT_EQ(count("ec_file_exports"), exports);
}

// Reads the same totals by two ways, the plug-in's catalogued queries and the facade calls, and
// expects equal figures.
TEST_P(SummationExportServerTest, TheQueriesReadTheFiguresTheSummationViewReads)
{
    const SummationExportFigures figures = ReadSummationFigures(Query(), m_summation);
    const FacadeDataSet payments = FacadeProxy::Call(m_session, EcSummationFacade::GetSummationPaymentTotals, m_summation);
    // The loop below steps through both results together, so the sizes must agree first; the next
    // check keeps an empty result from passing without a single comparison.
    ASSERT_EQ(figures.payments.size(), payments->RecordCount());
    ASSERT_GT(payments->RecordCount(), 0);
    payments->First();
    // Line and row are paired by position, so this also requires both ways to give the payment
    // types in the same order.
    for (const SummationPaymentLine& line : figures.payments) {
        EXPECT_EQ(line.paymentType, payments->FieldByName(QStringLiteral("EcPaymentType")).AsInteger());
        // The raw integers are compared, so no rounding can hide a difference.
        EXPECT_EQ(line.amount, payments->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw());
        EXPECT_EQ(line.vat, payments->FieldByName(QStringLiteral("SubTax")).AsCurrencyRaw());
        payments->Next();
    }
    const FacadeDataSet refunds = FacadeProxy::Call(m_session, EcSummationFacade::GetSummationRefundTotals, m_summation);
    refunds->First();
    EXPECT_EQ(figures.refunded, refunds->FieldByName(QStringLiteral("rSubFee")).AsCurrencyRaw());
    EXPECT_EQ(figures.cancellations, refunds->FieldByName(QStringLiteral("cCount")).AsInteger());
}

// Goes through the refusals one by one: bad parameters, an unknown summation, a plug-in without
// the query and finally a summation of a module the user has no access to. Each has to give its
// own error code, not just any failure.
TEST_P(SummationExportServerTest, TheQueriesAreRefusedOutsideTheirBounds)
{
    constexpr int kParametersRefused = ReportPluginFacade::kParametersRefusedCode;
    struct Case {
        const char* name;
        QString plugin;
        QString query;
        QString parameters;
        int code;
    };
    const QString summation = QStringLiteral("TrSummationID=%1").arg(m_summation);
    // The text after the 1 must make the whole value invalid, not be cut off and read as summation
    // 1. The id raised by 100 is a well-formed number, so it passes the parameter check and fails
    // only when the summation is looked up.
    const Case cases[] = {
        {"no summation", kPlugin, QStringLiteral("SummationPaymentTotals"), QString(), kParametersRefused},
        {"not a number", kPlugin, QStringLiteral("SummationRefundTotals"), QStringLiteral("TrSummationID=1 OR 1=1"),
         kParametersRefused},
        {"zero", kPlugin, QStringLiteral("SummationExportDefinitions"), QStringLiteral("TrSummationID=0"), kParametersRefused},
        {"no such summation", kPlugin, QStringLiteral("SummationPaymentTotals"),
         QStringLiteral("TrSummationID=%1").arg(m_summation + 100), EcSummationFacade::kSummationNotFoundCode},
        {"a plug-in without the query", kOtherPlugin, QStringLiteral("SummationPaymentTotals"), summation,
         ReportPluginFacade::kNoSuchQueryCode},
    };
    // The case's name is printed on a mismatch, since all cases share this one expectation.
    for (const Case& test : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                      FacadeProxy::Call(m_session, ReportPluginFacade::RunPluginQuery, test.plugin, test.query, test.parameters);
                  }),
                  test.code)
            << test.name;

    // A summation of a module the caller uses no cash register of.
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_modules (name) VALUES ('Ekonomi Söder')")).Exec();
    // Moves the summation itself to the new module, so the id and parameters that worked before
    // stay valid and only the user's access differs. This changes the database for the rest of the
    // test and therefore comes after the other cases.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_summations SET ec_module_id = (SELECT ec_module_id FROM ec_modules WHERE "
                                  "name = 'Ekonomi Söder') WHERE tr_summation_id = :summation"))
        .Bind(QStringLiteral("summation"), m_summation)
        .Exec();
    // Each query is tried, because access has to be checked for every one and not only for the
    // first that the export runs.
    for (const char* query : {"SummationPaymentTotals", "SummationRefundTotals", "SummationExportDefinitions"})
        EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                      FacadeProxy::Call(m_session, ReportPluginFacade::RunPluginQuery, kPlugin, QString::fromLatin1(query),
                                        summation);
                  }),
                  EcClientFacade::kNotEcModuleUserCode)
            << query;
}

// The command the plug-in hands back, stored as the economy module stores it, is the file listed
// with the summation.
TEST_P(SummationExportServerTest, TheFileHandedBackIsLoggedAndListed)
{
    // Takes the place of the client: the command is only kept here, then taken apart and saved
    // through the facade.
    QString handedBack;
    CreateSummationExport(m_summation, Query(), [&handedBack](const QString& command) { handedBack = command; });
    // The description stops at the next semicolon, which works because the export refuses
    // descriptions holding one. The file has line breaks, so the dot must match them as well, and
    // the greedy match runs up to the closing marker at the very end.
    static const QRegularExpression command(QStringLiteral(
                                                "^\\[ECLOGFILE;(\\d+);(\\d+);([^;]*);READY;\\{BDATA\\}(.*)\\{EDATA\\}\\]$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch fields = command.match(handedBack);
    ASSERT_TRUE(fields.hasMatch()) << handedBack.toStdString();
    EXPECT_EQ(fields.captured(1).toInt(), m_summation);
    EXPECT_EQ(fields.captured(3), QStringLiteral("Bankfil"));
    const QString file = fields.captured(4);
    // Nothing was changed since the export ran, so building the text again from fresh figures must
    // give the same file.
    EXPECT_EQ(file, SummationExportFileText(m_summation, ReadSummationFigures(Query(), m_summation)));

    // The facade takes the export's id before the summation's, while the command has them the
    // other way round; hence field 2 comes first.
    const int log = FacadeProxy::Call(m_session, EcSummationFacade::SaveSummationExportFile, fields.captured(2).toInt(),
                                      m_summation, fields.captured(3), file);
    const FacadeDataSet files = FacadeProxy::Call(m_session, EcSummationFacade::GetSummationExportFiles, m_summation);
    // The list must hold just the file saved above, so the row read next is known to be that one.
    ASSERT_EQ(files->RecordCount(), 1);
    files->First();
    EXPECT_EQ(files->FieldByName(QStringLiteral("TrFileExportLogID")).AsInteger(), log);
    EXPECT_EQ(files->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Bankfil"));
    // The file's content is read by its log id, and has to come back unchanged, line breaks
    // included.
    const FacadeDataSet stored = FacadeProxy::Call(m_session, EcSummationFacade::GetFileExportLog, log);
    stored->First();
    EXPECT_EQ(stored->FieldByName(QStringLiteral("ExportFile")).AsString(), file);
}

// The tests above are parameterized and run only through this line, once for each backend, whose
// name becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, SummationExportServerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
