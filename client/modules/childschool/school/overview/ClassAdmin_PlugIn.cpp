#include "ClassAdmin_PlugIn.h"

#include "ClassAdminFacade.h"
#include "Clock.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "OverviewRows.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZvTerm.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace classes = ClassAdminFacade;
namespace fields = ClassAdminFacade::Fields;

constexpr int kBoyImage = 32;
constexpr int kGirlImage = 33;
constexpr int kNodeChangeMs = 300;
constexpr int kCodeMinWidth = 120;
constexpr int kImageMinWidth = 25;
const auto kDefaultSchoolYear = QStringLiteral("DefaultSchoolYear");
const auto kDefaultSchool = QStringLiteral("DefaultSchool");
const auto kDefaultClass = QStringLiteral("DefaultClass");
const auto kPreViewSlide = QStringLiteral("PreViewSlide");

FacadeSession Session()
{
    return SessionFrameData().Facade();
}

QString CodeNumberDisplay(const DataSet& row)
{
    if (row.FieldByName(fields::kCodeNumberType).AsString() == QLatin1String("C")) {
        try {
            TCodeNumberHandler handler = GetCodeNumberHandler();
            handler.SetCodeNumber(row.FieldByName(fields::kCodeNumber).AsString());
            return handler.DisplayCodeNumber();
        } catch (const Exception&) {
            return row.FieldByName(fields::kCodeNumber).AsString();
        }
    }
    const Field& born = row.FieldByName(fields::kBirthDate);
    return born.IsNull() ? QString() : DateToShortStr(false, born.AsDateTime());
}

int GenderImage(const QString& sex)
{
    return sex == QLatin1String("M") ? kBoyImage : sex == QLatin1String("F") ? kGirlImage : -1;
}

TRegItem& SettingsNode(const QString& name)
{
    TRegItem* folder = ModuleSettingsFolder(*SessionFrameData().Settings(), TModuleID::miClassAdmin);
    bool created = true;
    return *folder->FindOrAdd(name, created);
}

} // namespace

TfrmClassAdminPlugIn::TfrmClassAdminPlugIn(QWidget* owner)
    : TZVGetPatientFrame(owner), m_cmbSchoolYear(Named(new QComboBox(this), QStringLiteral("cmbSchoolYear"))),
      m_cmbSchool(Named(new QComboBox(this), QStringLiteral("cmbSchool"))),
      m_cmbClass(Named(new QComboBox(this), QStringLiteral("cmbClass"))),
      m_rdoAll(Named(new QRadioButton(tr("&All"), this), QStringLiteral("rdoKonAll"))),
      m_rdoGirls(Named(new QRadioButton(tr("&Girls"), this), QStringLiteral("rdoKonGirls"))),
      m_rdoBoys(Named(new QRadioButton(tr("&Boys"), this), QStringLiteral("rdoKonBoys"))),
      m_treeList(Named(new TZVTreeList(this), QStringLiteral("TreeList"))),
      m_slide(Named(new TZVPreViewSlide(this), QStringLiteral("ZVPreViewSlide1"))),
      m_preview(Named(new TfrmPreViewRich(m_slide), QStringLiteral("frmPreViewRich"))),
      m_timerNodeChange(Named(new QTimer(this), QStringLiteral("TimerNodeChange")))
{
    SetModuleId(TModuleID::miClassAdmin);
    SetCaption(tr("P&upils"));
    setMinimumSize(320, 248);
    auto* pupil = Named(new QGroupBox(tr("Pupil"), this), QStringLiteral("grpPupil"));
    auto* form = new QFormLayout(pupil);
    form->addRow(tr("School &year:"), m_cmbSchoolYear);
    form->addRow(tr("&School:"), m_cmbSchool);
    form->addRow(tr("&Class:"), m_cmbClass);
    auto* gender = Named(new QGroupBox(tr("Gender"), this), QStringLiteral("rdoKon"));
    auto* genderLayout = new QVBoxLayout(gender);
    for (QRadioButton* button : {m_rdoAll, m_rdoGirls, m_rdoBoys}) {
        button->setParent(gender);
        genderLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &TfrmClassAdminPlugIn::LoadPupilList);
    }
    m_rdoAll->setChecked(true);
    auto* filters = new QHBoxLayout;
    filters->addWidget(pupil, 1);
    filters->addWidget(gender);
    auto* list = Named(new QGroupBox(tr("&List of pupils"), this), QStringLiteral("grpList"));
    auto* listLayout = new QVBoxLayout(list);
    m_treeList->setParent(list);
    listLayout->addWidget(m_treeList, 1);
    m_slide->setParent(list);
    m_slide->SetContent(m_preview);
    listLayout->addWidget(m_slide);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(list, 1);
    m_slide->Button()->SetMiniMized(true);
    SetUpColumns();
    m_timerNodeChange->setSingleShot(true);

    connect(m_cmbSchoolYear, &QComboBox::activated, this, [this] {
        m_cmbSchool->setCurrentIndex(-1);
        m_cmbClass->setCurrentIndex(-1);
        m_treeList->Clear();
        m_schoolYearId = ChosenId(*m_cmbSchoolYear);
    });
    connect(m_cmbSchool, &QComboBox::activated, this, [this] {
        FillPupilClassList();
        m_cmbClass->setCurrentIndex(-1);
        m_treeList->Clear();
        m_schoolId = ChosenId(*m_cmbSchool);
    });
    connect(m_cmbClass, &QComboBox::activated, this, [this] {
        SetUpColumns();
        LoadPupilList();
        m_classId = ChosenId(*m_cmbClass);
    });
    m_treeList->SetOnExpanding([this](TZVTreeListRow& row, bool&) { ExpandClass(row); });
    m_treeList->SetOnSelectRow([this](int) { FocusChanged(); });
    m_treeList->SetOnRowDblClick([this](TZVTreeListRow& row) {
        if (row.GetChildCount() == 0 && !CellText(&row, colPatientId).isEmpty())
            AcceptSelection(true);
    });
    connect(m_timerNodeChange, &QTimer::timeout, this, [this] {
        m_timerNodeChange->stop();
        BuildPreview();
    });
    connect(m_slide, &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool minimized) {
        if (minimized) {
            m_timerNodeChange->stop();
            ClearPreview();
        } else {
            m_timerNodeChange->start(kNodeChangeMs);
        }
    });
}

