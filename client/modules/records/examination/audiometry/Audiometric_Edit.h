#pragma once

#include "ZVDataRowEditFrame.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace qor {

// Enters or edits an audiometry examination: a threshold input per ear and frequency (those of
// 12 and 16 kHz hidden but kept), a no-remark box per ear writing the no-remark value into that
// ear's open inputs, and the comment. Frequencies the settings disable start disabled unless the
// row holds a value there; a click on a frequency's caption opens or clears and closes both its
// inputs. An input of 0 is stored as null.
class TfrmAudiometricEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 19002;

    explicit TfrmAudiometricEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadUserSettings(TRegItem& item) override;
    void InitializeFrame() override;

    // The inputs of a frequency's column (in kFrequencies order) and the caption toggling them.
    QLineEdit& RightInput(int column) const { return *m_columns[column].right; }
    QLineEdit& LeftInput(int column) const { return *m_columns[column].left; }
    QToolButton& FrequencyCaption(int column) const { return *m_columns[column].caption; }

protected:
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;

private:
    struct TFrequencyColumn {
        int frequency;
        QToolButton* caption;
        QLineEdit* right;
        QLineEdit* left;
        bool disabledBySettings = false;
    };

    QLineEdit* ThresholdInput(const QString& name);
    void ToggleFrequency(TFrequencyColumn& column);
    void NoRemarkToggled(bool right, bool checked);

    QList<TFrequencyColumn> m_columns;
    QCheckBox* m_chkNoRemarkRight;
    QCheckBox* m_chkNoRemarkLeft;
    QLineEdit* m_uaVarde;
    QPlainTextEdit* m_comment;
    int m_noRemarkValue = 20;
};

} // namespace qor
