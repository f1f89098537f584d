/*
 * Fills a page of the find-patient dialog in which the centre, responsible, gender and birth year
 * narrow a tree of children. The first activation fills the combo boxes, restores the stored
 * choices and loads the list once; after that, user choices reload it through LoadList. Moving the
 * focus in the tree sets the selected patient at once, while the preview follows through a
 * single-shot timer and BuildPreview. The hidden tree columns link these steps, since they hold
 * the patient id and the mark that tells a child from a group row. SavePageState writes back the
 * members that the handlers keep up to date.
 */
#include "ChildCare_PlugIn.h"

#include "ChildCareFacade.h"
#include "ChildCareTexts.h"
#include "ChildCare_Data.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "OverviewRows.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "ZVCustomSettings.h"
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
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;
namespace facade = ChildCareFacade;

// Positions in the Common_Images16 list, which both the tree and the preview head are given, so
// one pair of numbers serves both.
constexpr int kBoyImage = 32;
constexpr int kGirlImage = 33;
// Counts the current year as well, so the oldest accepted birth year is nine years back.
constexpr int kYearsAccepted = 10;
constexpr int kCodeNumberMinWidth = 120;
constexpr int kSexMinWidth = 25;
// These setting names are used both when reading in ApplyStoredSettings and when writing in
// SavePageState; changing one drops the choice already stored under the old name.
const QString kDefaultCentre = QStringLiteral("DefaultCentre");
const QString kDefaultResponsible = QStringLiteral("DefaultResponsible");
const QString kPreViewSlide = QStringLiteral("PreViewSlide");
const QString kBirthYear = QStringLiteral("BirthYear");

// Reading and writing both go through here, which keeps them on the same settings folder.
TZVCustomSettings PageSettings()
{
    return TZVCustomSettings(ModuleSettingsFolder(*SessionFrameData().Settings(), TModuleID::miChildCare));
}

// Enter and Tab released in the birth year confirm it.
class TBirthYearKeys final : public QObject {
public:
    TBirthYearKeys(QObject* parent, std::function<void()> entered) : QObject(parent), m_entered(std::move(entered)) {}

protected:
    // The base class returns false, so the key is only observed and still reaches the edit field.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab)
                m_entered();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_entered;
};

} // namespace

