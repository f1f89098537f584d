#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QPoint;
class QTextEdit;
class QWidget;

namespace qor {

// Watches a panel and every widget in it, also those added later, and calls the activation
// handler for a left click (pressed and released inside the panel) or Enter on any of them. A
// button keeps its own clicks, and so does a link of a text view handed to LeaveLinkClicksTo.
class TPanelActivation final : public QObject {
    Q_OBJECT

public:
    TPanelActivation(QWidget& panel, std::function<void()> onActivate);

    void LeaveLinkClicksTo(QTextEdit& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QObject& object);
    bool IsInPanel(const QWidget& widget) const;
    bool IsInButton(const QWidget& widget) const;
    bool IsLinkUnder(const QWidget& widget, const QPoint& position) const;

    QWidget& m_panel;
    std::function<void()> m_onActivate;
    QList<QPointer<QTextEdit>> m_linkViews;
    bool m_pressed = false;
};

} // namespace qor
