/*
 * Loads, shows and saves the code values that an economy object holds, keyed by code system. A
 * load call fills a TEcCodeValueData with the application's code systems and the object's stored
 * values, then builds the in-memory shown list from both; for items that last step waits for the
 * item type. The panel edits the shown list in place, and saving merges it back into the stored
 * values and sends them to the facade. Loading therefore has to come before building or saving.
 * The functions walk the same datasets and move their current rows, so a caller can't count on a
 * position surviving a call.
 */
#include "EcCodeValues.h"

#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcCodeSystemFacade.h"
#include "MessageDialogs.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace qor {

using namespace EcCodeSystemFacade::Fields;
namespace facade = EcCodeSystemFacade;

namespace {

// The shown list has its own column sizes, and longer texts are cut when a row is added: a name of
// 60 characters keeps its first 50.
constexpr int kShownNameSize = 50;
constexpr int kShownDescriptionSize = 200;

// Runs once per TEcCodeValueData, from its constructor; later reloads remove rows but leave these
// fields in place.
void DefineShown(DataSet& shown)
{
    shown.AddFieldDef({kTermID, FieldType::Integer});
    shown.AddFieldDef({kTermName, FieldType::String, kShownNameSize});
    shown.AddFieldDef({kMandatory, FieldType::Boolean});
    shown.AddFieldDef({kDescription, FieldType::String, kShownDescriptionSize});
    shown.AddFieldDef({kCodeValue, FieldType::String, facade::kCodeValueSize});
}

// Deletes row by row from the front, so the field definitions stay and the list can be filled
// again at once.
void EmptyShown(DataSet& shown)
{
    shown.Last();
    while (!shown.IsEmpty()) {
        shown.First();
        shown.Delete();
    }
    shown.AcceptChanges();
}

// Appends a shown row of the code system with its name and description from the application's code
// systems.
void AppendShown(DataSet& shown, DataSet& moduleCodeSystems, int termId, bool mandatory, const QVariant& codeValue)
{
    // Moves the current row of moduleCodeSystems, so a caller that is looping over that dataset
    // has to restore its position. An unknown id still gets a row, only without name and
    // description.
    const bool known = moduleCodeSystems.Locate(kTermID, termId);
    shown.Append();
    shown.FieldByName(kTermID).SetAsInteger(termId);
    shown.FieldByName(kMandatory).SetAsBoolean(mandatory);
    if (known) {
        shown.FieldByName(kTermName).SetAsString(moduleCodeSystems.FieldByName(kTermName).AsString().left(kShownNameSize));
        shown.FieldByName(kDescription)
            .SetAsString(moduleCodeSystems.FieldByName(kDescription).AsString().left(kShownDescriptionSize));
    }
    // An invalid variant means that there is no stored value and leaves the field unset; a stored
    // empty string is written as it is.
    if (codeValue.isValid())
        shown.FieldByName(kCodeValue).SetAsString(codeValue.toString().left(facade::kCodeValueSize));
    shown.Post();
}

// The first pass of both builds: the stored values in code systems linked to the kind.
void ShowStoredValues(TEcCodeValueData& data, EcCodeObjectKind kind)
{
    DataSet& values = *data.objectValues;
    for (values.First(); !values.Eof(); values.Next()) {
        const int codeSysId = values.FieldByName(kCodeSysID).AsInteger();
        // Values in unlinked code systems stay out of the list, and SaveEcCodeValues deletes what
        // the list lacks. Mandatory starts as false here; the second pass sets it for the code
        // systems it visits.
        if (IsEcCodeSysLinked(codeSysId, *data.moduleCodeSystems, kind))
            AppendShown(data.shown, *data.moduleCodeSystems, codeSysId, false, values.FieldByName(kCodeValue).AsString());
    }
}

// The row's mandatory flag when the code system is shown already, else a new empty row.
void ShowCodeSystem(TEcCodeValueData& data, int termId, bool mandatory)
{
    // A row from the first pass keeps its place and its value and only has its flag updated, so a
    // code system with a stored value isn't listed a second time.
    if (data.shown.Locate(kTermID, termId)) {
        data.shown.Edit();
        data.shown.FieldByName(kMandatory).SetAsBoolean(mandatory);
        data.shown.Post();
        return;
    }
    AppendShown(data.shown, *data.moduleCodeSystems, termId, mandatory, {});
}

// Owners, economy units and Qor units are read per object and application; the other kinds by the
// object's id alone.
FacadeDataSet ReadValues(const TRemoteFacade& ec, const QString& ticket, EcCodeObjectKind kind, int objectId, int ecModuleId)
{
    switch (kind) {
    case EcCodeObjectKind::eokCashRegister:
        return ec.Call(ticket, facade::GetCashRegisterCodeValues, objectId);
    case EcCodeObjectKind::eokPaymentType:
        return ec.Call(ticket, facade::GetPaymentTypeCodeValues, objectId);
    case EcCodeObjectKind::eokOwner:
        return ec.Call(ticket, facade::GetEcOwnerCodeValues, objectId, ecModuleId);
    case EcCodeObjectKind::eokEcUnit:
        return ec.Call(ticket, facade::GetEcUnitCodeValues, objectId, ecModuleId);
    case EcCodeObjectKind::eokArticle:
        return ec.Call(ticket, facade::GetEcArticleCodeValues, objectId);
    case EcCodeObjectKind::eokQorUnit:
        return ec.Call(ticket, facade::GetQorUnitCodeValues, objectId, ecModuleId);
    case EcCodeObjectKind::eokItem:
        return ec.Call(ticket, facade::GetEcItemCodeValues, objectId);
    }
    // Reached only by a number outside the enum, since the switch handles each of its kinds.
    throw std::logic_error("no code values of that kind");
}

// The counterpart of ReadValues. A new kind needs a case here, in ReadValues and in
// EcCodeUsageField.
const FacadeOp<void(FacadeDelta)>& SaveOperation(EcCodeObjectKind kind)
{
    switch (kind) {
    case EcCodeObjectKind::eokCashRegister:
        return facade::SaveCashRegisterCodeValues;
    case EcCodeObjectKind::eokPaymentType:
        return facade::SavePaymentTypeCodeValues;
    case EcCodeObjectKind::eokOwner:
        return facade::SaveEcOwnerCodeValues;
    case EcCodeObjectKind::eokEcUnit:
        return facade::SaveEcUnitCodeValues;
    case EcCodeObjectKind::eokArticle:
        return facade::SaveEcArticleCodeValues;
    case EcCodeObjectKind::eokQorUnit:
        return facade::SaveQorUnitCodeValues;
    case EcCodeObjectKind::eokItem:
        return facade::SaveEcItemCodeValues;
    }
    throw std::logic_error("no code values of that kind");
}

// Starts a load afresh: both datasets are replaced and the shown list is emptied, so edits not yet
// saved are gone. The application's id is kept because SaveEcCodeValues writes it into new rows.
void ReadModuleAndValues(TEcCodeValueData& data, EcCodeObjectKind kind, const QString& serverName, const QString& ticket,
                         int objectId, int ecModuleId)
{
    const TRemoteFacade ec = CoEcAdmin::CreateRemote(serverName);
    data.ecModuleId = ecModuleId;
    data.moduleCodeSystems = ec.Call(ticket, facade::GetEcModuleCodeSystems, ecModuleId);
    data.objectValues = ReadValues(ec, ticket, kind, objectId, ecModuleId);
    EmptyShown(data.shown);
}

} // namespace

