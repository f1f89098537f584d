#pragma once

#include <QWidget>

class QSplitter;

namespace qor {

class TZVPreViewButton;

// The favourites above the article list: a bar with the button "Show favorites" over the
// favourites list. Open, the list takes its height in the splitter it heads (the first part, which
// keeps its height while the splitter resizes); closed, only the bar shows. The height a user gives
// it by the splitter is kept for the next opening.
class TEcFavouriteSlide : public QWidget {
    Q_OBJECT

public:
    // Made as the first part of the vertical splitter; closed.
    explicit TEcFavouriteSlide(QSplitter& splitter);

    void SetContent(QWidget& content);
    TZVPreViewButton& Button() const { return *m_button; }

    bool IsOpen() const;
    void SetOpen(bool open);
    // The list's height under the bar while open; the one it opens with while closed.
    int OpenHeight() const { return m_openHeight; }
    void SetOpenHeight(int height);

signals:
    void OpenChanged(bool open);

private:
    void ApplyState();
    void SplitterMoved();

    QSplitter& m_splitter;
    TZVPreViewButton* m_button;
    QWidget* m_bar;
    QWidget* m_content = nullptr;
    int m_openHeight = 0;
};

} // namespace qor
