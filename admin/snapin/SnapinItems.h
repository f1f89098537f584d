#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace qor {

class IAdminViewControl;
class TResultItem;
class TScopeItem;
class TSnapinData;

// A column of a node's result pane.
struct TResultColumn {
    QString Caption;
    int Width = 0; // pixels
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool WidensToContent = false; // wider than Width when its widest cell needs it
};

// The child nodes of a node (or the snap-in's top level); owns them.
class TScopeItems {
public:
    TScopeItems(TSnapinData& snapin, TScopeItem* owner);
    ~TScopeItems();
    TScopeItems(const TScopeItems&) = delete;
    TScopeItems& operator=(const TScopeItems&) = delete;

    // A new child, made as T(collection, args...) and appended.
    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        auto item = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *item;
        Append(std::move(item));
        return added;
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    TScopeItem& At(int index) const { return *m_items.at(static_cast<size_t>(index)); }
    int IndexOf(const TScopeItem& item) const;
    TScopeItem* Owner() const { return m_owner; }
    TSnapinData& Snapin() const { return m_snapin; }

    // Frees one child with its subtree.
    void Remove(TScopeItem& item);
    // Frees every child.
    void Clear();

    // While an update runs, the console is told of no new child; its end shows the children anew.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return m_updates > 0; }

private:
    void Append(std::unique_ptr<TScopeItem> item);

    TSnapinData& m_snapin;
    TScopeItem* m_owner;
    std::vector<std::unique_ptr<TScopeItem>> m_items;
    int m_updates = 0;
};

// The result rows of a node; owns them.
class TResultItems {
public:
    explicit TResultItems(TScopeItem& owner) : m_owner(owner) {}
    ~TResultItems();
    TResultItems(const TResultItems&) = delete;
    TResultItems& operator=(const TResultItems&) = delete;

    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        auto item = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *item;
        m_items.push_back(std::move(item));
        Changed();
        return added;
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    TResultItem& At(int index) const { return *m_items.at(static_cast<size_t>(index)); }
    int IndexOf(const TResultItem& item) const;
    TScopeItem& Owner() const { return m_owner; }
    // Frees the row; a row of another collection is left alone.
    void Remove(const TResultItem& item);
    void Clear();

    void BeginUpdate() { ++m_updates; }
    void EndUpdate();

    // Tells the console that the rows changed (unless an update runs).
    void Changed();

private:
    TScopeItem& m_owner;
    std::vector<std::unique_ptr<TResultItem>> m_items;
    int m_updates = 0;
};

// A row of a node's result pane: its text, the texts of the further columns and its image.
class TResultItem {
public:
    explicit TResultItem(TResultItems& collection) : m_collection(collection) {}
    virtual ~TResultItem() = default;
    TResultItem(const TResultItem&) = delete;
    TResultItem& operator=(const TResultItem&) = delete;

    TResultItems& Collection() const { return m_collection; }
    TScopeItem& Owner() const { return m_collection.Owner(); }

    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    const QStringList& SubItems() const { return m_subItems; }
    void SetSubItems(const QStringList& subItems);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    // Selects the row in the console's result pane while its node is shown there.
    void Select();

private:
    TResultItems& m_collection;
    QString m_text;
    QStringList m_subItems;
    int m_imageIndex = -1;
};

// A node of the console's tree. It owns its children and its result rows; the console shows it
// through the snap-in's console interface (SnapinData.h).
class TScopeItem {
public:
    explicit TScopeItem(TScopeItems& collection);
    virtual ~TScopeItem();
    TScopeItem(const TScopeItem&) = delete;
    TScopeItem& operator=(const TScopeItem&) = delete;

    TScopeItems& Collection() const { return m_collection; }
    // The node above; nullptr at the top.
    TScopeItem* Parent() const { return m_collection.Owner(); }
    TSnapinData& Snapin() const { return m_collection.Snapin(); }
    TScopeItems& ScopeItems() { return m_scopeItems; }
    const TScopeItems& ScopeItems() const { return m_scopeItems; }
    TResultItems& ResultItems() { return m_resultItems; }
    const TResultItems& ResultItems() const { return m_resultItems; }

    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    int OpenImageIndex() const { return m_openImageIndex; }
    void SetOpenImageIndex(int index);
    // The further columns of the node's row in its parent's result pane.
    const QStringList& SubItems() const { return m_subItems; }
    void SetSubItems(const QStringList& subItems) { m_subItems = subItems; }

    // Shown expandable before it has children.
    bool HasChildren() const { return m_hasChildren || m_scopeItems.Count() > 0; }
    void SetHasChildren(bool hasChildren);
    // Frees every child and clears the has-children mark.
    void DeleteChildren();

    // While false, changes of the rows are not shown; setting it true shows the node anew.
    bool RefreshEnabled() const { return m_refreshEnabled; }
    void SetRefreshEnabled(bool enabled);

    // Tells the console that the node's text or images changed.
    void Update();
    // Selects the node in the console.
    void Select();

    // Whether the console reported the node's first expansion.
    bool ExpansionReported() const { return m_expandReported; }
    // The node's next expansion is reported as a first one again (its content could not be built).
    void ExpandAgainLater() { m_expandReported = false; }

    QList<TResultColumn> Columns;
    // Commands for the node's context menu and for its rows' menu; not owned.
    QMenu* ContextMenu = nullptr;
    QMenu* ResultItemsContextMenu = nullptr;
    // Class id of the view control the result pane shows instead of the rows; empty for rows.
    QString ViewTypeObject;
    // Starts the view control once the console made it.
    std::function<void(IAdminViewControl& control)> OnInitOCX;
    // Verbs the console offers while they are set.
    std::function<void()> OnScopeRefresh;
    // True when the console is to free the node afterwards.
    std::function<bool()> OnScopeDelete;
    std::function<void()> OnScopeProperties;
    std::function<void(TResultItem& row)> OnResultProperties;
    // Deletes one row; the handler rebuilds the rows it changed.
    std::function<void(TResultItem& row)> OnResultDelete;
    bool MultiSelect = false;
    bool ParentToolbarButtons = true;
    bool ParentMainMenu = true;

private:
    friend class TSnapinData;

    TScopeItems& m_collection;
    TScopeItems m_scopeItems;
    TResultItems m_resultItems;
    QString m_text;
    QStringList m_subItems;
    int m_imageIndex = -1;
    int m_openImageIndex = -1;
    bool m_hasChildren = false;
    bool m_refreshEnabled = true;
    bool m_expandReported = false; // the console reports a node's first expansion only
};

// What a context-menu command works on: the node of a node menu, the selected rows of a row
// menu. The console stores it in every command of the menu before the command runs.
struct TMenuTag {
    TScopeItem* node = nullptr;
    QList<TResultItem*> rows;
};

void SetMenuTag(QMenu& menu, const TMenuTag& tag);
// The tag stored in the command; empty when none is.
TMenuTag MenuTagOf(const QAction* action);

} // namespace qor

Q_DECLARE_METATYPE(qor::TMenuTag)
