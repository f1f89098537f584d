#pragma once

#include <QFrame>
#include <QPointer>

class QVBoxLayout;

namespace qor {

// Close results of a pop-up, as modal results.
inline constexpr int kPopUpNoResult = 0;
inline constexpr int kPopUpResultOk = 1;
inline constexpr int kPopUpResultCancel = 2;

// A borderless pop-up window anchored to a control and owned by it. It shows one content widget,
// is 100 x 100 at creation and, auto-sized, takes its content's size when shown. Every hide of a
// shown pop-up fires OnPopHide; with AutoDeactivate it hides itself when it loses the focus or
// another window is activated. Escape closes it with kPopUpResultCancel.
class TZVfrmPopUp : public QFrame {
    Q_OBJECT

public:
    // frameStyle 1 draws a thin border; any other value none.
    explicit TZVfrmPopUp(QWidget* anchor, int frameStyle = 0);

    QWidget* Anchor() const { return m_anchor; }

    // On at creation.
    bool AutoDeactivate() const { return m_autoDeactivate; }
    void SetAutoDeactivate(bool value) { m_autoDeactivate = value; }
    // On at creation: ShowAt takes the point in the anchor's client coordinates, else in screen
    // coordinates.
    bool ParentClientToscreen() const { return m_parentClientToScreen; }
    void SetParentClientToscreen(bool value) { m_parentClientToScreen = value; }
    // Off at creation.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value) { m_autoSize = value; }

    // The widget filling the pop-up, which takes it over; a previous content is hidden (and stays
    // owned by the pop-up). nullptr leaves the pop-up empty.
    void SetContent(QWidget* content);
    QWidget* Content() const { return m_content; }

    // Shows the pop-up with its top-left at point moved down by offset, kept inside the work
    // area of the screen under the point (see PlacePopUp); clears the modal result and gives the
    // content the focus.
    void ShowAt(QPoint point, int offset);
    // Hides the pop-up; OnPopHide follows.
    void HidePopUp();
    // Hides the pop-up with that modal result.
    void CloseWithResult(int result);
    // The result of the last close; kPopUpNoResult while shown and after a plain hide.
    int ModalResult() const { return m_modalResult; }

signals:
    void OnPopHide();

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void HideOnDeactivation();
    QPoint ScreenPoint(QPoint point) const;

    QPointer<QWidget> m_anchor;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
    bool m_autoDeactivate = true;
    bool m_parentClientToScreen = true;
    bool m_autoSize = false;
    int m_modalResult = kPopUpNoResult;
};

} // namespace qor
