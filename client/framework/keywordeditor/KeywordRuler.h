#pragma once

#include <QList>
#include <QWidget>

namespace qor {

// The thin ruler above the keyword editor: the left and right text margins, the tab stops of the
// caret's paragraph and the marker of the keyword text column, which the user drags to move
// the column. Positions are pixels; tab marks are relative to the left margin.
class TKeywordRuler : public QWidget {
    Q_OBJECT
public:
    explicit TKeywordRuler(QWidget* parent = nullptr);

    int LeftMarginPos() const { return m_leftMargin; }
    void SetLeftMarginPos(int position);
    int RightMarginPos() const { return m_rightMargin; }
    // At least LeftMarginPos + 40.
    void SetRightMarginPos(int position);
    int KeywordTextStartPos() const { return m_keywordTextStart; }
    // At least LeftMarginPos + 50.
    void SetKeywordTextStartPos(int position);

    int TabMarkCount() const { return int(m_tabMarks.size()); }
    void SetTabMarkCount(int count);
    void SetTabMark(int index, int position);
    void SetTabMarks(const QList<int>& positions);

    QColor BackgroundColor() const;
    void SetBackgroundColor(const QColor& color);

    // What the painting draws: the x of each tab mark shown, and whether the marker is.
    QList<int> VisibleTabMarks() const;
    bool MarkerVisible() const;
    bool Dragging() const { return m_dragging; }

    QSize sizeHint() const override { return {410, 10}; }

signals:
    // The user dropped the marker; KeywordTextStartPos holds the new column.
    void KeywordTextStartPosMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int ClampedX(int x) const;
    bool OverMarker(const QPoint& point) const;
    void ShowSplitCursor(bool split);

    int m_leftMargin = 0;
    int m_rightMargin = 400;
    int m_keywordTextStart = 150;
    int m_dragPos = 0;
    QList<int> m_tabMarks;
    bool m_dragging = false;
};

} // namespace qor