TfrmChildCarePlugIn::TfrmChildCarePlugIn(QWidget* owner) : TZVGetPatientFrame(owner)
{
    SetModuleId(TModuleID::miChildCare);
    SetCaption(tr("Chil&dren"));
    SetHelpContext(this, kHelpContext);
    setMinimumSize(320, 248);

    auto* pupil = Named(new QGroupBox(tr("Pupil"), this), QStringLiteral("GroupBox1"));
    m_cmbChildCentre = Named(new QComboBox(pupil), QStringLiteral("cmbChildCentre"));
    m_cmbResponsible = Named(new QComboBox(pupil), QStringLiteral("cmbResponsible"));
    m_editBirthYear = Named(new QLineEdit(pupil), QStringLiteral("EditBirthYear"));
    // Each digit is optional, so an empty field and a partly typed year such as "20" are both
    // valid input. The validator only limits the text to four digits; the range is checked in
    // AcceptedYear.
    m_editBirthYear->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d?\\d?\\d?\\d?")), m_editBirthYear));
    // installEventFilter does not take ownership, so the filter is given the page as its parent
    // and is deleted with it.
    m_editBirthYear->installEventFilter(new TBirthYearKeys(this, [this] { BirthYearEntered(); }));
    auto* gender = Named(new QGroupBox(tr("Gender"), pupil), QStringLiteral("rdoKon"));
    m_all = new QRadioButton(tr("&All"), gender);
    m_girls = new QRadioButton(tr("&Girls"), gender);
    m_boys = new QRadioButton(tr("&Boys"), gender);
    // Checked before the toggled signals are connected below, so building the page does not start
    // a load.
    m_all->setChecked(true);
    auto* genderLayout = new QHBoxLayout(gender);
    for (QRadioButton* choice : {m_all, m_girls, m_boys}) {
        genderLayout->addWidget(choice);
        // Switching the choice makes two buttons emit toggled, one going off and one going on.
        // Reacting only to the checked one loads the list once.
        connect(choice, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                LoadList();
        });
    }
    auto* pupilLayout = new QFormLayout(pupil);
    pupilLayout->addRow(tr("&Child care centre:"), m_cmbChildCentre);
    pupilLayout->addRow(tr("&Responsible:"), m_cmbResponsible);
    pupilLayout->addRow(tr("Birth&Year:"), m_editBirthYear);
    pupilLayout->addRow(gender);

    auto* children = Named(new QGroupBox(tr("&List of children"), this), QStringLiteral("GroupBox2"));
    m_treeList = Named(new TZVTreeList(children), QStringLiteral("TreeList"));
    // The order must match the Column enum, because cells are addressed by its values. The last
    // three columns have no caption and carry the patient id, the child mark and the double
    // registration value.
    m_treeList->SetColumns({{tr("Patient ID"), 120},
                            {QString(), 25},
                            {tr("Name"), 200},
                            {tr("Responsible"), 75},
                            {QString(), 30, false},
                            {QString(), 30, false},
                            {QString(), 30, false}});
    m_treeList->SetImages(ImageModule2().Common_Images16().Icons());
    m_treeList->GetColumn(colCodeNumber)->SetMinWidth(kCodeNumberMinWidth);
    m_treeList->GetColumn(colSex)->SetMinWidth(kSexMinWidth);
    m_treeList->GetColumn(colResponsible)->SetAutoWidth(true);
    m_slide = Named(new TZVPreViewSlide(children), QStringLiteral("ZVPreViewSlide1"));
    m_slide->SetAutoConstraints(40);
    m_slide->SetMaxAutoConstraints(80);
    m_preview = Named(new TfrmPreViewRich(m_slide), QStringLiteral("frmPreview"));
    m_slide->SetContent(m_preview);
    m_slide->Button()->SetMiniMized(true);
    auto* childrenLayout = new QVBoxLayout(children);
    childrenLayout->addWidget(m_treeList, 1);
    childrenLayout->addWidget(m_slide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pupil);
    layout->addWidget(children, 1);

    m_timerNodeChange = new QTimer(this);
    m_timerNodeChange->setObjectName(QStringLiteral("TimerNodeChange"));
    // Starting a running timer begins the interval again, so stepping quickly through the rows
    // fetches details only for the row where the focus rests for 300 ms.
    m_timerNodeChange->setSingleShot(true);
    m_timerNodeChange->setInterval(kSelectionDelayMs);
    connect(m_timerNodeChange, &QTimer::timeout, this, &TfrmChildCarePlugIn::BuildPreview);

    // activated is emitted for a user's choice and not for setCurrentIndex, so filling and
    // restoring the boxes does not trigger loads. The responsibles are refilled before loading
    // because LoadList reads that box; the refill puts it back on "[Show all]".
    connect(m_cmbChildCentre, &QComboBox::activated, this, [this] {
        m_centreId = SelectedId(*m_cmbChildCentre);
        FillResponsibles();
        LoadList();
    });
    connect(m_cmbResponsible, &QComboBox::activated, this, [this] {
        m_responsibleId = SelectedId(*m_cmbResponsible);
        LoadList();
    });
    m_treeList->SetOnSelectRow([this](int) { FocusChanged(); });
    m_treeList->SetOnDblClick([this] { AcceptSelection(true); });
    // Closing the slide drops a pending preview as well as the shown one. Opening it builds the
    // preview for the focused row at once, without the delay.
    connect(m_slide, &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        if (miniMized) {
            m_timerNodeChange->stop();
            m_preview->Clear();
        } else {
            BuildPreview();
        }
    });
}

// Gives -1 when nothing is current, the same value the "[Select child care centre]" entry carries,
// so callers need one test for both.
int TfrmChildCarePlugIn::SelectedId(const QComboBox& list) const
{
    return list.currentIndex() >= 0 ? list.currentData().toInt() : -1;
}

void TfrmChildCarePlugIn::ActivatePage()
{
    TZVGetPatientFrame::ActivatePage();
    // The order matters: stored ids can only be found once the boxes are filled. The responsible
    // is then read back from its box, since a stored person who is no longer listed leaves the box
    // on "[Show all]", id 0. Later activations keep the list and the choices as they are.
    if (!m_restored) {
        FillCentres();
        FillResponsibles();
        ApplyStoredSettings();
        m_responsibleId = SelectedId(*m_cmbResponsible);
        LoadList();
    }
    if (m_treeList->isEnabled())
        m_treeList->setFocus();
}

