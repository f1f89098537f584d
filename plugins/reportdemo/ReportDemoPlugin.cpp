/*
 * Reads a plug-in library and its signature from the program's Qt resources; what cannot be opened
 * comes back as empty bytes, not as an error.
 */
#include "ReportDemoPlugin.h"

#include <QFile>

namespace qor {

namespace {

QByteArray ResourceBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ReportDemoPlugin SignedLibraryResource(const QString& path)
{
    return {ResourceBytes(path), ResourceBytes(path + QStringLiteral(".sig"))};
}

ReportDemoPlugin BuiltReportDemoPlugin()
{
    return SignedLibraryResource(QStringLiteral(":/reportdemo/qor_reportdemo.so"));
}

} // namespace qor
