#pragma once

#include "Error.h"

namespace qor {

// A document that does not parse or validate, a refused construct or load, a bad XPath
// expression or stylesheet, or a value that does not read as the asked type.
class XmlError : public Exception {
public:
    // Message "XML error at line 3: <detail>", or "XML error: <detail>" when the line is unknown (0).
    explicit XmlError(QString detail, int line = 0, int column = 0);

    // The library's own text, without the position.
    const QString& Detail() const noexcept { return m_detail; }
    // 0 when unknown.
    int Line() const noexcept { return m_line; }
    int Column() const noexcept { return m_column; }

private:
    QString m_detail;
    int m_line;
    int m_column;
};

} // namespace qor
