#include "ExtModuleRunner.h"

#include "DialogService.h"
#include "IniFile.h"
#include "IntSrvLink.h"
#include "ModuleFiles.h"
#include "ModulePrograms.h"
#include "Registry.h"
#include "ShellCreateProcess.h"
#include "StoredFunctions.h"
#include "StringPars.h"
#include "XmlNode.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace qor {

namespace {

constexpr auto kCommandMarker = QLatin1StringView("[QorCMD]");

XmlNode Child(const XmlNode& node, const char* name)
{
    return node.IsNull() ? XmlNode() : node.FirstChildElement(QLatin1String(name));
}

QString TextOf(const XmlNode& node)
{
    return node.IsNull() ? QString() : node.Text();
}

bool IsUrl(const QString& target)
{
    const QUrl url(target);
    return url.isValid() && url.scheme().size() > 1;
}

bool IsDocument(const QString& target)
{
    const QFileInfo file(target);
    return file.exists() && !file.isExecutable();
}

// URLs and documents go to the desktop; programs are started with their arguments.
void OpenOnDesktop(const QString& target, const QStringList& arguments)
{
    if (IsUrl(target))
        QDesktopServices::openUrl(QUrl(target));
    else if (IsDocument(target))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
    else
        QProcess::startDetached(target, arguments);
}

} // namespace

// One run: the module document and the integration server link it uses.
struct TExtModuleRunner::Run {
    XmlDocument document;
    std::unique_ptr<IIntSrvLink> link;
    XmlNode Root() const { return document.Root(); }
};

// A started program whose end runs the module's FINALIZE.
struct TExtModuleRunner::Pending {
    std::unique_ptr<Run> run;
    std::unique_ptr<TShellCreateProcess> process;
};

TExtModuleRunner::TExtModuleRunner(LinkFactory linkFactory) : m_linkFactory(std::move(linkFactory)), m_opener(OpenOnDesktop) {}

TExtModuleRunner::~TExtModuleRunner() = default;

QString TExtModuleRunner::ReadIniValue(const QString& tagContent)
{
    const QString section = GetField(tagContent, 1, u';');
    const QString key = GetField(tagContent, 2, u';');
    const QString defaultValue = GetField(tagContent, 3, u';');
    if (!QFileInfo::exists(m_inputFileName)) {
        Dialogs().ShowMessage(
            {QString(), QString::fromUtf8(kIniFileMissingMessage) + m_inputFileName, MsgDlgType::mtInformation, mbOK});
        return QString();
    }
    return IniFile(m_inputFileName).ReadString(section, key, defaultValue);
}

QString ReadRegistryText(const QString& keyPath, const QString& valueName)
{
    const qsizetype cut = keyPath.indexOf(u'\\');
    const QString rootName = cut < 0 ? keyPath : keyPath.left(cut);
    const QString key = u'\\' + (cut < 0 ? QString() : keyPath.mid(cut + 1));
    // Roots the registry keeps no keys under: no key of theirs opens.
    for (const char* keyless : {"HKEY_USERS", "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"})
        if (rootName == QLatin1String(keyless))
            return QString();
    const RegistryRoot root = rootName == QLatin1String("HKEY_LOCAL_MACHINE") ? RegistryRoot::LocalMachine
                                                                              : RegistryRoot::CurrentUser;
    return Registry(root).ReadString(key, valueName).value_or(QString());
}

QString TExtModuleRunner::ProcessText(const QString& text, Run& run, bool& stop)
{
    QString result = text;
    if (result.contains(QLatin1String("<#INPUT."))) {
        result = ParseTags(result, QStringLiteral("<#INPUT."), QStringLiteral(">"), QChar(),
                           [this](const QString& content, const QString&, QString& replace, bool&) {
                               replace = ReadIniValue(content);
                           });
    } else if (result.contains(QLatin1String("<#REGIST."))) {
        result = ParseTags(result, QStringLiteral("<#REGIST."), QStringLiteral(">"), u'.',
                           [](const QString& keyPath, const QString& valueName, QString& replace, bool&) {
                               replace = ReadRegistryText(keyPath, valueName);
                           });
    }
    if (result.contains(QLatin1String("<#")))
        result = run.link->Parse(result);
    if (result.contains(QLatin1String("/*"))) {
        const XmlNode functions = Child(run.Root(), "FUNCTIONS");
        TZVFunctionCommands commands(functions, m_variables, m_miniMode, run.link.get());
        TZVStoredFunctions stored([&commands](TZVVirtualTree& tree, int position) { commands.DispatchCommand(tree, position); });
        result = stored.RunText(result, m_inspection);
        stop = stored.ExitRequested();
    }
    return result;
}

QString TExtModuleRunner::ProcessElement(const char* parent, const char* name, Run& run, bool& stop)
{
    return ProcessText(TextOf(Child(Child(run.Root(), parent), name)), run, stop);
}

