/*
 * Sends XML requests to the MIMS drug database over HTTP and draws the expiry state and ATC codes
 * from the answers. The address comes from the machine's registry and is checked at each request,
 * not when the database object is made. TZVMIMSProcessor owns the database object and passes its
 * requests through SendRequest, the first of them while it is being constructed. Failures travel
 * as exceptions up to the caller.
 */
#include "MIMSProcessor.h"

#include "Error.h"
#include "MIMSDataFileResultData.h"
#include "MIMSProductResultData.h"
#include "Registry.h"

#include <QLocale>

#include <httplib.h>

namespace qor {

namespace {

// Years the locale's two-digit year format gives in the 1900s are moved into the hundred years
// around today.
QDateTime WithFullYear(QDateTime value, const QString& format)
{
    // Only a format with a two-digit year needs the shift. "yyyy" also contains "yy", so it has to
    // be ruled out by its own test.
    if (!value.isValid() || format.contains(QLatin1StringView("yyyy")) || !format.contains(QLatin1StringView("yy")))
        return value;
    const int thisYear = QDate::currentDate().year();
    // With 2025 as the current year the limit is 1975: "30" read as 1930 becomes 2030, while "80"
    // read as 1980 stays.
    while (value.date().year() < thisYear - 50)
        value = value.addYears(100);
    return value;
}

} // namespace

TMIMSHttpDrugDatabase::TMIMSHttpDrugDatabase(QUrl address) : m_address(std::move(address)) {}

// Checks the address, posts the request and returns the body as text. A client is made for each
// call, so no connection is kept between requests.
QString TMIMSHttpDrugDatabase::Answer(const QString& request)
{
    if (m_address.isEmpty())
        throw Exception(QStringLiteral("No MIMS drug database is configured"));
    const bool secure = m_address.scheme() == QLatin1StringView("https");
    if (!m_address.isValid() || m_address.host().isEmpty() || (!secure && m_address.scheme() != QLatin1StringView("http")))
        throw Exception(
            QStringLiteral("The MIMS drug database address %1 is no http or https address").arg(m_address.toDisplayString()));
    const std::string host = m_address.host().toStdString();
    // SSLClient derives from ClientImpl, so one pointer serves both schemes and the code after the
    // branch is shared. A port missing from the address becomes 443 for https and 80 for http.
    std::unique_ptr<httplib::ClientImpl> client;
    if (secure) {
        auto tls = std::make_unique<httplib::SSLClient>(host, m_address.port(443));
        tls->enable_server_certificate_verification(true);
        client = std::move(tls);
    } else {
        client = std::make_unique<httplib::ClientImpl>(host, m_address.port(80));
    }
    // Both limits are in seconds; the call blocks its thread meanwhile.
    client->set_connection_timeout(10);
    client->set_read_timeout(60);
    const std::string path = m_address.path(QUrl::FullyEncoded).isEmpty() ? std::string("/")
                                                                          : m_address.path(QUrl::FullyEncoded).toStdString();
    const httplib::Result reply = client->Post(path, request.toStdString(), "text/xml; charset=utf-8");
    // The result is empty when no HTTP response came at all, so this test must come before the
    // status is read.
    if (!reply)
        throw Exception(QStringLiteral("The MIMS drug database did not answer: %1")
                            .arg(QString::fromStdString(httplib::to_string(reply.error()))));
    if (reply->status != 200)
        throw Exception(QStringLiteral("The MIMS drug database answered with the HTTP status %1").arg(reply->status));
    return QString::fromUtf8(reply->body.data(), qsizetype(reply->body.size()));
}

namespace {

// A missing value and one of blanks both give an empty address, which MIMSDrugDatabaseConfigured
// reports as not configured.
QString ConfiguredMIMSAddress()
{
    const Registry machine(RegistryRoot::LocalMachine);
    return machine.ReadString(QStringLiteral("\\software\\Kavlen\\Qor\\Admin\\MIMS"), QStringLiteral("Url"))
        .value_or(QString())
        .trimmed();
}

} // namespace

std::unique_ptr<IMIMSDrugDatabase> ConfiguredMIMSDrugDatabase()
{
    // Strict mode makes QUrl refuse malformed text instead of repairing it.
    return std::make_unique<TMIMSHttpDrugDatabase>(QUrl(ConfiguredMIMSAddress(), QUrl::StrictMode));
}

bool MIMSDrugDatabaseConfigured()
{
    return !ConfiguredMIMSAddress().isEmpty();
}

// Tries the short date and time format first, then the short date alone, which counts as midnight
// of that day. The formats follow the default locale, so the same text can be read differently on
// another machine.
QDateTime MIMSDateTime(const QString& text)
{
    const QLocale locale;
    const QString dateTimeFormat = locale.dateTimeFormat(QLocale::ShortFormat);
    QDateTime value = WithFullYear(locale.toDateTime(text.trimmed(), dateTimeFormat), dateTimeFormat);
    if (!value.isValid()) {
        const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
        value = WithFullYear(QDateTime(locale.toDate(text.trimmed(), dateFormat), QTime(0, 0)), dateFormat);
    }
    if (!value.isValid())
        throw Exception(QStringLiteral("''%1'' is not a valid date and time").arg(text));
    return value;
}

TZVMIMSProcessor::TZVMIMSProcessor(std::unique_ptr<IMIMSDrugDatabase> database) : m_database(std::move(database))
{
    // An exception from here leaves no processor object, so an existing one has had its expiry
    // state determined.
    CheckDataFile();
}

void TZVMIMSProcessor::SendRequest(const QString& request, QString& answer)
{
    answer = m_database->Answer(request);
}

void TZVMIMSProcessor::CheckDataFile()
{
    QString answer;
    SendRequest(QLatin1StringView(MIMSDataFileResultData::kDataFileRequest), answer);
    MIMSDataFileResultData::IXMLResultType result = MIMSDataFileResultData::GetMIMSDataFileResult(answer);
    const QDateTime expiry = MIMSDateTime(result.Root().ExpiryDate());
    // Midnight of today is compared: an expiry of 30 June 00:00 is not yet passed on 30 June, but
    // it is on 1 July.
    m_expired = QDateTime(QDate::currentDate(), QTime(0, 0)) > expiry;
}

QString TZVMIMSProcessor::ProductATCCode(const QString& drugId)
{
    QString answer;
    SendRequest(MIMSProductResultData::MIMSProductRequest(drugId), answer);
    MIMSProductResultData::IXMLResultType result = MIMSProductResultData::GetMIMSProductResult(answer);
    // Walks from the root through the first element of each name down to the code.
    return result.Root().Detail().Product().ATCCodes().ATCCode().Code();
}

} // namespace qor
