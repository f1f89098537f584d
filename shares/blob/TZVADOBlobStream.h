#pragma once

#include <QBuffer>
#include <QByteArray>

namespace qor {

class Field;

// An in-memory stream over the content of a blob field. The stream owns its bytes; load and
// save copy them from and to the field. Memo and String fields hold their text as UTF-8 bytes.
class TZVADOBlobStream : public QBuffer {
public:
    explicit TZVADOBlobStream(QObject* parent = nullptr);

    // Replaces the content with the field's and rewinds; a null field gives an empty stream.
    // The stream is open for reading and writing afterwards.
    void LoadFromField(const Field& field);
    // Stores the whole content, whatever the position, as the field's value; the field's
    // dataset must be in Edit or Insert state. Returns the number of bytes stored.
    qint64 SaveToField(Field& field);

protected:
    // The content from the field's stored bytes, and the stored bytes of the content.
    virtual QByteArray Decode(const Field& field, const QByteArray& stored) const;
    virtual QByteArray Encode(const Field& field, const QByteArray& content) const;
};

} // namespace qor
