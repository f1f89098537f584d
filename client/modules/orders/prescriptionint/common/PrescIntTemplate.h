#pragma once

#include <QString>

#include <memory>

namespace qor {

class DataSet;

// One drug template travelling between the template records of the facade, a drug line, the
// edit frame and the template manager. A new item has every number 0, every text empty and
// every flag false.
class TZVPrescTemplateInt {
public:
    // 0 or less: not stored yet.
    int GetItemID() const { return m_itemId; }
    void SetItemID(int value) { m_itemId = value; }
    // The group the template lies in.
    int GetParentItemID() const { return m_parentItemId; }
    void SetParentItemID(int value) { m_parentItemId = value; }
    // Carried from the drug line; the template record has no such field.
    QString GetDrugID() const { return m_drugId; }
    void SetDrugID(const QString& value) { m_drugId = value; }
    // The template's own name.
    QString GetName() const { return m_name; }
    void SetName(const QString& value) { m_name = value; }
    QString GetDrugName() const { return m_drugName; }
    void SetDrugName(const QString& value) { m_drugName = value; }
    QString GetStrength() const { return m_strength; }
    void SetStrength(const QString& value) { m_strength = value; }
    // The preparation form as a word (the forms table's singular).
    QString GetForm() const { return m_form; }
    void SetForm(const QString& value) { m_form = value; }
    // The forms table's short form.
    QString GetShortForm() const { return m_shortForm; }
    void SetShortForm(const QString& value) { m_shortForm = value; }
    QString GetATC() const { return m_atc; }
    void SetATC(const QString& value) { m_atc = value; }
    QString GetDosage() const { return m_dosage; }
    void SetDosage(const QString& value) { m_dosage = value; }
    QString GetShortDosage() const { return m_shortDosage; }
    void SetShortDosage(const QString& value) { m_shortDosage = value; }
    bool GetWhenNecessary() const { return m_whenNecessary; }
    void SetWhenNecessary(bool value) { m_whenNecessary = value; }
    // Not interchangeable.
    bool GetSubstitute() const { return m_substitute; }
    void SetSubstitute(bool value) { m_substitute = value; }
    QString GetPackage() const { return m_package; }
    void SetPackage(const QString& value) { m_package = value; }
    int GetPackageNum() const { return m_packageNum; }
    void SetPackageNum(int value) { m_packageNum = value; }
    // At least 1, whatever was written.
    int GetIteration() const { return m_iteration > 1 ? m_iteration : 1; }
    void SetIteration(int value) { m_iteration = value; }
    // Days.
    int GetTreatmentPeriod() const { return m_treatmentPeriod; }
    void SetTreatmentPeriod(int value) { m_treatmentPeriod = value; }
    // Percent.
    int GetReimbursment() const { return m_reimbursment; }
    void SetReimbursment(int value) { m_reimbursment = value; }
    QString GetDescription() const { return m_description; }
    void SetDescription(const QString& value) { m_description = value; }
    int GetPrescRegID() const { return m_prescRegId; }
    void SetPrescRegID(int value) { m_prescRegId = value; }
    // The template belongs to no user.
    bool GetIsCommon() const { return m_isCommon; }
    void SetIsCommon(bool value) { m_isCommon = value; }

private:
    int m_itemId = 0;
    int m_parentItemId = 0;
    QString m_drugId;
    QString m_name;
    QString m_drugName;
    QString m_strength;
    QString m_form;
    QString m_shortForm;
    QString m_atc;
    QString m_dosage;
    QString m_shortDosage;
    bool m_whenNecessary = false;
    bool m_substitute = false;
    QString m_package;
    int m_packageNum = 0;
    int m_iteration = 0;
    int m_treatmentPeriod = 0;
    int m_reimbursment = 0;
    QString m_description;
    int m_prescRegId = 0;
    bool m_isCommon = false;
};

// The shared handle through which the item travels; it lives while a handle to it exists.
using IZVPrescTemplateInt = std::shared_ptr<TZVPrescTemplateInt>;

IZVPrescTemplateInt NewPrescTemplate();

// The item of the current record of a template item recordset (PrescFacade::TemplateItemFields
// with UserID): every field, IsCommon when UserID is 0, null numbers as 0.
IZVPrescTemplateInt PrescTemplateOfRecord(const DataSet& record);

// Writes the template's content into the current record, which is in edit or insert: Name,
// DrugName, Strength, Form, ShortForm, Dosage, ShortDosage, ATC, WhenNecessary, Substitute,
// Package, PackageNum, Iteration, TreatmentPeriod, Reimbursment, PrescRegID, Description. Where
// it lies (ItemID, ListID, ParentItemID) is the caller's.
void WritePrescTemplateToRecord(const TZVPrescTemplateInt& item, DataSet& record);

} // namespace qor
