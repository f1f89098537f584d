#include "FacadeTestCertificate.h"
#include "LoopbackHttpServer.h"
#include "LoopbackPorts.h"
#include "PatientSearchFixture.h"
#include "PersonRegister.h"
#include "QtPrinters.h"
#include "ServerSettings.h"
#include "ServerTestData.h"

#include <QMutex>
#include <QStringList>
#include <future>
#include <memory>
#include <gtest/gtest.h>
#include <httplib.h>

namespace qor {
namespace {

// A person register of our own on loopback, over HTTP or, with an SSLServer, HTTPS: every POST
// to /register/persons gets the answer the test set, whole or in chunks without a length; held
// answers wait until released.
class LoopbackPersonRegister {
public:
    explicit LoopbackPersonRegister(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                                    bool secure = false)
        : m_secure(secure), m_server(std::move(server))
    {
        m_server.Http().Post("/register/persons",
                             [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
        m_server.Start();
    }

    ~LoopbackPersonRegister() { Release(); }

    QString BaseUrl() const
    {
        return QStringLiteral("%1://127.0.0.1:%2/register").arg(m_secure ? "https" : "http").arg(m_server.Port());
    }

    void Answer(int status, const QByteArray& body, bool chunked = false)
    {
        const QMutexLocker lock(&m_mutex);
        m_status = status;
        m_body = body.toStdString();
        m_chunked = chunked;
    }

    void HoldAnswers() { m_held = true; }
    void Release()
    {
        if (m_held.exchange(false))
            m_release.set_value();
    }

    // "target body" of each request.
    QStringList Targets() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_targets;
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        if (m_held)
            m_released.wait();
        const QMutexLocker lock(&m_mutex);
        m_targets.append(QString::fromStdString(request.target + ' ' + request.body));
        response.status = m_status;
        if (!m_chunked) {
            response.set_content(m_body, "application/xml");
            return;
        }
        response.set_chunked_content_provider("application/xml", [body = m_body](size_t offset, httplib::DataSink& sink) {
            constexpr size_t kChunk = 64 * 1024;
            if (offset < body.size())
                sink.write(body.data() + offset, std::min(kChunk, body.size() - offset));
            else
                sink.done();
            return true;
        });
    }

    bool m_secure;
    mutable QMutex m_mutex;
    int m_status = 404;
    std::string m_body;
    bool m_chunked = false;
    QStringList m_targets;
    std::atomic<bool> m_held = false;
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future().share();
    // Last: it stops before the state its handler uses goes.
    test::LoopbackHttpServer m_server;
};

const QString kCodeNumber = QStringLiteral("050372-1961");
const QByteArray kDocument = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PatientAttributes><Patient><Name>Kjærgaard, Søren</Name>"
    "<CodeNumber>050372-1961</CodeNumber></Patient></PatientAttributes>\n");

class PersonRegisterTest : public test::PatientSearchTest {
protected:
    // A plain http URL is allowed unless the test says otherwise.
    void Configure(const QString& url, const QString& timeout = {}, const QString& plainHttp = "True")
    {
        SetServerSetting(Db(), QString(kPersonRegisterUrlSetting), url);
        SetServerSetting(Db(), QString(kPersonRegisterTimeoutSetting), timeout);
        SetServerSetting(Db(), QString(kPersonRegisterPlainHttpSetting), plainHttp);
    }

    QString Ask(const QString& codeNumber = kCodeNumber)
    {
        return FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::GetRegisterPatientAttributes, codeNumber);
    }

    // The warnings of the register, each checked to carry no patient data.
    QStringList Warnings() const
    {
        const QStringList lines = m_log.LinesOf(QStringLiteral("qor.server.register"));
        for (const QString& line : lines) {
            EXPECT_FALSE(line.contains(kCodeNumber)) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("Kjærgaard"))) << line.toStdString();
        }
        return lines;
    }

    test::CapturedLog m_log;
    LoopbackPersonRegister m_register;
};

TEST_P(PersonRegisterTest, WithoutARegisterNothingIsAsked)
{
    m_register.Answer(200, kDocument);
    EXPECT_FALSE(FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::IsRegisterAvailable));
    EXPECT_EQ(Ask(), "");
    EXPECT_TRUE(m_register.Targets().isEmpty());
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_P(PersonRegisterTest, AFoundPersonComesAsTheRegisterSentIt)
{
    Configure(m_register.BaseUrl() + "/");
    m_register.Answer(200, kDocument);
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::IsRegisterAvailable));
    EXPECT_EQ(Ask(" " + kCodeNumber + " "), QString::fromUtf8(kDocument));
    EXPECT_EQ(m_register.Targets(), QStringList{"/register/persons CodeNumber=050372-1961"});
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_P(PersonRegisterTest, TheCodeNumberTravelsPercentEncodedInTheBodyNotTheUrl)
{
    Configure(m_register.BaseUrl());
    m_register.Answer(404, {});
    Ask("12 34/5?x=1#æ&y");
    EXPECT_EQ(m_register.Targets(), QStringList{"/register/persons CodeNumber=12%2034%2F5%3Fx%3D1%23%C3%A6%26y"});
}