void TfrmClassAdminPlugIn::SetUpColumns()
{
    m_treeList->SetColumns({{tr("Patient ID"), 120},
                            {QString(), 25},
                            {QString(), 30, false},
                            {QString(), 30, false},
                            {QString(), 30, false},
                            {QString(), 30, false},
                            {tr("Name"), 200},
                            {QString(), 30, false}});
    m_treeList->GetColumn(colImage)->SetImages(ImageModule2().Common_Images16().Icons());
    m_treeList->GetColumn(colCode)->SetMinWidth(kCodeMinWidth);
    m_treeList->GetColumn(colImage)->SetMinWidth(kImageMinWidth);
    m_treeList->GetColumn(colName)->SetAutoWidth(true);
    m_treeList->GetGrid().SetKeyColumn(colCode);
    m_treeList->FitColumns();
}

int TfrmClassAdminPlugIn::ChosenId(const QComboBox& list) const
{
    return list.currentIndex() >= 0 ? list.currentData().toInt() : 0;
}

bool TfrmClassAdminPlugIn::HasSelection()
{
    const TDynIntegerArray& selected = GetSelectedPatients();
    return !selected.isEmpty() && selected.first() >= 0;
}

void TfrmClassAdminPlugIn::ActivatePage()
{
    TZVGetPatientFrame::ActivatePage();
    if (!m_filled) {
        FillSchoolYears();
        FillSchools();
        RestorePageSettings();
    }
    if (m_treeList->isEnabled() && m_treeList->isVisible())
        m_treeList->setFocus();
}

void TfrmClassAdminPlugIn::FillSchoolYears()
{
    const FacadeDataSet years = FacadeProxy::Call(Session(), classes::GetSchoolYears);
    for (years->First(); !years->Eof(); years->Next())
        m_cmbSchoolYear->addItem(years->FieldByName(fields::kName).AsString(),
                                 years->FieldByName(fields::kSchoolYearId).AsInteger());
    m_cmbSchoolYear->setCurrentIndex(-1);
}

void TfrmClassAdminPlugIn::FillSchools()
{
    const FacadeSession session = Session();
    FacadeDataSet schools = FacadeProxy::Call(session, classes::GetUnitSchools, session.unitId);
    if (schools->IsEmpty())
        schools = FacadeProxy::Call(session, classes::GetSchools);
    for (schools->First(); !schools->Eof(); schools->Next())
        if (schools->FieldByName(fields::kSchoolActive).AsBoolean())
            m_cmbSchool->addItem(schools->FieldByName(fields::kName).AsString(),
                                 schools->FieldByName(fields::kAddressId).AsInteger());
    m_cmbSchool->setCurrentIndex(-1);
}