void TfrmChildCarePlugIn::FillCentres()
{
    m_cmbChildCentre->clear();
    const FacadeSession session = ChildCareModuleOf(*this).Session();
    std::unique_ptr<DataSet> centres = FacadeProxy::Call(session, facade::GetUnitCentres, session.unitId);
    // When the session's unit yields no centres, the list from GetCentres is offered instead.
    if (centres->IsEmpty())
        centres = FacadeProxy::Call(session, facade::GetCentres);
    m_cmbChildCentre->addItem(tr("[Select child care centre]"), -1);
    for (centres->First(); !centres->Eof(); centres->Next())
        m_cmbChildCentre->addItem(centres->FieldByName(kName).AsString(), centres->FieldByName(kAddressId).AsInteger());
    m_cmbChildCentre->setCurrentIndex(0);
}

void TfrmChildCarePlugIn::FillResponsibles()
{
    m_cmbResponsible->clear();
    // This first entry is there even without a centre. LoadList relies on its position: an index
    // above 0 means that one person was chosen.
    m_cmbResponsible->addItem(tr("[Show all]"), 0);
    if (const int centre = SelectedId(*m_cmbChildCentre); centre != -1 && m_cmbChildCentre->count() > 0) {
        const std::unique_ptr<DataSet> responsibles = FacadeProxy::Call(ChildCareModuleOf(*this).Session(),
                                                                        facade::GetCentreResponsibles, centre);
        for (responsibles->First(); !responsibles->Eof(); responsibles->Next())
            m_cmbResponsible->addItem(responsibles->FieldByName(kName).AsString(),
                                      responsibles->FieldByName(kPersonID).AsInteger());
    }
    m_cmbResponsible->setCurrentIndex(0);
}

void TfrmChildCarePlugIn::ApplyStoredSettings()
{
    // Set before anything is read, so the restore is not repeated even when the stored centre is
    // missing and the method returns early.
    m_restored = true;
    const TZVCustomSettings settings = PageSettings();
    // No stored value leaves the slide minimized as the constructor set it; text that can't be
    // parsed as a boolean also gives minimized.
    if (const QString slide = settings.ReadString(kPreViewSlide, QString()); !slide.isEmpty())
        m_slide->Button()->SetMiniMized(ParseBooleanText(slide).value_or(true));
    const int centre = settings.ReadInteger(kDefaultCentre, -1);
    // With nothing stored the id is -1, which matches the "[Select child care centre]" entry at
    // index 0, so the birth year is still restored. Only a centre that is no longer listed ends
    // the restore here.
    const int index = m_cmbChildCentre->findData(centre);
    if (index < 0)
        return;
    m_cmbChildCentre->setCurrentIndex(index);
    // The responsibles depend on the centre just selected, so they must be fetched before the
    // stored one can be looked up.
    FillResponsibles();
    const int responsible = settings.ReadInteger(kDefaultResponsible, 0);
    if (const int found = m_cmbResponsible->findData(responsible); found >= 0)
        m_cmbResponsible->setCurrentIndex(found);
    m_centreId = centre;
    m_responsibleId = responsible;
    m_birthYearText = settings.ReadString(kBirthYear, QString());
    m_editBirthYear->setText(m_birthYearText);
}

// In 2024, for example, 2015 to 2024 are accepted, while 2014 and 2025 are not. Empty text fails
// the number conversion and gives none as well, so callers test for an empty field first.
std::optional<int> TfrmChildCarePlugIn::AcceptedYear() const
{
    bool number = false;
    const int year = m_editBirthYear->text().toInt(&number);
    const int thisYear = Today().year();
    if (number && year > thisYear - kYearsAccepted && year <= thisYear)
        return year;
    return std::nullopt;
}

void TfrmChildCarePlugIn::BirthYearEntered()
{
    // SavePageState stores this copy rather than the text in the field.
    m_birthYearText = m_editBirthYear->text();
    if (m_editBirthYear->text().isEmpty() || AcceptedYear())
        LoadList();
    else
        MessageDlgDefault(tr("Only children between 0 and 10 years"), MsgDlgType::mtInformation, mbOK, mbOK, 0);
}

