/*
 * Joins the general expression evaluator to named variables and the function library. The
 * evaluator asks back through two callbacks while it works on a formula: one looks up a variable
 * in a sorted key list, the other finds a function by its short key and calls it. Both report an
 * unknown name by setting cancel. Variables must be added before the formula that reads them is
 * evaluated.
 */
#include "FoxFuncs.h"

#include "Expression.h"
#include "FoxFunctionLibrary.h"

#include <algorithm>
#include <vector>

namespace qor {

namespace {

constexpr int kValuesGrowth = 50;
constexpr int kKeyLength = 4;

// Both parts are trimmed, and an empty alias still leaves the arrow: Rate gives "->Rate". Adding
// and looking up must build the key the same way.
QString VariableKey(const QString& alias, const QString& name)
{
    return alias.trimmed() + QStringLiteral("->") + name.trimmed();
}

// Folds A to Z alone, independent of locale; other characters must be equal as they stand.
bool SameAsciiLetters(QStringView left, QStringView right)
{
    if (left.size() != right.size())
        return false;
    for (qsizetype i = 0; i < left.size(); ++i) {
        const char16_t a = left[i].unicode();
        const char16_t b = right[i].unicode();
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(a) != lower(b))
            return false;
    }
    return true;
}

const TFoxFunctionEntry* FindFunction(const QString& name)
{
    // Cuts the name, not the key: SUBSTRING becomes SUBS, while a shorter key such as "At" needs
    // exactly that name, since the lengths must agree.
    const QString key = name.left(kKeyLength);
    for (const TFoxFunctionEntry& entry : FoxFunctionTable()) {
        if (SameAsciiLetters(key, QString::fromLatin1(entry.key)))
            return &entry;
    }
    return nullptr;
}

class TFoxExp final : public IFoxExp {
public:
    TFoxExp() : m_values(kValuesGrowth)
    {
        // The callbacks hold this, so the object must stay where it was built; CreateFoxExp makes
        // it in place on the heap.
        m_evaluator.OnRequestIdentifier = [this](const QString& ident, const QString& alias, QVariant& value, bool& cancel) {
            LookupVariable(ident, alias, value, cancel);
        };
        m_evaluator.OnRequestFunction = [this](const QString& name, QVariant& value, bool& cancel) {
            CallFunction(name, value, cancel);
        };
    }

    bool EvaluateAsBoolean(const QString& formula) override { return m_evaluator.EvaluateAsBoolean(formula); }
    void EvaluateAsString(const QString& formula, QString& text) override { text = m_evaluator.EvaluateAsString(formula); }
    int EvaluateAsInteger(const QString& formula) override { return m_evaluator.EvaluateAsInteger(formula); }
    double EvaluateAsFloat(const QString& formula) override { return m_evaluator.EvaluateAsFloat(formula); }

    void AddVariable(const QString& name, const QString& alias, const QVariant& value) override
    {
        // Indexes start at 1, so the new one is m_count + 1. With 50 slots the 50th variable makes
        // the vector grow to 100 before it is stored.
        if (m_count + 1 >= int(m_values.size()))
            m_values.resize(m_values.size() + kValuesGrowth);
        ++m_count;
        m_values[m_count] = value;
        const QString key = VariableKey(alias, name);
        // An equal key goes in front of the older ones, so a lookup finds the newest.
        m_keys.insert(FirstNotBefore(key), {key, m_count});
    }

private:
    struct TKey {
        QString key;
        // An index and not a pointer, because m_values moves its contents when it grows.
        int index;
    };

    // The binary search needs m_keys sorted by this same comparison, so AddVariable inserts at the
    // place found here.
    std::vector<TKey>::iterator FirstNotBefore(const QString& key)
    {
        return std::lower_bound(m_keys.begin(), m_keys.end(), key, [](const TKey& entry, const QString& wanted) {
            return entry.key.compare(wanted, Qt::CaseInsensitive) < 0;
        });
    }

    void LookupVariable(const QString& ident, const QString& alias, QVariant& value, bool& cancel)
    {
        const QString key = VariableKey(alias, ident);
        const auto found = FirstNotBefore(key);
        // The search gives the place where the key would stand, so the entry there must still be
        // compared.
        if (found == m_keys.end() || found->key.compare(key, Qt::CaseInsensitive) != 0) {
            cancel = true;
            return;
        }
        value = m_values[found->index];
    }

    void CallFunction(const QString& name, QVariant& value, bool& cancel)
    {
        const TFoxFunctionEntry* entry = FindFunction(name);
        if (!entry) {
            cancel = true;
            return;
        }
        const TFoxArguments arguments(m_evaluator);
        // Checked before the call, so a function may read its required arguments without asking
        // Has. Extra arguments are let through.
        if (arguments.Count() < entry->requiredArguments)
            throw TFoxArgumentError(name, entry->requiredArguments);
        value = entry->function(arguments);
    }

    TExpression m_evaluator;
    std::vector<QVariant> m_values; // index 0 is never used
    std::vector<TKey> m_keys;       // sorted without regard to case
    int m_count = 0;
};

} // namespace

TFoxArgumentError::TFoxArgumentError(const QString& function, int required)
    : Exception(QStringLiteral("The function %1 needs %2 arguments.").arg(function).arg(required))
{
}

// Each call gives an evaluator of its own, so variables of one calculation don't reach the next.
std::shared_ptr<IFoxExp> CreateFoxExp()
{
    return std::make_shared<TFoxExp>();
}

} // namespace qor
