#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;

// A group the picker handed back, with its members.
struct TPickedGroup {
    int groupId = -1;
    QString name;
    QList<std::pair<int, QString>> users; // id, name
    QList<int> patients;
};

// Lists the unit's active groups but one, each unfolding into its users and patients, for the
// group appointment editor to share an appointment with another group.
class TAddGroup : public TZVStoredPosForm {
    Q_OBJECT
public:
    TAddGroup(const FacadeSession& session, int leftOutGroupId, QWidget* owner = nullptr);
    ~TAddGroup() override;

    // Reads the groups; called when the dialog opens.
    void LoadGroups();
    // The group of the focused row (a member row gives its group); none without a focused row.
    std::optional<TPickedGroup> ChosenGroup();

    QTreeWidget* Groups() const { return m_groups; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadMembers(QTreeWidgetItem* groupRow);
    // Incremental search by name: the text typed in quick succession focuses the first group or
    // member whose name starts with it, letter case aside, opening the member's group.
    void Search(const QString& typed);

    FacadeSession m_session;
    int m_leftOutGroupId;
    bool m_loaded = false;
    std::unique_ptr<DataSet> m_groupRows;
    std::unique_ptr<DataSet> m_patients;
    std::unique_ptr<DataSet> m_users;
    QTreeWidget* m_groups;
    QPushButton* m_btnOK;
    QString m_typed;
    QDateTime m_lastKey;
};

} // namespace qor
