#include "ModuleParamCmdExchange.h"

#include "CommandText.h"
#include "ModuleDataExchange.h"
#include "XmlDocument.h"

namespace qor {
namespace {

const QLatin1String kExchangeParam("ExcXMLStr");
const QChar kFieldDelimiter = u':';

} // namespace

void TZVModuleParamCmdExchange::SetExchangeDocument(const ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    m_exchange.UpdateParam(kExchangeParam, document.OwnerDocument().ToString());
}

std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> TZVModuleParamCmdExchange::GetExchangeDocument() const
{
    if (m_exchange.IndexOfParam(kExchangeParam) < 0)
        return std::nullopt;
    return ModuleDataExchange::GetQorModuleDataExchange(
        XmlDocument::ParseText(m_exchange.GetParam(kExchangeParam), kMaxExchangeXmlBytes));
}

void TZVModuleParamCmdExchange::Parse(const QString& text)
{
    QStringList fields = SplitCommandFields(text, kFieldDelimiter);
    m_exchange.Clear();
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (UnquoteCommandField(fields[index]).startsWith(kExchangeParam + u'|', Qt::CaseInsensitive)) {
            m_exchange.SetText(fields.takeAt(index));
            break;
        }
    }
    TZVModuleParamCommand::Parse(fields.join(kFieldDelimiter));
    m_parsedText = text;
    m_parsedExchangeLines = m_exchange.Lines();
}

QString TZVModuleParamCmdExchange::ToString() const
{
    if (UnchangedSinceParse() && m_exchange.Lines() == m_parsedExchangeLines)
        return m_parsedText;
    return FieldsText() + kFieldDelimiter + m_exchange.GetText();
}

void TZVModuleParamCmdExchange::Clear()
{
    TZVModuleParamCommand::Clear();
    m_exchange.Clear();
    m_parsedText.clear();
    m_parsedExchangeLines.clear();
}

} // namespace qor
