/*
 * Turns the XML answer of a validation library into a TSeverity and a text for the user.
 * ParseValidationResult reads both children of the root and leaves the name to StrToSeverity; a
 * name that is refused there comes back as sevError, so the caller treats it like a rejected bill.
 * Text without a "Result" root throws instead.
 */
#include "EconomyDk_ValidateXMLResult.h"

#include "DataError.h"
#include "XmlBinding.h"
#include "XmlDocument.h"
#include "XmlError.h"

namespace qor::economydk {

namespace {

class TXMLResult : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    QString Information() { return ChildText(QStringLiteral("Information")); }
    QString Severity() { return ChildText(QStringLiteral("Severity")); }
};

// The position of a name is the value cast to TSeverity, so the order must match the enum:
// "sevWarning" is at index 2.
const char* const kSeverityNames[] = {"sevNone", "sevInformation", "sevWarning", "sevError"};

} // namespace

TSeverity StrToSeverity(const QString& text)
{
    const QString name = text.trimmed();
    for (int severity = 0; severity < int(std::size(kSeverityNames)); ++severity)
        if (name.compare(QLatin1StringView(kSeverityNames[severity]), Qt::CaseInsensitive) == 0)
            return TSeverity(severity);
    throw DataError(QStringLiteral("'%1' is not a Severity type string").arg(text));
}

TSeverity ParseValidationResult(const QString& answerXml, QString& information)
{
    information.clear();
    const XmlDocument document = XmlDocument::ParseText(answerXml);
    if (document.Root().LocalName() != u"Result")
        throw XmlError(QStringLiteral("The validation answer is no Result"));
    TXMLResult result(document.Root());
    // Read before the severity is converted, because a refused name replaces this text with the
    // conversion message.
    information = result.Information();
    const QString severity = result.Severity();
    try {
        return StrToSeverity(severity);
    } catch (const DataError& error) {
        information = error.Message();
        return TSeverity::sevError;
    }
}

} // namespace qor::economydk
