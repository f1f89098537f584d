#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;

namespace qor {

// "Run Param": the forms of a library loaded from a file, one "caption=number" line each; a
// double click on a line chooses its form.
class TfrmRunParam : public QDialog {
    Q_OBJECT

public:
    explicit TfrmRunParam(QWidget* parent = nullptr);

    // The lines of the library's text; the form number goes back to 0.
    void SetItems(const QString& text);
    int GetCount() const;
    // The chosen form; 0 until a line is chosen.
    int FormNumber() const { return m_formNumber; }

private:
    void Choose(QListWidgetItem* line);

    QListWidget* m_forms;
    int m_formNumber = 0;
};

} // namespace qor
