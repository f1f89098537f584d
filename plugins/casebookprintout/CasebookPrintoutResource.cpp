/*
 * Reads the built library and its signature from the resources compiled into the program; a
 * resource that cannot be opened gives an empty array.
 */
#include "CasebookPrintoutResource.h"

#include <QFile>

namespace qor {

namespace {

QByteArray ResourceBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

CasebookPrintoutResource BuiltDemoCasebookPrintout()
{
    return {ResourceBytes(QStringLiteral(":/casebookprintout/qor_casebookprintout.so")),
            ResourceBytes(QStringLiteral(":/casebookprintout/qor_casebookprintout.so.sig"))};
}

} // namespace qor