// INITIALIZE and FINALIZE: processed for their effects; the result is written back.
void TExtModuleRunner::RunScriptElement(const char* name, Run& run, bool& stop)
{
    XmlNode element = Child(run.Root(), name);
    if (element.IsNull())
        return;
    element.SetText(ProcessText(element.Text(), run, stop));
}

void TExtModuleRunner::WriteCreateFile(const QString& fileName, const QString& data)
{
    if (!IsModuleWritablePath(fileName))
        throw EModuleFileError(QStringLiteral("External modules may not write \"%1\".").arg(fileName).toStdString());
    if (!EnsureModuleFileFolder(fileName))
        throw EModuleFileError(QStringLiteral("Cannot make the folder of %1").arg(fileName).toStdString());
    WriteModuleFile(fileName, data, false);
}

void TExtModuleRunner::RunModule(const QString& templateText)
{
    m_miniMode = false;
    auto run = std::make_unique<Run>(Run{XmlDocument::ParseText(templateText, kMaxTemplateBytes), m_linkFactory()});
    bool stop = false;
    RunScriptElement("INITIALIZE", *run, stop);
    if (stop)
        return;
    m_inputFileName = ProcessElement("INPUT", "FILENAME", *run, stop);
    if (stop)
        return;
    if (!TextOf(Child(Child(run->Root(), "CREATE"), "FILENAME")).isEmpty()) {
        const QString fileName = ProcessElement("CREATE", "FILENAME", *run, stop);
        if (stop)
            return;
        const QString data = ProcessElement("CREATE", "DATA", *run, stop);
        if (stop)
            return;
        WriteCreateFile(fileName, data);
    }
    const QString executeName = TextOf(Child(Child(run->Root(), "EXECUTE"), "EXECUTENAME"));
    if (executeName.isEmpty())
        return;
    if (executeName.contains(kCommandMarker)) {
        const QString processed = ProcessText(executeName, *run, stop);
        if (stop)
            return;
        bool ignored = false;
        const QString command = ProcessText(processed.mid(kCommandMarker.size()), *run, ignored);
        run->link->Execute(command);
        return;
    }
    ExecuteProgram(std::move(run));
}

// Opens the module's program; with a FINALIZE block the program is started and waited for.
void TExtModuleRunner::ExecuteProgram(std::unique_ptr<Run> run)
{
    bool stop = false;
    const QString program = ProcessElement("EXECUTE", "EXECUTENAME", *run, stop);
    if (stop)
        return;
    QStringList arguments;
    for (const QString& argument : ParameterTemplates(TextOf(Child(Child(run->Root(), "EXECUTE"), "PARAMETERS")))) {
        arguments.append(ProcessText(argument, *run, stop));
        if (stop)
            return;
    }
    bool showOk = false;
    TextOf(Child(Child(run->Root(), "EXECUTE"), "SHOWCMD")).trimmed().toInt(&showOk);
    if (!showOk)
        throw std::runtime_error("The module's SHOWCMD is not a whole number.");
    if (!IsUrl(program) && !IsDocument(program) && !IsAllowedModuleProgram(program, run->link->AllowedPrograms()))
        throw std::runtime_error(QStringLiteral("The program \"%1\" is not among the allowed programs of the server "
                                                "(the console's \"Allowed programs\").")
                                     .arg(program)
                                     .toStdString());
    if (TextOf(Child(run->Root(), "FINALIZE")).isEmpty()) {
        m_opener(program, arguments);
        return;
    }
    auto pending = std::make_unique<Pending>();
    pending->process = std::make_unique<TShellCreateProcess>();
    pending->process->SetOnTerminate([this] { ProcessFinished(); });
    pending->run = std::move(run);
    if (pending->process->Start(program, arguments))
        m_pending = std::move(pending);
}

void TExtModuleRunner::ProcessFinished()
{
    std::unique_ptr<Pending> pending = std::move(m_pending);
    if (!pending || !pending->run)
        return;
    bool stop = false;
    try {
        RunScriptElement("FINALIZE", *pending->run, stop);
    } catch (const std::exception& error) {
        Dialogs().ShowMessage({QString(), QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK});
    }
    pending->process.release()->deleteLater();
}

QString TExtModuleRunner::GetMiniModuleText(const QString& templateText)
{
    m_miniMode = true;
    Run run{XmlDocument::ParseText(templateText, kMaxTemplateBytes), m_linkFactory()};
    bool stop = false;
    RunScriptElement("INITIALIZE", run, stop);
    if (stop)
        return QString();
    m_inputFileName = ProcessElement("INPUT", "FILENAME", run, stop);
    if (stop)
        return QString();
    return ProcessText(TextOf(Child(run.Root(), "MINI")), run, stop);
}

} // namespace qor
