#pragma once

#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QToolButton;

namespace qor {

class PageList;
class PageView;

// The preview frame: a tool bar for zoom and paging above the page view, which starts at 100 %.
class TZVPreview : public QWidget {
    Q_OBJECT

public:
    explicit TZVPreview(QWidget* parent = nullptr);

    void SetPages(PageList pages);
    PageView* View() const { return m_view; }

    // The preview's keys; false for a key it does not use.
    bool HandleKey(const QKeyEvent& event);

signals:
    void closeRequested();

private:
    QToolButton* AddButton(const QString& name, const QString& hint, int image);
    void ShowState();

    PageView* m_view;
    QLineEdit* m_percent;
    QLineEdit* m_pageNo;
    QToolButton* m_first;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_last;
    QWidget* m_bar;
};

} // namespace qor
