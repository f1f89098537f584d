/*
 * Parses new text before replacing the bound document, so a parse error leaves that document
 * untouched.
 */
#include "ZVState.h"

namespace qor {

void TZVState::SetState(const QString& text)
{
    m_stateText = text;
    m_document.emplace(XmlDocument::ParseText(text));
}

void TZVState::Clear()
{
    m_stateText.clear();
    m_document.reset();
}

} // namespace qor
