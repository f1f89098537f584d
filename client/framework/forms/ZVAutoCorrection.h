#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

namespace qor {

// The session user's auto-corrections: typed key sequences replaced by their substitute text.
// The list is read through the frameset facade with the frame data's ticket on first use, and
// read again when the ticket has changed.
class TZVAutoCorrection : public QObject {
    Q_OBJECT

public:
    explicit TZVAutoCorrection(QObject* parent = nullptr);

    // True, with the substitute, when word is one of the key sequences (exact case). False without
    // a session. The facade's errors pass on.
    bool FindSubstitute(const QString& word, QString& substitute);

    // For a key-down of a QLineEdit, QPlainTextEdit or QTextEdit: on Return, Enter or Space with
    // the caret at the end of a word and nothing selected, the word back to the previous blank,
    // line break or the start of the text is replaced by its substitute. The key is left for
    // the control to handle; other keys and controls are left alone.
    void ControlKeyDown(QWidget* control, int& key, Qt::KeyboardModifiers shift);

    // Runs ControlKeyDown for every key pressed in control, before the control handles it.
    void Attach(QWidget* control);

    // The list is read again on its next use, after the user's auto-corrections were saved.
    void Forget() { m_loadedTicket.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadFor(const QString& serverName, const QString& ticket);

    QString m_loadedTicket;
    QHash<QString, QString> m_substitutes;
};

// The process's auto-correction, shared by every edit of the session.
TZVAutoCorrection& AutoCorrection();

} // namespace qor
