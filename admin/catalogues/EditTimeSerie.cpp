/*
 * Edits time serie templates and their rows in modal dialogs that read from and write to a remote
 * facade, sending changes back as deltas. The row dialog keeps its measurements, keywords and
 * analyses in list widgets, with each entry's id under Qt::UserRole, and nothing is written until
 * OK. Saving then writes the row first, because its items need the row's id, and replaces all the
 * items. The pickers for terms and analyses feed these lists through AddEntry, which also offers
 * the entry's text as the name of a row that has none.
 */
#include "EditTimeSerie.h"

#include "AdminFacades.h"
#include "AdminTimeSerieFacade.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "ImportHelpers.h"
#include "QorAdminUtils.h"
#include "RegisterDialogs.h"
#include "ZVAddItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminTimeSerieFacade;

namespace {

TRemoteFacade Remote(const QString& serverName)
{
    return CoAdminTimeSerie::CreateRemote(serverName);
}

QString TextOf(const DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field)).AsString();
}

// OK is enabled exactly while the name is not empty.
void EnableWhileNamed(QLineEdit& name, QPushButton& ok)
{
    // textChanged reports later edits only, so the state for the text already present is set here.
    // A dialog filled before this call gets the right state at once.
    ok.setEnabled(!name.text().isEmpty());
    QObject::connect(&name, &QLineEdit::textChanged, &ok, [&ok](const QString& text) { ok.setEnabled(!text.isEmpty()); });
}

QPushButton* NewButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Each entry's text with its id, in list order.
QList<TNamedId> EntriesOf(const QListWidget& list)
{
    // The lists keep their ids under Qt::UserRole, where AddEntry puts them; an item without that
    // data would give id 0.
    QList<TNamedId> entries;
    for (int line = 0; line < list.count(); ++line)
        entries.append({list.item(line)->text(), list.item(line)->data(Qt::UserRole).toInt()});
    return entries;
}

// A recordset of TermName and TermID for the add-items dialog.
FacadeDataSet TermRows(const QList<TNamedId>& terms)
{
    // The two field names must stay the same as those AddTerms passes to SetFields.
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("TermName"), FieldType::String, 50});
    rows->AddFieldDef({QStringLiteral("TermID"), FieldType::Integer});
    for (const TNamedId& term : terms) {
        rows->Append();
        rows->FieldByName(QStringLiteral("TermName")).SetAsString(term.name);
        rows->FieldByName(QStringLiteral("TermID")).SetAsInteger(term.id);
        rows->Post();
    }
    return rows;
}

// Analyses have no id in this dialog, so their text identifies them; "crp" and "CRP" count as the
// same analysis.
bool ContainsText(const QStringList& texts, const QString& text)
{
    return texts.contains(text, Qt::CaseInsensitive);
}

QStringList TextsOf(const QListWidget& list)
{
    QStringList texts;
    for (int line = 0; line < list.count(); ++line)
        texts << list.item(line)->text();
    return texts;
}

} // namespace

// Only a negative id means a new template here, so 0 is requested from the server as a stored one.
// The row dialog differs: it takes 0 as new too.
bool TimeSerieEditGroup(int groupId, const QString& serverName, const QString& ticket)
{
    const TRemoteFacade remote = Remote(serverName);
    const bool isNew = groupId < 0;
    FacadeDataSet group = RowToEdit(
        isNew ? remote.Call(ticket, facade::NewTimeSerieGroup) : remote.Call(ticket, facade::GetTimeSerieGroup, groupId), isNew);
    TZVEditRegName dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QCoreApplication::translate("TZVEditTimeSerieGroup", "Time serie template"));
    dialog.DBEditName->setMaxLength(facade::kGroupNameSize);
    dialog.LoadRow(*group);
    if (isNew)
        dialog.DBCheckBoxActive->setChecked(true);
    // The button is found by its object name and dereferenced unchecked, so the register name
    // dialog must keep a button called btnOK. The call follows LoadRow so that a stored name
    // enables OK from the start.
    EnableWhileNamed(*dialog.DBEditName, *dialog.findChild<QPushButton*>(QStringLiteral("btnOK")));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*group);
    // The edit is posted before the delta is taken, so that the delta is built from the finished
    // row.
    group->Post();
    remote.Call(ticket, facade::UpdateTimeSerieGroups, FacadeDelta(*group));
    return true;
}

