#include "CodeNumberTypeNodes.h"

#include "AdminCodeNumbertypeFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditCodeNumberType.h"
#include "SnapinData.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSpinBox>

namespace qor {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TCodeNumberTypeRootItem", text);
}

QString YesNo(bool value)
{
    return value ? Translated("Yes") : Translated("No");
}

} // namespace

QString SortOrderText(int sortOrder)
{
    return (QStringLiteral("000") + QString::number(sortOrder)).right(3);
}

TCodeNumberTypeRootItem::TCodeNumberTypeRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Codenumber types"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Sort order"), 100}, {Translated("Name"), 250}, {Translated("Active"), 70},
               {Translated("Search only"), 70}};
    OnResultProperties = [this](TResultItem& row) { Edit(dynamic_cast<TCodeNumberTypeItem&>(row)); };
}

void TCodeNumberTypeRootItem::Populate()
{
    const FacadeDataSet types = CoAdminCodeNumbertype::CreateRemote(GetServerName())
                                    .Call(GetSessionTicket(), AdminCodeNumbertypeFacade::GetCodeNumberTypes);
    for (types->First(); !types->Eof(); types->Next()) {
        const QString name = types->FieldByName(QString(kCodeNumberTypeNameField)).AsString();
        auto& row = ResultItems().Add<TCodeNumberTypeItem>(name);
        row.SetText(SortOrderText(types->FieldByName(QString(kCodeNumberTypeSortOrderField)).AsInteger()));
        row.SetSubItems({name, YesNo(types->FieldByName(QString(kCodeNumberTypeActiveField)).AsBoolean()),
                         YesNo(types->FieldByName(QString(kCodeNumberTypeSearchOnlyField)).AsBoolean())});
    }
}

// Failures go on to the console, which shows them.
void TCodeNumberTypeRootItem::Edit(const TCodeNumberTypeItem& row)
{
    const FacadeDataSet type = CoAdminCodeNumbertype::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), AdminCodeNumbertypeFacade::GetCodeNumberType, row.Name());
    Field& sortOrder = type->FieldByName(QString(kCodeNumberTypeSortOrderField));
    Field& active = type->FieldByName(QString(kCodeNumberTypeActiveField));
    Field& searchOnly = type->FieldByName(QString(kCodeNumberTypeSearchOnlyField));
    TFormEditCodeNumberType dialog(Snapin().MainWindow());
    dialog.cxSpinEditSortOrder->setValue(sortOrder.AsInteger());
    dialog.cbActive->setChecked(active.AsBoolean());
    dialog.cbSearhOnly->setChecked(searchOnly.AsBoolean());
    if (dialog.exec() != QDialog::Accepted)
        return;
    type->Edit();
    sortOrder.SetAsInteger(dialog.cxSpinEditSortOrder->value());
    active.SetAsBoolean(dialog.cbActive->isChecked());
    searchOnly.SetAsBoolean(dialog.cbSearhOnly->isChecked());
    type->Post();
    CoAdminCodeNumbertype::CreateRemote(GetServerName())
        .Call(GetSessionTicket(), AdminCodeNumbertypeFacade::SaveCodeNumberTypes, FacadeDelta(*type));
    Refresh();
}

} // namespace qor
