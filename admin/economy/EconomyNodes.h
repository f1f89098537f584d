#pragma once

#include "EcModuleSettingsXML.h"
#include "QorAdminUtils.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// An economy list node: "New" on its menu creates one record of its kind.
class TEcScopeItem : public TZVScopeItem {
public:
    using TZVScopeItem::TZVScopeItem;
    virtual void NewItem() = 0;
};

// The context menus of the economy nodes; every command finds its node in the menu's tag.
class TZVEconomyModule : public QObject {
    Q_OBJECT

public:
    TZVEconomyModule();
    ~TZVEconomyModule() override;

    std::unique_ptr<QMenu> PMEconomy;     // "New"
    std::unique_ptr<QMenu> PMEcGeneral;   // "New"
    std::unique_ptr<QMenu> PMNewEcUnit;   // "New"
    std::unique_ptr<QMenu> PMNewItemType; // "New item type"
    std::unique_ptr<QMenu> PMNewItem;     // "New item"
    std::unique_ptr<QMenu> PMNewMainItem; // "New main item", "Import / Overview"
    std::unique_ptr<QMenu> PMArticle;     // "New article", "Update name of articles with one item"
    // "Export complete application", "Export update", "Edit existing update", "Import update"
    std::unique_ptr<QMenu> PMEcModule;
    QAction* miNew = nullptr;
    QAction* NewGeneral = nullptr;
    QAction* NewEcUnit = nullptr;
    QAction* newitemtype = nullptr;
    QAction* newitem = nullptr;
    QAction* MenuItem1 = nullptr;
    QAction* miImpOverview = nullptr;
    QAction* newarticle = nullptr;
    QAction* UpdateOneItemArticles = nullptr;
    QAction* miImport = nullptr;
    QAction* miExport = nullptr;
    QAction* miExportUpdate = nullptr;
    QAction* miEditExistingUpdate = nullptr;
    QAction* miImportUpdate = nullptr;

    // New on the tag's node when it is an economy list node; a failure is shown.
    static void miNewClick(const QAction* sender);
    // The main item overview of the tag's main item type node; a failure is shown.
    static void miImpOverviewClick(const QAction* sender);
    // UpdateOneItemArticleNames for the application of the tag's articles node.
    static void miUpdateOneItemArticlesClick(const QAction* sender);
    // The register import of a whole file on the tag's node, then the node refreshed.
    static void miImportClick(const QAction* sender);
    // The whole application of the tag's application node into a register file.
    static void miExportClick(const QAction* sender);
    // The economy update wizard on the tag's application: a new update, or an update file edited.
    static void miExportUpdateClick(const QAction* sender);
    static void miEditExistingUpdateClick(const QAction* sender);
    // An update file brought into the tag's application.
    static void miImportUpdateClick(const QAction* sender);
};

// "Economy applications" below the server node: one node per economy application; it keeps the
// menus of every economy node below it.
class TZVEcRootItem : public TEcScopeItem {
public:
    explicit TZVEcRootItem(TScopeItems& collection);
    ~TZVEcRootItem() override;

    void Populate() override;
    // The application dialog on a new application, then a refresh.
    void NewItem() override;
    TZVEconomyModule& Module() const { return *m_module; }

private:
    std::unique_ptr<TZVEconomyModule> m_module;
};

// The menus of the economy root above the node.
TZVEconomyModule& EconomyModuleOf(const TScopeItem& node);

// One economy application: its settings, read once, and its catalogue branches.
class TEcModuleItem : public TZVScopeItem {
public:
    TEcModuleItem(TScopeItems& collection, int ecModuleId, const QString& name, int mainEcItemTypeId,
                  const QString& storedSettings);

    int EcModuleID() const { return m_ecModuleId; }
    const QString& ApplicationType() const { return m_applicationType; }
    int MainEcItemTypeID() const { return m_mainEcItemTypeId; }
    const IXMLEcModuleCommonSettings& Settings() const { return m_settings; }

    void Populate() override;

private:
    // The application dialog; the root is refreshed when it saved.
    void EditProperties();

    int m_ecModuleId;
    int m_mainEcItemTypeId;
    IXMLEcModuleCommonSettings m_settings;
    QString m_applicationType;
};

// The nearest application node above the node; std::logic_error when there is none.
const TEcModuleItem& NearestEcModule(const TScopeItem& node);

// The application node the given number of levels above the node; std::logic_error when there
// is none there.
const TEcModuleItem& EcModuleAbove(const TScopeItem& node, int levels);

} // namespace qor
