#pragma once

#include "CodeNumberTypeSource.h"

#include <atomic>
#include <functional>

namespace qor::test {

// A list of types, counting how often it is asked; an optional hook runs before each answer.
class ListCodeNumberTypeSource : public ICodeNumberTypeSource {
public:
    explicit ListCodeNumberTypeSource(QList<TCodeNumberTypeRow> rows, std::atomic<int>* calls = nullptr)
        : m_rows(std::move(rows)), m_calls(calls)
    {
    }

    QList<TCodeNumberTypeRow> LoadCodeNumberTypes() override
    {
        if (m_calls)
            ++*m_calls;
        if (beforeAnswer)
            beforeAnswer();
        return m_rows;
    }

    std::function<void()> beforeAnswer;

private:
    QList<TCodeNumberTypeRow> m_rows;
    std::atomic<int>* m_calls;
};

// The definition text of a country in the definitions folder.
QString NationalDefinition(const QString& country);

// A definition that accepts numbers matching regCodeNumber, normalised to the whole match.
QString SimpleDefinition(const QString& regCodeNumber, const QString& display = {});

} // namespace qor::test
