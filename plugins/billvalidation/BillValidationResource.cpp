#include "BillValidationResource.h"

#include <QFile>

namespace qor {

namespace {

QByteArray ResourceBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

BillValidationResource BuiltBillValidationLibrary()
{
    return {ResourceBytes(QStringLiteral(":/billvalidation/qor_billvalidation.so")),
            ResourceBytes(QStringLiteral(":/billvalidation/qor_billvalidation.so.sig"))};
}

} // namespace qor
