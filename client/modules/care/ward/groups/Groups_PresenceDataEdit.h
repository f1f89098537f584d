#pragma once

#include "ZVButtonsToolFrame.h"

#include <QString>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TZVGroupsData;
class TZVPreViewSlide;

// A contact or procedure to write for the patients ticked for data.
struct TZVDataRec {
    QString Key; // the contact type's term id, or the measure's code; may be empty
    QString Name;
    QString Comment;
    int MeasureListID = 0;
};

// Takes the attendance of one group appointment (the DataRowID) and writes contact and procedure
// rows into the casebook of the group for the patients ticked for data.
class TfrmGroupsPresDataEdit : public TZVButtonsToolFrame {
    Q_OBJECT
public:
    enum MemberColumn { MemberPresence = 0, MemberData = 1, MemberName = 2, MemberPatientId = 3, MemberUserId = 4 };
    static constexpr int kHelpContext = 133005;
    inline static const QString kContactModule = QStringLiteral("miContact");
    inline static const QString kMeasureModule = QStringLiteral("miMeasure");

    explicit TfrmGroupsPresDataEdit(QWidget* owner = nullptr);
    ~TfrmGroupsPresDataEdit() override;

    void InitializeFrame() override;
    bool Save() override;
    void Print() override {}
    // The preview pane's state in the item "PreView".
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;

    // Adds the item under its kind's heading, or replaces the edited one.
    void PutItem(const QString& module, const TZVDataRec& item, QTreeWidgetItem* replaced = nullptr);
    // "Open", "Edit", "Delete" of the data list.
    void OpenItem();
    void EditItem();
    void DeleteItem();
    void MarkAll(int column, bool checked);

    // Whether the data side (casebook, data list) takes items.
    bool DataUnlocked() const;
    // The pane below the participants that previews a focused written row.
    TZVPreViewSlide& DataRowPreview() const { return *m_preview; }

private:
    TZVGroupsData& Module() const;
    QWidget* CreateInputPanel();
    void LoadCasebooks();
    void LoadAppointment(int appointmentId);
    void LockDataSide(bool locked);
    QTreeWidgetItem* Heading(const QString& module, bool create);
    void EditContact(QTreeWidgetItem* replaced);
    void EditMeasure(QTreeWidgetItem* replaced);
    void UpdateDataButtons();
    void UpdateButtons() override;
    void AppendDataRows(DataSet& rows, const QString& module, const DataSet& appointment);
    // The preview of the focused written row by its module while the pane is open; else none.
    void ShowDataRowPreview();

    int m_appointmentId = -1;
    int m_creatorGroupId = -1;
    int m_defaultContactTypeId = -1;
    bool m_loading = false;
    std::unique_ptr<DataSet> m_bookings;
    std::map<const QTreeWidgetItem*, TZVDataRec> m_items;

    QToolButton* m_btnSave;
    QLabel* m_lblAppo;
    QTreeWidget* m_cxMembers;
    TZVPreViewSlide* m_preview;
    QComboBox* m_cbxCaseBookNames;
    QLabel* m_lblCaseBookName;
    QComboBox* m_cbxDataMod;
    QPushButton* m_btnOpenData;
    QTreeWidget* m_cxData;
    QPushButton* m_btnEdit;
    QPushButton* m_btnDelete;
};

} // namespace qor
