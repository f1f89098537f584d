#pragma once

#include "ZVStoredPosForm.h"

#include <QList>

class QLabel;
class QTabWidget;

namespace qor {

struct TTierPage;

// "Settings" of a server: the version and the name or connection string each tier works with,
// and Test per tier. The server fixes those connections when it starts, so they are shown
// read-only with Update and Edit disabled. A tier that does not answer leaves its page disabled.
class TZVEditCompSettings : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditCompSettings(QWidget* owner = nullptr);

    void SetComputerName(const QString& name);
    // Fills every page from its tier with the session's ticket; a failing page is disabled.
    void Initialize(const QString& ticket);

private:
    struct PageControls;

    void AddPage(const TTierPage& page);
    void FillPage(PageControls& controls);
    void Test(const PageControls& controls);

    QLabel* m_computerName = nullptr;
    QTabWidget* m_pages = nullptr;
    QString m_ticket;
    QList<std::shared_ptr<PageControls>> m_controls;
};

} // namespace qor
