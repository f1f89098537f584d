/*
 * Shows message text in a read-only view. ShowDocument cuts the casebook content from the raw
 * string first and indents afterwards, so the cut is made even in text that does not parse.
 */
#include "Communication_XML.h"

#include "ComponentNames.h"
#include "XmlDocument.h"
#include "XmlError.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kCasebookOpen = QStringLiteral("<QorCasebook>");
const QString kCasebookClose = QStringLiteral("</QorCasebook>");

} // namespace

TfrmCommunication_XML::TfrmCommunication_XML(QWidget* owner) : QFrame(owner), m_view(new QPlainTextEdit(this))
{
    setObjectName(MakeUniqueComponentName(QStringLiteral("XMLView")));
    m_view->setObjectName(QStringLiteral("memXML"));
    m_view->setReadOnly(true);
    // Without wrapping, each line of the indented text stays one line on screen and the nesting
    // remains visible.
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

QString TfrmCommunication_XML::WithoutCasebookContent(const QString& text)
{
    const qsizetype open = text.indexOf(kCasebookOpen);
    if (open < 0)
        return text;
    const qsizetype contentStart = open + kCasebookOpen.size();
    // The search starts behind the opening tag, so a closing tag standing before it is passed
    // over.
    const qsizetype close = text.indexOf(kCasebookClose, contentStart);
    if (close < 0)
        return text;
    // Both tags are kept, so the element stays balanced for the parser:
    // "a<QorCasebook>xyz</QorCasebook>b" becomes "a<QorCasebook></QorCasebook>b".
    return text.left(contentStart) + text.mid(close);
}

QString TfrmCommunication_XML::Indented(const QString& text)
{
    try {
        return XmlDocument::ParseText(text).ToString({.declaration = false, .indent = true});
    } catch (const XmlError&) {
        return text;
    }
}

void TfrmCommunication_XML::ShowDocument(const QString& text)
{
    m_view->setPlainText(Indented(WithoutCasebookContent(text)));
}

void TfrmCommunication_XML::Clear()
{
    m_view->clear();
}

bool TfrmCommunication_XML::IsEmpty() const
{
    return m_view->document()->isEmpty();
}

QString TfrmCommunication_XML::Text() const
{
    return m_view->toPlainText();
}

} // namespace qor
