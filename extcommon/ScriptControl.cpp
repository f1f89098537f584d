#include "ScriptControl.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "IntSrvQuery.h"
#include "IntSrvLink.h"

#include <QFile>
#include <QJSEngine>
#include <QRegularExpression>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace qor {

namespace {

constexpr auto kLanguageMarker = QLatin1StringView("SCRIPT LANGUAGE=");

// Global names for the callback's members, so scripts may leave out "SCCalback.".
constexpr auto kGlobalMembers = R"(
var DebugWrite = function (s) { return SCCalback.DebugWrite(String(s)); };
var Failed = function () { return SCCalback.Failed(); };
var Succeeded = function () { return SCCalback.Succeeded(); };
var Parse = function (s) { return SCCalback.Parse(String(s)); };
var QorExecute = function (v) { return SCCalback.QorExecute(String(v)); };
var ExecuteQuery = function (g, n, p) { return SCCalback.ExecuteQuery(String(g), String(n), String(p)); };
)";

// The code without the language marker element and its closing tag.
QString CodeOf(const QString& script)
{
    QString code = script;
    code.remove(QRegularExpression(QStringLiteral("<\\s*SCRIPT\\s+LANGUAGE=[^>]*>"), QRegularExpression::CaseInsensitiveOption));
    code.remove(QRegularExpression(QStringLiteral("<\\s*/\\s*SCRIPT\\s*>"), QRegularExpression::CaseInsensitiveOption));
    return code;
}

bool IsJavaScript(const QString& language)
{
    QString name = language.trimmed();
    name.remove(u'"').remove(u'\'');
    return name.compare(QLatin1String("JavaScript"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("JScript"), Qt::CaseInsensitive) == 0;
}

QString ResultText(const QJSValue& value)
{
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isArray())
        return value.toString();
    QStringList parts;
    const int length = value.property(QStringLiteral("length")).toInt();
    for (int index = 0; index < length; ++index)
        parts.append(value.property(quint32(index)).toString());
    return parts.join(u'|');
}

// The process's resident memory in bytes; 0 when it cannot be read.
qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// Interrupts the engine when the run takes longer, or grows the process's memory more, than the
// limits allow, and says which.
class RunWatchdog {
public:
    RunWatchdog(QJSEngine& engine, const ScriptLimits& limits) : m_thread([this, &engine, limits] { Watch(engine, limits); }) {}
    ~RunWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

    QString StopReason() const
    {
        std::lock_guard lock(m_mutex);
        return m_stopReason;
    }

private:
    static constexpr std::chrono::milliseconds kPollInterval{10};

    void Watch(QJSEngine& engine, const ScriptLimits& limits)
    {
        const qint64 baseline = ResidentBytes();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.msecs);
        std::unique_lock lock(m_mutex);
        while (!m_done.wait_for(lock, kPollInterval, [this] { return m_finished; })) {
            if (std::chrono::steady_clock::now() >= deadline)
                m_stopReason = QStringLiteral("The script ran longer than %1 ms and was stopped.").arg(limits.msecs);
            else if (ResidentBytes() - baseline > limits.memoryBytes)
                m_stopReason =
                    QStringLiteral("The script used more than %1 MB of memory and was stopped.").arg(limits.memoryBytes >> 20);
            if (!m_stopReason.isEmpty()) {
                engine.setInterrupted(true);
                return;
            }
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    QString m_stopReason;
    std::thread m_thread;
};

// The rows as a list of objects, each field's text under its name.
QVariantList RowsAsList(DataSet& rows)
{
    QVariantList list;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QVariantMap row;
        for (const Field* field : rows.Fields())
            row.insert(field->FieldName(), field->AsString());
        list.append(row);
    }
    return list;
}

