#pragma once

#include <QString>

namespace qor::economydk {

enum class TSeverity { sevNone = 0, sevInformation = 1, sevWarning = 2, sevError = 3 };

// The severity named by the text (trimmed, without regard to case); DataError "'text' is
// not a Severity type string" otherwise.
TSeverity StrToSeverity(const QString& text);
// The severity and information of an answer "Result"; an unknown severity is sevError with the
// conversion message as the information. XmlError for text that is no such answer.
TSeverity ParseValidationResult(const QString& answerXml, QString& information);

} // namespace qor::economydk
