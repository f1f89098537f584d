#pragma once

#include "CasebookModuleTest.h"
#include "SymbolServer.h"
#include "Symbol_Data.h"

#include <QBuffer>
#include <QImage>

namespace qor::test {

// The symbol module on the symbol server's casebook.
class SymbolCasebookTest : public CasebookModuleTest<SymbolWorld, TZVSymbolData> {
protected:
    // A 32 by 32 picture of one colour, as PNG bytes.
    static QByteArray Picture(QRgb colour)
    {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

} // namespace qor::test
