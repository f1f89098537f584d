/*
 * Turns a typed number into a classified one by running each type's regular expressions and
 * formulas. The types come from an installed source through a shared THelper, which turns the XML
 * definitions into plain rules once. GetCodeNumberHandler gives a handler over that holder, and
 * SetCodeNumber normalises the text, runs the checks and lets Accept derive the remaining results.
 * A source must be installed before a handler can be had.
 */
#include "CodeNumberHandler.h"

#include "CodeNumberDefinition.h"
#include "DateUtils.h"
#include "RegExpEval.h"

#include <QLoggingCategory>
#include <optional>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcCodeNumbers, "qor.codenumbers")

std::optional<QString> EvalText(TZVRegExpEval& eval, const QString& input, const TCodeNumberRule& rule)
{
    // The evaluator is reused between rules, so input, expression and formula are all set before
    // evaluating; otherwise parts of the previous rule would remain.
    eval.SetInput(input);
    eval.SetRegExp(rule.regExp);
    eval.SetFormula(rule.formula);
    QString value;
    // An empty result counts as none, which lets callers treat both alike and use their fallback.
    if (!eval.EvalString(value) || value.isEmpty())
        return std::nullopt;
    return value;
}

bool PassesChecks(TZVRegExpEval& eval, const QString& normalised, const std::vector<TCodeNumberRule>& checks)
{
    // The input is the same for all checks and is set once. A type without checks passes.
    eval.SetInput(normalised);
    for (const TCodeNumberRule& check : checks) {
        eval.SetRegExp(check.regExp);
        eval.SetFormula(check.formula);
        bool passed = false;
        // A check that cannot be evaluated rejects the number just like one that yields false.
        if (!eval.EvalBoolean(passed) || !passed)
            return false;
    }
    return true;
}

QDateTime EvalBirthDate(TZVRegExpEval& eval, const QString& normalised, const TCodeNumberRule& rule)
{
    eval.SetInput(normalised);
    eval.SetRegExp(rule.regExp);
    eval.SetFormula(rule.formula);
    double date = kEmptyDate;
    if (!eval.EvalDate(date))
        return EmptyDate();
    // A date that does not convert gives the empty date instead of an exception, so the number
    // itself stays accepted.
    try {
        return OleDateToDateTime(date);
    } catch (const Exception&) {
        return EmptyDate();
    }
}

std::shared_ptr<const TCodeNumberTypes> ReadTypes(const QList<TCodeNumberTypeRow>& rows)
{
    auto types = std::make_shared<TCodeNumberTypes>();
    for (const TCodeNumberTypeRow& row : rows) {
        // The try lies inside the loop, so a bad definition costs only its own type and the others
        // keep their order. An exception from the source itself arises before this function and is
        // not caught here.
        try {
            TCodeNumberDocument document = LoadCodeNumberDefinition(row.name, row.searchOnly, row.definition);
            // Copies the rules out as text, as the document ends with this iteration.
            types->push_back(TCodeNumberType::From(document.Root()));
        } catch (const Exception& error) {
            qCWarning(lcCodeNumbers) << "Code-number type" << row.name << "left out:" << error.Message();
        }
    }
    return types;
}

// Guards the pointer below, not the loading, which has its own lock in THelper.
std::mutex g_installedLock;
std::shared_ptr<THelper> g_installed;

} // namespace

TCodeNumberType TCodeNumberType::From(const TCodeNumberDefinition& definition)
{
    TCodeNumberType type;
    type.name = definition.Name();
    type.searchOnly = definition.SearchOnly();
    type.codeNumber = {definition.RegCodeNumber(), definition.GetCodeNumber()};
    type.sex = {definition.RegSex(), definition.GetSex()};
    type.birthDate = {definition.RegBirthDate(), definition.GetBirthDate()};
    // Keeps the checks in document order, the order in which PassesChecks runs them.
    for (int index = 0; index < definition.CheckCount(); ++index) {
        const TCodeNumberCheck check = definition.Check(index);
        type.checks.push_back({check.RegCheck(), check.EvalCheck()});
    }
    type.display = {definition.RegDisplay(), definition.GetDisplay()};
    return type;
}

THelper::THelper(std::unique_ptr<ICodeNumberTypeSource> source) : m_source(std::move(source)) {}