TEST_P(PersonRegisterTest, APlainHttpRegisterIsUsedOnlyWhereTheSettingAllowsIt)
{
    m_register.Answer(200, kDocument);
    for (const QString& setting : {QString(), QStringLiteral("yes"), QStringLiteral("true")}) {
        Configure(m_register.BaseUrl(), {}, setting);
        EXPECT_FALSE(FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::IsRegisterAvailable)) << setting.toStdString();
        EXPECT_EQ(Ask(), "");
    }
    EXPECT_TRUE(m_register.Targets().isEmpty());
    EXPECT_EQ(Warnings().size(), 6);
    Configure(m_register.BaseUrl(), {}, " True ");
    EXPECT_EQ(Ask(), QString::fromUtf8(kDocument));
}

TEST_P(PersonRegisterTest, AnUnknownPersonOrNoCodeNumberIsEmpty)
{
    Configure(m_register.BaseUrl());
    m_register.Answer(404, "<html>Not found</html>");
    EXPECT_EQ(Ask(), "");
    EXPECT_EQ(m_register.Targets().size(), 1);
    EXPECT_EQ(Ask(""), "");
    EXPECT_EQ(Ask("   "), "");
    EXPECT_EQ(m_register.Targets().size(), 1);
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_P(PersonRegisterTest, AnAnswerThatIsNoPatientAttributesDocumentIsLoggedAndEmpty)
{
    Configure(m_register.BaseUrl());
    const QByteArray oversized = "<PatientAttributes><Patient><Name>Kjærgaard, Søren</Name></Patient>" +
                                 QByteArray(kMostPersonRegisterAnswerSize, ' ') + "</PatientAttributes>";
    const struct {
        const char* what;
        int status;
        QByteArray body;
        bool chunked;
    } cases[] = {
        {"server error", 500, kDocument, false},
        {"redirect", 302, {}, false},
        {"not well formed", 200, "<PatientAttributes><Patient><Name>Kjærgaard, Søren</Name></PatientAttributes>", false},
        {"empty", 200, {}, false},
        {"another root", 200, "<Person><Name>Kjærgaard, Søren</Name></Person>", false},
        {"document type", 200,
         "<!DOCTYPE PatientAttributes [<!ENTITY n \"Kjærgaard\">]><PatientAttributes>&n;</PatientAttributes>", false},
        {"declared Latin-1", 200, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><PatientAttributes/>", false},
        {"not UTF-8", 200, "<PatientAttributes><Name>Kj\xe6rgaard</Name></PatientAttributes>", false},
        {"too large", 200, oversized, false},
        {"too large in chunks", 200, oversized, true},
    };
    for (const auto& c : cases) {
        m_register.Answer(c.status, c.body, c.chunked);
        const qsizetype warningsBefore = Warnings().size();
        EXPECT_EQ(Ask(), "") << c.what;
        EXPECT_EQ(Warnings().size(), warningsBefore + 1) << c.what;
    }
}

TEST_P(PersonRegisterTest, ARegisterThatIsDownOrSlowIsLoggedAndEmpty)
{
    Configure(QStringLiteral("http://127.0.0.1:%1/register").arg(test::FreeLoopbackPort()));
    EXPECT_EQ(Ask(), "");
    EXPECT_EQ(Warnings().size(), 1);

    Configure(m_register.BaseUrl(), "200");
    m_register.Answer(200, kDocument);
    m_register.HoldAnswers();
    EXPECT_EQ(Ask(), "");
    m_register.Release();
    EXPECT_EQ(Warnings().size(), 2);
}

TEST_P(PersonRegisterTest, AnHttpsRegisterMustHaveATrustedCertificate)
{
    const test::TestCertificate selfSigned;
    LoopbackPersonRegister secure(std::make_unique<httplib::SSLServer>(selfSigned.Certificate(), selfSigned.Key()), true);
    secure.Answer(200, kDocument);
    Configure(secure.BaseUrl());
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::IsRegisterAvailable));
    EXPECT_EQ(Ask(), "");
    EXPECT_TRUE(secure.Targets().isEmpty());
    EXPECT_EQ(Warnings().size(), 1);
}

TEST_P(PersonRegisterTest, UnusableSettingsLeaveTheServerWithoutARegister)
{
    const struct {
        QString url;
        QString timeout;
    } cases[] = {
        {"ftp://127.0.0.1/register", {}},
        {"register.example", {}},
        {"http:///register", {}},
        {"http://user:secret@127.0.0.1/register", {}},
        {"http://127.0.0.1/register?unit=1", {}},
        {m_register.BaseUrl(), "soon"},
        {m_register.BaseUrl(), "0"},
        {m_register.BaseUrl(), "-100"},
    };
    for (const auto& c : cases) {
        Configure(c.url, c.timeout);
        EXPECT_FALSE(FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::IsRegisterAvailable))
            << c.url.toStdString() << " " << c.timeout.toStdString();
        EXPECT_EQ(Ask(), "") << c.url.toStdString();
    }
    EXPECT_TRUE(m_register.Targets().isEmpty());
    const QStringList warnings = Warnings();
    EXPECT_EQ(warnings.size(), 2 * std::size(cases));
    EXPECT_FALSE(warnings.join('\n').contains("secret"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PersonRegisterTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
