#pragma once

#include "UframeSelectUsers.h"
#include "ZVStoredPosForm.h"

class QFrame;
class QPushButton;

namespace qor {

// Picks one or several users (and entries the caller adds) out of a unit: a dialog around
// TframeSelectUsers that sizes itself to the frame. Create, set up, exec, read the result.
class TfrmSelectUsers : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TfrmSelectUsers(TZVFrameData& frameData, QWidget* owner = nullptr);
    ~TfrmSelectUsers() override;

    // Two lists, 475 wide, or only the available users, 275 wide.
    void SetMultiSelect(bool value);
    void SetShowUnits(bool value);
    // Without it the entries stay where they are and "&OK" is disabled.
    void SetCanSelect(bool value);
    // The logged-in user's units (the default) or every unit.
    void SetOwnUnitsOnly(bool value);
    // A format with "%s" for the entry's name; blank shows nothing.
    void SetDuplicateMessage(const QString& text);
    void SetSelectedCaption(const QString& text);
    // Called before the available users of a unit are listed; the caller adds its own entries.
    void SetOnLoadUsers(std::function<void(TframeSelectUsers&)> handler);
    // Index of the picture in the frame's images (0 is the user picture).
    int AddImage(const QPixmap& bitmap);
    // Each pair a user's name and id.
    void AddSelectedUsers(const QList<std::pair<QString, int>>& users);
    // An entry of the caller's kind with the caller's id, for it to set kind and picture.
    TZVSelectItem& AddSelectedItem(const QString& name, int data);
    // Two lists: the chosen entries; one list: the marked user, or nothing.
    QList<const TZVSelectItem*> GetSelectedUsers() const;

    TframeSelectUsers& Users() const { return *m_users; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Client area: the frame's width, the frame's height above the bottom panel's.
    void FitToFrame();

    TZVFrameData& m_frameData;
    TframeSelectUsers* m_users;
    QFrame* m_bottomPanel;
    QPushButton* m_ok;
};

} // namespace qor
