/*
 * Fetches a person's PatientAttributes document from an outside register over HTTP.
 * ConfiguredPersonRegister turns the server settings into a checked configuration or none, and
 * PersonRegisterClient sends one POST per lookup with it. The reply is gathered by an
 * HttpReplyCollector, judged first as a transfer and then as XML, and handed on unchanged only
 * when both pass. Faults end in a log warning and an empty string, so a caller can't tell them
 * from an unknown person.
 */
#include "PersonRegister.h"

#include "HttpReplyCollector.h"
#include "ServerSettings.h"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <httplib.h>
#include <memory>

Q_LOGGING_CATEGORY(lcPersonRegister, "qor.server.register")

namespace qor {

namespace {

constexpr int kHttpNotFound = 404;
const auto kRootElement = QLatin1StringView("PatientAttributes");

// QUrl stores the scheme in lower case, so the exact comparison also accepts "HTTPS". Query and
// fragment are refused because PersonsPath takes only the path and would drop them without notice.
bool IsUsableRegisterUrl(const QUrl& url, bool plainHttpAllowed)
{
    const QString scheme = url.scheme();
    const bool schemeAllowed = scheme == QLatin1StringView("https") || (plainHttpAllowed && scheme == QLatin1StringView("http"));
    return url.isValid() && schemeAllowed && !url.host().isEmpty() && url.userInfo().isEmpty() && !url.hasQuery() &&
           !url.hasFragment();
}

// An answer of the register read as a PatientAttributes document: the document, or what is
// wrong with the answer.
struct CheckedAnswer {
    QString document;
    QString fault;
};

// Exactly one member of the result is filled: the text as received when every check passes,
// otherwise the fault, worded to follow "it answered" in the log line.
CheckedAnswer CheckAnswer(const QByteArray& body)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoding happens when the result is converted to QString, so it must be stored before
    // hasError() is asked; with auto the check would come too early.
    const QString document = utf8.decode(body);
    if (utf8.hasError())
        return {{}, QStringLiteral("text that is not UTF-8")};
    QXmlStreamReader reader(document);
    bool rootSeen = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            // The reader works on text already decoded as UTF-8 and would not act on another
            // declaration. Plain ASCII declared as ISO-8859-1 passes the decoder but is refused
            // here, since the document is handed on with its declaration.
            if (!reader.documentEncoding().isEmpty() &&
                reader.documentEncoding().compare(QLatin1StringView("UTF-8"), Qt::CaseInsensitive) != 0)
                return {{}, QStringLiteral("a document declared in another encoding than UTF-8")};
            break;
        case QXmlStreamReader::DTD:
            // A document type can declare entities, so the document is refused before its root is
            // reached.
            return {{}, QStringLiteral("a document with a document type")};
        case QXmlStreamReader::StartElement:
            // Only the first element is the root; without rootSeen every child element would be
            // refused. The qualified name includes a prefix, so "x:PatientAttributes" doesn't
            // match.
            if (!rootSeen && reader.qualifiedName() != kRootElement)
                return {{}, QStringLiteral("a document whose root is not %1").arg(kRootElement)};
            rootSeen = true;
            break;
        default:
            break;
        }
    }
    // The loop also ends on a parse error, so this must be asked before the document counts as
    // read. An empty body ends up here too.
    if (reader.hasError())
        return {{}, QStringLiteral("XML that is not well formed")};
    return {document, {}};
}

// Builds a client for one request. SSLClient derives from ClientImpl, so the caller handles both
// schemes through the same pointer.
std::unique_ptr<httplib::ClientImpl> MakeClient(const PersonRegisterConfig& config)
{
    const std::string host = config.baseUrl.host().toStdString();
    const bool secure = config.baseUrl.scheme() == QLatin1StringView("https");
    // A port in the URL wins; 443 or 80 is used only when it names none.
    const int port = config.baseUrl.port(secure ? 443 : 80);
    std::unique_ptr<httplib::ClientImpl> client;
    if (secure) {
        auto tls = std::make_unique<httplib::SSLClient>(host, port);
        tls->enable_server_certificate_verification(true);
        client = std::move(tls);
    } else {
        client = std::make_unique<httplib::ClientImpl>(host, port);
    }
    // The three limits apply separately, so they don't bound the whole call: a register that keeps
    // sending slowly can take longer than the timeout.
    client->set_connection_timeout(config.timeout);
    client->set_read_timeout(config.timeout);
    client->set_write_timeout(config.timeout);
    return client;
}

// The path of the persons below the register's base.
std::string PersonsPath(const QUrl& baseUrl)
{
    // Trailing slashes are cut so that the base paths "/api" and "/api/" both give "/api/persons";
    // an empty path gives "/persons".
    QByteArray path = baseUrl.path(QUrl::FullyEncoded).toLatin1();
    while (path.endsWith('/'))
        path.chop(1);
    return (path + "/persons").toStdString();
}

