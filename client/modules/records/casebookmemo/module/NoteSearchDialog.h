#pragma once

#include <QDialog>
#include <QTextDocument>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qor {

// The find and the replace dialog of the note editor: the text (edtFind), for replacing the
// replacement (edtReplace), match case, whole word and, for finding, the direction down. The
// buttons fire the requests; the editor does the searching.
class TNoteSearchDialog : public QDialog {
    Q_OBJECT

public:
    enum class Kind { Find, Replace };

    TNoteSearchDialog(Kind kind, QWidget* parent = nullptr);

    QString FindText() const;
    QString ReplaceText() const;
    // Match case, whole word and (the replace dialog always) downwards as the editor's flags.
    QTextDocument::FindFlags Flags() const;
    bool Down() const;

signals:
    void FindNext();
    void Replace();
    void ReplaceAll();

private:
    Kind m_kind;
    QLineEdit* m_find;
    QLineEdit* m_replace = nullptr;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
    QCheckBox* m_down = nullptr;
};

} // namespace qor
