#pragma once

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QPushButton;
class QSplitter;

namespace qor {

// "Interface option" of the cash register view's slide panel: "Enable position changes" lets the
// user move the splitters between the lists, "Restore default sizes" gives the lists back the
// sizes the view opened with.
class TEcInterfaceOptions : public QGroupBox {
    Q_OBJECT

public:
    explicit TEcInterfaceOptions(QWidget* parent = nullptr);

    QCheckBox& EnablePositionChange() const { return *m_enablePositionChange; }
    QPushButton& DefaultLayout() const { return *m_defaultLayout; }
    bool PositionChangeEnabled() const;

    std::function<void(bool enabled)> OnPositionChange;
    std::function<void()> OnRestoreDefaultSizes;

private:
    QCheckBox* m_enablePositionChange;
    QPushButton* m_defaultLayout;
};

// The splitters' handles take the mouse only while movable; fixed, they stay as thin separators.
void SetSplittersMovable(const QList<QSplitter*>& splitters, bool movable);

} // namespace qor
