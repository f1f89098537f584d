#include "frmCode.h"

#include "Attrib_Patient.h"
#include "DataSet.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "PatTypes.h"
#include "PatientAddressFields.h"
#include "Patientattributes2_Data.h"
#include "ZVFrameData.h"
#include "ZVGridEditLink.h"
#include "ZVTermEditor.h"
#include "ZVdaModule.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kTermID = PatientCodeFields::kTermID;
const QString kTermName = PatientCodeFields::kTermName;
const QString kCode = PatientCodeFields::kCode;
const QString kPatientID = EditPatientFacade::Fields::kPatientID;
const QString kDescription = PatientCodeFields::kDescription;
constexpr int kTermIdRole = Qt::UserRole;
constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kMaxCellLength = 50;

} // namespace

// --- TAttrib_Code ---

TAttrib_Code::TAttrib_Code(QWidget* owner)
    : TZVEditPropertyFrame(owner), m_codeTerms(std::make_unique<DataSet>()), m_patientCodes(std::make_unique<DataSet>()),
      m_termEditor(std::make_unique<TZVTermEditor>())
{
    setObjectName(QStringLiteral("Attrib_Code"));
    SetCaption(tr("Code"));
    SetHelpContext(this, kHelpContext);
    m_termEditor->SetOnGetTermInfo(&TAttrib_Code::GetTermInfo);
    // A link tells of its first change only; later ones come as edits read back into the grid.
    m_termEditor->SetOnChange([this](TZVTermEditLink*) { MarkModified(); });
    m_termEditor->SetOnEdited([this](TZVTermEditLink*) { MarkModified(); });
    BuildControls();
}

TAttrib_Code::~TAttrib_Code()
{
    // The grid's editors belong to the term editor's links: the grid goes first.
    delete m_sgCode;
}

void TAttrib_Code::BuildControls()
{
    m_sgCode = new QTableWidget(0, 2, this);
    m_sgCode->setObjectName(QStringLiteral("sgCode"));
    m_sgCode->setHorizontalHeaderLabels({tr("Code"), tr("Value")});
    m_sgCode->verticalHeader()->hide();
    m_sgCode->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_sgCode->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QHeaderView& columns = *m_sgCode->horizontalHeader();
    columns.setSectionResizeMode(kNameColumn, QHeaderView::Fixed);
    columns.resizeSection(kNameColumn, kNameColumnWidth);
    columns.setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    m_sgCode->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sgCode->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_cellEditors = new TZVEditLinkDelegate(m_sgCode);
    m_cellEditors->SetMaxEditLength(kMaxCellLength);
    m_cellEditors->SetOnGetEditLink([this](const QModelIndex& index) { return sgCodeGetEditorType(index); });
    m_sgCode->setItemDelegateForColumn(kValueColumn, m_cellEditors);
    m_sgCode->installEventFilter(this);
    connect(m_sgCode, &QTableWidget::clicked, this, &TAttrib_Code::sgCodeClickCell);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sgCode);
}

// --- Loading ---

void TAttrib_Code::ActivatePage()
{
    if (!Loaded())
        LoadCodes();
    TZVEditPropertyFrame::ActivatePage();
}

void TAttrib_Code::RefreshPage()
{
    LoadCodes();
}

void TAttrib_Code::LoadCodes()
{
    ClearModified();
    TZVFrameData& session = SessionFrameData();
    m_patientCodes = FacadeProxy::Call(session.Facade(), EditPatientFacade::GetPatientCodes, PatientID());
    m_codeTerms = FacadeProxy::Call(session.Facade(), EditPatientFacade::GetCodeTerms);
    FillGrid();
}

void TAttrib_Code::FillGrid()
{
    const TZVFrameBusyScope busy(*this);
    // Dropping the rows also drops an open editor without taking its text.
    m_sgCode->setRowCount(0);
    m_sgCode->setEnabled(!m_codeTerms->IsEmpty());
    m_sgCode->setRowCount(m_codeTerms->RecordCount());
    int row = 0;
    for (m_codeTerms->First(); !m_codeTerms->Eof(); m_codeTerms->Next(), ++row) {
        const int termId = m_codeTerms->FieldByName(kTermID).AsInteger();
        auto* name = new QTableWidgetItem(m_codeTerms->FieldByName(kTermName).AsString());
        name->setFlags(Qt::ItemIsEnabled);
        name->setToolTip(HintOfCurrentTerm(name->text()));
        m_sgCode->setItem(row, kNameColumn, name);
        auto* value = new QTableWidgetItem(m_patientCodes->Locate(kTermID, termId) ? m_patientCodes->FieldByName(kCode).AsString()
                                                                                   : QString());
        value->setData(kTermIdRole, termId);
        m_sgCode->setItem(row, kValueColumn, value);
    }
}