std::string PersonQuery(const QString& codeNumber)
{
    // Encoding keeps characters such as "&" or "+" from being read as form syntax; "050372-1961"
    // goes through unchanged.
    return ("CodeNumber=" + QUrl::toPercentEncoding(codeNumber)).toStdString();
}

// Why the answer brought no body to read; empty for a whole 200 answer.
QString TransferFault(const HttpReplyCollector& answer, httplib::Error error, qint64 maxSize)
{
    // The order picks the most telling reason. Ending a transfer from a handler makes httplib
    // report an error as well, so status and size are looked at before the error. Status 0 means
    // no response began and is left to the error below.
    if (answer.Status() != 0 && answer.Status() != kHttpOk)
        return QStringLiteral("HTTP status %1").arg(answer.Status());
    if (answer.TooLarge())
        return QStringLiteral("more than %1 bytes").arg(maxSize);
    if (error != httplib::Error::Success)
        return QStringLiteral("nothing (%1)").arg(QString::fromStdString(httplib::to_string(error)));
    return {};
}

} // namespace

std::optional<PersonRegisterConfig> ConfiguredPersonRegister(Database& database)
{
    const QString urlText = ServerSetting(database, QString(kPersonRegisterUrlSetting)).trimmed();
    if (urlText.isEmpty())
        return std::nullopt;
    PersonRegisterConfig config;
    // Strict parsing makes a malformed URL invalid instead of repairing it, and the check below
    // then refuses it. The flag is compared exactly, so "true" does not allow http.
    config.baseUrl = QUrl(urlText, QUrl::StrictMode);
    const bool plainHttpAllowed = ServerSetting(database, QString(kPersonRegisterPlainHttpSetting)).trimmed() ==
                                  QLatin1StringView("True");
    if (!IsUsableRegisterUrl(config.baseUrl, plainHttpAllowed)) {
        qCWarning(lcPersonRegister).noquote()
            << QStringLiteral("The setting %1 is not an https URL (http only with %2 True) with a host and without "
                              "user, query or fragment: the server has no person register")
                   .arg(kPersonRegisterUrlSetting, kPersonRegisterPlainHttpSetting);
        return std::nullopt;
    }
    const QString timeoutText = ServerSetting(database, QString(kPersonRegisterTimeoutSetting)).trimmed();
    if (!timeoutText.isEmpty()) {
        bool ok = false;
        // Text such as "5s" gives 0 with ok false. A bad value turns the register off instead of
        // falling back to the default, which stands only when the setting is empty.
        config.timeout = std::chrono::milliseconds(timeoutText.toInt(&ok));
        if (!ok || config.timeout.count() <= 0) {
            qCWarning(lcPersonRegister).noquote()
                << QStringLiteral("The setting %1 is not a positive number of milliseconds: the server has no person "
                                  "register")
                       .arg(kPersonRegisterTimeoutSetting);
            return std::nullopt;
        }
    }
    return config;
}

PersonRegisterClient::PersonRegisterClient(PersonRegisterConfig config) : m_config(std::move(config)) {}

QString PersonRegisterClient::PatientAttributes(const QString& codeNumber) const
{
    const QString code = codeNumber.trimmed();
    if (code.isEmpty())
        return {};
    // Both handlers hold a reference to this collector, so it has to outlive the request; send()
    // returns only when the exchange is over.
    HttpReplyCollector answer(m_config.maxAnswerSize);
    httplib::Request request;
    request.method = "POST";
    request.path = PersonsPath(m_config.baseUrl);
    request.headers = {{"Accept", "application/xml"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    request.body = PersonQuery(code);
    request.response_handler = [&answer](const httplib::Response& response) { return answer.Start(response); };
    request.content_receiver = [&answer](const char* data, size_t length, uint64_t, uint64_t) {
        return answer.Append(data, length);
    };
    const httplib::Result result = MakeClient(m_config)->send(request);
    // Must come before TransferFault, which would report 404 as a fault; an unknown person is a
    // normal answer and logs nothing.
    if (answer.Status() == kHttpNotFound)
        return {};
    CheckedAnswer checked;
    checked.fault = TransferFault(answer, result.error(), m_config.maxAnswerSize);
    // The body is parsed only after a whole 200 answer. On a transfer fault the document stays
    // empty, so the return below needs no case of its own.
    if (checked.fault.isEmpty())
        checked = CheckAnswer(answer.Body());
    if (!checked.fault.isEmpty()) {
        qCWarning(lcPersonRegister).noquote() << QStringLiteral("The person register at %1 gave no PatientAttributes "
                                                                "document: it answered %2")
                                                     .arg(m_config.baseUrl.toDisplayString(), checked.fault);
    }
    return checked.document;
}

} // namespace qor
