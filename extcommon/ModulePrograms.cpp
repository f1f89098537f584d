#include "ModulePrograms.h"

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

bool IsAllowedModuleProgram(const QString& program, const QStringList& allowed)
{
    const QString name = program.trimmed();
    if (name.isEmpty())
        return false;
    const QString file = ProgramFile(name);
    for (const QString& entry : allowed) {
        const QString listed = entry.trimmed();
        if (!listed.isEmpty() && (listed == name || (!file.isEmpty() && ProgramFile(listed) == file)))
            return true;
    }
    return false;
}

} // namespace qor
