#pragma once

#include "ZVStoredPosForm.h"

#include <QFrame>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace qor {

class DataSet;
class TZVYellowNoteData;

// One note of the pop-up: date and writer's initials in bold with the scope picture, the text
// below, wrapped at 330 pixels. The record is read where the dataset stands.
class TfrmYellowNoteFormatData : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 443;
    static constexpr int kTextWidth = 330;

    explicit TfrmYellowNoteFormatData(QWidget* owner, const DataSet& note);

    QLabel* Date() const { return m_lblDate; }
    QLabel* Initials() const { return m_lblInit; }
    QLabel* Text() const { return m_lblText; }
    QLabel* Picture() const { return m_image; }

private:
    QLabel* m_lblDate;
    QLabel* m_lblInit;
    QLabel* m_image;
    QLabel* m_lblText;
};

// "Yellow note": the party's notes, the oldest at the top, in a light yellow window with its
// stored place. Escape closes; Page Up and Page Down scroll by the box's height, the wheel by
// half its delta.
class TfrmYellowNotePopUp : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 106008;

    explicit TfrmYellowNotePopUp(QWidget* owner);

    // One panel per note; false when the module gives none.
    bool FillNotes(TZVYellowNoteData& module);
    QScrollArea* ScrollBox() const { return m_scrollBox; }
    // The note panels from the top.
    QList<TfrmYellowNoteFormatData*> Notes() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel over the box, and over the rest of the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ScrollBy(int pixels);
    // Half the delta, truncated towards zero; a positive delta scrolls up.
    void ScrollByWheel(const QWheelEvent& event);

    QScrollArea* m_scrollBox;
    QVBoxLayout* m_notes;
};

} // namespace qor
