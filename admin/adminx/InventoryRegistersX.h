#pragma once

#include "FacadeSession.h"
#include "RegisterListX.h"

class QDoubleSpinBox;
class QPlainTextEdit;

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

namespace qor {

class TLookupBox;

// "Edit UOM": a unit's name, descriptions, base mark, parent and quantity. A base unit has no
// parent and the quantity 1; OK and Apply check the parent, the quantity and, when adding, that
// the name is new.
class TZVEditUOM : public TRegisterEntryDialog {
    Q_OBJECT
public:
    // The parents offered leave out the unit itself (uomId; 0 when adding).
    TZVEditUOM(const FacadeSession& session, int uomId, DataSet& units, std::function<void()> apply, QWidget* owner);

    QPlainTextEdit& Description() const { return *m_description; }
    QCheckBox& BaseUnit() const { return *m_base; }
    QDoubleSpinBox& Quantity() const { return *m_quantity; }
    TLookupBox& Parent() const { return *m_parent; }
    // The parent chosen; invalid for none.
    QVariant ParentValue() const;
    // The next unit starts as no base unit, with the parent and the quantity kept.
    void Clear() override;

protected:
    bool Validate() override;

private:
    void BaseUnitToggled(bool base);

    FacadeSession m_session;
    int m_uomId;
    QPlainTextEdit* m_description;
    QCheckBox* m_base;
    QDoubleSpinBox* m_quantity;
    TLookupBox* m_parent;
};

// The units of measurement, active or inactive ones: name, descriptions, parent and base mark.
// "Delete" deactivates a unit; "Properties" edits it, and reactivates it with "Active".
class TZVUOMListX : public TZVRegisterListX {
    Q_OBJECT
public:
    explicit TZVUOMListX(QWidget* parent);

protected:
    void TakeArguments(const QVariantList& arguments) override;
    QString AddMethod() const override { return QStringLiteral("AddUOM"); }
    QString KeyField() const override { return QStringLiteral("UOMID"); }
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
    bool m_active = true;
    FacadeDataSet m_parents;
};

} // namespace qor
