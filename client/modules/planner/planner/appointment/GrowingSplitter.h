#pragma once

#include <QSplitter>

namespace qor {

// A vertical splitter of two panes whose first pane keeps the height its handle was dragged to.
// The second pane takes the rest down to its least height; beyond that the splitter itself asks
// for more height, so that a scroll area around it scrolls instead of the drag stopping.
class TGrowingSplitter final : public QSplitter {
    Q_OBJECT

public:
    explicit TGrowingSplitter(QWidget* parent = nullptr);

    // Never below the first pane's least height nor above its maximum.
    void SetFirstHeight(int height);
    int FirstHeight() const { return m_firstHeight; }

    // The panes' least heights, with the first pane at the height it was given.
    QSize minimumSizeHint() const override;

protected:
    QSplitterHandle* createHandle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplySizes();

    int m_firstHeight = 0;
};

} // namespace qor
