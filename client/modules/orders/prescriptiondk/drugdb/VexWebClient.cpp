/*
 * Answers the drug-database interface by calling the web service over SOAP. Each operation passes
 * a lambda to Timed, which runs CallService and the conversion from the wire, times them and turns
 * an exception into an error box and nullopt; the list operations then answer an empty list. The
 * log lines gather in memory and reach the disk only in the destructor. All calls share one
 * connection and one clock, so Timed must not be nested.
 */
#include "VexWebClient.h"

#include "DialogService.h"
#include "Registry.h"
#include "SilBusyCursor.h"
#include "VexWire.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace qor::vex {

namespace {

const QString kTimingLogName = QStringLiteral("VEX_FunctionTimes.txt");

QString MessageOf(const std::exception& error)
{
    // The program's own exceptions carry their message as a QString; others offer only what(),
    // which is read in the local 8-bit encoding.
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->Message();
    return QString::fromLocal8Bit(error.what());
}

void ShowVexError(const QString& methodName, const QString& message)
{
    const QString text =
        QStringLiteral("Exception on call to VEX webservice!\r\n\r\nVEX-method:  %1\r\n\r\nError:  %2").arg(methodName, message);
    Dialogs().ShowMessage({QString(), text, MsgDlgType::mtError, mbOK});
}

// Each drug once, in the order of its first appearance; ids compared without regard to case.
ArrayOfDrug UniqueDrugs(const ArrayOfDrug& drugs)
{
    ArrayOfDrug unique;
    QSet<QString> seen;
    for (const Drug& drug : drugs) {
        // Ids that differ only in case give the same key, so the later drug is dropped and the
        // first keeps its place and spelling.
        const QString key = drug.VEXDrugId.toCaseFolded();
        if (!seen.contains(key)) {
            seen.insert(key);
            unique.append(drug);
        }
    }
    return unique;
}

} // namespace

std::unique_ptr<SoapClient> GetvexWebSoap(bool useWsdl, const QString& address, const QString& defaultEndpoint)
{
    QString endpoint = address.isEmpty() ? defaultEndpoint : address;
    // Cuts from the first question mark on: "vexweb.asmx?WSDL" becomes "vexweb.asmx". This applies
    // to the default endpoint too when the address is empty.
    if (useWsdl)
        endpoint = endpoint.section(QLatin1Char('?'), 0, 0);
    if (endpoint.isEmpty())
        throw SoapTransportError(QStringLiteral("No address of the VEX webservice is configured."));
    return std::make_unique<SoapClient>(endpoint, wire::kNamespace);
}

QString ConfiguredVexDefaultEndpoint()
{
    const Registry machine(RegistryRoot::LocalMachine);
    const QString host =
        machine.ReadString(QStringLiteral("\\software\\Kavlen\\Qor\\PrescriptionDk"), QStringLiteral("VexDefaultHost"))
            .value_or(QString())
            .trimmed();
    // A missing value and one of blanks only both count as not configured. GetvexWebSoap then
    // throws on the empty endpoint.
    if (host.isEmpty())
        return {};
    return QStringLiteral("http://%1:%2%3").arg(host).arg(wire::kServicePort).arg(wire::kServicePath);
}

QString DefaultVexTimingLogPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(kTimingLogName);
}

VEXObj::VEXObj(const QString& address, QString defaultEndpoint, QString timingLogPath)
    : m_timeLog{QStringLiteral("FunctionName\tTime (s)")}, m_timingLogPath(std::move(timingLogPath))
{
    // Connecting inside Timed means that a missing address shows the error box but does not make
    // the constructor throw. The object then lives on without m_service, and each later service
    // call reports the missing connection. The returned true only gives Timed a value to hold.
    Timed<bool>(QStringLiteral("GetvexWebSoap"), QStringLiteral("GetvexWebSoap"), [&] {
        m_service = GetvexWebSoap(false, address, defaultEndpoint);
        return true;
    });
}

VEXObj::~VEXObj()
{
    // The file's existence is the switch for logging: create an empty one to get a log, delete it
    // to stop.
    if (!QFile::exists(m_timingLogPath))
        return;
    // QSaveFile replaces the old content as a whole on commit, so the file holds the calls of the
    // object destroyed last, and a failed write leaves the old file as it was.
    QSaveFile file(m_timingLogPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(m_timeLog.join(QLatin1Char('\n')).append(QLatin1Char('\n')).toUtf8());
        file.commit();
    }
}

template <typename Result, typename Call>
std::optional<Result> VEXObj::Timed(const QString& logName, const QString& methodName, Call call)
{
    const SilBusyCursor cursor;
    m_clock.start();
    std::optional<Result> result;
    try {
        result = call();
    } catch (const std::exception& error) {
        ShowVexError(methodName, MessageOf(error));
    }
    // Runs after success and failure alike. Milliseconds become seconds, so 1250 is logged as
    // 1.25; for a failed call the time includes ShowVexError.
    m_timeLog.append(logName + QLatin1Char('\t') + QString::number(double(m_clock.elapsed()) / 1000.0));
    return result;
}

