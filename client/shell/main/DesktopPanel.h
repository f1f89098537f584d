#pragma once

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace qor {

class TRegItem;
class TToolbarArea;
class TZVShortCutList;

// One tool bar of a desktop: its name, its Tag (as the tool bar area's) and the action names of
// its entries in their order.
struct TToolbarLayout {
    QString Name;
    int Tag = 0;
    QStringList Entries;
    bool operator==(const TToolbarLayout&) const = default;
};

// The user's desktops below "dbUser\Frameset\Settings": items "Desktop[n]" with a "name", tool
// bars "Toolbar[n]" (a "name", a "tag" and the action names of their buttons joined by ";" in
// "buttons") and short cuts in "ShortCuts" (one item per action name, the key text as value). The
// active desktop's name is "Active"; without stored desktops the standard desktop stands in.
class TDesktopPanel {
public:
    static const QString kStandardDesktop;

    // The settings root is kept, not owned.
    explicit TDesktopPanel(TRegItem* settingsRoot);
    ~TDesktopPanel();

    QStringList DesktopNames() const;
    QString ActiveDesktop() const;

    // Frees the host's tool bars (the handler runs first) and builds those of the active desktop:
    // a button "btn" + action name per action; a button of a main action runs it at once, a
    // module action's button stays hidden until the shown container's modules are bound. An
    // entry beginning "comp_" is an empty host for the control its action builds.
    void BuildToolbars(TToolbarArea& host, const TZVShortCutList& mainActions);
    void SetOnBeforeRebuild(std::function<void()> handler) { m_onBeforeRebuild = std::move(handler); }
    // Items of the list named in the active desktop's short cuts take those.
    void ApplyShortCuts(TZVShortCutList& list) const;
    // False, changing nothing, for a name that is no desktop.
    bool ActivateDesktop(const QString& name, TToolbarArea& host, const TZVShortCutList& mainActions);
    // A new desktop of that name, a copy of the active one; false for an empty name or one taken.
    bool AddDesktop(const QString& name);
    // False for a name that is no stored desktop or for the last one.
    bool DeleteDesktop(const QString& name);
    // The desktop built at the next load; false, changing nothing, for a name that is no desktop.
    bool SetActiveDesktop(const QString& name);
    // The desktop's tool bars in their order; none for a name that is no desktop.
    QList<TToolbarLayout> ToolbarsOf(const QString& name) const;
    // Replaces them; false for a name that is no desktop.
    bool SetToolbars(const QString& name, const QList<TToolbarLayout>& toolbars);
    // The desktop's short cuts: action name to key text; none for a name that is no desktop.
    QMap<QString, QString> ShortCutsOf(const QString& name) const;
    // Replaces them (an empty key text drops the action's); false for a name that is no desktop.
    bool SetShortCuts(const QString& name, const QMap<QString, QString>& keys);
    // The host's tool bars go into the desktop they were built from, stored from then on; nothing
    // before a build or when that desktop is gone.
    void StoreLayout(const TToolbarArea& host);

private:
    TRegItem* Settings() const;
    TRegItem* FindDesktop(const QString& name) const;
    TRegItem* StoredBuiltDesktop();
    TRegItem& SettingsForWriting();

    TRegItem* m_settingsRoot;
    std::unique_ptr<TRegItem> m_standard;
    QString m_builtDesktop;
    std::function<void()> m_onBeforeRebuild;
};

} // namespace qor
