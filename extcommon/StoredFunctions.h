#pragma once

#include "VirtualFunction.h"

#include <QString>
#include <functional>

class QTreeWidget;

namespace qor {

// Runs every function block ("/*" ... "*/") of a text after removing its "{*" ... "*}" comments;
// each block is replaced by its result. A block that requests the end of the run empties the
// whole text.
class TZVStoredFunctions {
public:
    explicit TZVStoredFunctions(TZVVirtualFunction::CommandHandler handler);

    // With a tree control each block's calls are added to it for inspection.
    QString RunText(const QString& text, QTreeWidget* inspection = nullptr);
    bool ExitRequested() const { return m_exitRequested; }

private:
    QString RunBlock(const QString& content, bool& exit, QTreeWidget* inspection);

    TZVVirtualFunction::CommandHandler m_handler;
    TZVVirtualTree m_tree;
    bool m_exitRequested = false;
};

} // namespace qor
