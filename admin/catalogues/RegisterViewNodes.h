#pragma once

#include "QorAdminUtils.h"
#include "SilRecords.h"

#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace qor {

class IAdminViewControl;
class TFormRegExport;

// A register that a view of the views library lists and edits, with its exchange commands.
struct TRegisterView {
    const char* caption;
    const char* classId;
    void (TFormRegExport::*exportRegister)();
    bool importFirst; // "Import" above "Export" in the menu
    int imageIndex;
    // Sets the view up before it is bound to the session; may be null.
    void (*prepareView)(IAdminViewControl& control);
    // The object names of the menu items.
    const char* exportName;
    const char* importName;
};

// The node of such a register: no rows of its own, the view in the result pane, and "Export" and
// "Import" of the whole register; an import refreshes the view when the console made one.
class TZVRegisterViewItem : public TZVScopeItem {
public:
    TZVRegisterViewItem(TScopeItems& collection, const TRegisterView& view);
    ~TZVRegisterViewItem() override;

    void Populate() override {}
    void Export();
    void Import();
    QAction* ActionExport() const { return m_export; }
    QAction* ActionImport() const { return m_import; }

protected:
    QMenu& Menu() const { return *m_menu; }
    // Reloads the view when the console made one.
    void RefreshView();

private:
    void StartView(IAdminViewControl& control);

    const TRegisterView& m_view;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
    IAdminViewControl* m_control = nullptr;
    QPointer<QWidget> m_controlWidget;
};

// "Zip code register": the zip-code editor view.
class TZVZipCodeRootItem : public TZVRegisterViewItem {
public:
    explicit TZVZipCodeRootItem(TScopeItems& collection);
};

// "ATC code register": the ATC code editor view, and "Refresh from S.I.L.", which replaces the
// register by the codes of the drug-information service at the configured addresses.
class TZVATCCodeRootItem : public TZVRegisterViewItem {
public:
    explicit TZVATCCodeRootItem(TScopeItems& collection);

    QAction* ActionRefreshFromSil() const { return m_refreshFromSil; }
    // Every code of the service in one update with the old codes' deletion; nothing is sent when
    // a download fails or Cancel is pressed.
    void RefreshFromSil();

private:
    QAction* m_refreshFromSil = nullptr;
};

// The codes of the drug-information service: the answer to every code ("%") of the first address
// that answers; when none does, an Exception whose text holds " " + the failure + CR LF of each.
QList<sil::Atc> DownloadAtcCodes(const QStringList& addresses);

// "Symbols" of the registers: the journal symbol list view.
class TZVSymbolListItem : public TZVRegisterViewItem {
public:
    explicit TZVSymbolListItem(TScopeItems& collection);
};

// "Drawing" of the registers: its "Backgrounds" and "Symbols".
class TZVDrawRootItem : public TZVScopeItem {
public:
    explicit TZVDrawRootItem(TScopeItems& collection);
    void Populate() override;
};

// "Backgrounds" of drawing: the drawing image view on the backgrounds.
class TZVDrawImageRootItem : public TZVRegisterViewItem {
public:
    explicit TZVDrawImageRootItem(TScopeItems& collection);
};

// "Symbols" of drawing: the same view on the drawing symbols.
class TZVDrawSymbolRootItem : public TZVRegisterViewItem {
public:
    explicit TZVDrawSymbolRootItem(TScopeItems& collection);
};

} // namespace qor
