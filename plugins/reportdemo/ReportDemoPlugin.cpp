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

ReportDemoPlugin BuiltReportDemoPlugin()
{
    return {ResourceBytes(QStringLiteral(":/reportdemo/qor_reportdemo.so")),
            ResourceBytes(QStringLiteral(":/reportdemo/qor_reportdemo.so.sig"))};
}

} // namespace qor
