// Registering a visit at the cash register through the server: a card payment of five article
// lines stored as one receipt (SaveTransaction) and its number read back (GetTrMain), on the
// embedded default (the server library in process on a SQLite file with the demo data), anna at
// her cash register. p50_us and p95_us are the median and 95th percentile in microseconds;
// filling the recordsets is not timed.
#include "BenchDatabases.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SessionFacade.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <stdexcept>

namespace {

using namespace qor;
using namespace qor::EcClientFacade;
using namespace qor::EcClientFacade::Fields;

// Given to the server when it is opened and used again for the login, so the two cannot differ.
const QString kPassword = QStringLiteral("bench-pw");
constexpr int kPatient = 1; // Märta Öberg of the demo data
constexpr int kLines = 5;
constexpr int kCard = 3;

// Opens the server, logs in and looks up the cash register and its open session, so that the timed
// loop only has to read ready values.
class BenchServer {
public:
    BenchServer()
    {
        m_endpoint = OpenEmbeddedServer(m_folder.filePath(QStringLiteral("embedded.db")), kPassword);
        // Must come before the first call, because the name "embedded" is resolved through this
        // factory. The lambda holds its own share of the endpoint.
        SetEmbeddedEndpointFactory([endpoint = m_endpoint](const QString&) { return endpoint; });
        // The client version sent is the first two parts of the server's: "4.2.7" would give
        // "4.2".
        const LoginResult login = FacadeProxy::Call({.serverName = QStringLiteral("embedded")}, SessionFacade::Login,
                                                    QStringLiteral("anna"), kPassword, QStringLiteral("QorClient"),
                                                    ServerVersion().section(QLatin1Char('.'), 0, 1), std::nullopt);
        m_session = {QStringLiteral("embedded"), login.Ticket, login.UnitID};
        const FacadeDataSet registers = FacadeProxy::Call(m_session, GetUnitCashRegisters, login.UnitID);
        if (registers->IsEmpty())
            throw std::runtime_error("the demo data has no cash register for anna");
        // The first register listed for the unit is the one used; the check above makes sure there
        // is one.
        registers->First();
        m_cashRegister = registers->FieldByName(kEcCashRegID).AsInteger();
        m_cashSession = std::get<0>(FacadeProxy::Call(m_session, GetOpenCashSession, m_cashRegister));
    }

    const FacadeSession& Session() const { return m_session; }
    int CashRegister() const { return m_cashRegister; }
    int CashSession() const { return m_cashSession; }

private:
    QTemporaryDir m_folder;
    std::shared_ptr<FacadeEndpoint> m_endpoint;
    FacadeSession m_session;
    int m_cashRegister = 0;
    int m_cashSession = 0;
};

// Amounts are raw currency values with four decimals, so 250'0000 stands for 250.
void SetSums(DataSet& rows, qint64 fee, qint64 comp, qint64 tax)
{
    rows.FieldByName(kSubFee).SetAsCurrencyRaw(fee);
    rows.FieldByName(kSubComp).SetAsCurrencyRaw(comp);
    rows.FieldByName(kSubTax).SetAsCurrencyRaw(tax);
}

void BM_RegisterVisit(benchmark::State& state)
{
    static BenchServer server;
    std::vector<double> microseconds;
    for (auto _ : state) {
        // New recordsets in each iteration make each save a new receipt and not a change to the
        // one before.
        auto [main, articles, items] = FacadeProxy::Call(server.Session(), NewTransactionRecordsets);
        main->Append();
        main->FieldByName(kTrSessionID).SetValue(server.CashSession());
        main->FieldByName(kEcCashRegID).SetValue(server.CashRegister());
        main->FieldByName(kEcPaymentType).SetValue(kCard);
        main->FieldByName(kPatientID).SetValue(kPatient);
        main->Post();
        for (int line = 1; line <= kLines; ++line) {
            articles->Append();
            // The lines get the temporary ids -1 to -5, distinct from each other and from positive
            // keys.
            articles->FieldByName(kTrArticleID).SetValue(-line);
            articles->FieldByName(kEcArticleID).SetValue(line);
            SetSums(*articles, 250'0000, 100'0000, 50'0000);
            articles->Post();
        }
        // Nothing is appended to the items or to these three recordsets, so they are passed empty.
        // They are fetched before the clock starts, to keep this call out of the figures.
        auto [itemCodes, itemFuncs, claims] = FacadeProxy::Call(server.Session(), NewArticleDetailRecordsets);
        const auto started = std::chrono::steady_clock::now();
        // The clock covers two calls, the save and the read of the stored receipt by the id the
        // save returned.
        const int trMainId = FacadeProxy::Call(server.Session(), SaveTransaction, *main, *articles, *items, *itemCodes,
                                               *itemFuncs, *claims);
        const FacadeDataSet stored = FacadeProxy::Call(server.Session(), GetTrMain, trMainId);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        benchmark::DoNotOptimize(stored->RecordCount());
        // The library expects seconds here, while the samples for the percentiles are kept in
        // microseconds.
        state.SetIterationTime(elapsed.count());
        microseconds.push_back(elapsed.count() * 1e6);
    }
    // The library's own time is a mean over the iterations, which hides slow single saves; hence
    // the separate samples.
    state.counters["p50_us"] = bench::Percentile(microseconds, 0.5);
    state.counters["p95_us"] = bench::Percentile(microseconds, 0.95);
}
// Manual time makes the library use the values set in the loop. With 300 samples about 15 lie
// above the 95th percentile.
BENCHMARK(BM_RegisterVisit)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
