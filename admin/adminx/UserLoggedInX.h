#pragma once

#include "AdminFormX.h"

class QTreeWidget;

namespace qor {

// "Currently logged in users": the users who hold a session now, with its client program;
// selected sessions are ended (logged out) after a question.
class TZVUserLoggedInX : public TZVAdminFormX {
    Q_OBJECT
public:
    explicit TZVUserLoggedInX(QWidget* parent);

    void DoRefresh() override { LoadSessions(); }
    // "Refresh": the server's current sessions.
    void LoadSessions();
    // "Logout" (or Delete in the list): ends the selected sessions after the question.
    void LogoutExecute();

protected:
    void StartOnServer() override { LoadSessions(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* m_list;
};

} // namespace qor
