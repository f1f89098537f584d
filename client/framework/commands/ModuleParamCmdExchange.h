#pragma once

#include "ModuleParamCommand.h"
#include "ParamList.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace qor::ModuleDataExchange {
class TXMLQorModuleDataExchange;
}

namespace qor {

// Exchange documents in command text are refused above this size.
inline constexpr qint64 kMaxExchangeXmlBytes = qint64(8) * 1024 * 1024;

// A parameter part that also carries a module exchange document, as the parameter "ExcXMLStr"
// of a second list: [view state ":"] data row id ":" parameter list ":" exchange list.
class TZVModuleParamCmdExchange : public TZVModuleParamCommand {
public:
    TZVParamList& ExchangeList() { return m_exchange; }
    const TZVParamList& ExchangeList() const { return m_exchange; }

    // Stores the document's XML as "ExcXMLStr", added or replaced.
    void SetExchangeDocument(const ModuleDataExchange::TXMLQorModuleDataExchange& document);
    // No document without "ExcXMLStr". XmlError passes when it does not parse, is unsafe or too
    // large, or has another root.
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> GetExchangeDocument() const;

    // The ":" field of the parameter "ExcXMLStr" goes to the exchange list, the rest is read as usual.
    void Parse(const QString& text) override;
    QString ToString() const override;
    void Clear() override;

private:
    TZVParamList m_exchange;
    QString m_parsedText;
    QStringList m_parsedExchangeLines;
};

} // namespace qor