THelper::~THelper() = default;

std::shared_ptr<const TCodeNumberTypes> THelper::Types()
{
    // Held during loading too, so a second thread waits for the result instead of loading again.
    const std::lock_guard<std::mutex> guard(m_lock);
    // Assigned only after loading succeeded. An empty list is still a non-null pointer and is not
    // loaded again.
    if (!m_types)
        m_types = ReadTypes(m_source->LoadCodeNumberTypes());
    return m_types;
}

TCodeNumberHandler::TCodeNumberHandler(std::shared_ptr<THelper> helper) : m_helper(std::move(helper))
{
    Clear();
}

void TCodeNumberHandler::Clear()
{
    m_valid = false;
    m_codeNumber.clear();
    m_typeName.clear();
    m_searchOnly = false;
    m_display.clear();
    m_sex.clear();
    m_birthDate = EmptyDate();
}

void TCodeNumberHandler::SetCodeNumber(const QString& text)
{
    // Drops the previous result first, so a number that no type accepts, or a failing load, leaves
    // no old values behind.
    Clear();
    m_display = text;
    // Blank text returns before the types are asked for, so it triggers no loading.
    if (text.trimmed().isEmpty())
        return;
    const std::shared_ptr<const TCodeNumberTypes> types = m_helper->Types();
    TZVRegExpEval eval;
    for (const TCodeNumberType& type : *types) {
        const std::optional<QString> normalised = EvalText(eval, text, type.codeNumber);
        // The checks see the normalised number, not the typed text.
        if (normalised && PassesChecks(eval, *normalised, type.checks)) {
            Accept(type, *normalised);
            // The first match ends the search, so where two types accept the same number their
            // order decides.
            return;
        }
    }
}

void TCodeNumberHandler::Accept(const TCodeNumberType& type, const QString& normalised)
{
    TZVRegExpEval eval;
    m_valid = true;
    m_codeNumber = normalised;
    m_typeName = type.name;
    m_searchOnly = type.searchOnly;
    // A missing display form falls back to the normalised number and a missing sex to empty text;
    // neither makes the number invalid.
    m_display = EvalText(eval, normalised, type.display).value_or(normalised);
    m_sex = EvalText(eval, normalised, type.sex).value_or(QString());
    m_birthDate = EvalBirthDate(eval, normalised, type.birthDate);
}

void InstallCodeNumberTypeSource(std::unique_ptr<ICodeNumberTypeSource> source)
{
    auto helper = std::make_shared<THelper>(std::move(source));
    const std::lock_guard<std::mutex> guard(g_installedLock);
    // Handlers made earlier share ownership of the old holder and go on using its types.
    g_installed = std::move(helper);
}

void ResetCodeNumberTypes()
{
    const std::lock_guard<std::mutex> guard(g_installedLock);
    g_installed.reset();
}

TCodeNumberHandler GetCodeNumberHandler()
{
    const std::lock_guard<std::mutex> guard(g_installedLock);
    if (!g_installed)
        throw CodeNumberError(QStringLiteral("The code-number types are not available before log-on."));
    // The handler gets its own share of the holder, so it outlives a later reset.
    return TCodeNumberHandler(g_installed);
}

QString CodeNumberDisplayForm(const QString& codeNumber)
{
    try {
        TCodeNumberHandler handler = GetCodeNumberHandler();
        handler.SetCodeNumber(codeNumber);
        // For a number that no type accepts this is also the text as given, so callers cannot tell
        // that case from a failure.
        return handler.DisplayCodeNumber();
    } catch (const Exception&) {
        return codeNumber;
    }
}

QString FormatCodeNumber(const QString& codeNumber, const QString& codeNumberType, const QDateTime& birthDate)
{
    // Returns before a handler is needed, so birth dates can be formatted without an installed
    // source. For "C" a CodeNumberError reaches the caller, unlike in CodeNumberDisplayForm.
    if (codeNumberType != QLatin1String("C"))
        return DateToShortStr(false, birthDate);
    TCodeNumberHandler handler = GetCodeNumberHandler();
    handler.SetCodeNumber(codeNumber);
    return handler.DisplayCodeNumber();
}

} // namespace qor