TEcCodeValueData::TEcCodeValueData()
{
    DefineShown(shown);
}

QString EcCodeUsageField(EcCodeObjectKind kind)
{
    switch (kind) {
    case EcCodeObjectKind::eokCashRegister:
        return kEcCashRegCode;
    case EcCodeObjectKind::eokPaymentType:
        return kEcPaymentTypeCode;
    case EcCodeObjectKind::eokOwner:
        return kEcOwnerCode;
    case EcCodeObjectKind::eokEcUnit:
        return kEcUnitCode;
    case EcCodeObjectKind::eokArticle:
        return kEcArticleCode;
    case EcCodeObjectKind::eokQorUnit:
        return kEcQorUnitCode;
    case EcCodeObjectKind::eokItem:
        return kEcItemCode;
    }
    // The empty name makes IsEcCodeSysLinked answer false instead of looking up a field that
    // doesn't exist.
    return {};
}

bool IsEcCodeSysLinked(int codeSysId, DataSet& moduleCodeSystems, EcCodeObjectKind kind)
{
    const QString usageField = EcCodeUsageField(kind);
    if (usageField.isEmpty())
        return false;
    for (moduleCodeSystems.First(); !moduleCodeSystems.Eof(); moduleCodeSystems.Next()) {
        const QString letter = moduleCodeSystems.FieldByName(usageField).AsString();
        // The test for an empty letter is needed because every string contains the empty one;
        // without it, a code system with no usage letter would count as linked.
        if (moduleCodeSystems.FieldByName(kTermID).AsInteger() == codeSysId && !letter.isEmpty() &&
            QStringLiteral("O:M").contains(letter))
            return true;
    }
    return false;
}

