#include "InventoryRegistersX.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QUuid>

namespace qor {

namespace facade = InventoryAdminFacade;

TZVBrandEditX::TZVBrandEditX(QWidget* parent) : TZVRegisterListX(parent, "ZVBrandEditX", {{"GenericName", 500}})
{
}

void TZVBrandEditX::TakeArguments(const QVariantList& arguments)
{
    m_moduleType = arguments.value(0).toString();
    m_showActive = arguments.size() < 2 || arguments.at(1).toBool();
}

QString TZVBrandEditX::KeyField() const
{
    return Brands() ? QStringLiteral("BrandGUID") : QStringLiteral("GenericGUID");
}

QString TZVBrandEditX::NameField() const
{
    return Brands() ? QStringLiteral("BrandName") : QStringLiteral("GenericName");
}

QStringList TZVBrandEditX::Captions() const
{
    return {Brands() ? tr("Brand name") : tr("Generic name")};
}

FacadeDataSet TZVBrandEditX::LoadList()
{
    Model().SetColumnField(0, Brands() ? "BrandName" : "GenericName");
    const TRemoteFacade inventory = CoInventoryAdmin::CreateRemote(FacadeServer());
    if (Brands())
        return inventory.Call(Ticket(), facade::GetBrands);
    if (m_moduleType == QLatin1StringView("GENERIC"))
        return inventory.Call(Ticket(), facade::GetGenerics);
    return inventory.Call(Ticket(), facade::NewGeneric);
}

RecordFilter TZVBrandEditX::ListFilter() const
{
    return [active = m_showActive](const Record& row) { return row[QStringLiteral("Active")].AsBoolean() == active; };
}

FacadeDataSet TZVBrandEditX::LoadEntry(const QVariant& key)
{
    const TRemoteFacade inventory = CoInventoryAdmin::CreateRemote(FacadeServer());
    return Brands() ? inventory.Call(Ticket(), facade::GetBrand, key.toString()) : inventory.Call(Ticket(), facade::GetGeneric, key.toString());
}

FacadeDataSet TZVBrandEditX::NewEntry()
{
    const TRemoteFacade inventory = CoInventoryAdmin::CreateRemote(FacadeServer());
    return Brands() ? inventory.Call(Ticket(), facade::NewBrand) : inventory.Call(Ticket(), facade::NewGeneric);
}

void TZVBrandEditX::SaveEntries(DataSet& entries)
{
    const TRemoteFacade inventory = CoInventoryAdmin::CreateRemote(FacadeServer());
    if (Brands())
        inventory.Call(Ticket(), facade::SaveBrands, FacadeDelta(entries));
    else
        inventory.Call(Ticket(), facade::SaveGenerics, FacadeDelta(entries));
}

std::unique_ptr<TRegisterEntryDialog> TZVBrandEditX::EntryDialog(bool adding, std::function<void()>)
{
    const QString caption = adding ? (Brands() ? tr("Add inventory brand") : tr("Add inventory generic"))
                                   : (Brands() ? tr("Edit inventory brand") : tr("Edit inventory generic"));
    return std::make_unique<TRegisterEntryDialog>(QStringLiteral("frmEditInventoryBrand"), caption,
                                                  QList<TEntryField>{{"Name", Brands() ? tr("Brand name:") : tr("Generic name:")}},
                                                  !adding, std::function<void()>{}, this);
}

void TZVBrandEditX::WriteEntry(const TRegisterEntryDialog& dialog, DataSet& row, bool adding)
{
    if (adding) {
        row.FieldByName(KeyField()).SetAsString(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
        row.FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    } else {
        row.FieldByName(QStringLiteral("Active")).SetAsBoolean(dialog.Active().isChecked());
    }
    row.FieldByName(NameField()).SetAsString(dialog.Edit(0).text().trimmed());
}

void TZVBrandEditX::ShowEntry(const DataSet& row, TRegisterEntryDialog& dialog)
{
    dialog.Edit(0).setText(row.FieldByName(NameField()).AsString());
    dialog.Active().setChecked(row.FieldByName(QStringLiteral("Active")).AsBoolean());
}

QString TZVBrandEditX::DeleteQuestion(const DataSet& row) const
{
    const QString name = QStringLiteral("<%1>").arg(row.FieldByName(NameField()).AsString());
    return (Brands() ? tr("Do you want to delete Brand %1 ?") : tr("Do you want to delete Generic %1 ?")).arg(name);
}

void TZVBrandEditX::DeleteStored(DataSet& entry)
{
    entry.Edit();
    entry.FieldByName(QStringLiteral("Active")).SetAsBoolean(false);
    entry.Post();
    SaveEntries(entry);
}

TZVDepartmentEditX::TZVDepartmentEditX(QWidget* parent)
    : TZVRegisterListX(parent, "ZVDepartmentEditX", {{"Code", 80}, {"Name", 450}})
{
}

QStringList TZVDepartmentEditX::Captions() const
{
    return {tr("Code"), tr("Name")};
}

FacadeDataSet TZVDepartmentEditX::LoadList()
{
    FacadeDataSet departments = CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::GetDepartments);
    departments->SetSort(QStringLiteral("Code"));
    return departments;
}

FacadeDataSet TZVDepartmentEditX::LoadEntry(const QVariant& key)
{
    return CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::GetDepartment, key.toInt());
}

FacadeDataSet TZVDepartmentEditX::NewEntry()
{
    return CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::NewDepartment);
}

void TZVDepartmentEditX::SaveEntries(DataSet& entries)
{
    CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::SaveDepartments, FacadeDelta(entries));
}

std::unique_ptr<TRegisterEntryDialog> TZVDepartmentEditX::EntryDialog(bool adding, std::function<void()> apply)
{
    return std::make_unique<TRegisterEntryDialog>(QStringLiteral("frmEditDepartment"),
                                                  adding ? tr("Add inventory department") : tr("Edit inventory department"),
                                                  QList<TEntryField>{{"Code", tr("Code:"), true}, {"Name", tr("Name:")}}, false,
                                                  adding ? std::move(apply) : std::function<void()>{}, this);
}

void TZVDepartmentEditX::WriteEntry(const TRegisterEntryDialog& dialog, DataSet& row, bool)
{
    row.FieldByName(QStringLiteral("Code")).SetAsString(dialog.Edit(0).text());
    row.FieldByName(QStringLiteral("Name")).SetAsString(dialog.Edit(1).text());
}

void TZVDepartmentEditX::ShowEntry(const DataSet& row, TRegisterEntryDialog& dialog)
{
    dialog.Edit(0).setText(row.FieldByName(QStringLiteral("Code")).AsString());
    dialog.Edit(1).setText(row.FieldByName(QStringLiteral("Name")).AsString());
}

QString TZVDepartmentEditX::DeleteQuestion(const DataSet& row) const
{
    return tr("Do you want to delete Department %1 ?").arg(QStringLiteral("<%1>").arg(row.FieldByName(QStringLiteral("Name")).AsString()));
}

void TZVDepartmentEditX::DeleteStored(DataSet& entry)
{
    entry.Delete();
    SaveEntries(entry);
}

QString TZVDepartmentEditX::DeleteFailureText() const
{
    return tr("This department can not be deleted since it is used elsewhere in Qor");
}

} // namespace qor
