#pragma once

#include "ReportLayout.h"

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace qor {

// Every error that keeps the text from being a layout: all schema errors when it is XML of our
// format, else the one reason it is not. Empty for a valid layout.
QStringList LayoutTextErrors(const QByteArray& bytes);

// The layout as its XML text. Apply turns an edited text back into a layout; a text that is
// not one shows its errors and changes nothing.
class DesignerXmlTab : public QWidget {
    Q_OBJECT

public:
    explicit DesignerXmlTab(QWidget* parent = nullptr);

    void ShowLayout(const Layout& layout);
    QString Text() const;
    QStringList Errors() const { return m_errors; }

public slots:
    void Apply();

signals:
    void layoutEdited(const qor::Layout& layout);

private:
    void ShowErrors(QStringList errors);

    QPlainTextEdit* m_text;
    QPlainTextEdit* m_errorView;
    QPushButton* m_apply;
    QStringList m_errors;
};

} // namespace qor
