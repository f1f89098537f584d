/*
 * Looks up a rule function by name in a fixed table, checks the argument count and calls it with
 * the arguments and the regular expression match. The functions share one signature over RuleCall,
 * so adding one takes a function and a table row. Failures travel as exceptions, while an unknown
 * name is a plain false. Arguments arrive already evaluated, so a function can't hold back the
 * work of one it does not use.
 */
#include "RuleFunctions.h"

#include "CheckDigits.h"
#include "Clock.h"
#include "DialogService.h"
#include "ExpressionValues.h"

namespace qor {

namespace {

// Holds references, so it is valid only while the caller's list and match live, here for the
// length of one call.
struct RuleCall {
    const QVariantList& arguments;
    const QRegularExpressionMatch& match;

    const QVariant& operator[](int index) const { return arguments[index]; }
};

QDate DateOf(const RuleCall& call)
{
    const QDate date(ValueToInteger(call[0]), ValueToInteger(call[1]), ValueToInteger(call[2]));
    if (!date.isValid())
        throw RuleFunctionError(QStringLiteral("There is no date %1-%2-%3.")
                                    .arg(ValueToString(call[0]), ValueToString(call[1]), ValueToString(call[2])));
    return date;
}

QVariant Atom(const RuleCall& call)
{
    return call.match.captured(ValueToInteger(call[0]));
}

QVariant Iif(const RuleCall& call)
{
    // Both branches were evaluated before this call, so a dialog in the branch not taken has been
    // shown as well.
    return ValueToBoolean(call[0]) ? call[1] : call[2];
}

QVariant YearsOld(const RuleCall& call)
{
    // 1900 was no leap year, so DateOf would throw for this date. The parts are compared as joined
    // text: '1900', '02', '29' gives 19000229.
    if (ValueToString(call[0]) + ValueToString(call[1]) + ValueToString(call[2]) == QLatin1String("19000229"))
        return 100;
    const QDate born = DateOf(call);
    const QDate today = Today();
    int years = today.year() - born.year();
    // One year less until the birthday is reached: on 2024-12-18, a birth date of 1981-12-19 gives
    // 43 - 1 = 42.
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
        --years;
    return years;
}

QVariant IsDate(const RuleCall& call)
{
    // Catches the base class, so a part that is not a number, as in isdate('x', 1, 1), gives false
    // as an impossible date does.
    try {
        DateOf(call);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

QVariant Val(const RuleCall& call)
{
    return ValueToInteger(call[0]);
}

QVariant EncodeDate(const RuleCall& call)
{
    return DateOf(call);
}

// The check is a template argument, so each instance is a plain function that fits the table's
// pointer.
template <bool (*Check)(const QString&)>
QVariant CheckDigit(const RuleCall& call)
{
    return Check(ValueToString(call[0]));
}

bool ShowBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons, ModalResult wanted)
{
    MessageRequest request;
    request.text = text;
    request.type = type;
    request.buttons = buttons;
    return Dialogs().ShowMessage(request) == wanted;
}

QVariant Alert(const RuleCall& call)
{
    ShowBox(ValueToString(call[0]), MsgDlgType::mtError, mbOK, mrOk);
    return false;
}

QVariant Info(const RuleCall& call)
{
    ShowBox(ValueToString(call[0]), MsgDlgType::mtInformation, mbOK, mrOk);
    return true;
}

QVariant Ask(const RuleCall& call)
{
    return ShowBox(ValueToString(call[0]), MsgDlgType::mtConfirmation, mbYesNo, mrYes);
}

// The typed text; the default when the user cancels.
QVariant GetString(const RuleCall& call)
{
    InputRequest request;
    request.caption = ValueToString(call[0]);
    request.prompt = ValueToString(call[1]);
    request.defaultValue = ValueToString(call[2]);
    // Text typed as empty is kept, since only a missing answer takes the default.
    return Dialogs().AskText(request).value_or(request.defaultValue);
}

QVariant Uppercase(const RuleCall& call)
{
    return ValueToString(call[0]).toUpper();
}

struct RuleFunction {
    const char* name;
    int argumentCount;
    QVariant (*call)(const RuleCall&);
};

const RuleFunction kFunctions[] = {
    {"atom", 1, Atom},
    {"iif", 3, Iif},
    {"yearsold", 3, YearsOld},
    {"isdate", 3, IsDate},
    {"val", 1, Val},
    {"encodedate", 3, EncodeDate},
    {"mod10", 1, CheckDigit<IsValidSwedishMod10>},
    {"dkmod11", 1, CheckDigit<IsValidDanishMod11>},
    {"lvmod11", 1, CheckDigit<IsValidLatvianMod11>},
    {"chmod11", 1, CheckDigit<IsValidSwissMod11>},
    {"islmod11", 1, CheckDigit<IsValidIcelandicMod11>},
    {"alert", 1, Alert},
    {"info", 1, Info},
    {"getstring", 3, GetString},
    {"uppercase", 1, Uppercase},
    {"ask", 1, Ask},
};

} // namespace

bool CallRuleFunction(const QString& name, const QVariantList& arguments, const QRegularExpressionMatch& match, QVariant& value)
{
    const QString lowerName = name.toLower();
    for (const RuleFunction& function : kFunctions) {
        if (lowerName != QLatin1String(function.name))
            continue;
        // The functions index their arguments without a check of their own, so the count must be
        // right before the call.
        if (arguments.size() != function.argumentCount)
            throw RuleFunctionError(QStringLiteral("%1 takes %2 arguments, not %3.")
                                        .arg(lowerName)
                                        .arg(function.argumentCount)
                                        .arg(arguments.size()));
        value = function.call(RuleCall{arguments, match});
        return true;
    }
    return false;
}

} // namespace qor
