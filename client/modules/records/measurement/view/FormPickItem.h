#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <QList>

class QListWidget;
class QPushButton;

namespace qor {

// "Measurement items": the item terms of the measurement facade to pick the one a graph draws.
// OK with no entry selected closes as cancelled.
class TZVFormPickItem : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 13009;

    explicit TZVFormPickItem(QWidget* owner = nullptr);

    // The session the items are read with.
    void SetSession(const FacadeSession& session) { m_session = session; }
    // One entry per item term in the facade's order, the first selected. Facade errors pass.
    void LoadItems();
    // After OK: the term of the selected entry.
    const QList<int>& SelectedTermIDs() const { return m_selected; }

    QListWidget& Items() const { return *m_lbItems; }

private:
    void Accept();

    QListWidget* m_lbItems;
    QListWidget* m_clbItems;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
    QPushButton* m_btnHelp;
    FacadeSession m_session;
    QList<int> m_selected;
};

} // namespace qor
