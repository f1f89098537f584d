/*
 * Implements three register lists over TZVRegisterListX (brands or generics, departments, and
 * units of measure) and the edit dialog for units. Each list loads its rows, loads or creates the
 * data set of one entry, supplies the dialog, and copies values between dialog and row with
 * ShowEntry and WriteEntry; SaveEntries sends the changes to the server. Brands, generics and
 * units are deleted by clearing Active, so that ListFilter moves them to the inactive view, while
 * departments are really removed. TZVEditUOM keeps the base unit box, the parent and the quantity
 * consistent and checks them in Validate.
 */
#include "InventoryRegistersX.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "LookupBox.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUuid>

namespace qor {

namespace facade = InventoryAdminFacade;

// The column is only a start value: whether brands or generics are listed isn't known before
// TakeArguments, and LoadList sets the field.
TZVBrandEditX::TZVBrandEditX(QWidget* parent) : TZVRegisterListX(parent, "ZVBrandEditX", {{"GenericName", 500}}) {}

// value(0) gives an empty module type when there are no arguments, and a missing second argument
// means active entries: {"GENERIC"} sets m_showActive to true, {"GENERIC", false} to false.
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
    // Any other module type gets the data set of NewGeneric in place of a list.
    return inventory.Call(Ticket(), facade::NewGeneric);
}

RecordFilter TZVBrandEditX::ListFilter() const
{
    return [active = m_showActive](const Record& row) { return row[QStringLiteral("Active")].AsBoolean() == active; };
}

FacadeDataSet TZVBrandEditX::LoadEntry(const QVariant& key)
{
    const TRemoteFacade inventory = CoInventoryAdmin::CreateRemote(FacadeServer());
    return Brands() ? inventory.Call(Ticket(), facade::GetBrand, key.toString())
                    : inventory.Call(Ticket(), facade::GetGeneric, key.toString());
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
    // The Active flag is requested for edits only, the one case in which WriteEntry reads it. The
    // callback parameter isn't used: the dialog gets an empty function for adding and editing
    // alike.
    return std::make_unique<TRegisterEntryDialog>(
        QStringLiteral("frmEditInventoryBrand"), caption,
        QList<TEntryField>{{"Name", Brands() ? tr("Brand name:") : tr("Generic name:")}}, !adding, std::function<void()>{}, this);
}

void TZVBrandEditX::WriteEntry(const TRegisterEntryDialog& dialog, DataSet& row, bool adding)
{
    if (adding) {
        // The client creates the key of a new entry, in braces and upper case; an edited row keeps
        // its key.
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
    // The row stays on the server with Active false and appears in the list opened for inactive
    // entries.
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
    // Only the add dialog gets apply; an edit gets an empty function. Neither ShowEntry nor
    // WriteEntry of this list uses Active, so the dialog is made without it.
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
    return tr("Do you want to delete Department %1 ?")
        .arg(QStringLiteral("<%1>").arg(row.FieldByName(QStringLiteral("Name")).AsString()));
}

void TZVDepartmentEditX::DeleteStored(DataSet& entry)
{
    // Deletes the row itself, so the removal is what SaveEntries sends. The call can fail for a
    // department in use, which is what DeleteFailureText tells the user.
    entry.Delete();
    SaveEntries(entry);
}

QString TZVDepartmentEditX::DeleteFailureText() const
{
    return tr("This department can not be deleted since it is used elsewhere in Qor");
}

} // namespace qor

