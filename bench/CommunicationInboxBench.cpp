// Opening the inbox of 10,000 received messages on the embedded default (the server library in
// process on a SQLite file with the demo data, anna's session): the inbox fetched
// (Communication.GetInbox), its day groups and rows filled, shown and painted.
#include "Clock.h"
#include "CommunicationFacade.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Database.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "InMessageReceiver.h"
#include "RegItem.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SqlQuery.h"
#include "Transaction.h"
#include "ZVFrameData.h"
#include "frmCommunicationInbox.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int kMessages = 10000;
constexpr int kDays = 7;
const QString kPassword = QStringLiteral("bench-pw");
const QString kUnitEid = QStringLiteral("7350000000017");
const char* const kTypes[] = {"QorLabResult", "QorDocument", "QorRadiologyResult", "QorGeneralReferral",
                              "QorGeneralReferralAnswer", "QorReceipt"};
const char* const kSenders[] = {"Vårdcentralen Söderby", "Medicinkliniken, Centralsjukhuset", "Röntgen, Centralsjukhuset",
                                "Klinisk kemi, Universitetslaboratoriet"};

class BenchInbox {
public:
    BenchInbox()
    {
        const QString path = m_folder.filePath(QStringLiteral("embedded.db"));
        m_endpoint = OpenEmbeddedServer(path, kPassword);
        m_database = std::make_unique<Database>(QStringLiteral("sqlite:") + path);
        AddMessages();
        SetEmbeddedEndpointFactory([endpoint = m_endpoint](const QString&) { return endpoint; });
        const LoginResult login = FacadeProxy::Call({.serverName = QStringLiteral("embedded")}, SessionFacade::Login,
                                                    QStringLiteral("anna"), kPassword, QStringLiteral("QorClient"),
                                                    ServerVersion().section(QLatin1Char('.'), 0, 1), std::nullopt);
        m_frameData.StartSession(QStringLiteral("embedded"), login);
        m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("root")));
    }

    // A new inbox opened and painted at 1200 x 800.
    void Open()
    {
        TfrmCommunicationInbox inbox;
        inbox.resize(1200, 800);
        inbox.InitializeFrame();
        inbox.show();
        QPixmap shot = inbox.grab();
        benchmark::DoNotOptimize(shot);
        if (inbox.List()->topLevelItemCount() < kDays)
            throw std::runtime_error("the inbox lists fewer days than it holds");
    }

    // Only the inbox's call: the rows of the period fetched and read into a dataset.
    void Fetch()
    {
        const QDate today = Now().date();
        auto rows = FacadeProxy::Call(m_frameData.Facade(), CommunicationFacade::GetInbox, m_frameData.UnitID(),
                                      today.addDays(-kDays), today, QStringLiteral("U"));
        if (rows->RecordCount() < kMessages)
            throw std::runtime_error("the inbox does not answer every message");
    }

private:
    void AddMessages()
    {
        Transaction transaction(*m_database);
        const QDateTime now = Now();
        SqlQuery received(*m_database, QStringLiteral("UPDATE in_messages SET created = :created WHERE msg_in_id = :id"));
        for (int i = 0; i < kMessages; ++i) {
            const QString type = QString::fromLatin1(kTypes[i % std::size(kTypes)]);
            const QString message =
                QStringLiteral("<QorMessage><Envelope><Message ID=\"%1\" Type=\"%2\"/><FromSystem ID=\"1\"><Name>%3</Name>"
                               "</FromSystem></Envelope><Header><Receiver><Name>Anna Lindqvist</Name></Receiver></Header>"
                               "<Body><%2><Text>Message %1</Text></%2></Body></QorMessage>")
                    .arg(QString::number(i), type, QString::fromUtf8(kSenders[i % std::size(kSenders)]));
            const int id = ReceiveInMessage(*m_database, kUnitEid, message.toUtf8());
            // Spread over the last days, a message every minute or so.
            received.Bind(QStringLiteral("created"), WallClockMs(now.addSecs(-qint64(i) * kDays * 86400 / kMessages)))
                .Bind(QStringLiteral("id"), id)
                .Exec();
        }
        transaction.Commit();
    }

    QTemporaryDir m_folder;
    std::shared_ptr<FacadeEndpoint> m_endpoint;
    std::unique_ptr<Database> m_database;
    TZVFrameData m_frameData;
};

BenchInbox& Inbox()
{
    static BenchInbox inbox;
    return inbox;
}

void BM_OpenInbox(benchmark::State& state)
{
    Inbox().Open();
    for (auto _ : state)
        Inbox().Open();
}
BENCHMARK(BM_OpenInbox)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FetchInbox(benchmark::State& state)
{
    for (auto _ : state)
        Inbox().Fetch();
}
BENCHMARK(BM_FetchInbox)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
