#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace qor {

class TZVFrameData;

// One entry of a picker list: a user (Kind 0) or an entry its owner adds (Kind 1).
struct TZVSelectItem {
    int Kind = 0;
    int ID = 0;
    QString Name;
    int ImageIndex = -1;

    void Assign(const TZVSelectItem& source) { *this = source; }
    bool SameAs(const TZVSelectItem& other) const { return Kind == other.Kind && ID == other.ID; }
};

// Picks users (and entries its owner adds) out of a unit: the unit drop-down, the unit's users,
// the entries picked so far. The picks of each unit are kept for the next Start.
class TframeSelectUsers : public QFrame {
    Q_OBJECT
public:
    static constexpr int kUserKind = 0;
    static constexpr int kCustomKind = 1;
    static constexpr int kHelpContext = 15;

    explicit TframeSelectUsers(TZVFrameData& frameData, QWidget* owner = nullptr);
    ~TframeSelectUsers() override;

    void SetMultiSelect(bool value);
    bool MultiSelect() const { return m_multiSelect; }
    void SetShowUnits(bool value);
    void SetCanSelect(bool value);
    void SetSelectedCaption(const QString& value);
    int AddImage(const QPixmap& bitmap);

    TZVSelectItem& AddCustomItem(const QString& name, int id);
    // Each pair a user's name and id.
    void AddSelectedUsers(const QList<std::pair<QString, int>>& users);
    // Beeps when unitId is not the chosen unit's.
    TZVSelectItem& AddSelectedCustomItem(const QString& name, int id, int unitId);

    void Start();
    // Multiple choice: the picked entries; single choice: the focused user-list entry, or none.
    QList<const TZVSelectItem*> GetSelected() const;

    // A format with one "%s", shown when an entry is picked twice; nothing shown when blank.
    QString AlreadySelectedText;
    bool UserUnitsOnly = true;
    // Called on every rebuild of the user list, before the unit's users are added.
    std::function<void(TframeSelectUsers&)> OnFillList;

    void Select();
    void Deselect();
    void ClearPicked();
    void ShowProperties(const TZVSelectItem& entry);
    // The chosen unit's id (the first unit's without a choice); -1 without units.
    int GetCurrentUnitID();

    QListWidget* UserList() const { return m_users; }
    QListWidget* PickedList() const { return m_picked; }

private:
    using Entries = std::vector<std::unique_ptr<TZVSelectItem>>;

    void BuildForm();
    void LoadUnits();
    void SelectUnit(int unitId);
    void LoadUsers();
    TZVSelectItem& Append(QListWidget& list, Entries& entries, const TZVSelectItem& entry);
    void RemoveRow(QListWidget& list, Entries& entries, int row);
    bool IsPicked(const TZVSelectItem& entry) const;
    void UpdateButtons();
    // Picked users turn grey in the user list; each row shows its entry's picture.
    void RedrawLists();
    void StyleRow(QListWidget& list, const Entries& entries, int row, bool grey);
    void PropertiesOfFocusedList();
    void ShowPopup(QListWidget& list, const QPoint& position);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TZVFrameData& m_frameData;
    bool m_multiSelect = true;
    bool m_showUnits = true;
    bool m_canSelect = true;
    bool m_unitsLoaded = false;
    int m_currentUnitId = -1;
    QList<QPixmap> m_images;
    Entries m_userEntries;
    Entries m_pickedEntries;
    std::map<int, std::vector<TZVSelectItem>> m_storedSelections;

    QFrame* m_unitsPanel;
    QComboBox* m_unitCombo;
    QListWidget* m_users;
    QPushButton* m_properties;
    QFrame* m_rightPanel;
    QLabel* m_selectedLabel;
    QPushButton* m_select;
    QPushButton* m_deselect;
    QListWidget* m_picked;
    QPushButton* m_deleteAll;
    QMenu* m_popup;
};

} // namespace qor
