#include "ModulePrograms.h"

#include "Registry.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace qor {

namespace {

// The file a program text names: itself when absolute, else the one on PATH; empty for none.
QString ProgramFile(const QString& program)
{
    const QString path = QFileInfo(program).isAbsolute() ? program : QStandardPaths::findExecutable(program);
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

} // namespace

bool IsAllowedModuleProgram(const QString& program)
{
    const QString name = program.trimmed();
    if (name.isEmpty())
        return false;
    const QString file = ProgramFile(name);
    const Registry machine(RegistryRoot::LocalMachine);
    const QString key = QString::fromLatin1(kAllowedModuleProgramsKey);
    for (const QString& valueName : machine.GetValueNames(key)) {
        const QString allowed = machine.ReadString(key, valueName).value_or(QString()).trimmed();
        if (!allowed.isEmpty() && (allowed == name || (!file.isEmpty() && ProgramFile(allowed) == file)))
            return true;
    }
    return false;
}

} // namespace qor
