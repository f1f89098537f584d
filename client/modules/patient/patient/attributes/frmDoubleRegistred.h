#pragma once

#include "ZVEditPropertyFrame.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TZVPatient;

// The messages of the double-registration page.
extern const char kDoubleRegisteredWithSelfMessage[]; // "Can´t be doubleregisterd with it self"
extern const char kAlreadyDoubleRegisteredMessage[];  // "Selected patient already dublegegisterd with "

// The double-registration page of the patient card: the patient's master (the record that stands
// for the person), chosen through the find-patient dialog or removed, and the patients registered
// as doubles of this one (its children), whose casebook it opens. A patient with children cannot
// take a master. Saving sends the registration only when the master changed; the patient row's
// "DoubleReg" flag is stored by the personal data page, which OnDoubleRegChanged tells.
class TAttrib_DoubleRegistred : public TZVEditPropertyFrame {
    Q_OBJECT

public:
    // value: a master was chosen (true) or removed (false).
    using TDoubleRegChangedHandler = std::function<void(QObject* sender, bool value)>;

    static constexpr int kHelpContext = 104011;
    static constexpr int kCodeNumberColumnWidth = 160;

    // Caption "Double registred".
    explicit TAttrib_DoubleRegistred(QWidget* owner = nullptr);
    ~TAttrib_DoubleRegistred() override;

    // The master as edited; 0 without one.
    int MasterPatientID() const { return m_masterPatientId; }
    bool HasChildren() const { return m_hasChildren; }
    // As last loaded: no row or the stored master's row; one row per child.
    DataSet& StoredMaster() const { return *m_storedMaster; }
    DataSet& ChildRows() const { return *m_childRows; }

    // Bound by the owning frame.
    void SetOnDoubleRegChanged(TDoubleRegChangedHandler handler) { m_onDoubleRegChanged = std::move(handler); }

    // Only when modified and the master changed: registers with the new master or removes the
    // registration.
    void SavePage() override;
    void CancelPage() override;
    // Loads from the server again, dropping the edits.
    void RefreshPage() override;
    // Loads from the server on the first activation.
    void ActivatePage() override;

private:
    void BuildControls();
    QWidget* BuildMasterGroup();
    QWidget* BuildChildrenGroup();

    void LoadDoubleReg();
    void ClearMaster();
    void TakeStoredMaster();
    void TakeMaster(const TZVPatient& patient);
    void ShowMaster();
    void FillChildren();
    void UpdateControls();
    void FireDoubleRegChanged(bool value);

    void btnSelectDoubleRegClick();
    bool IsSelf(const TZVPatient& patient) const;
    bool HasMaster(const TZVPatient& patient) const;
    void btnDeleteClick();
    void btnLoadClick();
    QString OpenCasebookCommand(int childPatientId) const;

    std::unique_ptr<DataSet> m_storedMaster;
    std::unique_ptr<DataSet> m_childRows;
    QString m_masterName;
    QString m_masterBirthDate;
    QString m_masterCodeNumber;
    QString m_masterCodeNumberType;
    int m_masterPatientId = 0;
    bool m_hasChildren = false;
    TDoubleRegChangedHandler m_onDoubleRegChanged;

    QList<QLabel*> m_masterLabels;
    QLabel* m_lblMasterCodeNumber = nullptr;
    QLabel* m_lblBirthDate = nullptr;
    QLabel* m_lblName = nullptr;
    QPushButton* m_btnSelectDoubleReg = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QTreeWidget* m_listView1 = nullptr;
    QPushButton* m_btnLoad = nullptr;
};

} // namespace qor
