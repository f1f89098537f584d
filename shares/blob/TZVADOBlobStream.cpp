#include "TZVADOBlobStream.h"

#include "DataSetField.h"

namespace qor {

TZVADOBlobStream::TZVADOBlobStream(QObject* parent) : QBuffer(parent)
{
    open(QIODevice::ReadWrite);
}

void TZVADOBlobStream::LoadFromField(const Field& field)
{
    QByteArray content = Decode(field, field.AsBytes());
    close(); // a QBuffer takes new data only while closed
    setData(std::move(content));
    open(QIODevice::ReadWrite);
}

qint64 TZVADOBlobStream::SaveToField(Field& field)
{
    const QByteArray stored = Encode(field, data());
    field.SetValue(stored);
    return stored.size();
}

QByteArray TZVADOBlobStream::Decode(const Field&, const QByteArray& stored) const
{
    return stored;
}

QByteArray TZVADOBlobStream::Encode(const Field&, const QByteArray& content) const
{
    return content;
}

} // namespace qor