namespace qor {

namespace facade = InventoryAdminFacade;

// uomId 0 stands for a new unit; any other value makes the dialog an edit with an Active box.
// units is walked from the first row to the end, so its cursor is moved.
TZVEditUOM::TZVEditUOM(const FacadeSession& session, int uomId, DataSet& units, std::function<void()> apply, QWidget* owner)
    : TRegisterEntryDialog(QStringLiteral("ZVEditUOM"), tr("Edit UOM"),
                           {{"Name", tr("Name")}, {"ShortDescription", tr("Short Description")}}, uomId != 0, std::move(apply),
                           owner),
      m_session(session), m_uomId(uomId), m_description(new QPlainTextEdit(this)), m_base(new QCheckBox(tr("BaseUOM"), this)),
      m_quantity(new QDoubleSpinBox(this)), m_parent(new TLookupBox("lcbParentUOM", false, this))
{
    OkButton().setText(tr("&OK"));
    findChild<QPushButton*>(QStringLiteral("btnCancel"))->setText(tr("&Cancel"));
    m_description->setObjectName(QStringLiteral("memDescription"));
    m_description->setFixedHeight(60);
    // Row 1 puts the description between name and short description. Edit(1) still means the short
    // description, because the index counts the fields given to the base class and not the layout
    // rows.
    Fields().insertRow(1, tr("Description"), m_description);
    m_base->setObjectName(QStringLiteral("chkBaseUOM"));
    m_quantity->setObjectName(QStringLiteral("edtQty"));
    m_quantity->setRange(0, 1'000'000);
    m_quantity->setDecimals(2);
    m_quantity->setGroupSeparatorShown(true);
    QList<std::pair<QVariant, QString>> parents;
    for (units.First(); !units.Eof(); units.Next()) {
        const int id = units.FieldByName(QStringLiteral("UOMID")).AsInteger();
        // A unit can't be its own parent, so it isn't offered: with units 1, 2 and 3 and uomId 2
        // the list holds 1 and 3.
        if (id != uomId)
            parents.append({id, units.FieldByName(QStringLiteral("Name")).AsString() + QStringLiteral("  ") +
                                    units.FieldByName(QStringLiteral("ParentExplanation")).AsString()});
    }
    m_parent->SetListColumns({tr("Made Of (Parent Qty)")});
    m_parent->FillEntries(parents);
    m_parent->SetValue({});
    auto* parentRow = new QHBoxLayout;
    parentRow->addWidget(m_quantity);
    parentRow->addWidget(m_parent, 1);
    Fields().addRow(m_base);
    Fields().addRow(tr("Parent Qty"), parentRow);
    // With no other unit there is no parent to choose, so both controls are off and the unit can
    // only be a base unit.
    m_quantity->setEnabled(!parents.isEmpty());
    m_parent->setEnabled(!parents.isEmpty());
    connect(m_base, &QCheckBox::toggled, this, &TZVEditUOM::BaseUnitToggled);
}

void TZVEditUOM::Clear()
{
    TRegisterEntryDialog::Clear();
    m_description->clear();
    // If the box was ticked, this runs BaseUnitToggled(false), which enables parent and quantity
    // again when parents exist.
    m_base->setChecked(false);
    Edit(0).setFocus();
}

QVariant TZVEditUOM::ParentValue() const
{
    const QVariant parent = m_parent->Value();
    // No choice and an id of 0 both become an invalid QVariant, so callers need only isValid().
    return parent.isValid() && parent.toInt() != 0 ? parent : QVariant();
}

void TZVEditUOM::BaseUnitToggled(bool base)
{
    // A base unit has no parent and the quantity 1. Unticking doesn't bring back the earlier
    // parent or quantity.
    if (base) {
        m_parent->SetValue({});
        m_quantity->setValue(1);
    }
    const bool parentsOffered = m_parent->count() > 0;
    m_parent->setEnabled(!base && parentsOffered);
    m_quantity->setEnabled(!base && parentsOffered);
}

bool TZVEditUOM::Validate()
{
    // The checks don't stop at the first refusal: each failed one shows its own message, and one
    // is enough to make the result false.
    bool passed = true;
    const auto refuse = [&passed](const QString& message) {
        ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
        passed = false;
    };
    const QVariant parent = ParentValue();
    if (parent.isValid() && parent.toInt() == m_uomId)
        refuse(tr("Cannot Choose Own Self As Parent!"));
    // The first unit of all has no parents on offer, so it passes only with BaseUOM ticked;
    // BaseUnitToggled has then set the quantity to 1, which also satisfies the next check.
    if (!m_base->isChecked() && !parent.isValid())
        refuse(tr("Please select Base UOM"));
    if (!parent.isValid() && m_quantity->value() == 0)
        refuse(tr("Parent Qty cannot be zero"));
    // Zero becomes 1 here even after a refusal. With a parent chosen, 0 passes the check above and
    // goes on as 1.
    if (m_quantity->value() == 0)
        m_quantity->setValue(1);
    // Only a stored unit can already be in another unit's chain of parents, so a new one with id 0
    // isn't checked. The server answers 1 when the choice would lead back to the unit.
    if (parent.isValid() && m_uomId > 0 &&
        CoInventoryAdmin::CreateRemote(m_session.serverName)
                .Call(m_session.ticket, facade::CheckParentUOM, parent.toInt(), m_uomId, m_base->isChecked() ? 1 : 0) == 1) {
        m_parent->setFocus();
        refuse(tr("Parent UOM cannot be related back to UOM!!"));
    }
    // The name check applies to new units only. The list is fetched at this moment, so it includes
    // units added since the dialog opened, and the typed name is compared without outer spaces but
    // with its case: "Box " clashes with a stored "Box", "box" does not.
    if (m_uomId == 0) {
        const QString name = Edit(0).text().trimmed();
        const FacadeDataSet units =
            CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::GetUnitsOfMeasure);
        for (units->First(); !units->Eof(); units->Next())
            if (units->FieldByName(QStringLiteral("Name")).AsString() == name) {
                Edit(0).setFocus();
                refuse(tr("UOM name %1 already exist").arg(QStringLiteral("<%1>").arg(Edit(0).text())));
                break;
            }
    }
    return passed;
}

