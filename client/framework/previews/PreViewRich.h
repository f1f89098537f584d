#pragma once

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTextCursor>

class QImage;
class QTextBrowser;
class QTextDocumentFragment;
class QTextTable;
class QUrl;

namespace qor {

class TZVPanelHead;

// The plain text of a cell of a rich table, line breaks as "\n".
QString TableCellText(const QTextTable& table, int row, int column);

// What a row's caption jumps to; a caption is a link only for an id above 0.
struct TPreviewLink {
    int id = 0;
    QString text;
    int tag = 0;
};

// A preview: a header over a read-only rich view holding a borderless table of rows (caption,
// gap, value, gap), written with the shared style set. Rows are filled between BeginLoad and
// EndLoad; EndLoad sizes the frame to the header plus the document. The first row written
// fills the table's row 0, later ones append.
class TfrmPreViewRich : public QFrame {
    Q_OBJECT

public:
    static constexpr int kLabelIndent = 30;
    static constexpr int kGapWidth = 8;
    enum Column { CaptionColumn = 0, ValueColumn = 2, ColumnCount = 4 };

    explicit TfrmPreViewRich(QWidget* owner = nullptr);

    TZVPanelHead* Head() const { return m_head; }
    QTextBrowser* RichView() const { return m_view; }
    QTextTable* LayoutTable() const { return m_table; }

    // Removes the rows, hides the view, empties the header's columns, drops the deleted mark and
    // sizes the frame.
    void Clear();
    // An empty table; the next row written fills row 0.
    void ClearRows();
    // Hides and clears the view and rebuilds the table.
    virtual void BeginLoad();
    // Formats and shows the view and sizes the frame.
    virtual void EndLoad();
    bool IsLoading() const { return m_loading; }

    // Each returns the row written.
    int AddTextRow(const QString& caption, const QString& value, const TPreviewLink& link = {});
    // Replaces an existing row once a first row was written, else adds one.
    int SetTextRow(int row, const QString& caption, const QString& value);
    // The fragment, typically a table, goes into the value column.
    int AddTableRow(const QString& caption, const QTextDocumentFragment& content, const TPreviewLink& link = {});
    // The plain caption and value of each row of the layout table, line breaks as "\n".
    QList<QPair<QString, QString>> TextRows() const;
    // The preview keeps a copy of the picture.
    int AddPictureRow(const QString& caption, const QImage& picture, const TPreviewLink& link = {});
    int SetPictureRow(int row, const QString& caption, const QImage& picture);
    // The preview takes the control and keeps it over its value cell.
    int AddControlRow(const QString& caption, QWidget* control, const TPreviewLink& link = {});
    // Renders the rows again in the shared styles; what a style change asks of every preview.
    // The anchor of a link inside a row's table: clicking it jumps as a caption's link does.
    QString LinkAnchor(const TPreviewLink& link);
    void Reformat();

    // A deleted row's header is crossed out.
    void SetDeleted(bool deleted);
    bool IsDeleted() const { return m_deleted; }

signals:
    void OnJump(TfrmPreViewRich* sender, int id, const QString& linkText, int linkTag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A control over the placeholder the cursor stands before; the cursor follows edits.
    struct PlacedControl {
        QPointer<QWidget> control;
        QTextCursor placeholder;
    };

    void BuildTable();
    int NextRow();
    bool HasRow(int row) const;
    void WriteCaption(int row, const QString& caption, const TPreviewLink& link);
    QTextCursor ClearedCell(int row, int column);
    void WriteValue(int row, const QString& value);
    void WritePicture(int row, const QImage& picture);
    void UpdateHeight();
    void PlaceControls();
    void OnAnchorClicked(const QUrl& url);

    TZVPanelHead* m_head;
    QTextBrowser* m_view;
    QTextTable* m_table = nullptr;
    QList<TPreviewLink> m_links;
    QList<PlacedControl> m_controls;
    int m_pictureCount = 0;
    bool m_firstRowWritten = false;
    bool m_loading = false;
    bool m_deleted = false;
};

} // namespace qor
