#pragma once

#include <QLineEdit>

namespace qor {

class TZVfrmPopUp;

// Options of TZVEditDropDown.
inline constexpr int kEditDropDownDownKeyOpens = 0x08;
inline constexpr int kEditDropDownAutoSize = 0x10;

// An edit with a drop-down pop-up form. OnDropDown comes before the pop-up opens (the handler
// fills PopUpForm()), OnCloseUp after it closed; the form's ModalResult tells how it was closed.
// Alt+Down always opens the pop-up; the Down key alone with kEditDropDownDownKeyOpens.
class TZVEditDropDown : public QLineEdit {
    Q_OBJECT

public:
    explicit TZVEditDropDown(QWidget* parent = nullptr);

    int Options() const { return m_options; }
    // Also sets the pop-up's AutoSize from kEditDropDownAutoSize.
    void SetOptions(int options);

    TZVfrmPopUp* PopUpForm() const { return m_popUp; }
    bool IsDroppedDown() const;
    void DropDown();
    void CloseUp();

signals:
    void OnDropDown();
    void OnCloseUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool OpensOn(const QKeyEvent& event) const;

    TZVfrmPopUp* m_popUp;
    int m_options = 0;
};

} // namespace qor
