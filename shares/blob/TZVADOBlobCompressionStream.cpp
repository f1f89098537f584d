#include "TZVADOBlobCompressionStream.h"

#include "DataError.h"
#include "DataSetField.h"
#include "Zlib.h"

namespace qor {

namespace {

void CheckBlobField(const Field& field)
{
    if (field.DataType() != FieldType::Blob)
        throw DataError(QStringLiteral("Field '%1' is not a Blob field").arg(field.FieldName()));
}

} // namespace

QByteArray TZVADOBlobCompressionStream::Decode(const Field& field, const QByteArray& stored) const
{
    CheckBlobField(field);
    return stored.isEmpty() ? QByteArray() : ZlibDecompress(stored);
}

QByteArray TZVADOBlobCompressionStream::Encode(const Field& field, const QByteArray& content) const
{
    CheckBlobField(field);
    return ZlibCompress(content);
}

} // namespace qor
