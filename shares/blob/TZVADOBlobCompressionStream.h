#pragma once

#include "TZVADOBlobStream.h"

namespace qor {

// A blob stream whose field holds the content zlib-compressed (zlib header, default level).
// Only Blob fields take compressed content. An empty or null field loads as an empty stream;
// an empty stream saves as the compressed form of no bytes, so every stored value is valid
// zlib. Corrupt field content throws DataError on load.
class TZVADOBlobCompressionStream : public TZVADOBlobStream {
public:
    using TZVADOBlobStream::TZVADOBlobStream;

protected:
    QByteArray Decode(const Field& field, const QByteArray& stored) const override;
    QByteArray Encode(const Field& field, const QByteArray& content) const override;
};

} // namespace qor
