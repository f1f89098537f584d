#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QMenu;

namespace qor {

// One stored import program: its description, its id.
class TPluginImportItem : public TZVResultItem {
public:
    TPluginImportItem(TResultItems& collection, int schoolImportPluginId, const QString& description);

    int SchoolImportPluginID() const { return m_schoolImportPluginId; }

private:
    int m_schoolImportPluginId;
};

// "Class administration import" below the server node: the programs the client's class
// administration fetches to import pupil lists. "Import" stores a program file with the detached
// signature beside it (<file>.sig, made by whoever built the program), in place of a program of
// the same name; the client runs a program only when that signature verifies. A row is deleted
// after a question.
class TPluginImportRootItem : public TZVScopeItem {
public:
    explicit TPluginImportRootItem(TScopeItems& collection);
    ~TPluginImportRootItem() override;

    void Populate() override;
    // "Import": the program file chosen, stored, the node refreshed (also when nothing was
    // chosen). Failures are shown.
    void ImportProgram();
    // Deletes the program after a question; false when it stays. Failures are shown.
    bool DeleteRow(const TPluginImportItem& row);

private:
    void StoreProgram(const QString& fileName);

    std::unique_ptr<QMenu> m_menu;
};

} // namespace qor
