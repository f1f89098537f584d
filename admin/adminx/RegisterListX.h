#pragma once

#include "AdminFormX.h"
#include "DataSetGridModel.h"
#include "DataSetRecord.h"
#include "ScreenCentredForm.h"

#include <QVariant>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qor {

// A text field of a register's entry dialog: the field it edits, its label and whether OK and
// Apply wait for a text in it.
struct TEntryField {
    const char* field;
    QString label;
    bool required = false;
};

// The dialog of one entry of a register: its text fields, an "Active" box when told, and an
// "Apply" that saves the entry and stays open for the next one when told. It checks only that
// the required fields are not blank.
class TRegisterEntryDialog : public TZVScreenCentredForm {
    Q_OBJECT
public:
    TRegisterEntryDialog(const QString& name, const QString& caption, const QList<TEntryField>& fields, bool withActive,
                         std::function<void()> apply, QWidget* owner);

    QLineEdit& Edit(int index) const { return *m_edits.at(index); }
    QCheckBox& Active() const { return *m_active; }
    // Empties the fields for the next entry.
    virtual void Clear();
    // OK closes only when the checks pass.
    void accept() override;

protected:
    // The checks of OK and Apply; each failing one speaks. True when all pass.
    virtual bool Validate() { return true; }
    QFormLayout& Fields() const { return *m_form; }
    QPushButton& OkButton() const { return *m_ok; }

private:
    void UpdateButtons();

    QFormLayout* m_form;
    QList<TEntryField> m_fields;
    QList<QLineEdit*> m_edits;
    QCheckBox* m_active;
    QPushButton* m_ok;
    QPushButton* m_apply = nullptr;
};

// A register listed in one grid whose entries are added, edited and deleted one by one in an
// entry dialog; every command ends in a reload. Its kinds say how the entries are read, made,
// saved and deleted.
class TZVRegisterListX : public TZVArgumentFormX {
    Q_OBJECT
public:
    // Reloads the list with the captions of the view's kind.
    void DoRefresh() override;

    void AddEntry();
    // "Properties" and the double click on the focused entry.
    void EditEntry();
    // "Delete" of the focused entry after its question.
    void DeleteEntry();

    QTableView& Grid() const { return *m_grid; }
    TDataSetGridModel& Model() const { return *m_model; }
    // The key of the focused row; invalid for none.
    QVariant FocusedKey() const;

protected:
    TZVRegisterListX(QWidget* parent, const char* name, QList<TRegisterColumn> columns);
    void RunAdd() override { AddEntry(); }

    virtual QString KeyField() const = 0;
    virtual QStringList Captions() const = 0;
    virtual FacadeDataSet LoadList() = 0;
    // Which rows of the list are shown; empty: all.
    virtual RecordFilter ListFilter() const { return {}; }
    virtual FacadeDataSet LoadEntry(const QVariant& key) = 0;
    virtual FacadeDataSet NewEntry() = 0;
    virtual void SaveEntries(DataSet& entries) = 0;
    // The entry dialog, for a new entry when adding; Apply given only when adding.
    virtual std::unique_ptr<TRegisterEntryDialog> EntryDialog(bool adding, std::function<void()> apply) = 0;
    // The dialog's values into the row, made ready for editing; adding tells a new row.
    virtual void WriteEntry(const TRegisterEntryDialog& dialog, DataSet& row, bool adding) = 0;
    virtual void ShowEntry(const DataSet& row, TRegisterEntryDialog& dialog) = 0;
    // The question before deleting the focused row.
    virtual QString DeleteQuestion(const DataSet& row) const = 0;
    // Deletes or deactivates the one stored row and saves it; failures pass on.
    virtual void DeleteStored(DataSet& entry) = 0;
    // What a failed delete shows; empty: the failure's own message.
    virtual QString DeleteFailureText() const { return {}; }

    // Saves a new entry of the dialog's values.
    void SaveNewEntry(const TRegisterEntryDialog& dialog);

private:
    DataSet* FocusedRow() const;

    TDataSetGridModel* m_model;
    QTableView* m_grid;
};

} // namespace qor