void TfrmClassAdminPlugIn::FillPupilClassList()
{
    if (m_cmbSchool->currentIndex() < 0 || m_cmbSchoolYear->currentIndex() < 0)
        return;
    m_cmbClass->clear();
    m_cmbClass->addItem(tr("Show all"), 0);
    const FacadeDataSet rows = FacadeProxy::Call(Session(), classes::GetClasses, ChosenId(*m_cmbSchoolYear),
                                                 ChosenId(*m_cmbSchool), false);
    for (rows->First(); !rows->Eof(); rows->Next())
        m_cmbClass->addItem(rows->FieldByName(fields::kName).AsString(), rows->FieldByName(fields::kClassId).AsInteger());
    m_cmbClass->setCurrentIndex(-1);
    SetUpColumns();
}

void TfrmClassAdminPlugIn::RestorePageSettings()
{
    m_filled = true;
    const QString preview = SettingsNode(kPreViewSlide).Value().toString();
    if (!preview.isEmpty())
        m_slide->Button()->SetMiniMized(preview != QLatin1String("0"));
    const int year = m_cmbSchoolYear->findData(SettingsNode(kDefaultSchoolYear).Value().toInt());
    if (year < 0)
        return;
    m_cmbSchoolYear->setCurrentIndex(year);
    m_schoolYearId = ChosenId(*m_cmbSchoolYear);
    const int school = m_cmbSchool->findData(SettingsNode(kDefaultSchool).Value().toInt());
    if (school < 0)
        return;
    m_cmbSchool->setCurrentIndex(school);
    m_schoolId = ChosenId(*m_cmbSchool);
    FillPupilClassList();
    m_cmbClass->setCurrentIndex(m_cmbClass->findData(SettingsNode(kDefaultClass).Value().toInt()));
    SetUpColumns();
    LoadPupilList();
    m_classId = ChosenId(*m_cmbClass);
}

void TfrmClassAdminPlugIn::AddPupils(TZVTreeListRow* parent, int classId)
{
    const FacadeDataSet pupils = FacadeProxy::Call(Session(), classes::GetClassPupils, classId, Now(), false);
    if (parent && pupils->IsEmpty()) {
        parent->SetHasChildren(false);
        return;
    }
    const QString sex = m_rdoGirls->isChecked() ? QStringLiteral("F") : m_rdoBoys->isChecked() ? QStringLiteral("M") : QString();
    pupils->SetSort(QStringLiteral("Name ASC"));
    for (pupils->First(); !pupils->Eof(); pupils->Next()) {
        const QString pupilSex = pupils->FieldByName(fields::kSex).AsString();
        if (!sex.isEmpty() && pupilSex != sex)
            continue;
        TZVTreeListRow* row = parent ? parent->AddChildRow(CodeNumberDisplay(*pupils))
                                     : m_treeList->AddRow(0, false, CodeNumberDisplay(*pupils));
        SetCellText(*row, colPatientId, QString::number(pupils->FieldByName(fields::kPatientId).AsInteger()));
        SetCellText(*row, colSaid, QString::number(pupils->FieldByName(fields::kSAID).AsInteger()));
        SetCellText(*row, colName, pupils->FieldByName(fields::kName).AsString());
        if (parent)
            SetCellText(*row, colPupilClassId, QString::number(classId));
        row->GetCell(colImage)->SetImageIndex(GenderImage(pupilSex));
    }
}

void TfrmClassAdminPlugIn::LoadPupilList()
{
    const TZVFrameBusyScope busy(*this);
    m_treeList->Clear();
    m_schoolYearId = m_schoolId = m_classId = 0;
    if (m_cmbSchool->currentIndex() < 0 || m_cmbSchoolYear->currentIndex() < 0)
        return;
    m_schoolYearId = ChosenId(*m_cmbSchoolYear);
    m_schoolId = ChosenId(*m_cmbSchool);
    if (m_cmbClass->currentIndex() == 0 && m_cmbClass->count() > 1) {
        const FacadeDataSet rows = FacadeProxy::Call(Session(), classes::GetClasses, m_schoolYearId, m_schoolId, false);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            TZVTreeListRow* row = AddGroupRow(*m_treeList, nullptr, rows->FieldByName(fields::kName).AsString(), 0, false);
            row->SetHasChildren(true);
            SetCellText(*row, colClassId, QString::number(rows->FieldByName(fields::kClassId).AsInteger()));
        }
    } else if (m_cmbClass->currentIndex() > 0) {
        m_classId = ChosenId(*m_cmbClass);
        AddPupils(nullptr, m_classId);
    }
    ClearPreview();
    m_treeList->FitColumns();
}

void TfrmClassAdminPlugIn::ExpandClass(TZVTreeListRow& row)
{
    if (row.GetChildCount() > 0 || row.GetParent())
        return;
    AddPupils(&row, CellText(&row, colClassId).toInt());
}

