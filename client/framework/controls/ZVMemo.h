#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace qor {

// The plain-text memo of the kit: Tab moves the focus on, text is read as a whole or as lines.
class TZVMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TZVMemo(QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    void SetText(const QString& text) { setPlainText(text); }
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
};

} // namespace qor