void TfrmChildCarePlugIn::LoadList()
{
    const TZVFrameBusyScope busy(*this);
    // Cleared before the centre is tested, so returning to "[Select child care centre]" leaves an
    // empty list.
    m_treeList->Clear();
    const int centre = SelectedId(*m_cmbChildCentre);
    if (centre == -1)
        return;
    const FacadeSession session = ChildCareModuleOf(*this).Session();
    const QDateTime today = Now();
    std::unique_ptr<DataSet> rows;
    if (m_cmbResponsible->currentIndex() > 0)
        rows = FacadeProxy::Call(session, facade::GetResponsibleChildren, SelectedId(*m_cmbResponsible), centre, today);
    else if (m_cmbChildCentre->count() > 0)
        rows = FacadeProxy::Call(session, facade::GetCentreChildren, centre, today);
    if (!rows)
        return;
    // The grouping below starts a new group when the centre id changes, so rows of one centre must
    // be adjacent. Sorting by id after name keeps two centres with the same name apart.
    rows->SetSort(QStringLiteral("ChildCareCentralName ASC, ChildCareCentralID ASC, Name ASC"));
    // Stays empty for "All", which switches the gender filter off.
    const QString sex = m_girls->isChecked() ? QStringLiteral("F") : (m_boys->isChecked() ? QStringLiteral("M") : QString());
    std::optional<int> year;
    // After a refused year the message is shown and year stays without a value, so the rows are
    // not filtered by year.
    if (!m_editBirthYear->text().isEmpty()) {
        year = AcceptedYear();
        if (!year)
            MessageDlgDefault(tr("Only children between 0 and 10 years"), MsgDlgType::mtInformation, mbOK, mbOK, 0);
    }
    const TZVTreeListUpdate update(*m_treeList);
    int shownCentre = -1;
    TZVTreeListRow* group = nullptr;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Both filters run before the group is made, so a centre whose children are all filtered
        // out gets no group row.
        if (!sex.isEmpty() && rows->FieldByName(kSex).AsString() != sex)
            continue;
        if (year && rows->FieldByName(kBirthDate).AsDateTime().date().year() != *year)
            continue;
        // Rows with centre ids 4, 4, 9 make a group at the first and the third row. The test on
        // group covers a first row whose id equals the starting value -1.
        if (const int id = rows->FieldByName(kChildCareCentralID).AsInteger(); id != shownCentre || !group) {
            shownCentre = id;
            group = AddGroupRow(*m_treeList, nullptr, rows->FieldByName(kChildCareCentralName).AsString(), 0, true);
            // A group row keeps the centre id in the column where a child row keeps the patient
            // id. The "0" or "1" in colIsChild tells them apart, so readers must test it before
            // using the id as a patient.
            SetCellText(*group, colPatientID, QString::number(id));
            SetCellText(*group, colIsChild, QStringLiteral("0"));
        }
        TZVTreeListRow* row = group->AddChildRow(ChildCodeNumber(*rows));
        const QString childSex = rows->FieldByName(kSex).AsString();
        // A child with another or no value gets no image.
        if (childSex == QStringLiteral("M") || childSex == QStringLiteral("F"))
            row->GetCell(colSex)->SetImageIndex(childSex == QStringLiteral("M") ? kBoyImage : kGirlImage);
        SetCellText(*row, colName, rows->FieldByName(kName).AsString());
        SetCellText(*row, colResponsible, ResponsibleText(*rows));
        SetCellText(*row, colPatientID, rows->FieldByName(kPatientID).AsString());
        SetCellText(*row, colIsChild, QStringLiteral("1"));
        SetCellText(*row, colDoubleReg, rows->FieldByName(kDoubleReg).AsString());
    }
    m_treeList->ExpandAll();
}

void TfrmChildCarePlugIn::FocusChanged()
{
    const TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    // Without the child mark, a focused group row would pass its centre id on as a patient.
    if (row && CellText(row, colIsChild) == QStringLiteral("1") && !CellText(row, colPatientID).isEmpty()) {
        SetSelectedPatients({CellText(row, colPatientID).toInt()});
        m_timerNodeChange->start();
        return;
    }
    // HasSelection treats a negative first id as no patient. A timer still running from the row
    // before ends in BuildPreview, which looks at the focused row again and clears the preview.
    SetSelectedPatients({-1});
    m_preview->Clear();
    m_preview->Head()->SetImageIndex(-1);
}

bool TfrmChildCarePlugIn::HasSelection()
{
    const TDynIntegerArray& ids = GetSelectedPatients();
    return !ids.isEmpty() && ids.first() >= 0;
}

