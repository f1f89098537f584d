#pragma once

#include <QFrame>
#include <QPointer>
#include <QToolButton>

class QTextBrowser;

namespace qor {

// The minimise button of a preview slide: checked while minimised.
class TZVPreViewButton : public QToolButton {
    Q_OBJECT

public:
    explicit TZVPreViewButton(QWidget* parent = nullptr);

    // Applies at once; the slide reports a change.
    void SetMiniMized(bool miniMized) { setChecked(miniMized); }
    bool MiniMized() const { return isChecked(); }
};

// The collapsible preview pane at the bottom of a list: a bar with the button over the
// content. Open, its height stays between AutoConstraints and MaxAutoConstraints percent of
// its owner's (parent's) height, recomputed when the owner resizes or the slide moves to
// another owner; minimised, only the bar shows.
class TZVPreViewSlide : public QFrame {
    Q_OBJECT

public:
    static constexpr int kBarHeight = 18;
    // How far below the bar a row's preview starts.
    static constexpr int kPreviewTop = 20;

    explicit TZVPreViewSlide(QWidget* owner = nullptr);

    TZVPreViewButton* Button() const { return m_button; }
    // The slide takes the content; the one before is deleted.
    void SetContent(QWidget* content);
    QWidget* Content() const { return m_content; }

    bool IsMiniMized() const { return m_button->MiniMized(); }

    // Percent of the owner's height, 0..100.
    void SetAutoConstraints(int percent);
    int AutoConstraints() const { return m_minPercent; }
    void SetMaxAutoConstraints(int percent);
    int MaxAutoConstraints() const { return m_maxPercent; }
    // The height the open slide takes, kept within those limits; 0 (the start) leaves it at the
    // lower limit.
    void SetHeight(int height);

signals:
    void OnChangeState(TZVPreViewSlide* sender, bool miniMized);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchOwner();
    void ApplyState();
    void OnButtonToggled(bool miniMized);

    TZVPreViewButton* m_button;
    QFrame* m_bar;
    QWidget* m_pane;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_owner;
    int m_minPercent = 10;
    int m_maxPercent = 70;
    int m_height = 0;
};

// Gives a row's preview its place in a slide: kPreviewTop below the bar, the full width.
void PlaceBelowSlideTop(QWidget& preview);

// The object names of a search's information slide, its panel and the text view on it.
struct TInfoSlideNames {
    const char* slide;
    const char* panel;
    const char* view;
};

// A search's information slide on `page`: a text view that follows no links, 35 to 80 percent of the
// page high, minimised or open. `view` is set to the text view.
TZVPreViewSlide* MakeInfoSlide(QWidget* page, const TInfoSlideNames& names, QTextBrowser*& view, bool miniMized);

} // namespace qor
