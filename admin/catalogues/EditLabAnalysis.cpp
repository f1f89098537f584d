/*
 * Edits one laboratory analysis of a register together with its links to categories, additional
 * info types and locations. Load has to follow the constructor: it fetches the row, which stays in
 * m_row until OK, and fills the fields and check lists. OK checks the input, writes the fields to
 * m_row, sends its delta to the facade and then replaces the three sets of links by what is
 * checked. The register id and the analysis name identify the analysis in these calls.
 */
#include "EditLabAnalysis.h"

#include "AdminFacades.h"
#include "AdminLabListFacade.h"
#include "AdminRoutines.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcMoney.h"
#include "EditPresc.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace facade = AdminLabListFacade;

QListWidget* NewCheckList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1StringView(name));
    return list;
}

// Compares whole texts without regard to case, so "Blood" in the list also counts for "blood".
bool Listed(const QListWidget& list, const QString& text)
{
    for (int line = 0; line < list.count(); ++line)
        if (list.item(line)->text().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The item is appended by its constructor and belongs to the list from then on. The check state is
// set for unchecked items too, because an item without one shows no check box.
void AddItem(QListWidget& list, const QString& text, const QVariant& data, bool checked)
{
    auto* item = new QListWidgetItem(text, &list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, data);
}

// The rows of the recordset deleted from the last one backwards, then one row per checked item
// with the register, the analysis and the item's value in the field.
void RewriteLinks(DataSet& links, const QListWidget& list, int catId, const QString& analysis, const QString& field,
                  bool itemText)
{
    // Moves to the last row before each deletion and ends when the count reaches 0, so an empty
    // recordset passes straight through. With two stored rows and three checked items, two rows
    // are deleted here and three appended below.
    for (links.Last(); links.RecordCount() > 0; links.Last())
        links.Delete();
    for (int line = 0; line < list.count(); ++line) {
        const QListWidgetItem* item = list.item(line);
        if (item->checkState() != Qt::Checked)
            continue;
        links.Append();
        links.FieldByName(QStringLiteral("CatID")).SetAsInteger(catId);
        links.FieldByName(QStringLiteral("Analysis")).SetAsString(analysis);
        // Locations are linked by their name, taken from the item's text; the other two lists are
        // linked by the id that AddItem stored with the item.
        if (itemText)
            links.FieldByName(field).SetAsString(item->text());
        else
            links.FieldByName(field).SetAsInteger(item->data(Qt::UserRole).toInt());
        links.Post();
    }
}

} // namespace

// Makes no remote call and leaves the lists empty, so the dialog has nothing to edit until Load
// has run.
TZVEditLabAnalysis::TZVEditLabAnalysis(const QString& serverName, const QString& ticket, int catId, const QString& analysis,
                                       bool isNew, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditLabAnalysis")), m_serverName(serverName), m_ticket(ticket), m_catId(catId),
      m_analysis(analysis), m_isNew(isNew)
{
    setWindowTitle(tr("Analysis properties"));
    edtAnalysis = NewNamedEdit(this, "edtAnalysis", 50);
    MemoDesc = NewNamedMemo(this, "MemoDesc");
    edtUnit = NewNamedEdit(this, "edtUnit", 25);
    edtCode = NewNamedEdit(this, "edtCode", 25);
    edtCost = NewEcMoneyEdit(this, QStringLiteral("edtCost"));
    cbResultOnly = new QCheckBox(tr("Result only"), this);
    cbResultOnly->setObjectName(QStringLiteral("cbResultOnly"));
    cmbSpecimen = new QComboBox(this);
    cmbSpecimen->setObjectName(QStringLiteral("cmbSpecimen"));
    clbCategory = NewCheckList(this, "clbCategory");
    clbAddInfo = NewCheckList(this, "clbAddInfo");
    clbLocation = NewCheckList(this, "clbLocation");
    MemoInfoUrl = NewNamedMemo(this, "MemoInfoUrl");
    MemoInfoUrl->setToolTip(InfoUrlHint());
    auto* fields = new QFormLayout();
    fields->addRow(tr("Analysis:"), edtAnalysis);
    fields->addRow(tr("Description:"), MemoDesc);
    fields->addRow(tr("Unit:"), edtUnit);
    fields->addRow(tr("Code:"), edtCode);
    fields->addRow(tr("Cost:"), edtCost);
    fields->addRow(QString(), cbResultOnly);
    fields->addRow(tr("Specimen:"), cmbSpecimen);
    auto* links = new QFormLayout();
    links->addRow(tr("Categories:"), clbCategory);
    links->addRow(tr("Additional info:"), clbAddInfo);
    links->addRow(tr("Location:"), clbLocation);
    auto* columns = new QHBoxLayout();
    columns->addLayout(fields);
    columns->addLayout(links);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    auto* url = new QFormLayout();
    url->addRow(tr("Info URL:"), MemoInfoUrl);
    layout->addLayout(url);
    const TDialogButtons buttons = AddOkCancel(*this, QStringLiteral("btnOk"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditLabAnalysis::btnOKClick);
}

// A new analysis gets an appended row, which stays open for input until btnOKClick posts it; an
// existing one is only positioned here and put into edit mode on OK.
void TZVEditLabAnalysis::Load()
{
    const TRemoteFacade remote = CoAdminLabList::CreateRemote(m_serverName);
    m_row = m_isNew ? remote.Call(m_ticket, facade::NewLabAnalysis)
                    : remote.Call(m_ticket, facade::GetLabAnalysis, m_catId, m_analysis);
    if (m_isNew)
        m_row->Append();
    else
        m_row->First();
    const auto text = [&](const char* field) { return m_row->FieldByName(QLatin1StringView(field)).AsString(); };
    edtAnalysis->setText(text("Analysis"));
    MemoDesc->setPlainText(text("Description"));
    edtUnit->setText(text("Unit"));
    edtCode->setText(text("ExternalCode"));
    edtCost->setText(EcMoneyEditText(m_row->FieldByName(QStringLiteral("Cost")).AsCurrencyRaw()));
    cbResultOnly->setChecked(m_row->FieldByName(QStringLiteral("ResultOnly")).AsBoolean());
    MemoInfoUrl->setPlainText(text("InfoURL"));
    // The name is part of the key by which the row and its links are fetched, so it can be entered
    // only for a new analysis.
    edtAnalysis->setEnabled(m_isNew);
    // Comes last because it reads the specimen from m_row. It adds to the lists without clearing
    // them, so a second Load on the same dialog would repeat the specimens.
    FillLists();
}

void TZVEditLabAnalysis::FillLists()
{
    const TRemoteFacade remote = CoAdminLabList::CreateRemote(m_serverName);
    const QString specimen = m_row->FieldByName(QStringLiteral("Specimen")).AsString();
    // As the first entry it becomes current by itself and stays so when the row has no specimen or
    // names one that is not in the list. btnOKClick relies on its index 0 to mean "no specimen".
    cmbSpecimen->addItem(tr("<None>"));
    const FacadeDataSet specimens = remote.Call(m_ticket, facade::GetLabSpecimens, m_catId);
    for (specimens->First(); !specimens->Eof(); specimens->Next()) {
        const QString name = specimens->FieldByName(QStringLiteral("Name")).AsString();
        cmbSpecimen->addItem(name);
        // The test for an empty value keeps a specimen with an empty name from being selected for
        // an analysis that has none.
        if (!specimen.isEmpty() && name.compare(specimen, Qt::CaseInsensitive) == 0)
            cmbSpecimen->setCurrentIndex(cmbSpecimen->count() - 1);
    }
    // The linked categories go in first, checked, so they are listed even if the general list
    // lacks them. The general list then adds, unchecked, the names not there yet: with "Blood"
    // linked and "Blood" and "Urine" offered, only "Urine" is added.
    if (!m_isNew) {
        const FacadeDataSet linked = remote.Call(m_ticket, facade::GetAnalysisCategories, m_catId, m_analysis);
        for (linked->First(); !linked->Eof(); linked->Next())
            AddItem(*clbCategory, linked->FieldByName(QStringLiteral("TermName")).AsString(),
                    linked->FieldByName(QStringLiteral("TermID")).AsInteger(), true);
    }
    const FacadeDataSet terms = remote.Call(m_ticket, facade::GetLabCategories);
    for (terms->First(); !terms->Eof(); terms->Next()) {
        const QString name = terms->FieldByName(QStringLiteral("TermName")).AsString();
        if (!Listed(*clbCategory, name))
            AddItem(*clbCategory, name, terms->FieldByName(QStringLiteral("TermID")).AsInteger(), false);
    }
    const FacadeDataSet types = remote.Call(m_ticket, facade::GetLabAddInfoTypes, m_catId);
    QList<int> linkedTypes;
    if (!m_isNew) {
        const FacadeDataSet linked = remote.Call(m_ticket, facade::GetAnalysisAddInfoTypes, m_catId, m_analysis);
        for (linked->First(); !linked->Eof(); linked->Next())
            linkedTypes << linked->FieldByName(QStringLiteral("InfoTypeID")).AsInteger();
    }
    // Here the offered types lead and the links only decide the check marks, matched by id and not
    // by name: of the types 3, 5 and 8 with 5 linked, all three are listed and 5 is checked.
    for (types->First(); !types->Eof(); types->Next()) {
        const int id = types->FieldByName(QStringLiteral("InfoTypeID")).AsInteger();
        AddItem(*clbAddInfo, types->FieldByName(QStringLiteral("Name")).AsString(), id, linkedTypes.contains(id));
    }
    // Same order as for the categories, linked ones first, but without an id, since a location is
    // stored by its name.
    if (!m_isNew) {
        const FacadeDataSet linked = remote.Call(m_ticket, facade::GetAnalysisLocations, m_catId, m_analysis);
        for (linked->First(); !linked->Eof(); linked->Next())
            AddItem(*clbLocation, linked->FieldByName(QStringLiteral("Location")).AsString(), QVariant(), true);
    }
    const FacadeDataSet locations = remote.Call(m_ticket, facade::GetLabLocations, m_catId);
    for (locations->First(); !locations->Eof(); locations->Next()) {
        const QString name = locations->FieldByName(QStringLiteral("Name")).AsString();
        if (!Listed(*clbLocation, name))
            AddItem(*clbLocation, name, QVariant(), false);
    }
    // Sorted only now, because linked and offered entries were added one group after the other.
    for (QListWidget* list : {clbCategory, clbAddInfo, clbLocation})
        list->sortItems();
}

void TZVEditLabAnalysis::btnOKClick()
{
    const QString name = edtAnalysis->text();
    // An empty name closes the dialog as accepted before anything is checked or written, so an
    // accepted dialog does not by itself mean that a row was saved.
    if (name.isEmpty()) {
        accept();
        return;
    }
    // This check and the one on the cost come before the row is touched, so a refusal leaves m_row
    // as it was and the dialog open.
    if (!CheckInfoUrlSyntax(MemoInfoUrl->toPlainText()))
        return;
    const std::optional<qint64> cost = EcMoneyFromText(edtCost->text());
    if (!cost) {
        ShowMessageDlg(tr("%1 is no amount.").arg(edtCost->text()), MsgDlgType::mtCustom, mbOK);
        return;
    }
    // A new row is still open from the Append in Load; only an existing one has to be put into
    // edit mode.
    if (!m_isNew)
        m_row->Edit();
    const auto set = [&](const char* field, const QString& text) {
        m_row->FieldByName(QLatin1StringView(field)).SetAsString(text);
    };
    m_row->FieldByName(QStringLiteral("CatID")).SetAsInteger(m_catId);
    set("Analysis", name);
    set("Description", MemoDesc->toPlainText());
    set("Unit", edtUnit->text());
    set("ExternalCode", edtCode->text());
    m_row->FieldByName(QStringLiteral("Cost")).SetAsCurrencyRaw(*cost);
    m_row->FieldByName(QStringLiteral("ResultOnly")).SetAsBoolean(cbResultOnly->isChecked());
    set("InfoURL", MemoInfoUrl->toPlainText());
    // Emptied first and filled only for an index above 0, so that the "<None>" caption never
    // reaches the field as if it were a specimen.
    m_row->FieldByName(QStringLiteral("Specimen")).SetValue(QVariant());
    if (cmbSpecimen->currentIndex() > 0)
        set("Specimen", cmbSpecimen->currentText());
    // The row is posted before FacadeDelta reads the recordset, so the delta is taken from
    // finished changes.
    m_row->Post();
    CoAdminLabList::CreateRemote(m_serverName).Call(m_ticket, facade::UpdateLabAnalyses, FacadeDelta(*m_row));
    // WriteLinks reads and writes under m_analysis, which for a new analysis has to become the
    // name just entered. The links go last, once the analysis they refer to has been sent.
    m_analysis = name;
    WriteLinks();
    accept();
}

// Each set is fetched again, rewritten from its check list and sent back as a delta, so the
// rewrite starts from the links stored at that moment and not from those read by FillLists. The
// sets are sent in three separate calls, one after the other.
void TZVEditLabAnalysis::WriteLinks()
{
    const TRemoteFacade remote = CoAdminLabList::CreateRemote(m_serverName);
    FacadeDataSet categories = remote.Call(m_ticket, facade::GetAnalysisCategories, m_catId, m_analysis);
    RewriteLinks(*categories, *clbCategory, m_catId, m_analysis, QStringLiteral("TermID"), false);
    remote.Call(m_ticket, facade::UpdateAnalysisCategories, FacadeDelta(*categories));
    FacadeDataSet types = remote.Call(m_ticket, facade::GetAnalysisAddInfoTypes, m_catId, m_analysis);
    RewriteLinks(*types, *clbAddInfo, m_catId, m_analysis, QStringLiteral("InfoTypeID"), false);
    remote.Call(m_ticket, facade::UpdateAnalysisAddInfoTypes, FacadeDelta(*types));
    FacadeDataSet locations = remote.Call(m_ticket, facade::GetAnalysisLocations, m_catId, m_analysis);
    RewriteLinks(*locations, *clbLocation, m_catId, m_analysis, QStringLiteral("Location"), true);
    remote.Call(m_ticket, facade::UpdateAnalysisLocations, FacadeDelta(*locations));
}

} // namespace qor
