#pragma once

#include "DataSet.h"

#include <QWidget>
#include <memory>

namespace qor {

class TZVCodeGrid;

// The user codes page: the user's code in each code system of users. The caller sets
// ServerName, SessionTicket and UserID first.
class TZVFrameEditUserCode : public QWidget {
public:
    explicit TZVFrameEditUserCode(QWidget* parent = nullptr);
    ~TZVFrameEditUserCode() override;

    QString ServerName;
    QString SessionTicket;
    int UserID = 0; // 0 or less: a user not yet saved

    // The code systems and the user's codes into a new grid; errors pass on.
    void LoadCodes();
    bool ValidateCodes() const { return true; }
    // Saves the grid's codes as UserID's; false with the error shown.
    bool SaveCodes();

    TZVCodeGrid& CodeGrid() const { return *m_grid; }

private:
    std::unique_ptr<DataSet> m_terms;
    std::unique_ptr<DataSet> m_codes;
    TZVCodeGrid* m_grid = nullptr;
};

} // namespace qor
