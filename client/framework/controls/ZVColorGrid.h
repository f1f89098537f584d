#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QStyle>
#include <QTableView>

#include <functional>
#include <memory>
#include <optional>

namespace qor {

class ColorGridModel;

// One cell of a colour grid. Its font is made from the grid's font on first use and then used
// to draw the cell; colour and image index -1 (an invalid colour) mean none.
class TZVCell {
public:
    TZVCell(ColorGridModel& model, int col, int row);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);

    bool HasFont() const { return m_font.has_value(); }
    // The cell's own font; edits show after the next SetFont or repaint of the grid.
    QFont& GetFont();
    void SetFont(const QFont& font);

private:
    void Changed();

    ColorGridModel& m_model;
    int m_col;
    int m_row;
    QString m_text;
    QColor m_color;
    QColor m_fontColor;
    int m_imageIndex = -1;
    std::optional<QFont> m_font;
};

enum class TColAlignment { Left = 0, Right = 1, Center = 2 };

struct TZVCol {
    TColAlignment Alignment = TColAlignment::Left;
};

// A grid of cells that carry their own text, font, colour and picture, drawn by a QTableView.
// A draw handler may paint a cell itself by clearing defaultDraw.
class TZVCustomColorGrid : public QTableView {
    Q_OBJECT

public:
    using DrawCellHandler =
        std::function<void(QPainter& painter, int col, int row, const QRect& rect, QStyle::State state, bool& defaultDraw)>;

    explicit TZVCustomColorGrid(QWidget* parent = nullptr);
    ~TZVCustomColorGrid() override;

    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);

    // Throws qor::Exception outside the grid.
    TZVCell& GetCell(int col, int row);
    TZVCol& GetCol(int index);
    void SetColWidth(int index, int width);
    // Redraws after cell fonts were changed in place.
    void Repaint();

    void SetImages(const QList<QIcon>& images);
    void SetOnDrawCell(DrawCellHandler handler);
    const DrawCellHandler& OnDrawCell() const { return m_onDrawCell; }

protected:
    ColorGridModel& Model() const { return *m_model; }
    virtual void RowsChanged() {}
    // SetColWidth gave the column that width.
    virtual void ColumnWidthSet(int index, int width) {}

private:
    std::unique_ptr<ColorGridModel> m_model;
    DrawCellHandler m_onDrawCell;
};

// The compact grid of mini panels: no headers, grid lines, scroll bars or frame, rows 16 high.
// When it holds more rows than fit, the last visible row shows MoreText across the grid and
// nothing of its own.
class TZVCustomMiniColorGrid : public TZVCustomColorGrid {
    Q_OBJECT

public:
    static constexpr int kMiniRowHeight = 16;

    explicit TZVCustomMiniColorGrid(QWidget* parent = nullptr);

    // The rows that fit into the grid's height.
    int CalcVisibleRows() const;
    // Empties every cell and leaves no rows.
    void ClearGrid();
    // As many columns as widths, each that wide.
    void SetColumnWidths(const QList<int>& widths);

    QString MoreText() const { return m_moreText; }
    void SetMoreText(const QString& text);
    // The row showing MoreText, -1 while every row fits.
    int MoreRow() const;

    // A column but the last grows to a text that its width cuts by a little (a date or number
    // of another locale or font), up to half its width again; a text far wider stays cut. The
    // width given is the least the column keeps.
    static constexpr double kMostWidening = 1.5;

    // The column keeps its given width as far as the grid leaves it room right of the columns
    // before it, and a text wider than that wraps there, its row growing by the lines it needs.
    // -1 (the default): none.
    void SetWrappedColumn(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void RowsChanged() override;
    void ColumnWidthSet(int index, int width) override;

private:
    void UpdateMoreRow();
    void WidenToTexts(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void FitWrappedColumn();

    QString m_moreText = QStringLiteral("more...");
    int m_spannedRow = -1;
    int m_wrappedColumn = -1;
    QList<int> m_givenWidths;
};

class TZVMiniColorGrid final : public TZVCustomMiniColorGrid {
    Q_OBJECT

public:
    using TZVCustomMiniColorGrid::TZVCustomMiniColorGrid;
};

} // namespace qor
