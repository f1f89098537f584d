#pragma once

#include <QPlainTextEdit>

namespace qor {

// A memo that refuses text beyond its visible lines: on every change, text past LineCapacity
// lines (wrapped lines count) is cut with the message "All of the text does not fit into the
// memo", and a line break that only opens an empty line after the last one is taken back.
class TZVFixMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TZVFixMemo(QWidget* parent = nullptr);

    // (height - 6) / the line height of the font, computed on the first change; 0 before.
    int LineCapacity() const { return m_lineCapacity; }
    // The lines shown, wrapped lines included.
    int ShownLineCount() const;

private:
    void CheckFit();
    // Keeps the first count shown lines.
    void KeepLines(int count);

    int m_lineCapacity = 0;
    bool m_checking = false;
};

} // namespace qor