// An integration server that does not answer has no client either.
bool AnswersConnected(IIntSrvLink& link)
{
    try {
        return link.QorConnected();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool TScriptCalback::CheckConnected()
{
    if (m_link && AnswersConnected(*m_link))
        return true;
    Dialogs().ShowMessage({QString(), QString::fromLatin1(kQorNotConnectedMessage), MsgDlgType::mtInformation, mbOK});
    return false;
}

// A failure of the integration server becomes an error inside the script.
template <typename Result, typename Call>
Result TScriptCalback::Guarded(Call call, Result notConnected)
{
    if (!CheckConnected())
        return notConnected;
    try {
        return call();
    } catch (const std::exception& error) {
        if (QJSEngine* engine = qjsEngine(this))
            engine->throwError(QString::fromUtf8(error.what()));
        return notConnected;
    }
}

QString TScriptCalback::Parse(const QString& s)
{
    return Guarded<QString>([this, &s] { return m_link->Parse(s); }, QString());
}

int TScriptCalback::QorExecute(const QString& Value)
{
    return Guarded<int>([this, &Value] { return m_link->Execute(Value); }, -1);
}

// Lines "name=value"; a line without "=" gives an empty name and the line without its first
// character as value.
QVariant TScriptCalback::ExecuteQuery(const QString& aGUID, const QString& aQueryName, const QString& aParamList)
{
    return Guarded<QVariant>(
        [this, &aGUID, &aQueryName, &aParamList] {
            TIntSrvQuery query(GuidInBraces(aGUID), aQueryName);
            for (const QString& line : aParamList.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
                const qsizetype equals = line.indexOf(u'=');
                if (equals < 0)
                    query.AddParam(QString(), line.mid(1));
                else
                    query.AddParam(line.left(equals), line.mid(equals + 1));
            }
            const FacadeDataSet rows = query.Execute(*m_link);
            return rows ? QVariant(RowsAsList(*rows)) : QVariant::fromValue(nullptr);
        },
        QVariant::fromValue(nullptr));
}

void TZVScriptControl::SetScript(const QString& script)
{
    m_script = script;
    m_language.clear();
    const qsizetype marker = script.indexOf(kLanguageMarker);
    if (marker < 0)
        return;
    const qsizetype start = marker + kLanguageMarker.size();
    const qsizetype end = script.indexOf(u'>', start);
    if (end > start)
        m_language = script.mid(start, end - start);
}

void TZVScriptControl::SetParams(const QString& params)
{
    m_params = params.isEmpty() ? QStringList() : params.split(u'|');
    if (params.endsWith(u'|'))
        m_params.removeLast();
}

QString TZVScriptControl::Run()
{
    m_runSucceeded = false;
    m_errorText.clear();
    if (m_language.isEmpty())
        return QString();
    if (!IsJavaScript(m_language))
        throw EScriptError(QStringLiteral("Scripts in %1 cannot run here.").arg(m_language).toStdString());

    QJSEngine engine;
    TScriptCalback callback(m_link);
    engine.globalObject().setProperty(QStringLiteral("SCCalback"), engine.newQObject(&callback));
    QJSEngine::setObjectOwnership(&callback, QJSEngine::CppOwnership);
    const RunWatchdog watchdog(engine, m_limits);
    engine.evaluate(QString::fromLatin1(kGlobalMembers));
    const QJSValue loaded = engine.evaluate(CodeOf(m_script));
    if (engine.isInterrupted())
        throw EScriptError(watchdog.StopReason().toStdString());
    if (loaded.isError())
        throw EScriptError(loaded.toString().toStdString());

    QJSValueList arguments;
    for (const QString& param : m_params)
        arguments.append(QJSValue(param));
    QString result;
    const QJSValue procedure = engine.globalObject().property(m_procedureName);
    const QJSValue value = procedure.isCallable() ? procedure.call(arguments) : QJSValue();
    const bool scriptError = !procedure.isCallable() || value.isError() || engine.isInterrupted();
    if (engine.isInterrupted())
        m_errorText = watchdog.StopReason();
    else if (scriptError)
        m_errorText = procedure.isCallable() ? value.toString() : QStringLiteral("No procedure ") + m_procedureName;
    else
        result = ResultText(value);
    m_runSucceeded = callback.Succeeded_() && !scriptError;
    return result;
}

} // namespace qor
