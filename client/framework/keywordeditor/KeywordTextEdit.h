#pragma once

#include <QTextEdit>

namespace qor {

class TKeywordEditor;

// The inner text control of the keyword editor: redraw suppression, the editor's clipboard and
// key handling, the text column line, and the change processing after each user event.
class TKeywordTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TKeywordTextEdit(TKeywordEditor& editor);

    // Counted; the first call stops repainting, the last repaints.
    void BeginUpdate();
    void EndUpdate();
    bool UpdatesSuppressed() const { return m_updateDepth > 0; }

signals:
    // After each change of the document, at the very end of its handling.
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    TKeywordEditor& m_editor;
    int m_updateDepth = 0;
};

} // namespace qor
