// Opening the inbox of 10,000 received messages on the embedded default (the server library in
// process on a SQLite file with the demo data, anna's session): the inbox fetched
// (Communication.GetInbox), its day groups and rows filled, shown and painted.
#include "Clock.h"
#include "CommunicationFacade.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "EmbeddedSession.h"
#include "Database.h"
#include "FacadeProxy.h"
#include "InMessageReceiver.h"
#include "SqlQuery.h"
#include "Transaction.h"
#include "ZVFrameData.h"
#include "frmCommunicationInbox.h"

#include <QPixmap>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int kMessages = 10000;
constexpr int kDays = 7;
const QString kUnitEid = QStringLiteral("7350000000017");
const char* const kTypes[] = {
    "QorLabResult", "QorDocument", "QorRadiologyResult", "QorGeneralReferral", "QorGeneralReferralAnswer", "QorReceipt"};
const char* const kSenders[] = {"Vårdcentralen Söderby", "Medicinkliniken, Centralsjukhuset", "Röntgen, Centralsjukhuset",
                                "Klinisk kemi, Universitetslaboratoriet"};

class BenchInbox {
public:
    BenchInbox() { AddMessages(); }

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
        TZVFrameData& frameData = m_session.FrameData();
        auto rows = FacadeProxy::Call(frameData.Facade(), CommunicationFacade::GetInbox, frameData.UnitID(),
                                      today.addDays(-kDays), today, QStringLiteral("U"));
        if (rows->RecordCount() < kMessages)
            throw std::runtime_error("the inbox does not answer every message");
    }

private:
    void AddMessages()
    {
        Database& database = m_session.Db();
        Transaction transaction(database);
        const QDateTime now = Now();
        SqlQuery received(database, QStringLiteral("UPDATE in_messages SET created = :created WHERE msg_in_id = :id"));
        for (int i = 0; i < kMessages; ++i) {
            const QString type = QString::fromLatin1(kTypes[i % std::size(kTypes)]);
            const QString message =
                QStringLiteral("<QorMessage><Envelope><Message ID=\"%1\" Type=\"%2\"/><FromSystem ID=\"1\"><Name>%3</Name>"
                               "</FromSystem></Envelope><Header><Receiver><Name>Anna Lindqvist</Name></Receiver></Header>"
                               "<Body><%2><Text>Message %1</Text></%2></Body></QorMessage>")
                    .arg(QString::number(i), type, QString::fromUtf8(kSenders[i % std::size(kSenders)]));
            const int id = ReceiveInMessage(database, kUnitEid, message.toUtf8());
            // Spread over the last days, a message every minute or so.
            received.Bind(QStringLiteral("created"), WallClockMs(now.addSecs(-qint64(i) * kDays * 86400 / kMessages)))
                .Bind(QStringLiteral("id"), id)
                .Exec();
        }
        transaction.Commit();
    }

    bench::EmbeddedSession m_session{QStringLiteral("anna")};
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
