#include "VirtualFunction.h"

namespace qor {

namespace {

// The position of the ")" closing the "(" at open; -1 when none does.
qsizetype ClosingParenthesis(const QString& text, qsizetype open)
{
    int depth = 0;
    for (qsizetype index = open; index < text.size(); ++index) {
        if (text[index] == u'(')
            ++depth;
        else if (text[index] == u')' && --depth == 0)
            return index;
    }
    return -1;
}

} // namespace

TZVVirtualFunction::TZVVirtualFunction(TZVVirtualTree& tree, CommandHandler handler) : m_tree(tree), m_handler(std::move(handler))
{
}

void TZVVirtualFunction::SetFunctionText(const QString& text)
{
    if (text == m_text && m_tree.Count() > 0)
        return;
    m_text = text;
    m_tree.Clear();
    ParseText();
}

void TZVVirtualFunction::ParseText()
{
    if (!m_text.contains(u'(') || m_text.count(u'(') != m_text.count(u')'))
        return;
    QString rest = m_text;
    while (rest.contains(u'(')) {
        const qsizetype close = ClosingParenthesis(rest, rest.indexOf(u'('));
        if (close < 0)
            return;
        const int position = m_tree.Add(rest.left(close + 1), -1);
        ParseNestedCalls(position);
        rest = rest.mid(close + 1);
    }
}

// The nested calls are the segments of the call's arguments (split at "|" of their level) whose
// ")" brings the depth back to the call's own level; text before a nested call in its segment
// belongs to its name.
void TZVVirtualFunction::ParseNestedCalls(int position)
{
    const QString text = m_tree.At(position).text;
    const qsizetype open = text.indexOf(u'(');
    if (open < 0)
        return;
    int depth = 1;
    qsizetype segmentStart = open + 1;
    for (qsizetype index = open + 1; index < text.size() && depth > 0; ++index) {
        const QChar c = text[index];
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (--depth == 1) {
                QString nested = text.mid(segmentStart, index - segmentStart + 1).trimmed();
                if (nested.startsWith(u'('))
                    nested.remove(0, 1);
                ParseNestedCalls(m_tree.Add(nested, position));
                segmentStart = index + 1;
            }
        } else if (c == u'|' && depth == 1) {
            segmentStart = index + 1;
        }
    }
}

bool TZVVirtualFunction::NameIs(int position, const char* name) const
{
    return m_tree.At(position).CallName == QLatin1String(name);
}

bool TZVVirtualFunction::IsKeyword(int position) const
{
    return NameIs(position, "IF") || NameIs(position, "ELSEIF") || NameIs(position, "ENDIF");
}

bool TZVVirtualFunction::ExecuteFunctionText(QString& result)
{
    m_exitRequested = false;
    const int count = m_tree.Count();
    if (count == 0) {
        result = m_text;
        return true;
    }
    const int last = count - 1;
    int start = -1;
    int stop = 0;
    bool skip = false;
    bool lastResult = false;
    // Every turn moves on through the list; the bound only guards against a list that would not.
    for (int turn = 0; start <= stop && start != last && turn <= 4 * count; ++turn) {
        // The next range: from the end of the previous one to the next keyword.
        start = stop;
        bool found = false;
        for (int i = start; i < count; ++i) {
            if (i == 0 && !NameIs(i, "IF")) {
                start = 0;
                found = true;
            } else if (IsKeyword(i) && !found) {
                skip = true;
                start = i + 1;
                found = true;
            } else if (!NameIs(i, "ENDIF") && i == last) {
                stop = i;
                skip = false;
            } else if (NameIs(i, "ENDIF")) {
                stop = i - 1;
                skip = false;
                break;
            } else if (NameIs(i, "IF") && found) {
                stop = i;
                break;
            } else if (NameIs(i, "ELSEIF") && found) {
                stop = i - 1;
                break;
            }
        }
        if (start <= stop) {
            lastResult = ExecuteRange(start, stop);
            if (m_exitRequested)
                return false;
            if (stop == last)
                break;
        }
        if (skip && lastResult) {
            skip = false;
            for (int i = start; i < count; ++i) {
                if (NameIs(i, "ENDIF")) {
                    stop = i - 1;
                    break;
                }
            }
        }
    }
    result = m_text;
    for (int i = 0; i < count; ++i) {
        const TZVVirtualFunctionItem& item = m_tree.At(i);
        if (item.parent < 0) {
            const qsizetype at = result.indexOf(item.text);
            if (at >= 0)
                result.replace(at, item.text.size(), item.CallValue);
        }
    }
    return true;
}

bool TZVVirtualFunction::ExecuteRange(int first, int last)
{
    bool result = false;
    for (int i = first; i <= last; ++i) {
        if (m_tree.At(i).parent >= 0)
            continue;
        if (m_tree.HasNested(i))
            EvaluateNestedCalls(i);
        result = ExecuteCall(i);
        m_exitRequested = m_tree.At(i).ExitFlag;
        if (m_exitRequested)
            break;
    }
    return result;
}

bool TZVVirtualFunction::EvaluateNestedCalls(int position)
{
    bool result = false;
    for (const int nested : m_tree.NestedOf(position)) {
        if (m_tree.HasNested(nested))
            result = EvaluateNestedCalls(nested) && ExecuteCall(nested);
        else
            result = ExecuteCall(nested);
        m_exitRequested = m_tree.At(nested).ExitFlag;
        if (m_exitRequested)
            break;
    }
    return result;
}

bool TZVVirtualFunction::ExecuteCall(int position)
{
    bool result = false;
    if (NameIs(position, "Qor_REPEAT"))
        result = CallCondition(position) ? RepeatCall(position) : EvaluateCall(position);
    else if (!IsKeyword(position))
        result = EvaluateCall(position);
    m_exitRequested = m_tree.At(position).ExitFlag;
    return result;
}

bool TZVVirtualFunction::EvaluateCall(int position)
{
    TZVVirtualFunctionItem& item = m_tree.At(position);
    item.ExitFlag = false;
    m_handler(m_tree, position);
    const TZVVirtualFunctionItem& evaluated = m_tree.At(position);
    if (evaluated.Condition && evaluated.parent >= 0) {
        QString& callerArgs = m_tree.At(evaluated.parent).CallArgs;
        const qsizetype at = callerArgs.indexOf(evaluated.text);
        if (at >= 0)
            callerArgs.replace(at, evaluated.text.size(), evaluated.CallValue);
    }
    return evaluated.Condition;
}

bool TZVVirtualFunction::CallCondition(int position) const
{
    if (!NameIs(position, "Qor_REPEAT"))
        return m_tree.At(position).Condition;
    return m_tree.HasNested(position) && m_tree.At(position + 1).Condition;
}

bool TZVVirtualFunction::RepeatCall(int position)
{
    const int lastOfSubtree = m_tree.LastOfSubtree(position);
    bool passResult = true;
    for (int pass = 0; pass < kMaxRepeats && passResult; ++pass) {
        for (int i = lastOfSubtree; i > position; --i)
            EvaluateCall(i);
        passResult = m_tree.At(position + 1).Condition;
    }
    return EvaluateCall(position);
}

} // namespace qor