// Throws when there is no connection, so it belongs inside a lambda given to Timed, which reports
// the error.
SoapValue VEXObj::CallService(const QString& operation, const QString& argument)
{
    if (!m_service)
        throw SoapTransportError(QStringLiteral("There is no connection to the VEX webservice."));
    QList<SoapValue> parameters;
    // Null and empty differ here: a null argument, as getVEXVersion passes, sends no parameter,
    // while an empty string is sent as an empty one.
    if (!argument.isNull())
        parameters.append(SoapValue::Text(wire::ArgumentName(operation), argument));
    return m_service->Call(operation, std::move(parameters));
}

std::optional<VEXVersion> VEXObj::getVEXVersion()
{
    return Timed<VEXVersion>(QStringLiteral("VEXVersion"), wire::op::kGetVEXversion,
                             [&] { return wire::VersionFromSoap(CallService(wire::op::kGetVEXversion, {})); });
}

ArrayOfDrug VEXObj::getDrugsByTradeName(const QString& sTradeName)
{
    const QString& op = wire::op::kGetDrugsByTradeName;
    // After a failed call the caller gets the same empty list as for a search without hits; only
    // the error box tells them apart.
    return Timed<ArrayOfDrug>(op, op, [&] { return UniqueDrugs(wire::DrugsFromSoap(CallService(op, sTradeName))); })
        .value_or(ArrayOfDrug{});
}

ArrayOfDrug VEXObj::getDrugsByAtcCode(const QString& sAtcCode)
{
    const QString& op = wire::op::kGetDrugsByATCCode;
    // The two names differ on purpose of use: the first goes into the log, while op is sent to the
    // service and named in the error box.
    return Timed<ArrayOfDrug>(QStringLiteral("getDrugsByAtcCode"), op,
                              [&] { return UniqueDrugs(wire::DrugsFromSoap(CallService(op, sAtcCode))); })
        .value_or(ArrayOfDrug{});
}

std::optional<Drug> VEXObj::getDrugByDrugId(const QString& sDrugId)
{
    const QString& op = wire::op::kGetDrugsByDrugId;
    // The service answers with a list even for a single id, so the result is unwrapped below.
    const std::optional<ArrayOfDrug> drugs = Timed<ArrayOfDrug>(QStringLiteral("getDrugByDrugId"), op, [&] {
        return UniqueDrugs(wire::DrugsFromSoap(CallService(op, sDrugId)));
    });
    if (!drugs)
        return std::nullopt;
    // Thrown outside Timed, so an unknown id shows no error box and reaches the caller as an
    // exception, unlike a failed call, which answers nullopt.
    if (drugs->isEmpty())
        throw DrugNotFound(sDrugId);
    return drugs->first();
}

ArrayOfArticle VEXObj::getArticlesByTradeName(const QString& sTradeName)
{
    const QString& op = wire::op::kGetArticlesByTradeName;
    // Articles are passed on as they come, without the removal of duplicates that drugs get.
    return Timed<ArrayOfArticle>(op, op, [&] { return wire::ArticlesFromSoap(CallService(op, sTradeName)); })
        .value_or(ArrayOfArticle{});
}

ArrayOfArticle VEXObj::getArticlesByAtcCode(const QString& sAtcCode)
{
    const QString& op = wire::op::kGetArticlesByATCCode;
    return Timed<ArrayOfArticle>(QStringLiteral("getArticlesByAtcCode"), op,
                                 [&] { return wire::ArticlesFromSoap(CallService(op, sAtcCode)); })
        .value_or(ArrayOfArticle{});
}

ArrayOfArticle VEXObj::getArticlesByVEXDrugID(const QString& sDrugId)
{
    const QString& op = wire::op::kGetArticlesByVEXDrugID;
    return Timed<ArrayOfArticle>(op, op, [&] { return wire::ArticlesFromSoap(CallService(op, sDrugId)); })
        .value_or(ArrayOfArticle{});
}

ArrayOfDosagePattern VEXObj::getDosagePattern(const QString& sDrugId)
{
    const QString& op = wire::op::kGetDosagePattern;
    return Timed<ArrayOfDosagePattern>(op, op, [&] { return wire::DosagePatternsFromSoap(CallService(op, sDrugId)); })
        .value_or(ArrayOfDosagePattern{});
}

ArrayOfIndicationPattern VEXObj::getIndicationPattern(const QString& sDrugId)
{
    const QString& op = wire::op::kGetIndicationPattern;
    return Timed<ArrayOfIndicationPattern>(op, op, [&] { return wire::IndicationPatternsFromSoap(CallService(op, sDrugId)); })
        .value_or(ArrayOfIndicationPattern{});
}

QList<std::optional<Drug>> VEXObj::getDrugsByDrugIdList(const ArrayOfString& aDrugId)
{
    QList<std::optional<Drug>> drugs;
    // One service call per id, repeated ids included. A failed call leaves nullopt in its place
    // and the loop goes on, but DrugNotFound leaves the loop, and the drugs collected so far are
    // lost with it.
    for (const QString& drugId : aDrugId)
        drugs.append(getDrugByDrugId(drugId));
    return drugs;
}

} // namespace qor::vex
