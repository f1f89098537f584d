#pragma once

#include <QDialog>

namespace qor {

// The About dialog: the program's name and version, closed with OK.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace qor
