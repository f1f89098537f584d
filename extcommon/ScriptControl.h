#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qor {

class IIntSrvLink;

inline constexpr auto kQorNotConnectedMessage = "Qor Not Connected!";

// The object a module script is given as "SCCalback" (and whose members are also global names):
// it reports the script's outcome, fills templates, sends commands and runs report queries through
// the integration server. Nothing else of the program is reachable from a script.
class TScriptCalback : public QObject {
    Q_OBJECT

public:
    explicit TScriptCalback(IIntSrvLink* link) : m_link(link) {}

    bool Succeeded_() const { return m_succeeded; }
    const QStringList& DebugLines() const { return m_debugLines; }

    Q_INVOKABLE void DebugWrite(const QString& s) { m_debugLines.append(s); }
    Q_INVOKABLE void Failed() { m_succeeded = false; }
    Q_INVOKABLE void Succeeded() { m_succeeded = true; }
    Q_INVOKABLE QString Parse(const QString& s);
    Q_INVOKABLE int QorExecute(const QString& Value);
    // The report query's rows as a list of objects (each field's text under its name); null
    // when the client's state names no server.
    Q_INVOKABLE QVariant ExecuteQuery(const QString& aGUID, const QString& aQueryName, const QString& aParamList);

private:
    // Shows "Qor Not Connected!" and gives false when no client is there, also when the
    // integration server does not answer.
    bool CheckConnected();
    template <typename Result, typename Call>
    Result Guarded(Call call, Result notConnected);

    IIntSrvLink* m_link;
    bool m_succeeded = false;
    QStringList m_debugLines;
};

// What one run of a script may take, from loading its code to the end of its procedure; a run
// past either limit is stopped.
struct ScriptLimits {
    int msecs = 30000;
    qint64 memoryBytes = qint64(512) << 20; // growth of the process's resident memory
};

// Runs one procedure of a module's script code in a JavaScript engine of its own. The code carries
// its language as "SCRIPT LANGUAGE=" name ">"; JavaScript (also written JScript) is the one
// language there is.
class TZVScriptControl {
public:
    explicit TZVScriptControl(IIntSrvLink* link) : m_link(link) {}

    void SetLimits(const ScriptLimits& limits) { m_limits = limits; }

    void SetScript(const QString& script);
    void SetProcedureName(const QString& name) { m_procedureName = name; }
    // Split at "|"; a "|" at the end adds no empty parameter.
    void SetParams(const QString& params);

    const QString& Language() const { return m_language; }
    const QStringList& Params() const { return m_params; }

    // The procedure's result (an array's elements joined with "|"). Throws EScriptError for code
    // the engine rejects, code stopped at the limits while it loads, or a language there is none
    // of; afterwards RunSucceeded tells whether the script called Succeeded (and not Failed after
    // it), raised no error and kept to the limits (ErrorText says which it passed).
    QString Run();
    bool RunSucceeded() const { return m_runSucceeded; }
    const QString& ErrorText() const { return m_errorText; }

private:
    IIntSrvLink* m_link;
    QString m_script;
    QString m_language;
    QString m_procedureName;
    QStringList m_params;
    ScriptLimits m_limits;
    bool m_runSucceeded = false;
    QString m_errorText;
};

class EScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qor