TZVAddLabAnalysis::TZVAddLabAnalysis(const QString& serverName, const QString& ticket, const QStringList& held, QWidget* owner)
    : TZVResizeForm(owner), m_serverName(serverName), m_ticket(ticket), m_held(held)
{
    setObjectName(QStringLiteral("ZVAddLabAnalysis"));
    setWindowTitle(tr("Add analysis"));
    cmbRegister = new QComboBox(this);
    cmbRegister->setObjectName(QStringLiteral("cmbRegister"));
    lbItems = new QListWidget(this);
    lbItems->setObjectName(QStringLiteral("lbItems"));
    lbItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Analysis registers:"), this));
    layout->addWidget(cmbRegister);
    layout->addWidget(lbItems);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TZVAddLabAnalysis::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The handler runs inside Qt's event processing, which exceptions must not cross, so a facade
    // failure is shown here instead of passed on.
    connect(cmbRegister, &QComboBox::currentIndexChanged, this, [this] { RunShowingFailure([this] { ListAnalyses(); }); });
}

void TZVAddLabAnalysis::LoadRegisters()
{
    const TRemoteFacade remote = Remote(m_serverName);
    const FacadeDataSet registers = remote.Call(m_ticket, facade::GetAnalysisRegisters);
    // The first item added to an empty combo box becomes current and would emit
    // currentIndexChanged, fetching analyses while the registers are still being filled in. The
    // blocker lasts to the end of the method, which is why ListAnalyses is called directly below;
    // its failures then reach the caller.
    const QSignalBlocker quiet(cmbRegister);
    for (registers->First(); !registers->Eof(); registers->Next())
        cmbRegister->addItem(TextOf(*registers, "Name"), registers->FieldByName(QStringLiteral("CatID")).AsInteger());
    // The external catalogue is not among the registers read above. It gets its own id as item
    // data, so ListAnalyses can request it like any register.
    if (remote.Call(m_ticket, facade::HasExternalLabCatalog))
        cmbRegister->addItem(tr("External laboratory catalogue"), facade::kExternalLabCatalogId);
    if (cmbRegister->count() > 0) {
        cmbRegister->setCurrentIndex(0);
        ListAnalyses();
    }
}

void TZVAddLabAnalysis::ListAnalyses()
{
    if (cmbRegister->currentIndex() < 0)
        return;
    // The list is cleared before the remote call, so if that fails, no analyses of the previously
    // chosen register remain under the new one.
    lbItems->clear();
    const FacadeDataSet analyses =
        Remote(m_serverName).Call(m_ticket, facade::GetRegisterAnalyses, cmbRegister->currentData().toInt());
    for (analyses->First(); !analyses->Eof(); analyses->Next()) {
        const QString analysis = TextOf(*analyses, "Analysis");
        if (!ContainsText(m_held, analysis))
            lbItems->addItem(analysis);
    }
}

// The lines are walked from top to bottom because selectedItems() promises no order. With nothing
// selected the dialog ends as rejected, so AddAnalyses needs no check for an empty result.
void TZVAddLabAnalysis::accept()
{
    m_result.clear();
    for (int line = 0; line < lbItems->count(); ++line)
        if (lbItems->item(line)->isSelected())
            m_result << lbItems->item(line)->text();
    if (m_result.isEmpty())
        reject();
    else
        TZVResizeForm::accept();
}

