#pragma once

#include <QFrame>

class QLabel;
class QPlainTextEdit;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

// One dictation read-only: the row's header, its name (lblName), priority (lblPriority), status
// (lblStatus, with the creator's name when given), comment (Memo1) and guidelines (Memo2). The
// overview's preview pane and the body of the view.
class TfrmPreViewSound : public QFrame {
    Q_OBJECT

public:
    explicit TfrmPreViewSound(QWidget* parent = nullptr);

    void Clear();
    // The current record of row; the status followed by two blanks and creatorName when not empty.
    void ShowRow(const DataSet& row, const QString& creatorName = QString());

private:
    TfrmDataRowPreViewRich* m_header;
    QLabel* m_lblName;
    QLabel* m_lblPriority;
    QLabel* m_lblStatus;
    QPlainTextEdit* m_memo1;
    QPlainTextEdit* m_memo2;
};

} // namespace qor
