#pragma once

#include <QDialog>

namespace qor {

// "Hot keys": the keys of the cash register view's lists, in the groups "General", "Article list"
// and "Filter list", with "OK".
class TFormHotKeys final : public QDialog {
    Q_OBJECT

public:
    explicit TFormHotKeys(QWidget* owner = nullptr);
};

} // namespace qor
