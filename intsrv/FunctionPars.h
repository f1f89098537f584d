#pragma once

#include <QString>

namespace qor {

// The function markup of templates after the variables were filled: "<~FUNC" name "." argument
// ">". The one function, NAME_MARK, marks a person's calling name with "*"; markup of any other
// name becomes "NotHandled".
class TFunctionPars {
public:
    QString Parse(const QString& text) const;
};

// The argument: the name text, "|", a name code of two digits (first: the word to mark, second:
// how many; "0" in either leaves the name unmarked).
QString NameMark(const QString& argument);

// Rewrites "<#FUNCTION." markup so that the template-variable pass leaves it to TFunctionPars.
QString HideFunctionMarkup(const QString& templateText);

} // namespace qor
