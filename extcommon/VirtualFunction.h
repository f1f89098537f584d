#pragma once

#include "VirtualTree.h"

#include <QString>
#include <functional>

namespace qor {

// Parses one function block into its calls and executes them: branches divided by the calls
// IF, ELSEIF and ENDIF, repetition by Qor_REPEAT, nested calls first, the value of a true nested
// call put into its caller's arguments.
class TZVVirtualFunction {
public:
    // Evaluates one call: sets its CallValue, Condition and ExitFlag.
    using CommandHandler = std::function<void(TZVVirtualTree& tree, int position)>;

    TZVVirtualFunction(TZVVirtualTree& tree, CommandHandler handler);

    void SetFunctionText(const QString& text);
    // The block's text with each top-level call replaced by its value; false (no result) when
    // a call requested the end of the run.
    bool ExecuteFunctionText(QString& result);
    bool ExitRequested() const { return m_exitRequested; }

    // The most passes of one Qor_REPEAT.
    static constexpr int kMaxRepeats = 1000;

private:
    void ParseText();
    void ParseNestedCalls(int position);
    bool ExecuteRange(int first, int last);
    bool EvaluateNestedCalls(int position);
    bool ExecuteCall(int position);
    bool EvaluateCall(int position);
    bool CallCondition(int position) const;
    bool RepeatCall(int position);
    bool IsKeyword(int position) const;
    bool NameIs(int position, const char* name) const;

    TZVVirtualTree& m_tree;
    CommandHandler m_handler;
    QString m_text;
    bool m_exitRequested = false;
};

} // namespace qor
