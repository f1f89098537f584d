#pragma once

#include "XmlDocument.h"

#include <QString>
#include <optional>

namespace qor {

// The client's current state: its text and the document bound from it.
class TZVState {
public:
    // Stores the text, then binds it; a text that is not well-formed throws XmlError and leaves
    // the earlier document bound.
    void SetState(const QString& text);
    void Clear();
    const QString& StateText() const { return m_stateText; }
    bool HasDocument() const { return m_document.has_value(); }

private:
    QString m_stateText;
    std::optional<XmlDocument> m_document;
};

} // namespace qor