TZVUOMListX::TZVUOMListX(QWidget* parent)
    : TZVRegisterListX(parent, "ZVUOMListX",
                       {{"Name", 80}, {"Description", 220}, {"ShortDescription", 150}, {"ParentUOMName", 220}, {"BaseUOM", 60}})
{
}

void TZVUOMListX::TakeArguments(const QVariantList& arguments)
{
    m_active = arguments.isEmpty() || arguments.first().toBool();
}

QStringList TZVUOMListX::Captions() const
{
    return {tr("UOM name"), tr("Description"), tr("Short description"), tr("Parent UOM"), tr("Base UOM")};
}

FacadeDataSet TZVUOMListX::LoadList()
{
    return CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::GetUnitsOfMeasure);
}

RecordFilter TZVUOMListX::ListFilter() const
{
    return [active = m_active](const Record& row) { return row[QStringLiteral("Active")].AsBoolean() == active; };
}

FacadeDataSet TZVUOMListX::LoadEntry(const QVariant& key)
{
    return CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::GetUnitOfMeasure, key.toInt());
}

FacadeDataSet TZVUOMListX::NewEntry()
{
    return CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::NewUnitOfMeasure);
}

void TZVUOMListX::SaveEntries(DataSet& entries)
{
    CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::SaveUnitsOfMeasure, FacadeDelta(entries));
}

std::unique_ptr<TRegisterEntryDialog> TZVUOMListX::EntryDialog(bool adding, std::function<void()> apply)
{
    m_parents = LoadList();
    return std::make_unique<TZVEditUOM>(FacadeSession{FacadeServer(), Ticket()}, adding ? 0 : FocusedKey().toInt(), *m_parents,
                                        adding ? std::move(apply) : std::function<void()>{}, this);
}

void TZVUOMListX::WriteEntry(const TRegisterEntryDialog& dialog, DataSet& row, bool adding)
{
    // The cast relies on EntryDialog, which makes a TZVEditUOM for adding and editing alike.
    const auto& unit = static_cast<const TZVEditUOM&>(dialog);
    row.FieldByName(QStringLiteral("Name")).SetAsString(unit.Edit(0).text());
    row.FieldByName(QStringLiteral("Description")).SetAsString(unit.Description().toPlainText());
    row.FieldByName(QStringLiteral("ShortDescription")).SetAsString(unit.Edit(1).text());
    row.FieldByName(QStringLiteral("BaseUOM")).SetAsBoolean(unit.BaseUnit().isChecked());
    // For a new unit adding is true, so Active() isn't called and the unit starts active.
    row.FieldByName(QStringLiteral("Active")).SetAsBoolean(adding || unit.Active().isChecked());
    Field& parent = row.FieldByName(QStringLiteral("ParentUOM"));
    if (const QVariant chosen = unit.ParentValue(); chosen.isValid())
        parent.SetAsInteger(chosen.toInt());
    else
        parent.Clear();
    row.FieldByName(QStringLiteral("Qty")).SetAsFloat(unit.Quantity().value());
}

void TZVUOMListX::ShowEntry(const DataSet& row, TRegisterEntryDialog& dialog)
{
    auto& unit = static_cast<TZVEditUOM&>(dialog);
    unit.Edit(0).setText(row.FieldByName(QStringLiteral("Name")).AsString());
    unit.Description().setPlainText(row.FieldByName(QStringLiteral("Description")).AsString());
    unit.Edit(1).setText(row.FieldByName(QStringLiteral("ShortDescription")).AsString());
    unit.Active().setChecked(row.FieldByName(QStringLiteral("Active")).AsBoolean());
    unit.Parent().SetValue(row.FieldByName(QStringLiteral("ParentUOM")).Value());
    unit.Quantity().setValue(row.FieldByName(QStringLiteral("Qty")).AsFloat());
    // Must come last. Ticking the box runs BaseUnitToggled, which drops the parent, sets the
    // quantity to 1 and locks both; ticked earlier, it would be followed by stored values
    // overwriting that. If the box stays unticked no signal is sent, and the stored parent and
    // quantity remain.
    unit.BaseUnit().setChecked(row.FieldByName(QStringLiteral("BaseUOM")).AsBoolean());
}

QString TZVUOMListX::DeleteQuestion(const DataSet& row) const
{
    return tr("Do you want to delete UOM %1 ?")
        .arg(QStringLiteral("<%1>").arg(row.FieldByName(QStringLiteral("Name")).AsString()));
}

void TZVUOMListX::DeleteStored(DataSet& entry)
{
    entry.Edit();
    entry.FieldByName(QStringLiteral("Active")).SetAsBoolean(false);
    entry.Post();
    SaveEntries(entry);
}

} // namespace qor
