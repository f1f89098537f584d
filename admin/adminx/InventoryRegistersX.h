#pragma once

#include "RegisterListX.h"

namespace qor {

// The brands ("BRAND") or the generics (any other module type) of the items, active or inactive
// ones; "Delete" deactivates an entry, "Properties" edits its name and active mark.
class TZVBrandEditX : public TZVRegisterListX {
    Q_OBJECT
public:
    explicit TZVBrandEditX(QWidget* parent);

    bool Brands() const { return m_moduleType == QLatin1StringView("BRAND"); }

protected:
    void TakeArguments(const QVariantList& arguments) override;
    QString AddMethod() const override { return QStringLiteral("AddBrand"); }
    QString KeyField() const override;
    QStringList Captions() const override;
    FacadeDataSet LoadList() override;
    RecordFilter ListFilter() const override;
    FacadeDataSet LoadEntry(const QVariant& key) override;
    FacadeDataSet NewEntry() override;
    void SaveEntries(DataSet& entries) override;
    std::unique_ptr<TRegisterEntryDialog> EntryDialog(bool adding, std::function<void()> apply) override;
    void WriteEntry(const TRegisterEntryDialog& dialog, DataSet& row, bool adding) override;
    void ShowEntry(const DataSet& row, TRegisterEntryDialog& dialog) override;
    QString DeleteQuestion(const DataSet& row) const override;
    void DeleteStored(DataSet& entry) override;

private:
    QString NameField() const;

    QString m_moduleType;
    bool m_showActive = true;
};

// The inventory departments with their codes; added (several at once with Apply), edited and
// deleted in "Add/Edit inventory department". A department still in use is not deleted.
class TZVDepartmentEditX : public TZVRegisterListX {
    Q_OBJECT
public:
    explicit TZVDepartmentEditX(QWidget* parent);

protected:
    void TakeArguments(const QVariantList&) override {}
    QString AddMethod() const override { return QStringLiteral("AddDepartment"); }
    QString KeyField() const override { return QStringLiteral("DepartmentID"); }
    QStringList Captions() const override;
    FacadeDataSet LoadList() override;
    FacadeDataSet LoadEntry(const QVariant& key) override;
    FacadeDataSet NewEntry() override;
    void SaveEntries(DataSet& entries) override;
    std::unique_ptr<TRegisterEntryDialog> EntryDialog(bool adding, std::function<void()> apply) override;
    void WriteEntry(const TRegisterEntryDialog& dialog, DataSet& row, bool adding) override;
    void ShowEntry(const DataSet& row, TRegisterEntryDialog& dialog) override;
    QString DeleteQuestion(const DataSet& row) const override;
    void DeleteStored(DataSet& entry) override;
    QString DeleteFailureText() const override;
};

} // namespace qor
