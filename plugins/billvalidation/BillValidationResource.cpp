#include "BillValidationResource.h"

#include <QResource>

namespace qor {

namespace {

QByteArray ResourceBytes(const QString& name)
{
    const QResource resource(name);
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

} // namespace

BillValidationResource BuiltBillValidationLibrary()
{
    return {ResourceBytes(QStringLiteral(":/billvalidation/qor_billvalidation.so")),
            ResourceBytes(QStringLiteral(":/billvalidation/qor_billvalidation.so.sig"))};
}

} // namespace qor
