#pragma once

#include "FunctionCommands.h"
#include "XmlDocument.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QTreeWidget;

namespace qor {

class IIntSrvLink;
class TShellCreateProcess;

// Runs external modules of the scripting kind: fills the texts of the module's template (its own
// "<#INPUT." and "<#REGIST." tags, then the integration server's template variables, then its
// function blocks), writes the file it creates, sends its command to the client or opens its
// program, and runs its final block when a program it waited for has ended.
class TExtModuleRunner {
public:
    using LinkFactory = std::function<std::unique_ptr<IIntSrvLink>()>;

    explicit TExtModuleRunner(LinkFactory linkFactory);
    ~TExtModuleRunner();

    // Throws for a template that is not well-formed, a file that may not or cannot be written, a
    // failing call into the integration server; steps done before stay done.
    void RunModule(const QString& templateText);
    QString GetMiniModuleText(const QString& templateText);

    bool MiniMode() const { return m_miniMode; }
    const QString& InputFileName() const { return m_inputFileName; }
    TModuleVariables& Variables() { return m_variables; }
    // Each block's calls are copied here when set.
    void SetInspection(QTreeWidget* tree) { m_inspection = tree; }
    // Where a module's programs and documents are opened; the desktop by default. A program is
    // opened only when the server lists it among its allowed programs, with the module's parameters
    // as its arguments, each filled in on its own.
    void SetOpener(std::function<void(const QString& target, const QStringList& arguments)> opener)
    {
        m_opener = std::move(opener);
    }
    bool HasPendingFinalization() const { return m_pending != nullptr; }

    // The longest template the runner reads.
    static constexpr qint64 kMaxTemplateBytes = 1024 * 1024;

private:
    struct Run;
    struct Pending;

    QString ProcessText(const QString& text, Run& run, bool& stop);
    QString ProcessElement(const char* parent, const char* name, Run& run, bool& stop);
    void RunScriptElement(const char* name, Run& run, bool& stop);
    void ExecuteProgram(std::unique_ptr<Run> run);
    void ProcessFinished();
    QString ReadIniValue(const QString& tagContent);
    void WriteCreateFile(const QString& fileName, const QString& data);

    LinkFactory m_linkFactory;
    bool m_miniMode = false;
    QString m_inputFileName;
    TModuleVariables m_variables;
    QTreeWidget* m_inspection = nullptr;
    std::function<void(const QString&, const QStringList&)> m_opener;
    std::unique_ptr<Pending> m_pending;
};

// The string value of a registry value: the key path begins with the root's name
// ("HKEY_LOCAL_MACHINE" for the machine's registry; HKEY_USERS, HKEY_PERFORMANCE_DATA,
// HKEY_CURRENT_CONFIG and HKEY_DYN_DATA hold no keys; anything else is the user's); empty when
// the key or value is missing.
QString ReadRegistryText(const QString& keyPath, const QString& valueName);

} // namespace qor