// Example: the stored value is in code system 3, and the letters are 3 "M", 5 "O" and 7 empty. The
// first pass shows 3 as not mandatory; the second makes 3 mandatory, adds 5 without a value and
// passes over 7.
bool LoadEcCodeValues(TEcCodeValueData& data, EcCodeObjectKind kind, const QString& serverName, const QString& ticket,
                      int objectId, int ecModuleId)
{
    ReadModuleAndValues(data, kind, serverName, ticket, objectId, ecModuleId);
    ShowStoredValues(data, kind);
    const QString usageField = EcCodeUsageField(kind);
    DataSet& codeSystems = *data.moduleCodeSystems;
    for (codeSystems.First(); !codeSystems.Eof(); codeSystems.Next()) {
        const QString letter = codeSystems.FieldByName(usageField).AsString();
        if (letter.isEmpty() || !QStringLiteral("O:M").contains(letter))
            continue;
        const int termId = codeSystems.FieldByName(kTermID).AsInteger();
        // ShowCodeSystem may locate in this same dataset to fetch the name. Without the bookmark
        // the loop would go on from wherever that search ended, which for a repeated TermID may be
        // an earlier row.
        const auto position = codeSystems.GetBookmark();
        ShowCodeSystem(data, termId, letter == QLatin1String("M"));
        codeSystems.GotoBookmark(position);
    }
    // Leaves the first row current, which is the one a panel selects when it reloads.
    data.shown.First();
    return !data.shown.IsEmpty();
}

// Leaves the shown list empty. ShowEcItemTypeCodeSystems fills it once the item type's code
// systems are at hand.
void LoadEcItemCodeValues(TEcCodeValueData& data, const QString& serverName, const QString& ticket, int ecItemId, int ecModuleId)
{
    ReadModuleAndValues(data, EcCodeObjectKind::eokItem, serverName, ticket, ecItemId, ecModuleId);
}

// Can be called again for another item type without asking the facade. The list is rebuilt from
// the stored values, so codes typed since the load are dropped.
bool ShowEcItemTypeCodeSystems(TEcCodeValueData& data, DataSet& itemTypeCodeSystems)
{
    EmptyShown(data.shown);
    ShowStoredValues(data, EcCodeObjectKind::eokItem);
    for (itemTypeCodeSystems.First(); !itemTypeCodeSystems.Eof(); itemTypeCodeSystems.Next()) {
        const int termId = itemTypeCodeSystems.FieldByName(kTermID).AsInteger();
        const bool mandatory = itemTypeCodeSystems.FieldByName(kMandatory).AsBoolean();
        // A row already shown passed the link test in the first pass. Example: 6 is stored and
        // linked, and the type lists 4 (mandatory, linked) and 9 (not linked): the list becomes 6,
        // not mandatory, then 4, mandatory; 9 is left out.
        if (data.shown.Locate(kTermID, termId) || IsEcCodeSysLinked(termId, *data.moduleCodeSystems, EcCodeObjectKind::eokItem))
            ShowCodeSystem(data, termId, mandatory);
    }
    data.shown.First();
    return !data.shown.IsEmpty();
}

