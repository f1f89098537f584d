#pragma once

#include <QColor>
#include <QFrame>
#include <QList>

namespace qor {

class TZVWorkspaceColor;

// One tab of a TZVTabPanel: its caption runs bottom to top; the caption turns to the hover
// colour while the mouse is over the tab. A click anywhere on the tab emits Click.
class TZVTab : public QFrame {
    Q_OBJECT

public:
    explicit TZVTab(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);
    QColor FontHoverColor() const { return m_fontHoverColor; }
    void SetFontHoverColor(const QColor& color);
    // Tab colour, font colour and hover colour of one container kind's colour set.
    void ApplyWorkspaceColor(const TZVWorkspaceColor& colors);

    // The colour the caption is drawn in now.
    QColor CurrentFontColor() const { return m_hovered ? m_fontHoverColor : m_fontColor; }
    bool IsHovered() const { return m_hovered; }

    // Shows or hides the tab; the panel moves its index off a hidden tab.
    void SetVisible(bool visible);

    QSize sizeHint() const override;

signals:
    void Click();
    void VisibilityChanged(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    QColor m_color;
    QColor m_fontColor;
    QColor m_fontHoverColor;
    bool m_hovered = false;
};

// A vertical strip of tabs. The current tab is drawn raised; the panel's background is the
// tab background colour, or the window colour while UseWindowColor is set.
class TZVTabPanel : public QFrame {
    Q_OBJECT

public:
    explicit TZVTabPanel(QWidget* parent = nullptr);

    // The new tab is named "tab" followed by its index.
    TZVTab* AddTab(const QString& caption);
    int TabCount() const { return int(m_tabs.size()); }
    // Throws qor::Exception for an index out of range.
    TZVTab* GetTab(int index) const;

    // -1 while there are no visible tabs.
    int TabIndex() const { return m_tabIndex; }
    // Throws qor::Exception for an index out of range or a hidden tab.
    void SetTabIndex(int index);

    QColor BackColor() const { return m_backColor; }
    void SetBackColor(const QColor& color);
    bool UseWindowColor() const { return m_useWindowColor; }
    void SetUseWindowColor(bool value);
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);

    // Set by the owner once it has built the tabs.
    bool TabsInitialized() const { return m_tabsInitialized; }
    void SetTabsInitialized(bool value) { m_tabsInitialized = value; }

signals:
    void TabChanged(int index);
    // A tab was clicked; the owner decides whether it becomes the current one.
    void TabClick(int index);

private:
    void TabVisibilityChanged(TZVTab* tab, bool visible);
    int FirstVisibleTab() const;
    void ApplyBackground();
    void MarkCurrent();

    QList<TZVTab*> m_tabs;
    int m_tabIndex = -1;
    QColor m_backColor;
    bool m_useWindowColor = false;
    bool m_flat = false;
    bool m_tabsInitialized = false;
};

} // namespace qor