void TfrmClassAdminPlugIn::FocusChanged()
{
    const TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    if (row && row->GetChildCount() == 0 && !row->GetIsGroup() && !CellText(row, colPatientId).isEmpty()) {
        SetSelectedPatients({CellText(row, colPatientId).toInt()});
        m_timerNodeChange->start(kNodeChangeMs);
        return;
    }
    SetSelectedPatients({-1});
    ClearPreview();
}

void TfrmClassAdminPlugIn::ClearPreview()
{
    m_preview->Clear();
    m_preview->Head()->SetImageIndex(-1);
}

void TfrmClassAdminPlugIn::BuildPreview()
{
    if (m_slide->IsMiniMized() || !HasSelection()) {
        ClearPreview();
        return;
    }
    const int patientId = GetSelectedPatients().first();
    const FacadeDataSet details = FacadeProxy::Call(Session(), classes::GetPupilDetails, patientId);
    if (details->IsEmpty()) {
        ClearPreview();
        return;
    }
    TZVFrameData& frameData = SessionFrameData();
    const auto text = [&details](const char* field) {
        const Field& value = details->FieldByName(QString::fromLatin1(field));
        return value.IsNull() ? QString() : value.AsString();
    };
    QStringList address;
    for (const char* field : {"Address1", "ZipCode", "City", "Country"})
        if (!details->FieldByName(QString::fromLatin1(field)).IsNull())
            address << text(field);
    QString doctor;
    if (!details->FieldByName(QStringLiteral("FDUserID")).IsNull()) {
        const TZVPerson& user = frameData.GetUserByUserID(details->FieldByName(QStringLiteral("FDUserID")).AsInteger());
        doctor = user.Title().isEmpty() ? user.Name() : user.Title() + QLatin1Char(' ') + user.Name();
    }
    QString familyDoctor;
    if (!details->FieldByName(QStringLiteral("FDUserID")).IsNull() ||
        !details->FieldByName(QStringLiteral("FDUnitID")).IsNull()) {
        const TzvTerm* status = frameData.GetTerm(details->FieldByName(QStringLiteral("FDStatus")).AsInteger());
        familyDoctor = (status ? status->termName : QString()) + QLatin1Char(' ') +
                       frameData.GetUnit(details->FieldByName(QStringLiteral("FDUnitID")).AsInteger()).name;
        if (!doctor.isEmpty())
            familyDoctor += QStringLiteral(", ") + doctor;
    }
    m_preview->BeginLoad();
    m_preview->Head()->SetCols(3);
    m_preview->Head()->SetImages(ImageModule2().Common_Images16().Icons());
    const QString sex = text("Sex");
    m_preview->Head()->SetImageIndex(sex.isEmpty() ? -1 : sex == QLatin1String("M") ? kBoyImage : kGirlImage);
    m_preview->Head()->GetColumn(0)->SetText(text("Name"));
    m_preview->Head()->GetColumn(1)->SetText(CodeNumberDisplay(*details));
    int rows = 0;
    for (const auto& [caption, value] : {std::pair{tr("Family doctor") + QLatin1Char(':'), familyDoctor},
                                         {tr("Adress") + QLatin1Char(':'), address.join(QStringLiteral(", "))},
                                         {tr("Telephone number") + QLatin1Char(':'), text("HomePhone")}})
        if (!value.isEmpty())
            m_preview->SetTextRow(rows++, caption, value);
    ShowPatientPhoto(rows, patientId, *m_preview);
    m_preview->EndLoad();
}

void TfrmClassAdminPlugIn::SavePageState()
{
    TZVGetPatientFrame::SavePageState();
    TRegItem* folder = ModuleSettingsFolder(*SessionFrameData().Settings(), TModuleID::miClassAdmin);
    for (const QString& name : {kDefaultSchoolYear, kDefaultSchool, kDefaultClass, kPreViewSlide})
        folder->DeletePath(name);
    const std::pair<QString, int> ids[] = {{kDefaultSchoolYear, m_schoolYearId},
                                           {kDefaultSchool, m_schoolId},
                                           {kDefaultClass, m_classId}};
    for (const auto& [name, id] : ids) {
        TRegItem& node = SettingsNode(name);
        node.SetDataType(TRegDataType::dtInteger);
        node.SetValue(id);
    }
    TRegItem& preview = SettingsNode(kPreViewSlide);
    preview.SetDataType(TRegDataType::dtString);
    preview.SetValue(m_slide->IsMiniMized() ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TfrmClassAdminPlugIn::TogglePreview()
{
    TZVGetPatientFrame::TogglePreview();
    m_slide->Button()->SetMiniMized(!m_slide->IsMiniMized());
}

} // namespace qor