// Example: stored are 3 "A", 5 "B" and 7 "C"; shown are 3 "X", 5 empty and 8 "D". The first loop
// changes 3, deletes 5 and adds 8; the second deletes 7, which is no longer shown.
void SaveEcCodeValues(TEcCodeValueData& data, EcCodeObjectKind kind, const QString& serverName, const QString& ticket,
                      int objectId, const QString& keyFieldName)
{
    DataSet& stored = *data.objectValues;
    DataSet& shown = data.shown;
    QList<int> shownIds;
    for (shown.First(); !shown.Eof(); shown.Next()) {
        const int termId = shown.FieldByName(kTermID).AsInteger();
        const QString value = shown.FieldByName(kCodeValue).AsString();
        shownIds.append(termId);
        if (stored.Locate(kCodeSysID, termId)) {
            if (value.trimmed().isEmpty()) {
                stored.Delete();
            } else {
                stored.Edit();
                stored.FieldByName(kCodeValue).SetAsString(value);
                stored.Post();
            }
        } else if (!value.isEmpty()) {
            stored.Append();
            stored.FieldByName(keyFieldName).SetAsInteger(objectId);
            // Not every kind's values need carry the application's id, so it is written only where
            // the dataset has that field.
            if (Field* module = stored.FindField(kEcModuleID))
                module->SetAsInteger(data.ecModuleId);
            stored.FieldByName(kCodeSysID).SetAsInteger(termId);
            stored.FieldByName(kCodeValue).SetAsString(value);
            stored.Post();
        }
    }
    // The loop has no step of its own: Delete is relied on to make the following row current, and
    // an extra Next would skip it.
    for (stored.First(); !stored.Eof();) {
        if (shownIds.contains(stored.FieldByName(kCodeSysID).AsInteger()))
            stored.Next();
        else
            stored.Delete();
    }
    CoEcAdmin::CreateRemote(serverName).Call(ticket, SaveOperation(kind), FacadeDelta(stored));
}

// On failure the offending row stays current, and the panel's CheckMandatory reads its number to
// select it. Blanks alone count as empty; an empty list passes.
bool CheckMandatoryEcCodes(DataSet& shown)
{
    for (shown.First(); !shown.Eof(); shown.Next()) {
        if (shown.FieldByName(kMandatory).AsBoolean() && shown.FieldByName(kCodeValue).AsString().trimmed().isEmpty()) {
            ShowMessageDlg(QObject::tr("Mandatory code not entered!"), MsgDlgType::mtWarning, mbOK);
            return false;
        }
    }
    return true;
}

void FitCodeSystemColumns(QTableWidget& grid)
{
    grid.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid.horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
}

// The panel keeps a reference to the shown list, not a copy, so the list has to outlive it.
TEcCodeValuePanel::TEcCodeValuePanel(DataSet& shown, const QString& valueCaption, QWidget* parent)
    : QWidget(parent), m_shown(shown)
{
    setObjectName(QStringLiteral("CodeValuePanel"));
    GridCodeSys = new QTableWidget(0, 2, this);
    GridCodeSys->setObjectName(QStringLiteral("GridCodeSys"));
    GridCodeSys->setHorizontalHeaderLabels({tr("Name"), tr("Mand.")});
    GridCodeSys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCodeSys->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCodeSys->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCodeSys->verticalHeader()->hide();
    FitCodeSystemColumns(*GridCodeSys);
    LabelDescription = new QLabel(this);
    LabelDescription->setObjectName(QStringLiteral("LabelDescription"));
    LabelDescription->setWordWrap(true);
    DBMemoCode = new QPlainTextEdit(this);
    DBMemoCode->setObjectName(QStringLiteral("DBMemoCode"));
    DBMemoCode->setMaximumHeight(60);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Codesystem:"), this));
    layout->addWidget(GridCodeSys);
    layout->addWidget(LabelDescription);
    layout->addWidget(new QLabel(valueCaption, this));
    layout->addWidget(DBMemoCode);
    // Connected before Reload, so that the first selection already fills the description and the
    // memo.
    connect(GridCodeSys, &QTableWidget::currentCellChanged, this, [this](int row) { ShowRow(row); });
    connect(DBMemoCode, &QPlainTextEdit::textChanged, this, &TEcCodeValuePanel::StoreValue);
    Reload();
}

