// Filing a received document message into the casebook on the embedded default (the server
// library in process on a SQLite file with the demo data, anna's session), as a user does from
// the inbox: the action frame reads the message and finds the patient by code number, the
// receiving user, the casebook and the heading are chosen, and Import stores the document row with its
// text attachment, logs the row and marks the message imported.
#include "CommunicationCalls.h"
#include "CommunicationFacade.h"
#include "DataSet.h"
#include "Database.h"
#include "EmbeddedSession.h"
#include "FacadeProxy.h"
#include "InMessageReceiver.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVDocumentInputMessage.h"
#include "frmCommunication_Action.h"

#include <QComboBox>
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using namespace qor;

const QString kUnitEid = QStringLiteral("7350000000017");

// A letter for Märta Öberg to anna, with a text attachment of about a page.
QByteArray Letter(int number)
{
    const QByteArray page = QByteArray("The patient was seen today; blood pressure 142/88, pulse regular. ").repeated(30);
    return QStringLiteral("<QorMessage><Envelope><Message ID=\"F%1\" Type=\"QorDocument\" Created=\"2026-12-01T10:00:00\"/>"
                          "<FromSystem ID=\"7350000000022\"><Name>Medicinkliniken, Centralsjukhuset</Name></FromSystem>"
                          "</Envelope><Header><Patient><Name>Öberg, Märta</Name><CodeNumber>194803122383</CodeNumber>"
                          "</Patient><Receiver><Name>Anna Lindqvist</Name></Receiver></Header>"
                          "<Body><QorDocument><DocName>Letter %1</DocName><Attachment><AttachmentName>Letter</AttachmentName>"
                          "<AttachmentType>T</AttachmentType><Attachment>%2</Attachment><Extension>txt</Extension>"
                          "</Attachment></QorDocument></Body></QorMessage>")
        .arg(QString::number(number), QString::fromLatin1(page.toBase64()))
        .toUtf8();
}

void Choose(QComboBox& box, int index)
{
    box.setCurrentIndex(index);
    emit box.activated(index);
}

class BenchFiling {
public:
    BenchFiling() { RegisterDocumentInputMessage(); }

    // A new message as the transport hands it in: its id.
    int Receive() { return ReceiveInMessage(m_session.Db(), kUnitEid, Letter(++m_received)); }

    // The received message read and filed as the processing frame does it.
    void File(int msgInId)
    {
        auto [messages, logs] = CallCommunication(CommunicationFacade::GetInMessages, QList<int>{msgInId});
        TfrmCommunication_Action frame;
        frame.SetMsgInID(msgInId);
        frame.SetMessageType(QStringLiteral("QorDocument"));
        frame.SetStatus(QStringLiteral("U"));
        frame.SetMessageXML(QString::fromUtf8(messages->FieldByName(QStringLiteral("Msg")).Value().toByteArray()));
        frame.SetFromAddressID(messages->FieldByName(QStringLiteral("FromAddressID")).AsInteger());
        frame.Initialize();
        Choose(*frame.Users(), frame.Users()->findData(m_session.FrameData().LoginUser().DataID()));
        Choose(*frame.Casebooks(), 0);
        if (auto* document = qobject_cast<TZVDocumentInputMessage*>(frame.InputFrame()))
            Choose(*document->Headings(), 0);
        if (!frame.CanAccept())
            throw std::runtime_error("the message cannot be filed");
        frame.Accept();
    }

    // Filed messages are imported with a document row each.
    void Check(int msgInId)
    {
        const QString status = SqlQuery(m_session.Db(), QStringLiteral("SELECT status FROM in_messages WHERE msg_in_id = :id"))
                                   .Bind(QStringLiteral("id"), msgInId)
                                   .ExecScalar()
                                   .toString();
        if (status != QLatin1String("P"))
            throw std::runtime_error("the filed message is not imported");
    }

private:
    bench::EmbeddedSession m_session{QStringLiteral("anna")};
    // No question is asked while filing: a dialog throws and ends the run.
    test::ScriptedDialogs m_dialogs;
    int m_received = 0;
};

BenchFiling& Filing()
{
    static BenchFiling filing;
    return filing;
}

void BM_FileReceivedDocument(benchmark::State& state)
{
    int last = 0;
    for (auto _ : state) {
        state.PauseTiming();
        last = Filing().Receive();
        state.ResumeTiming();
        Filing().File(last);
    }
    Filing().Check(last);
}
BENCHMARK(BM_FileReceivedDocument)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
