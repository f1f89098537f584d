#pragma once

#include "ZVDataRowEditFrame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

// The name and comment of one symbol row (vsEdit: the newest version, older ones picked in the
// strip); the picture is shown, not changed. The loaded name is trimmed without marking the
// frame; Escape in the comment closes the frame.
class TfrmSymbolEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 11002;

    explicit TfrmSymbolEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

protected:
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_picture;
    QLineEdit* m_name;
    QPlainTextEdit* m_comment;
};

} // namespace qor
