#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>

namespace qor {

inline constexpr auto kModuleNotInstalledMessage = "External module not installed.";
inline constexpr auto kWrongRunnerVersionMessage = "Vrong version of QorExtCommon.exe";

// Each data line "name=value" replaces every occurrence of the name (its "<" and ">" written
// "&lt;" and "&gt;", as a placeholder stands inside the module's XML) by the value, in order.
QString ReplaceModuleData(const QString& templateText, const QString& data);

// The runner runs the template (run) only when its version is the server's; a runner of another
// version, or one that fails to tell its version, is reported as the wrong version and not run.
void RunOnRunnerOfThisVersion(const std::function<QString()>& runnerVersion, const std::function<void()>& run);

// The module row of an external module and the object that runs it.
struct ExtModuleRow {
    QString classId;
    QString templateText;
};

// Starts external modules for the client: fetches the row through the integration facade with
// the client's ticket, finds the module object on the bus by its class id and hands it the
// template.
class TExtModuleLauncher {
public:
    TExtModuleLauncher(QDBusConnection bus, QString ticket, QString facadeServer);

    // Runs the module; messages the user sees for a module not installed or a runner of another
    // version. Throws for a failing facade call or module object.
    void Execute(int extModuleId, const QString& data);
    // The module's mini-panel text; empty without a row or an installed module.
    QString GetMiniModuleString(int extModuleId);

private:
    bool FetchRow(int extModuleId, ExtModuleRow& row) const;
    // The bus name of the module object; empty (after the message) when not installed.
    QString ModuleService(const QString& classId) const;

    QDBusConnection m_bus;
    QString m_ticket;
    QString m_facadeServer;
};

} // namespace qor