void TEcCodeValuePanel::Reload()
{
    // RecNo counts from 1 and grid rows from 0. It is read before the loop below moves the current
    // row.
    const int current = m_shown.IsEmpty() ? -1 : m_shown.RecNo() - 1;
    // ShowRow moves the dataset's current row, so a selection signal raised while the grid is
    // refilled would upset the loop; the flag makes ShowRow return at once.
    m_showing = true;
    GridCodeSys->setRowCount(0);
    int row = 0;
    for (m_shown.First(); !m_shown.Eof(); m_shown.Next(), ++row) {
        GridCodeSys->insertRow(row);
        GridCodeSys->setItem(row, 0, new QTableWidgetItem(m_shown.FieldByName(kTermName).AsString()));
        auto* mandatory = new QTableWidgetItem();
        mandatory->setCheckState(m_shown.FieldByName(kMandatory).AsBoolean() ? Qt::Checked : Qt::Unchecked);
        // Without the user-checkable flag the box shows the state but can't be toggled.
        mandatory->setFlags(Qt::ItemIsEnabled);
        GridCodeSys->setItem(row, 1, mandatory);
    }
    m_showing = false;
    DBMemoCode->setEnabled(row > 0);
    // Selecting the cell leads to ShowRow through the signal. An empty list has no cell to select,
    // so ShowRow(-1) clears the texts directly.
    if (row > 0)
        GridCodeSys->setCurrentCell(std::max(current, 0), 0);
    else
        ShowRow(-1);
}

bool TEcCodeValuePanel::CheckMandatory()
{
    const bool filled = CheckMandatoryEcCodes(m_shown);
    if (!filled)
        GridCodeSys->setCurrentCell(m_shown.RecNo() - 1, 0);
    return filled;
}

// Grid row n stands for the dataset's row n + 1, so the grid must keep the dataset's order;
// sorting it would show and store values under the wrong code system.
void TEcCodeValuePanel::ShowRow(int row)
{
    if (m_showing)
        return;
    // Filling the memo raises textChanged; with the flag set, StoreValue doesn't write the text
    // straight back.
    m_showing = true;
    if (row >= 0 && row < m_shown.RecordCount()) {
        m_shown.First();
        m_shown.MoveBy(row);
        LabelDescription->setText(m_shown.FieldByName(kDescription).AsString());
        DBMemoCode->setPlainText(m_shown.FieldByName(kCodeValue).AsString());
    } else {
        LabelDescription->clear();
        DBMemoCode->clear();
    }
    m_showing = false;
}

void TEcCodeValuePanel::StoreValue()
{
    const int row = GridCodeSys->currentRow();
    if (m_showing || row < 0 || row >= m_shown.RecordCount())
        return;
    // Positions the dataset again on each change, because checking, reloading and saving leave
    // another row current.
    m_shown.First();
    m_shown.MoveBy(row);
    m_shown.Edit();
    m_shown.FieldByName(kCodeValue).SetAsString(DBMemoCode->toPlainText().left(EcCodeSystemFacade::kCodeValueSize));
    m_shown.Post();
}

TEcCodeValuePanel* AddCodeValuePanel(QDialog& dialog, DataSet& shown, const QString& valueCaption)
{
    auto* panel = new TEcCodeValuePanel(shown, valueCaption, &dialog);
    auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
    // The cast gives null both for a dialog without a layout and for one whose layout isn't a box,
    // so the dialog's layout has to be built before this call.
    if (!layout)
        throw std::logic_error("a code-value panel needs a dialog with a box layout");
    // With three entries in the layout the panel goes to index 2, just before the last.
    layout->insertWidget(layout->count() - 1, panel);
    return panel;
}

} // namespace qor
