#pragma once

#include <QHash>
#include <QModelIndex>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace qor {

class DataSet;
class TZVAddressGroup;
class TZVEditLink;
class TZVEditLinkDelegate;
class TZVTermEditLink;
class TZVTermEditor;
struct TTermRecord;

// The editor of one address of the register: its fields (Address page), contact persons
// (Person page), codes (Codes page) and, for administrators, accepted message types and usages
// ("Address settings" page). Nothing is written before SaveAddress.
class TZVAddressPropFrame : public QWidget {
    Q_OBJECT

public:
    explicit TZVAddressPropFrame(QWidget* owner = nullptr);
    ~TZVAddressPropFrame() override;

    // 0 or less: a new address.
    void SetAddressID(int addressId) { m_addressId = addressId; }
    // For a new address: the group focused at start.
    void SetGroupID(int groupId) { m_groupId = groupId; }
    // Above 0: the Person page is shown first.
    void SetPersonID(int personId) { m_personId = personId; }
    void SetOnModified(std::function<void()> handler) { m_onModified = std::move(handler); }
    void SetOnHelpContextChange(std::function<void(int)> handler) { m_onHelpContextChange = std::move(handler); }

    // False, after "Cannot find selected address", when an existing address was not found.
    bool LoadAddress();
    // Validates and writes; the address id, or -1 when nothing was written (the offending field
    // is focused). Facade errors other than a taken EID pass out.
    int SaveAddress();

    int HelpContext() const;
    QTabWidget* Pages() const { return m_pages; }
    QLineEdit* NameEdit() const;
    QTreeWidget* PersonList() const { return m_personList; }

private:
    void BuildAddressPage();
    void BuildPersonPage();
    void BuildCodesPage();
    void BuildSettingsPage();
    QLineEdit* AddEdit(QWidget* page, QFormLayout& form, const QString& caption, const QString& field,
                       QHash<QString, QLineEdit*>& edits);

    void ShowAddress();
    void LoadCodeGrid();
    void LoadCodeSystems();
    void LoadAddressSettings();
    void RefreshPersonList();
    void ShowPerson(int recNo);
    void SetStatus();
    void PersonEdited();
    void NewPerson();
    void DeletePerson();
    void Edited();
    void ZipCodeLeft();
    void UpdateReceiptWanted();

    bool CheckPersonName();
    bool ConfirmDuplicates();
    void StoreAddressRow();
    void StoreCodes(int addressId);
    void SaveAddressSettings(int addressId);
    void FocusPage(QWidget* page, QWidget* control);
    TZVEditLink* CodeEditLink(const QModelIndex& index) const;
    static void GetTermInfo(TZVTermEditLink* sender, int termId, QStringList& values, TTermRecord& term);

    bool IsRecordChange() const { return m_recordUpdates > 0; }

    QTabWidget* m_pages;
    QWidget* m_pageAddress;
    QWidget* m_pagePerson;
    QWidget* m_pageCodes;
    QWidget* m_pageSettings;
    QHash<QString, QLineEdit*> m_addressEdits;
    QHash<QString, QLineEdit*> m_personEdits;
    QPlainTextEdit* m_addressComment;
    QPlainTextEdit* m_personComment;
    QCheckBox* m_addressActive;
    QLabel* m_groupLabel;
    TZVAddressGroup* m_groups;
    QTreeWidget* m_personList;
    QPushButton* m_btnNew;
    QPushButton* m_btnDelete;
    QCheckBox* m_personActive;
    QLabel* m_codeSysLabel;
    QComboBox* m_codeSystems;
    QTableWidget* m_codes;
    std::unique_ptr<TZVTermEditor> m_termEditor;
    QListWidget* m_messageTypes;
    QListWidget* m_usages;
    QCheckBox* m_receiptWanted;

    std::unique_ptr<DataSet> m_address;
    std::unique_ptr<DataSet> m_persons;
    std::unique_ptr<DataSet> m_codeRows;
    std::unique_ptr<DataSet> m_codeTerms;
    int m_addressId = 0;
    int m_groupId = -1;
    int m_personId = -1;
    int m_recordUpdates = 0;
    bool m_settingsChanged = false;
    bool m_zipChanged = false;
    bool m_receiptUpdate = false;
    std::function<void()> m_onModified;
    std::function<void(int)> m_onHelpContextChange;
};

} // namespace qor
