#pragma once

#include <QFrame>

class QPlainTextEdit;

namespace qor {

// The XML text of one received message, read-only. The document is never rendered by a
// browser: it is shown as indented text (as received when it does not parse), and the content
// of a "QorCasebook" element is left out.
class TfrmCommunication_XML : public QFrame {
    Q_OBJECT

public:
    explicit TfrmCommunication_XML(QWidget* owner = nullptr);

    void ShowDocument(const QString& text);
    void Clear();
    bool IsEmpty() const;
    QString Text() const;
    QPlainTextEdit* View() const { return m_view; }

    // The text with everything between "<QorCasebook>" and the first "</QorCasebook>" after it
    // dropped; the text as it is without such an element.
    static QString WithoutCasebookContent(const QString& text);
    // The document indented, two blanks a level; the text as it is when it does not parse.
    static QString Indented(const QString& text);

private:
    QPlainTextEdit* m_view;
};

} // namespace qor