QString TAttrib_Code::HintOfCurrentTerm(const QString& cellText) const
{
    const QString description = m_codeTerms->FieldByName(kDescription).AsString();
    if (description.isEmpty())
        return cellText;
    return m_codeTerms->FieldByName(kTermName).AsString() + QStringLiteral("\r\n") + description;
}

void TAttrib_Code::LoadPage()
{
    TZVEditPropertyFrame::LoadPage();
    if (!PatientDocument())
        return;
    LoadCodes();
    MergeDocumentCodes(PatientDocument()->Patient().Code());
    FillGrid();
    SetLoaded();
}

void TAttrib_Code::MergeDocumentCodes(const PatientAttributes::TXMLCodeList& codes)
{
    for (int index = 0; index < codes.Count(); ++index) {
        const PatientAttributes::TXMLCode code = codes.Items(index);
        MergeDocumentCode(code.Name(), code.Value());
    }
}

void TAttrib_Code::MergeDocumentCode(const QString& name, const QString& value)
{
    if (!m_codeTerms->Locate(kTermName, name))
        return;
    const int termId = m_codeTerms->FieldByName(kTermID).AsInteger();
    if (m_patientCodes->Locate(kTermID, termId)) {
        m_patientCodes->Edit();
        m_patientCodes->FieldByName(kPatientID).SetAsInteger(PatientID());
        for (const QString& field : {kTermName, kCode}) {
            Field& stored = m_patientCodes->FieldByName(field);
            const QString& taken = field == kTermName ? name : value;
            if (stored.AsString() != taken) {
                stored.SetAsString(taken);
                MarkModified();
            }
        }
        m_patientCodes->Post();
    } else if (!value.isEmpty()) {
        m_patientCodes->Append();
        m_patientCodes->FieldByName(kPatientID).SetAsInteger(PatientID());
        m_patientCodes->FieldByName(kTermID).SetAsInteger(termId);
        m_patientCodes->FieldByName(kTermName).SetAsString(name);
        m_patientCodes->FieldByName(kCode).SetAsString(value);
        MarkModified();
        m_patientCodes->Post();
    }
}

// --- Editing ---

TZVEditLink* TAttrib_Code::sgCodeGetEditorType(const QModelIndex& index) const
{
    if (index.column() != kValueColumn)
        return nullptr;
    const int termId = index.data(kTermIdRole).toInt();
    return m_termEditor->GetTermEditLink(SessionFrameData().GetTerm(termId), termId);
}

void TAttrib_Code::GetTermInfo(TZVTermEditLink*, int termId, QStringList& values, TTermRecord& term)
{
    if (TzvTerm* found = SessionFrameData().GetTerm(termId))
        TZVTermEditor::FillTermInfo(*found, values, term);
}

void TAttrib_Code::sgCodeClickCell(const QModelIndex& index)
{
    if (index.column() == kValueColumn && m_sgCode->hasFocus())
        m_sgCode->edit(index);
}

bool TAttrib_Code::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sgCode && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        int key = Qt::Key_Escape;
        DoPageKeyDown(watched, key);
        return key == 0;
    }
    return TZVEditPropertyFrame::eventFilter(watched, event);
}

// --- Saving ---

void TAttrib_Code::SavePage()
{
    if (!Modified())
        return;
    m_cellEditors->CloseOpenEditor();
    GridToCodes();
    TZVFrameData& session = SessionFrameData();
    FacadeProxy::Call(session.Facade(), EditPatientFacade::SavePatientCodes, *m_patientCodes, PatientID());
    if (!NewPatient() && DataModule())
        DataModule()->PostModuleNotify(PatientAttributesNotify::kPatientCodes);
}

void TAttrib_Code::GridToCodes()
{
    int row = 0;
    for (m_codeTerms->First(); !m_codeTerms->Eof(); m_codeTerms->Next(), ++row) {
        const int termId = m_codeTerms->FieldByName(kTermID).AsInteger();
        const QString text = m_sgCode->item(row, kValueColumn)->text();
        const bool stored = m_patientCodes->Locate(kTermID, termId);
        if (text.trimmed().isEmpty()) {
            if (stored)
                m_patientCodes->Delete();
            continue;
        }
        if (stored)
            m_patientCodes->Edit();
        else
            m_patientCodes->Append();
        m_patientCodes->FieldByName(kTermID).SetAsInteger(termId);
        m_patientCodes->FieldByName(kTermName).SetAsString(m_codeTerms->FieldByName(kTermName).AsString());
        m_patientCodes->FieldByName(kCode).SetAsString(text);
        m_patientCodes->FieldByName(kPatientID).SetAsInteger(PatientID());
        m_patientCodes->Post();
    }
}

void TAttrib_Code::CancelPage() {}

} // namespace qor