TZVEditTimeSerieRow::TZVEditTimeSerieRow(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditTimeSerieRow"))
{
    setWindowTitle(tr("Edit Time serie row"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(facade::kRowNameSize);
    MemoDesc = new QPlainTextEdit(this);
    MemoDesc->setObjectName(QStringLiteral("MemoDesc"));
    cbType = new QComboBox(this);
    cbType->setObjectName(QStringLiteral("cbType"));
    // The item data is the value stored in the Type field. The blank entry's 0 means no type,
    // which Save writes as null: "Weight" gives 2, the blank entry gives null.
    cbType->addItem(QString(), 0);
    cbType->addItem(tr("Height"), 1);
    cbType->addItem(tr("Weight"), 2);
    cbType->addItem(tr("Creatinin"), 3);
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("Description:"), MemoDesc);
    fields->addRow(tr("Type:"), cbType);

    auto* growth = new QGroupBox(tr("Growth"), this);
    auto* growthLayout = new QVBoxLayout(growth);
    // Ticking a box proposes its caption as the row's name; clearing it leaves the name as it is.
    const auto growthBox = [growth, growthLayout, this](const QString& caption, const char* name) {
        auto* box = new QCheckBox(caption, growth);
        box->setObjectName(QLatin1String(name));
        growthLayout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            if (checked)
                ProposeName(box->text());
        });
        return box;
    };
    cbLength = growthBox(tr("Height"), "cbLength");
    cbWeigth = growthBox(tr("Weigth"), "cbWeigth");
    cbHeadCirc = growthBox(tr("Head circumference"), "cbHeadCirc");
    cbBMI = growthBox(tr("BMI, Body Mass Index  (calculated)"), "cbBMI");

    // Builds a list with its Add and Remove buttons and sets the three members through the
    // reference parameters. The group and its grid are returned so that the caller can place the
    // group and, for analyses, add another line to it.
    const auto listGroup = [this](const QString& caption, const char* listName, QListWidget*& list, QPushButton*& add,
                                  const char* addName, QPushButton*& remove, const char* removeName) {
        auto* group = new QGroupBox(caption, this);
        list = new QListWidget(group);
        list->setObjectName(QLatin1String(listName));
        add = NewButton(tr("Add..."), addName, group);
        remove = NewButton(tr("Remove"), removeName, group);
        auto* grid = new QGridLayout(group);
        // The list spans grid rows 0 to 2, which leaves row 3 free for the typed analysis below.
        grid->addWidget(list, 0, 0, 3, 1);
        grid->addWidget(add, 0, 1);
        grid->addWidget(remove, 1, 1);
        QListWidget* shown = list;
        // Deleting an item also takes it out of its list widget; with no current item the pointer
        // is null and the delete does nothing.
        connect(remove, &QPushButton::clicked, this, [shown] { delete shown->currentItem(); });
        return std::pair{group, grid};
    };
    const auto measurement = listGroup(tr("Measurement"), "ListBoxMeasurement", ListBoxMeasurement, btnAddMea, "btnAddMea",
                                       btnRemoveMea, "btnRemoveMea");
    const auto keywords = listGroup(tr("Keywords"), "ListBoxKeyWord", ListBoxKeyWord, btnAddKey, "btnAddKey", btnRemoveKey,
                                    "btnRemoveKey");
    const auto analysis = listGroup(tr("Analysis"), "ListBoxAnalysis", ListBoxAnalysis, btnAddAna, "btnAddAna", btnRemoveAna,
                                    "btnRemoveAna");
    EditAnalysis = new QLineEdit(analysis.first);
    EditAnalysis->setObjectName(QStringLiteral("EditAnalysis"));
    EditAnalysis->setMaxLength(facade::kAnalysisSize);
    btnAddFreeAna = NewButton(tr("Add"), "btnAddFreeAna", analysis.first);
    analysis.second->addWidget(EditAnalysis, 3, 0);
    analysis.second->addWidget(btnAddFreeAna, 3, 1);
    // These three handlers call the facade and can throw, so they are wrapped to show the failure.
    // AddFreeAnalysis works on the controls alone and is connected directly.
    connect(btnAddMea, &QPushButton::clicked, this, [this] { RunShowingFailure([this] { AddMeasurements(); }); });
    connect(btnAddKey, &QPushButton::clicked, this, [this] { RunShowingFailure([this] { AddKeywords(); }); });
    connect(btnAddAna, &QPushButton::clicked, this, [this] { RunShowingFailure([this] { AddAnalyses(); }); });
    connect(btnAddFreeAna, &QPushButton::clicked, this, &TZVEditTimeSerieRow::AddFreeAnalysis);

    auto* grid = new QGridLayout();
    grid->addWidget(growth, 0, 0);
    grid->addWidget(measurement.first, 0, 1);
    grid->addWidget(keywords.first, 1, 0);
    grid->addWidget(analysis.first, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(grid);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    btnOK = buttons.ok;
    layout->addWidget(buttons.box);
    // The name is still empty here, so OK starts disabled; LoadRow or ProposeName enables it
    // through textChanged.
    EnableWhileNamed(*EditName, *btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TZVEditTimeSerieRow::btnOKClick);
}

// The one mapping between the boxes and the letters in the items' Growth field, used for both
// loading and saving. Changing a letter would leave stored items unrecognised.
QList<TZVEditTimeSerieRow::TGrowthBox> TZVEditTimeSerieRow::GrowthBoxes() const
{
    return {{cbLength, QStringLiteral("L")},
            {cbWeigth, QStringLiteral("W")},
            {cbHeadCirc, QStringLiteral("H")},
            {cbBMI, QStringLiteral("B")}};
}

// The first choice names an unnamed row and later ones leave it alone: ticking "Height" and then
// adding a keyword keeps the name "Height".
void TZVEditTimeSerieRow::ProposeName(const QString& text)
{
    if (EditName->text().isEmpty())
        EditName->setText(text);
}

void TZVEditTimeSerieRow::AddEntry(QListWidget& list, const QString& text, int id)
{
    // Constructing the item with the list as parent appends it, and the list then owns it.
    auto* item = new QListWidgetItem(text, &list);
    item->setData(Qt::UserRole, id);
    ProposeName(text);
}

void TZVEditTimeSerieRow::LoadRow()
{
    if (m_rowId <= 0)
        return;
    const TRemoteFacade remote = Remote(m_serverName);
    const FacadeDataSet row = remote.Call(m_ticket, facade::GetTimeSerieRow, m_rowId);
    row->First();
    // The name is set before the items are loaded. Ticking boxes and adding entries call
    // ProposeName, which would otherwise put the first item's text into the empty name.
    EditName->setText(TextOf(*row, "Name"));
    MemoDesc->setPlainText(TextOf(*row, "Description"));
    const Field& type = row->FieldByName(QStringLiteral("Type"));
    // findData returns -1 for a type that the combo box lacks, and max turns that into 0, so such
    // a type shows as blank, just like null.
    cbType->setCurrentIndex(type.IsNull() ? 0 : std::max(0, cbType->findData(type.AsInteger())));
    const FacadeDataSet items = remote.Call(m_ticket, facade::GetRowItems, m_rowId);
    // Save puts one value into each item row, so normally one of these tests matches per row. They
    // are independent, though, and a row with several values fills several controls.
    for (items->First(); !items->Eof(); items->Next()) {
        const QString growth = TextOf(*items, "Growth");
        for (const TGrowthBox& entry : GrowthBoxes())
            if (growth == entry.letter)
                entry.box->setChecked(true);
        if (!items->FieldByName(QStringLiteral("MeasurementItem")).IsNull())
            AddEntry(*ListBoxMeasurement, TextOf(*items, "MeasurementItemName"),
                     items->FieldByName(QStringLiteral("MeasurementItem")).AsInteger());
        if (!items->FieldByName(QStringLiteral("KeyWord")).IsNull())
            AddEntry(*ListBoxKeyWord, TextOf(*items, "KeyWordName"), items->FieldByName(QStringLiteral("KeyWord")).AsInteger());
        if (!items->FieldByName(QStringLiteral("Analysis")).IsNull())
            AddEntry(*ListBoxAnalysis, TextOf(*items, "Analysis"), 0);
    }
}

void TZVEditTimeSerieRow::AddTerms(QListWidget& list, const QList<TNamedId>& terms, const QString& caption, const QString& label)
{
    TZVAddItemList dialog(this);
    dialog.SetCaption(caption);
    dialog.SetLabel(label);
    dialog.SetFields(QStringLiteral("TermName"), QStringLiteral("TermID"));
    // The picker gets the full term list and the list's present entries, including those added
    // since loading, so that it can leave the latter out.
    dialog.SetEntries(TermRows(terms), TermRows(EntriesOf(list)));
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (const TNamedId& term : dialog.Result())
        AddEntry(list, term.name, term.id);
}

void TZVEditTimeSerieRow::AddMeasurements()
{
    // A flag, not an empty list, marks the terms as read, so an empty answer is not requested
    // again. It is set after the call: if that throws, the next click tries again.
    if (!m_measurementsRead) {
        const FacadeDataSet terms = Remote(m_serverName).Call(m_ticket, facade::GetMeasurementItems);
        m_measurements = NamedIdsOf(*terms, QStringLiteral("TermName"), QStringLiteral("TermID"));
        m_measurementsRead = true;
    }
    AddTerms(*ListBoxMeasurement, m_measurements, tr("Add measurement"), tr("Measurements"));
}

void TZVEditTimeSerieRow::AddKeywords()
{
    if (!m_keywordsRead) {
        const FacadeDataSet terms = Remote(m_serverName).Call(m_ticket, facade::GetKeywordTerms);
        m_keywords = NamedIdsOf(*terms, QStringLiteral("TermName"), QStringLiteral("TermID"));
        m_keywordsRead = true;
    }
    AddTerms(*ListBoxKeyWord, m_keywords, tr("Add keywords"), tr("Keywords"));
}

void TZVEditTimeSerieRow::AddAnalyses()
{
    // The held analyses come from the list on screen, not from the stored row, so those added but
    // not yet saved are left out too.
    TZVAddLabAnalysis dialog(m_serverName, m_ticket, TextsOf(*ListBoxAnalysis), this);
    dialog.LoadRegisters();
    if (dialog.ShowModal() != QDialog::Accepted)
        return;
    // Analyses are saved by their text; the id 0 is only a filler for AddEntry.
    for (const QString& analysis : dialog.Result())
        AddEntry(*ListBoxAnalysis, analysis, 0);
}

void TZVEditTimeSerieRow::AddFreeAnalysis()
{
    const QString text = EditAnalysis->text();
    if (!text.isEmpty() && !ContainsText(TextsOf(*ListBoxAnalysis), text))
        AddEntry(*ListBoxAnalysis, text, 0);
}

void TZVEditTimeSerieRow::Save()
{
    const TRemoteFacade remote = Remote(m_serverName);
    const bool isNew = m_rowId < 1;
    // The stored row is fetched again at saving instead of being kept from LoadRow, so the delta
    // is made against what the server holds now.
    FacadeDataSet row = RowToEdit(
        isNew ? remote.Call(m_ticket, facade::NewTimeSerieRow) : remote.Call(m_ticket, facade::GetTimeSerieRow, m_rowId), isNew);
    row->FieldByName(QStringLiteral("Name")).SetAsString(EditName->text());
    row->FieldByName(QStringLiteral("Description")).SetAsString(MemoDesc->toPlainText());
    const int type = cbType->currentData().toInt();
    row->FieldByName(QStringLiteral("Type")).SetValue(type > 0 ? QVariant(type) : QVariant());
    row->Post();
    // A stored row whose fields did not change is not written, and the server answers 0 for it.
    if (const int saved = remote.Call(m_ticket, facade::UpdateTimeSerieRows, FacadeDelta(*row)); saved > 0)
        m_rowId = saved;

    // This must follow the row's update, since a new row has its id only from then on. As m_rowId
    // already holds that id, pressing OK again after a failure in the item calls edits the same
    // row instead of creating a second one.
    const FacadeDataSet items = remote.Call(m_ticket, facade::GetRowItems, m_rowId);
    // The items are replaced, not compared: the stored ones are deleted and the controls' contents
    // appended, and one delta carries both to the server.
    DeleteAllRows(*items);
    // Each value becomes an item row of its own with the row's id and a single value field. One
    // ticked box, two keywords and one analysis make four rows.
    const auto append = [&](const char* field, const QVariant& value) {
        items->Append();
        items->FieldByName(QStringLiteral("RowID")).SetAsInteger(m_rowId);
        items->FieldByName(QLatin1String(field)).SetValue(value);
        items->Post();
    };
    for (const TGrowthBox& entry : GrowthBoxes())
        if (entry.box->isChecked())
            append("Growth", entry.letter);
    for (const TNamedId& term : EntriesOf(*ListBoxMeasurement))
        append("MeasurementItem", term.id);
    for (const TNamedId& term : EntriesOf(*ListBoxKeyWord))
        append("KeyWord", term.id);
    for (const QString& analysis : TextsOf(*ListBoxAnalysis))
        append("Analysis", analysis);
    remote.Call(m_ticket, facade::UpdateRowItems, FacadeDelta(*items));
}

void TZVEditTimeSerieRow::btnOKClick()
{
    if (EditName->text().isEmpty())
        return;
    // The failure is caught here because this runs as a slot; accept is then skipped, so the
    // user's input is kept for another try.
    try {
        Save();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    accept();
}

bool TimeSerieEditRow(int rowId, const QString& serverName, const QString& ticket)
{
    TZVEditTimeSerieRow dialog(QApplication::activeWindow());
    // The id, server name and ticket must be set before LoadRow, which uses all three. Errors
    // while loading pass to the caller before the dialog appears, while errors on saving are shown
    // by the dialog itself.
    dialog.SetRowID(rowId);
    dialog.SetServerName(serverName);
    dialog.SetTicket(ticket);
    dialog.LoadRow();
    return dialog.exec() == QDialog::Accepted;
}

} // namespace qor
