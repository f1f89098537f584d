#pragma once

#include "PartyServices.h"

#include <QFrame>
#include <QPoint>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <optional>

class QToolButton;

namespace qor {

class TZVdaModule;

// A tool button bound to an action is named this followed by the action's name.
inline const QString kToolButtonPrefix = QStringLiteral("btn");

// One tool bar of the area: its buttons side by side.
class TAreaToolbar final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kSmallIcons = 16;
    static constexpr int kLargeIcons = 32;
    // The grip at the left edge that drags the tool bar.
    static constexpr int kGripWidth = 6;

    explicit TAreaToolbar(QWidget* parent = nullptr);
    void AddButton(QToolButton& button);
    // A control an action builds its own control in.
    void AddHost(QWidget& host);
    // The action names of the buttons and the host names, in their order.
    QStringList Entries() const;
    void SetLargeButtons(bool large);

signals:
    // Dragged by the grip and let go at globalPos.
    void Dropped(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_largeButtons = false;
    std::optional<QPoint> m_dragStart;
};

// The main window's tool bar area ("ControlBar_Top"). Each tool bar has a Tag: 0 shown with
// "My work", 1 with a casebook, 2 always. A button named "btn" and a module action's name runs
// that action once the shown container's modules are bound.
class TToolbarArea final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kMyWorkTag = 0;
    static constexpr int kCasebookTag = 1;
    static constexpr int kAlwaysTag = 2;

    explicit TToolbarArea(QWidget* parent = nullptr);

    TAreaToolbar* AddToolbar(const QString& name, int tag);
    void RemoveToolbars();
    // Large tool buttons, for the tool bars there are and those added later.
    void SetLargeButtons(bool large);
    // The outer bevel: raised, or none.
    void SetRaised(bool raised);
    bool IsRaised() const;
    // In the order they stand.
    QList<TAreaToolbar*> Toolbars() const;
    // Puts the tool bar where x (in the area) points, sizes it and says so.
    void MoveToolbar(TAreaToolbar& toolbar, int x);
    static int TagOf(const TAreaToolbar& toolbar);

    // The tool bars of what is shown: only those tagged 2 while the workspace is hidden, none
    // without a container. A tool bar is sized to its buttons the first time it shows.
    void ShowByContext(bool workspaceHidden, bool containerShown, ContainerType kind);
    bool HasShownToolbars() const;
    // A visible tool bar becomes as wide as its visible buttons and hosts.
    static void SizeToolbar(TAreaToolbar& toolbar);
    // Buttons of patient-bound actions are hidden and their actions disabled; then each module
    // action with flags in its name is bound to the first button named after it. In the patient administration a button
    // shows only for a module that takes part in it. An action of the container's own kind (user-bound in "My work",
    // patient-bound elsewhere) builds its control in a host whose name holds "comp_" and its name, once per owner (the
    // shown container), and of a host's controls only the owner's stay visible; with a bottom bar given, a
    // bottom-panel action of "My work" or a casebook gets a tool bar of its own there.
    void BindModuleActions(const QList<TZVdaModule*>& modules, ContainerType kind, QObject& owner, QWidget* bottomBar = nullptr);

signals:
    // A tool bar was dragged to another place.
    void ToolbarMoved();

private:
    bool m_largeButtons = false;

    QToolButton* FindButton(const QString& actionName) const;
    QWidget* FindHost(const QString& actionName) const;
    // The tool bars' entries that are no buttons and whose names hold "comp_".
    QList<QWidget*> Hosts() const;
    QList<QToolButton*> Buttons() const;
};

} // namespace qor
