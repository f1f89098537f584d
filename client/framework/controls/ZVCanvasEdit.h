#pragma once

#include <QLineEdit>
#include <QList>

namespace qor {

// A single-line edit that underlines a run of words in red. Words are runs of characters other
// than blank, comma and full stop, numbered from 1. A double click on a word adds it to the run
// or takes it out, then Change is emitted.
class TzvCanvasEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kMaxMarkedWords = 20;

    explicit TzvCanvasEdit(QWidget* parent = nullptr);

    bool Marking() const { return m_marking; }
    void SetMarking(bool marking);
    // 0 when no word is marked.
    int MarkWordStart() const { return m_markWordStart; }
    void SetMarkWordStart(int start);
    // Clamped to 0..kMaxMarkedWords.
    int MarkWordCount() const { return m_markWordCount; }
    void SetMarkWordCount(int count);

    // The number of the word at character position pos (from 1); 0 when pos lies on no word.
    int WordAt(int pos) const;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Word {
        int start;
        int length;
    };

    QList<Word> Words() const;
    // Whether the run changed.
    bool ToggleWord(int word);
    void SetRun(int start, int count);

    bool m_marking = false;
    int m_markWordStart = 0;
    int m_markWordCount = 0;
};

} // namespace qor
