/*
 * Shows one row per configured settings field with the code system stored there, and lets the user
 * choose another. Populate joins three recordsets, the settings and the user and unit code
 * systems, by looking up the stored id in both lists. An edit runs the picker, updates the row,
 * then writes the id into a newly read settings record and sends it. A row finds its field again
 * by its index in m_fields, so fields are to be added before the node is populated and must keep
 * their order. The id -1 stands for no choice and is stored as null.
 */
#include "CodeSys.h"

#include "AdminImages.h"
#include "CodeSystemPickers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "SnapinData.h"

#include <QCoreApplication>

namespace qor {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TCodeSys", text);
}

const QString kTermID = QStringLiteral("TermID");
const QString kTermName = QStringLiteral("TermName");

} // namespace

// Scans from the first row and moves the recordset's cursor, so it must not be called while the
// caller is looping over the same recordset.
QString CodeSystemName(DataSet& codeSystems, int termId)
{
    for (codeSystems.First(); !codeSystems.Eof(); codeSystems.Next())
        if (codeSystems.FieldByName(kTermID).AsInteger() == termId)
            return codeSystems.FieldByName(kTermName).AsString();
    return {};
}

// Leaves the row open for editing; the caller sets its fields and posts.
void EditOrAppendFirstRow(DataSet& rows)
{
    rows.First();
    if (rows.Eof())
        rows.Append();
    else
        rows.Edit();
}

void SetUpCodeSysNode(TZVScopeItem& node, std::function<void(TCodeSysItem&)> edit)
{
    node.SetText(Translated("Code systems"));
    node.SetImageIndex(kImageFolder);
    node.SetOpenImageIndex(kImageFolder);
    node.Columns = {{Translated("Name"), 200}, {Translated("Code system"), 200}};
    node.OnResultProperties = [edit = std::move(edit)](TResultItem& row) {
        if (auto* item = dynamic_cast<TCodeSysItem*>(&row))
            edit(*item);
    };
}

void AddCodeSysRows(TZVScopeItem& node, const QList<TListItem>& fields, DataSet& settings, const QList<DataSet*>& codeSystems)
{
    settings.First();
    for (int i = 0; i < fields.size(); ++i) {
        // The row is added before the settings are checked, so each field is listed even when it
        // has no value. The index i becomes KindIndex, by which EditCodeSysRow finds the field.
        auto& item = node.ResultItems().Add<TCodeSysItem>(i, fields.at(i).Caption);
        if (settings.RecordCount() != 1)
            continue;
        const Field& value = settings.FieldByName(fields.at(i).FieldName);
        if (value.IsNull())
            continue;
        // The loop deliberately runs on after a match. If id 7 is in both lists Populate passes,
        // the user name is set first and the unit name then replaces it.
        for (DataSet* systems : codeSystems) {
            const QString name = CodeSystemName(*systems, value.AsInteger());
            if (!name.isEmpty())
                item.SetCodeSystem(value.AsInteger(), name);
        }
    }
}

void WriteCodeSystemChoice(DataSet& settings, const QString& fieldName, int termId)
{
    EditOrAppendFirstRow(settings);
    Field& value = settings.FieldByName(fieldName);
    // Null is what AddCodeSysRows reads as no choice; a stored -1 would be looked up as an id.
    if (termId == -1)
        value.Clear();
    else
        value.SetAsInteger(termId);
    settings.Post();
}

TCodeSysItem::TCodeSysItem(TResultItems& collection, int kindIndex, const QString& caption)
    : TZVResultItem(collection), m_kindIndex(kindIndex)
{
    SetText(caption);
    // Gives a new row its empty second column at once, so a row without a stored choice is
    // complete as it stands.
    SetCodeSystem(-1, QString());
}

void TCodeSysItem::SetCodeSystem(int termId, const QString& name)
{
    m_termId = termId;
    SetSubItems({name});
}

TCodeSys::TCodeSys(TScopeItems& collection, std::shared_ptr<ICodeSysFacade> facade)
    : TZVScopeItem(collection), m_facade(std::move(facade))
{
    SetUpCodeSysNode(*this, [this](TCodeSysItem& item) { EditCodeSysRow(item); });
}

void TCodeSys::AddCodeSysField(const QString& caption, const QString& fieldName)
{
    m_fields.append({caption, fieldName});
}

// A unit code system wins over a user code system of the same id.
void TCodeSys::Populate()
{
    const FacadeDataSet settings = m_facade->GetSettings();
    const FacadeDataSet userSystems = m_facade->GetUserCodeSystems();
    const FacadeDataSet unitSystems = m_facade->GetUnitCodeSystems();
    AddCodeSysRows(*this, m_fields, *settings, {userSystems.get(), unitSystems.get()});
}

void TCodeSys::EditCodeSysRow(TCodeSysItem& item)
{
    try {
        const std::unique_ptr<TFormEditCodeSys> picker = m_newPicker ? m_newPicker(Snapin().MainWindow(), item.Text())
                                                                     : std::make_unique<TFormEditCodeSys>(Snapin().MainWindow());
        const FacadeDataSet userSystems = m_facade->GetUserCodeSystems();
        const FacadeDataSet unitSystems = m_facade->GetUnitCodeSystems();
        picker->SetUserCodeSystems(*userSystems);
        picker->SetUnitCodeSystems(*unitSystems);
        // The lists have to be filled first, because the id is searched for in them and filling
        // clears any selection.
        picker->SelectCodeSystem(item.TermID());
        if (picker->exec() != QDialog::Accepted)
            return;
        item.SetCodeSystem(picker->GetCodeSystemID(), picker->GetCodeSystemName());
        // The settings are read after the dialog has closed, so the other fields go back with
        // their values of that moment, not those from before the dialog opened.
        const FacadeDataSet settings = m_facade->GetSettings();
        WriteCodeSystemChoice(*settings, m_fields.at(item.KindIndex()).FieldName, picker->GetCodeSystemID());
        m_facade->UpdateSettings(*settings);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

} // namespace qor
