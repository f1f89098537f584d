#pragma once

#include "QorAdminUtils.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace qor {

class TZVAllowedProgramRootItem;

// The commands of the node, living as long as it.
class TZVAllowedProgram : public QObject {
    Q_OBJECT

public:
    explicit TZVAllowedProgram(TZVAllowedProgramRootItem& node);
    ~TZVAllowedProgram() override;

    std::unique_ptr<QMenu> PopupMenuNew;
    QAction* ActionAddProgram = nullptr;
};

// "Allowed programs" below the server node: the programs the client's program container and
// external modules may start, one absolute path a row. Only a system administrator changes them.
class TZVAllowedProgramRootItem : public TZVScopeItem {
public:
    explicit TZVAllowedProgramRootItem(TScopeItems& collection);
    ~TZVAllowedProgramRootItem() override;

    void Populate() override;
    // Asks for a program's path; OK adds it and refreshes the node. Failures are shown.
    void AddProgram();
    // Removes the row's program after a question; true when it went. Failures are shown.
    bool Remove(const TResultItem& row);

private:
    QStringList Stored() const;
    void Store(const QStringList& programs);

    std::unique_ptr<TZVAllowedProgram> m_module;
};

} // namespace qor