void TfrmChildCarePlugIn::BuildPreview()
{
    // The slide's handler also calls this directly; stopping the timer avoids a second fetch for
    // the same row.
    m_timerNodeChange->stop();
    const TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    if (!row || CellText(row, colPatientID).isEmpty() || CellText(row, colIsChild) != QStringLiteral("1")) {
        m_preview->Clear();
        return;
    }
    // No details are fetched while the preview is hidden; opening the slide calls this method
    // again.
    if (m_slide->IsMiniMized())
        return;
    const int patientId = CellText(row, colPatientID).toInt();
    const std::unique_ptr<DataSet> details = FacadeProxy::Call(ChildCareModuleOf(*this).Session(), facade::GetPatientDetails,
                                                               patientId);
    details->First();
    if (details->IsEmpty()) {
        m_preview->Clear();
        return;
    }
    const DataSet& child = *details;
    QStringList address;
    // Empty parts are left out, so the joined address has no doubled commas.
    for (const QString& field : {kAddress1, kZipCode, kCity, kCountry})
        if (!child.FieldByName(field).IsNull() && !child.FieldByName(field).AsString().isEmpty())
            address << child.FieldByName(field).AsString();
    TZVFrameData& frameData = SessionFrameData();
    QString doctor;
    if (!child.FieldByName(kFDUserID).IsNull()) {
        const TZVPerson& user = frameData.GetUserByUserID(child.FieldByName(kFDUserID).AsInteger());
        doctor = (user.Title().isEmpty() ? QString() : user.Title() + QLatin1Char(' ')) + user.Name();
    }
    QString familyDoctor;
    // Built as status, unit, then doctor: the status "Own", the unit "North" and the doctor "Dr.
    // Lee" give "Own North, Dr. Lee". Either a user or a unit is enough for the text to be made.
    if (!child.FieldByName(kFDUserID).IsNull() || !child.FieldByName(kFDUnitID).IsNull()) {
        const TzvTerm* status = frameData.GetTerm(child.FieldByName(kFDStatus).AsInteger());
        familyDoctor = status ? status->termName : QString();
        if (!child.FieldByName(kFDUnitID).IsNull())
            if (const QString unit = frameData.GetUnit(child.FieldByName(kFDUnitID).AsInteger()).name; !unit.isEmpty())
                familyDoctor += QLatin1Char(' ') + unit;
        if (!doctor.isEmpty())
            familyDoctor += QStringLiteral(", ") + doctor;
    }
    // The early returns all come before this call, so none of them skips the matching EndLoad.
    m_preview->BeginLoad();
    TZVPanelHead& head = *m_preview->Head();
    head.SetCols(3);
    head.SetImages(ImageModule2().Common_Images16().Icons());
    const QString sex = child.FieldByName(kSex).AsString();
    head.SetImageIndex(sex.isEmpty() ? -1 : (sex == QStringLiteral("M") ? kBoyImage : kGirlImage));
    head.GetColumn(0)->SetText(child.FieldByName(kName).AsString());
    head.GetColumn(1)->SetText(ChildCodeNumber(child));
    head.update();
    int line = 0;
    const std::pair<QString, QString> lines[] = {
        {tr("Family doctor") + QLatin1Char(':'), familyDoctor.trimmed()},
        {tr("Adress") + QLatin1Char(':'), address.join(QStringLiteral(", "))},
        {tr("Telephone number") + QLatin1Char(':'), child.FieldByName(kHomePhone).AsString()},
    };
    // The row number only advances for a value that is shown, so missing data leaves no gap. With
    // no telephone number but both other values, line ends at 2, and the photo call receives that
    // number.
    for (const auto& [caption, value] : lines)
        if (!value.isEmpty())
            m_preview->SetTextRow(line++, caption, value);
    ShowPatientPhoto(line, patientId, *m_preview);
    m_preview->EndLoad();
}

void TfrmChildCarePlugIn::SavePageState()
{
    TZVGetPatientFrame::SavePageState();
    TZVCustomSettings settings = PageSettings();
    settings.WriteInteger(kDefaultCentre, m_centreId);
    settings.WriteInteger(kDefaultResponsible, m_responsibleId);
    // Written as boolean text, the form ApplyStoredSettings parses when the page is next restored.
    settings.WriteBooleanText(kPreViewSlide, m_slide->IsMiniMized());
    settings.WriteString(kBirthYear, m_birthYearText);
}

void TfrmChildCarePlugIn::TogglePreview()
{
    TZVGetPatientFrame::TogglePreview();
    m_slide->Button()->SetMiniMized(!m_slide->IsMiniMized());
}

} // namespace qor
