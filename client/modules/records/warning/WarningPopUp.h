#pragma once

#include "ZVStoredPosForm.h"

#include <QFrame>

class QLabel;
class QScrollArea;

namespace qor {

class DataSet;
class Timer;
class TZVPanelHead;

// One warning in the pop-up: a heading with the signing state, date and the owner's initials,
// then the lines "ATC:", "Text:" and "Comment:", each left out when empty.
class TfrmWarningPopupFormat : public QFrame {
    Q_OBJECT

public:
    explicit TfrmWarningPopupFormat(QWidget* owner = nullptr);

    // From the current record of a warning dataset.
    void Fill(const DataSet& row);

    TZVPanelHead* PanelHead() const { return m_head; }

private:
    QLabel* AddLine(const char* caption, const char* name);

    TZVPanelHead* m_head;
    QList<QLabel*> m_captions;
    QLabel* m_atc;
    QLabel* m_text;
    QLabel* m_comment;
};

// The current warnings of a casebook, newest at the top, under the module's picture that blinks
// three times when the window shows and the patient they belong to. Escape and "Close" close it.
class TfrmWarningPopUp : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 3008;
    static constexpr int kBlinkInterval = 500;
    static constexpr int kBlinkTicks = 6;

    // The warnings of rows whose CancelDataRowID is below 1; imageIndex is the module's picture,
    // patient the text that names the patient in the window itself.
    TfrmWarningPopUp(DataSet& rows, int imageIndex, const QString& patient, QWidget* owner = nullptr);

    QList<TfrmWarningPopupFormat*> Panels() const;
    Timer& BlinkTimer() const { return *m_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel scrolls the warnings: by half its turn over the window, by the whole turn over
    // the warnings themselves.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A positive wheel turn scrolls up.
    void ScrollByWheel(int delta);
    void FillWarnings(DataSet& rows);
    void Timer1Timer();
    void SetImagesVisible(bool visible);

    QLabel* m_image2;
    QLabel* m_image3;
    QScrollArea* m_scrollBox;
    QWidget* m_panels;
    Timer* m_timer;
    int m_ticks = 0;
};

} // namespace qor
