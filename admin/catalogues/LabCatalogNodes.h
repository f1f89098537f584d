#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// The laboratory catalogue's edits the nodes share. Each reads and writes on the node's server
// and says whether the user confirmed and the row was written; facade errors pass on.
class TZVLabModule {
public:
    // The register dialog; a negative id creates an active register.
    static bool EditCatalog(const TZVScopeItem& node, int catId);
    // The group dialog; a negative id creates an active order and result group in the register.
    static bool EditGroup(const TZVScopeItem& node, int groupId, int catId);
    // The analysis editor on a new analysis or on the named one.
    static bool EditAnalysis(const TZVScopeItem& node, int catId, const QString& analysis, bool isNew);
};

// "Analysis registers" below "Registers": one node per register, by name; "New analysis
// register" and "Import".
class TZVLabCatalogRootItem : public TZVScopeItem {
public:
    explicit TZVLabCatalogRootItem(TScopeItems& collection);
    ~TZVLabCatalogRootItem() override;

    void Populate() override;
    QAction* ActionNewCatalog() const { return m_newCatalog; }
    QAction* ActionImport() const { return m_import; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newCatalog = nullptr;
    QAction* m_import = nullptr;
};

// One register: "Specimen", "Location", "Additional info types" and "Analysis groups", and its
// analyses as rows; "New analysis" and "Export". Properties and delete act on the register.
class TZVLabCatalogItem : public TZVScopeItem {
public:
    TZVLabCatalogItem(TScopeItems& collection, int catId, bool active);
    ~TZVLabCatalogItem() override;

    const int CatID;
    const bool Active;

    void Populate() override;
    QAction* ActionNewAnalysis() const { return m_newAnalysis; }
    QAction* ActionExport() const { return m_export; }

private:
    bool DeleteCatalog();
    void DeleteAnalysis(const TResultItem& row);

    std::unique_ptr<QMenu> m_menu;
    QAction* m_newAnalysis = nullptr;
    QAction* m_export = nullptr;
};

// A row of a register: one analysis.
class TZVLabAnalysisItem : public TZVResultItem {
public:
    TZVLabAnalysisItem(TResultItems& collection, int catId, const QString& analysis);
    const int CatID;
    const QString Analysis;
};

// A row of a specimen or location list; its text is the name.
class TZVLabNamedCodeItem : public TZVResultItem {
public:
    TZVLabNamedCodeItem(TResultItems& collection, int catId);
    const int CatID;
};
using TZVLabSpecimenItem = TZVLabNamedCodeItem;
using TZVLabLocationItem = TZVLabNamedCodeItem;

// "Specimen" or "Location" of a register: the names and codes as rows; new, edit and delete
// of one through the specimen dialog. A stored name stays, since analyses refer to it.
class TZVLabNamedCodeRootItem : public TZVScopeItem {
public:
    enum Mode { New, Edit, Delete };
    // What tells the specimens and the locations apart.
    struct Kind;
    TZVLabNamedCodeRootItem(TScopeItems& collection, int catId, const Kind& kind);
    ~TZVLabNamedCodeRootItem() override;

    const int CatID;

    void Populate() override;
    // The dialog or the delete question on a new row or on the named one; true when written.
    bool EditRow(Mode mode, const QString& name);
    QAction* ActionNew() const { return m_new; }

private:
    const Kind& m_kind;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_new = nullptr;
};

class TZVLabSpecimenRootItem : public TZVLabNamedCodeRootItem {
public:
    TZVLabSpecimenRootItem(TScopeItems& collection, int catId);
};

class TZVLabLocationRootItem : public TZVLabNamedCodeRootItem {
public:
    TZVLabLocationRootItem(TScopeItems& collection, int catId);
};

// A row of "Additional info types".
class TZVLabAddInfoItem : public TZVResultItem {
public:
    TZVLabAddInfoItem(TResultItems& collection, int catId, int infoTypeId);
    const int CatID;
    const int InfoTypeID;
};

// "Additional info types" of a register: the types as rows, edited in their dialog.
class TZVLabAddInfoRootItem : public TZVScopeItem {
public:
    TZVLabAddInfoRootItem(TScopeItems& collection, int catId);
    ~TZVLabAddInfoRootItem() override;

    const int CatID;

    void Populate() override;
    // The type dialog on a new type (-1) or a stored one; refreshes after OK.
    void EditType(int infoTypeId);
    QAction* ActionNew() const { return m_new; }

private:
    void DeleteType(const TResultItem& row);

    std::unique_ptr<QMenu> m_menu;
    QAction* m_new = nullptr;
};

// "Analysis groups" of a register: one node per group in its sort order; "New analysis group"
// and "Edit sort order".
class TZVLabGroupRootItem : public TZVScopeItem {
public:
    TZVLabGroupRootItem(TScopeItems& collection, int catId);
    ~TZVLabGroupRootItem() override;

    const int CatID;

    void Populate() override;
    QAction* ActionNewGroup() const { return m_newGroup; }
    QAction* ActionEditSortOrder() const { return m_editSortOrder; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newGroup = nullptr;
    QAction* m_editSortOrder = nullptr;
};

// A member row of a group, its text the sort order in three digits.
class TZVLabGroupAnaItem : public TZVResultItem {
public:
    TZVLabGroupAnaItem(TResultItems& collection, int catId, int groupId, const QString& analysis);
    const int CatID;
    const int GroupID;
    const QString Analysis;
};

// One analysis group: its members in their sort order; "Add analysis" and "Edit analysis sort
// order". Properties and delete act on the group.
class TZVLabGroupItem : public TZVScopeItem {
public:
    TZVLabGroupItem(TScopeItems& collection, int catId, int groupId);
    ~TZVLabGroupItem() override;

    const int CatID;
    const int GroupID;

    void Populate() override;
    // The add-analyses dialog on the register's analyses not in the group; adds the chosen
    // ones after the group's last, then refreshes (also after Cancel).
    void AddAnalyses();
    QAction* ActionAddAnalysis() const { return m_addAnalysis; }
    QAction* ActionEditSortOrder() const { return m_editSortOrder; }

private:
    bool DeleteGroup();
    void RemoveMember(const TResultItem& row);

    std::unique_ptr<QMenu> m_menu;
    QAction* m_addAnalysis = nullptr;
    QAction* m_editSortOrder = nullptr;
};

} // namespace qor
