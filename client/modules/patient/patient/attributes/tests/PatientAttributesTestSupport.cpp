/*
 * Builds code-number definitions in memory as documents, turns them into text and lets the
 * scripted server hand them out. A definition pairs a pattern with a formula: the pattern's groups
 * become atom(1), atom(2) and so on for the formula, and atom(0) is the whole match.
 * ServeDefinitions has to run before the code under test asks for the types.
 */
#include "PatientAttributesTestSupport.h"

#include "CodeNumberDefinition.h"

namespace qor::test {

QString ReserveDefinition()
{
    return WholeMatchDefinition(QStringLiteral("^R\\d+$"));
}

QString PersonDefinition()
{
    TCodeNumberDocument document = NewCodeNumber();
    TCodeNumberDefinition& definition = document.Root();
    definition.SetName(QStringLiteral("Person"));
    // For "610615-12" the groups are "610615" and "12", which join to "61061512"; from these come
    // 1961-06-15 as birth date and "F", as 2 is even.
    definition.SetRegCodeNumber(QStringLiteral("^\\s*(\\d{6})-?(\\d{2})\\s*$"));
    definition.SetGetCodeNumber(QStringLiteral("atom(1) + atom(2)"));
    definition.SetRegSex(QStringLiteral("(\\d)$"));
    definition.SetGetSex(QStringLiteral("iif(val(atom(1)) % 2 == 1, 'M', 'F')"));
    definition.SetRegBirthDate(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2})"));
    definition.SetGetBirthDate(QStringLiteral("encodedate('19' + atom(1), atom(2), atom(3))"));
    TCodeNumberCheck notZero = definition.AddCheck();
    notZero.SetName(QStringLiteral("Serial"));
    notZero.SetRegCheck(QStringLiteral("(\\d\\d)$"));
    notZero.SetEvalCheck(QStringLiteral("atom(1) <> '00'"));
    TCodeNumberCheck letters = definition.AddCheck();
    letters.SetName(QStringLiteral("Letters"));
    letters.SetRegCheck(QStringLiteral("^[A-Z]+$"));
    letters.SetEvalCheck(QStringLiteral(".F."));
    TCodeNumberCheck broken = definition.AddCheck();
    broken.SetName(QStringLiteral("Broken"));
    // The bare "^" matches whatever the text is, so the formula with the unknown function is
    // reached.
    broken.SetRegCheck(QStringLiteral("^"));
    broken.SetEvalCheck(QStringLiteral("nosuchfunction(atom(0))"));
    return document.ToString();
}

QString PlainDefinition()
{
    TCodeNumberDocument document = NewCodeNumber();
    document.Root().SetRegCodeNumber(QStringLiteral("^P(\\d+)$"));
    document.Root().SetGetCodeNumber(QStringLiteral("atom(1)"));
    return document.ToString();
}

QString WholeMatchDefinition(const QString& regCodeNumber)
{
    TCodeNumberDocument document = NewCodeNumber();
    document.Root().SetRegCodeNumber(regCodeNumber);
    document.Root().SetGetCodeNumber(QStringLiteral("atom(0)"));
    return document.ToString();
}

void ServeDefinitions(ScriptedSession& session, const QList<DefinitionRow>& rows)
{
    QList<QVariantList> values;
    for (const DefinitionRow& row : rows)
        values.append({row.name, row.searchOnly, row.definition});
    // The handler holds its own copy of the values, because it runs after this function has
    // returned; the request's arguments play no part in the answer.
    session.Server().On(QStringLiteral("GetCodeNumberTypes"), [values](const QCborArray&) {
        return DataSetResult({QStringLiteral("Name"), QStringLiteral("SearchOnly"), QStringLiteral("Definition")}, values);
    });
}

void ServeStandardDefinitions(ScriptedSession& session)
{
    ServeDefinitions(session, {{QStringLiteral("Reserve"), true, ReserveDefinition()},
                               {QStringLiteral("Person"), false, PersonDefinition()},
                               {QStringLiteral("Plain"), false, PlainDefinition()}});
}

} // namespace qor::test
