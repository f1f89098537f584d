/*
 * Shows a cascade of school year, school and class pickers over two lists, one of the class's
 * pupils on a view date and one of its contact persons, and runs the commands that create, edit
 * and delete these records. Data flows downwards: a chosen year or school reloads the classes, and
 * a chosen class reloads pupils and contacts through facade calls on the module's session.
 * Initialize must supply the module before the loaders or commands run, and its preset ids steer
 * the first selection. Record ids travel as combo item data and as text in hidden list columns,
 * from where the commands read them back. Buttons are found by object name, so their enabled state
 * is worked out in one place after a load or selection.
 */
#include "ClassAdminFrame.h"

#include "ClassAdminFacade.h"
#include "ClassAdmin_Data.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PatientFinder.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "SchoolFormTeacher.h"
#include "SchoolPupilMentor.h"
#include "ZVAddressFormList.h"
#include "frmEditSchoolAddendance.h"
#include "frmNewClass.h"
#include "frmNewSchoolYear.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// The order must match the captions, widths and hidden columns that the constructor passes to
// NewList, since the values serve directly as column indexes. The hidden columns carry the ids
// that the commands work with.
enum PupilColumn { CodeNumberColumn, SexColumn, NameColumn, GradeColumn, SAIDColumn, PatientIdColumn };
enum ContactColumn { ContactNameColumn, ContactTitleColumn, PersonIdColumn };
constexpr int kCodeNumberWidth = 100;
// Both numbers are positions in the shared 16-pixel icon list, so they depend on the order of the
// icons there.
constexpr int kMaleImage = 32;
constexpr int kFemaleImage = 33;
// The pupil preview's share of the page's height while open.
constexpr int kPreviewMinPercent = 30;
constexpr int kPreviewMaxPercent = 80;

// Builds a flat list with extended selection, so that a removal can cover several rows at once.
// Widths are applied from column 0 upwards and may be fewer than the captions; the remaining
// columns then keep their default width.
QTreeWidget* NewList(QWidget* parent, const char* name, const QStringList& captions, const QList<int>& widths,
                     const QList<int>& hidden)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setHeaderLabels(captions);
    for (int column = 0; column < widths.size(); ++column)
        list->setColumnWidth(column, widths[column]);
    for (const int column : hidden)
        list->setColumnHidden(column, true);
    return list;
}

// Refills the combo with the name as text and the id as item data, skipping rows that the optional
// filter refuses. It ends with nothing chosen, so a caller that wants a selection must set it
// afterwards, and the previous choice is lost.
void FillCombo(QComboBox& combo, DataSet& rows, const QString& idField, const std::function<bool(DataSet&)>& keep = {})
{
    combo.clear();
    for (rows.First(); !rows.Eof(); rows.Next())
        if (!keep || keep(rows))
            combo.addItem(rows.FieldByName(kName).AsString(), rows.FieldByName(idField).AsInteger());
    combo.setCurrentIndex(-1);
}

// Returns 0 when nothing is chosen. The callers test for an id above 0 or pass the 0 on as "none".
int ChosenId(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toInt();
}

// Reads an id back from a cell of the current row. No current row or an empty cell gives -1, which
// differs from ChosenId's 0, so the callers test for a negative number or for one not above 0.
int CellNumber(const QTreeWidget& list, int column)
{
    const QTreeWidgetItem* item = list.currentItem();
    if (!item || item->text(column).isEmpty())
        return -1;
    return item->text(column).toInt();
}

} // namespace

// The slide is created before the preview because the preview takes it as its parent. Members are
// initialised in the order the header declares them, so m_previewSlide has to stay declared ahead
// of m_preview there.
TfrmClassAdmin::TfrmClassAdmin(QWidget* owner, std::function<QDate()> viewDate, std::function<void()> changed)
    : QFrame(owner), m_viewDate(std::move(viewDate)), m_changed(std::move(changed)),
      m_schoolYearLabel(new QLabel(tr("School year:"), this)), m_schoolYears(new QComboBox(this)), m_schools(new QComboBox(this)),
      m_classes(new QComboBox(this)), m_pages(new QTabWidget(this)),
      m_pupils(NewList(this, "TreeList",
                       {tr("PatientID"), QStringLiteral(" "), tr("Name"), QStringLiteral(" "), QStringLiteral(" "),
                        QStringLiteral(" ")},
                       {kCodeNumberWidth, 25, 215, 25, 50, 50}, {SAIDColumn, PatientIdColumn})),
      m_contacts(
          NewList(this, "TreeListContact", {tr("Name"), tr("Title"), QStringLiteral(" ")}, {280, 100, 50}, {PersonIdColumn})),
      m_previewSlide(new TZVPreViewSlide(this)), m_preview(new TfrmPreViewRich(m_previewSlide))
{
    m_schoolYearLabel->setObjectName(QStringLiteral("lblSchoolYear"));
    // With the school year's dates the label breaks rather than widen the form past the frame.
    m_schoolYearLabel->setWordWrap(true);
    m_schoolYears->setObjectName(QStringLiteral("cboSchoolYear"));
    m_schools->setObjectName(QStringLiteral("cboSchool"));
    m_classes->setObjectName(QStringLiteral("cboClasses"));
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_previewSlide->setObjectName(QStringLiteral("ZVPreViewSlide1"));
    // The grade is the last visible column and holds little text, so the name takes the spare
    // width instead.
    m_pupils->header()->setStretchLastSection(false);
    m_pupils->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_previewSlide->SetContent(m_preview);
    m_previewSlide->SetAutoConstraints(kPreviewMinPercent);
    m_previewSlide->SetMaxAutoConstraints(kPreviewMaxPercent);
    m_previewSlide->Button()->SetMiniMized(true);
    auto* grid = new QGridLayout;
    // The labels get object names like the other controls, so that they can be found by name too.
    const auto label = [this](const QString& text, const char* name) {
        auto* widget = new QLabel(text, this);
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    grid->addWidget(m_schoolYearLabel, 0, 0);
    grid->addWidget(m_schoolYears, 0, 1);
    grid->addWidget(AddButton(tr("New..."), "btnNewSchoolYear", &TfrmClassAdmin::NewSchoolYear), 0, 2);
    QPushButton* editYear = AddButton(tr("Edit..."), "btnEditSchoolYear", nullptr);
    editYear->hide();
    grid->addWidget(editYear, 0, 3);
    grid->addWidget(AddButton(tr("Delete"), "btnDeleteSchoolYear", &TfrmClassAdmin::DeleteSchoolYear), 0, 4);
    grid->addWidget(label(tr("School:"), "Label2"), 1, 0);
    grid->addWidget(m_schools, 1, 1);
    grid->addWidget(AddButton(tr("New..."), "btnNewSchool", &TfrmClassAdmin::NewSchool), 1, 2);
    grid->addWidget(AddButton(tr("Delete"), "btnDeleteSchool", &TfrmClassAdmin::DeleteSchool), 1, 4);
    grid->addWidget(label(tr("Classes:"), "Label3"), 2, 0);
    grid->addWidget(m_classes, 2, 1);
    grid->addWidget(AddButton(tr("New..."), "btnNewClass", &TfrmClassAdmin::NewClass), 2, 2);
    grid->addWidget(AddButton(tr("Edit..."), "btnEditClass", &TfrmClassAdmin::EditClass), 2, 3);
    grid->addWidget(AddButton(tr("Delete"), "btnDeleteClass", &TfrmClassAdmin::DeleteClass), 2, 4);
    auto* pupilsPage = new QWidget(m_pages);
    pupilsPage->setObjectName(QStringLiteral("TabPupils"));
    auto* pupilsLayout = new QVBoxLayout(pupilsPage);
    pupilsLayout->addWidget(m_pupils, 1);
    pupilsLayout->addWidget(m_previewSlide);
    m_pages->addTab(pupilsPage, tr("Pupils"));
    m_contacts->setParent(m_pages);
    m_pages->addTab(m_contacts, ImageModule2().Common_Images16().GetIcon(1), tr("Contact persons/mentors"));
    // The row buttons serve the page shown.
    auto* rowButtons = new QHBoxLayout;
    // These three are created without a command because what they do depends on the page shown at
    // the time of the click; the handlers below choose by the current index.
    QPushButton* add = AddButton(tr("Add..."), "btnNewStudent", nullptr);
    QPushButton* remove = AddButton(tr("Remove"), "btnDeleteStudent", nullptr);
    QPushButton* edit = AddButton(tr("Edit..."), "btnEditSchoolAddendance", nullptr);
    for (QPushButton* button : {add, remove, edit})
        rowButtons->addWidget(button);
    rowButtons->addWidget(AddButton(tr("Mentors..."), "btnMentors", &TfrmClassAdmin::EditMentors));
    rowButtons->addStretch();
    connect(add, &QPushButton::clicked, this, [this] { m_pages->currentIndex() == PupilsPage ? AddPupil() : AddContact(); });
    connect(remove, &QPushButton::clicked, this,
            [this] { m_pages->currentIndex() == PupilsPage ? RemovePupils() : RemoveContacts(); });
    connect(edit, &QPushButton::clicked, this, [this] {
        if (m_pages->currentIndex() == PupilsPage)
            EditAttendance(GetFocusedPatientID(), false);
        else
            EditContact();
    });
    // The button is hidden but still exists, because UpdateButtons looks it up and sets its state
    // like the others.
    findChild<QPushButton*>(QStringLiteral("btnMentors"))->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_pages, 1);
    layout->addLayout(rowButtons);

    // The activated signal comes from a choice by the user and not from setCurrentIndex or a
    // refill. Code that selects an entry must therefore run the dependent loads itself, as the
    // loaders and commands below do.
    connect(m_schoolYears, &QComboBox::activated, this, [this] {
        SchoolYearChanged();
        UpdateButtons();
    });
    connect(m_schools, &QComboBox::activated, this, [this] {
        LoadClasses();
        UpdateButtons();
    });
    connect(m_classes, &QComboBox::activated, this, [this] {
        LoadPupils(SelectedClassId());
        LoadContacts();
        UpdateButtons();
    });
    // This connection has to follow the creation of the pages and buttons. Adding the first tab
    // already emits currentChanged, and UpdateButtons would then dereference a button that
    // findChild cannot yet find.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { UpdateButtons(); });
    connect(m_pupils, &QTreeWidget::currentItemChanged, this, [this] {
        UpdateButtons();
        RefreshPreview();
    });
    connect(m_contacts, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(m_pupils, &QTreeWidget::itemDoubleClicked, this, [this] { EditAttendance(GetFocusedPatientID(), false); });
    connect(m_contacts, &QTreeWidget::itemDoubleClicked, this, [this] { EditContact(); });
    // Opening the slide has to render the focused pupil, since RefreshPreview does nothing while
    // the slide is minimized.
    connect(m_previewSlide, &TZVPreViewSlide::OnChangeState, this, [this] { RefreshPreview(); });
}

// Creates a button owned by the frame, with the object name under which UpdateButtons and Reduce
// look it up. Renaming one means changing those lookups too, as they use the result without a null
// check. A null command leaves the click unconnected for the caller to handle.
QPushButton* TfrmClassAdmin::AddButton(const QString& caption, const char* name, void (TfrmClassAdmin::*command)())
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    if (command)
        connect(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    return button;
}

// The buttons are hidden rather than deleted, because UpdateButtons keeps running in the reduced
// frame and needs to find each of them.
void TfrmClassAdmin::Reduce()
{
    for (const char* name : {"btnNewSchoolYear", "btnDeleteSchoolYear", "btnNewSchool", "btnDeleteSchool", "btnNewClass",
                             "btnEditClass", "btnDeleteClass", "btnNewStudent", "btnDeleteStudent", "btnEditSchoolAddendance"})
        findChild<QPushButton*>(QString::fromLatin1(name))->hide();
}

// Keeps a pointer to the module, which must therefore outlive its use by the frame. The presets
// are stored before the loads that use them, and an id of 0 means no preset.
void TfrmClassAdmin::Initialize(int schoolYearId, int schoolId, TZVClassAdminData& module, int classId)
{
    m_module = &module;
    m_presetYear = schoolYearId;
    m_presetSchool = schoolId;
    m_presetClass = classId;
    // Years come before schools. While no school is chosen, the LoadClasses run reached from here
    // returns early and leaves the presets alone; the run at the end of LoadSchools then finds
    // both a year and a school and applies the class preset.
    LoadSchoolYears();
    LoadSchools();
    UpdateButtons();
    m_pages->setCurrentIndex(PupilsPage);
}

// Puts the label back to its plain text first, since SchoolYearChanged leaves it untouched when no
// year ends up chosen. A preset year that is not in the list gives index -1, which means no
// selection.
void TfrmClassAdmin::LoadSchoolYears()
{
    m_schoolYearLabel->setText(tr("School year:"));
    FillCombo(*m_schoolYears, *FacadeProxy::Call(m_module->Session(), GetSchoolYears), kSchoolYearId);
    if (m_presetYear > 0)
        m_schoolYears->setCurrentIndex(m_schoolYears->findData(m_presetYear));
    SchoolYearChanged();
}

// Lists the active schools only, the flag that NewSchool sets and DeleteSchool clears. A school is
// identified by its address id.
void TfrmClassAdmin::LoadSchools()
{
    FillCombo(*m_schools, *FacadeProxy::Call(m_module->Session(), GetSchools), kAddressId,
              [](DataSet& row) { return row.FieldByName(kSchoolActive).AsBoolean(); });
    if (m_presetSchool > 0)
        m_schools->setCurrentIndex(m_schools->findData(m_presetSchool));
    LoadClasses();
}

// Reads the chosen year again instead of trusting the combo, as it may have been deleted since the
// list was filled. The dates stored here feed Scope, the mentors dialog and the start and end of
// new attendances, so a year has to be loaded before those are used.
void TfrmClassAdmin::SchoolYearChanged()
{
    if (m_schoolYears->currentIndex() >= 0) {
        auto year = FacadeProxy::Call(m_module->Session(), GetSchoolYear, ChosenId(*m_schoolYears));
        if (year->IsEmpty()) {
            m_schoolYearLabel->setText(tr("This schoolyear is deleted"));
        } else {
            m_yearStart = year->FieldByName(kStartDate).AsDateTime().date();
            m_yearEnd = year->FieldByName(kEndDate).AsDateTime().date();
            m_schoolYearLabel->setText(tr("School year:") + QStringLiteral(" (") +
                                       DateToShortStr(false, m_yearStart.startOfDay()) + QStringLiteral("  -  ") +
                                       DateToShortStr(false, m_yearEnd.startOfDay()) + u')');
        }
    }
    LoadClasses();
}

// The presets apply to the first load only.
void TfrmClassAdmin::LoadClasses()
{
    // Leaves before anything is cleared, so the lists and the presets stay as they are while a
    // year or school is missing. Callers that need empty lists in that state call ClearClasses
    // themselves.
    if (m_schools->currentIndex() < 0 || m_schoolYears->currentIndex() < 0)
        return;
    ClearClasses();
    // Selects before loading, because LoadContacts asks the combo for the class while LoadPupils
    // gets the id directly. The presets are then zeroed, so that a later change of year or school
    // does not jump back to the first class.
    const auto applyPreset = [this] {
        if (m_presetClass > 0) {
            SelectClass(m_presetClass);
            LoadPupils(m_presetClass);
            LoadContacts();
        }
        m_presetYear = m_presetSchool = m_presetClass = 0;
    };
    // The presets are used up even when the read fails; otherwise they would steer the next load
    // that succeeds. The exception still goes on to the caller.
    try {
        FillCombo(*m_classes,
                  *FacadeProxy::Call(m_module->Session(), GetClasses, ChosenId(*m_schoolYears), ChosenId(*m_schools), false),
                  kClassId);
    } catch (...) {
        applyPreset();
        throw;
    }
    applyPreset();
}

// Empties the class combo along with both lists, so SelectedClassId becomes 0 and the buttons that
// need a class are disabled.
void TfrmClassAdmin::ClearClasses()
{
    m_classes->clear();
    m_pupils->clear();
    m_contacts->clear();
    UpdateButtons();
}

// Changes the selection only; pupils and contacts must be loaded separately. An id that is not
// listed leaves no class chosen.
void TfrmClassAdmin::SelectClass(int classId)
{
    m_classes->setCurrentIndex(m_classes->findData(classId));
}

int TfrmClassAdmin::SelectedClassId() const
{
    return ChosenId(*m_classes);
}

// A view date that cannot be read, or a failing read, leaves the list empty.
void TfrmClassAdmin::LoadPupils(int classId)
{
    m_pupils->clear();
    const QDate day = m_viewDate();
    // The old rows are already gone at this point, so a missing date or class shows an empty list
    // and not the pupils of the previous class.
    if (!day.isValid() || classId <= 0)
        return;
    std::unique_ptr<DataSet> pupils;
    try {
        pupils = FacadeProxy::Call(m_module->Session(), GetClassPupils, classId, day.startOfDay(), false);
    } catch (const Exception&) {
        return;
    }
    const QList<QIcon>& images = ImageModule2().Common_Images16().Icons();
    for (pupils->First(); !pupils->Eof(); pupils->Next()) {
        auto* item = new QTreeWidgetItem(m_pupils);
        item->setText(CodeNumberColumn, FormatCodeNumber(pupils->FieldByName(kCodeNumber).AsString(),
                                                         pupils->FieldByName(kCodeNumberType).AsString(),
                                                         pupils->FieldByName(kBirthDate).AsDateTime()));
        const QString sex = pupils->FieldByName(kSex).AsString().trimmed();
        // The sex is compared after trimming, so padded values match too. A value other than M or
        // F gives -1 and the row gets no icon.
        const int image = sex == u"M" ? kMaleImage : sex == u"F" ? kFemaleImage : -1;
        // The upper bound keeps a shorter icon list from being indexed past its end.
        if (image >= 0 && image < images.size())
            item->setIcon(SexColumn, images[image]);
        item->setText(NameColumn, pupils->FieldByName(kName).AsString());
        item->setText(GradeColumn, pupils->FieldByName(kGrade).AsString());
        item->setTextAlignment(GradeColumn, Qt::AlignCenter);
        // The two hidden cells are where GetFocusedSAID, GetFocusedPatientID and PupilSAIDs later
        // get their ids from.
        item->setText(SAIDColumn, QString::number(pupils->FieldByName(kSAID).AsInteger()));
        item->setText(PatientIdColumn, QString::number(pupils->FieldByName(kPatientId).AsInteger()));
    }
    // Code numbers are read whole.
    m_pupils->setColumnWidth(CodeNumberColumn, kCodeNumberWidth);
    // The width was set back to its default just before, so that long code numbers of a previously
    // shown class do not keep the column wide.
    WidenColumnToContents(*m_pupils, CodeNumberColumn);
}

// Rebuilds the rows for the class chosen in the combo, which also drops the focused and selected
// rows.
void TfrmClassAdmin::ReloadPupils()
{
    if (SelectedClassId() > 0)
        LoadPupils(SelectedClassId());
}

// Takes the class from the combo, so the selection must be set before the call. Unlike in
// LoadPupils, a failing read is passed on to the caller.
void TfrmClassAdmin::LoadContacts()
{
    m_contacts->clear();
    if (SelectedClassId() <= 0)
        return;
    auto contacts = FacadeProxy::Call(m_module->Session(), GetClassContacts, SelectedClassId());
    for (contacts->First(); !contacts->Eof(); contacts->Next()) {
        auto* item = new QTreeWidgetItem(m_contacts);
        item->setText(ContactNameColumn, contacts->FieldByName(kName).AsString());
        item->setText(ContactTitleColumn, contacts->FieldByName(kTitle).AsString());
        item->setText(PersonIdColumn, QString::number(contacts->FieldByName(kPersonId).AsInteger()));
    }
}

// A snapshot for the dialogs: the view date is asked for at the moment of the call, and ids
// without a choice are 0. The order of the values must follow the fields of TClassAdminScope.
TClassAdminScope TfrmClassAdmin::Scope() const
{
    return {m_module, ChosenId(*m_schoolYears), ChosenId(*m_schools), SelectedClassId(), m_yearStart, m_yearEnd, m_viewDate()};
}

// Focus means the current row, which is not the same as the selection: editing and the preview
// work on this one row, while removal works on the selected rows.
int TfrmClassAdmin::GetFocusedSAID() const
{
    return CellNumber(*m_pupils, SAIDColumn);
}

int TfrmClassAdmin::GetFocusedPatientID() const
{
    return CellNumber(*m_pupils, PatientIdColumn);
}

int TfrmClassAdmin::GetFocusedContactID() const
{
    return CellNumber(*m_contacts, PersonIdColumn);
}

// Walks the rows instead of asking for the selected items, because Qt does not promise the order
// of the latter.
QList<int> TfrmClassAdmin::PupilSAIDs(bool all) const
{
    QList<int> saids;
    for (int row = 0; row < m_pupils->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_pupils->topLevelItem(row);
        if (all || item->isSelected())
            saids << item->text(SAIDColumn).toInt();
    }
    return saids;
}

// Schools and school years are kept only by a user with an admin level.
void TfrmClassAdmin::UpdateButtons()
{
    const auto button = [this](const char* name) { return findChild<QPushButton*>(QString::fromLatin1(name)); };
    // The null test lets this run before Initialize, when the user counts as having no admin
    // level.
    const bool admin = m_module && m_module->AdminLevel() != 0;
    const bool year = m_schoolYears->currentIndex() >= 0;
    const bool school = m_schools->currentIndex() >= 0;
    const bool chosenClass = SelectedClassId() > 0;
    button("btnNewSchoolYear")->setEnabled(admin);
    button("btnDeleteSchoolYear")->setEnabled(admin && year);
    button("btnNewSchool")->setEnabled(admin);
    button("btnDeleteSchool")->setEnabled(admin && school);
    button("btnDeleteClass")->setEnabled(chosenClass);
    button("btnEditClass")->setEnabled(chosenClass);
    button("btnNewStudent")->setEnabled(chosenClass);
    const bool pupilsPage = m_pages->currentIndex() == PupilsPage;
    // The edit and remove buttons serve both pages, so the page shown decides which list's focused
    // row counts. An id of -1 means no row and disables them.
    const bool focused = pupilsPage ? GetFocusedSAID() >= 0 : GetFocusedContactID() >= 0;
    button("btnEditSchoolAddendance")->setEnabled(focused);
    button("btnDeleteStudent")->setEnabled(focused);
    button("btnMentors")->setEnabled(pupilsPage && focused);
    // Classes depend on the selections and not on the admin level: with level 0, a chosen year and
    // a chosen school, a new class is possible while a new school year is not.
    button("btnNewClass")->setEnabled(year && school);
}

// Skips the rendering while the slide is minimized or no module is set. The slide's Tag property
// holds the SAID on display, or 0 once the preview has been cleared.
void TfrmClassAdmin::RefreshPreview()
{
    if (m_previewSlide->IsMiniMized() || !m_module)
        return;
    const int said = GetFocusedSAID();
    if (said < 0) {
        m_preview->Clear();
        m_previewSlide->setProperty("Tag", 0);
        return;
    }
    m_module->RenderPupilPreview(*m_preview, said);
    m_previewSlide->setProperty("Tag", said);
}

bool TfrmClassAdmin::Confirm(const QString& question)
{
    return ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrNo;
}

void TfrmClassAdmin::Inform(const QString& message)
{
    ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
}

void TfrmClassAdmin::NewSchoolYear()
{
    TfrmSchoolYear dialog(this, *m_module);
    if (dialog.exec() == QDialog::Accepted) {
        ClearClasses();
        LoadSchoolYears();
        // Takes the last entry, so this relies on GetSchoolYears returning the new year at the
        // end. Setting the index does not trigger the combo's handler, hence the explicit
        // SchoolYearChanged after it.
        m_schoolYears->setCurrentIndex(m_schoolYears->count() - 1);
        SchoolYearChanged();
        m_changed();
    }
    UpdateButtons();
}

void TfrmClassAdmin::DeleteSchoolYear()
{
    if (!Confirm(tr("Do you want to delete selected school year?")))
        return;
    if (m_schoolYears->currentIndex() >= 0) {
        const int year = ChosenId(*m_schoolYears);
        // A year may go only when it has no classes. The 0 stands in the place of the school, just
        // as DeleteSchool passes 0 in the place of the year.
        if (FacadeProxy::Call(m_module->Session(), GetClasses, year, 0, false)->IsEmpty()) {
            m_module->DeleteSchoolYear(year);
            // Needed because the reload can end without a chosen year; LoadClasses then returns
            // before it clears the lists of the deleted year.
            ClearClasses();
            LoadSchoolYears();
            m_changed();
            m_schoolYearLabel->setText(tr("School year:"));
        } else {
            Inform(tr("School year contains classes, delete operation will be aborted."));
        }
    }
    UpdateButtons();
}

void TfrmClassAdmin::NewSchool()
{
    TZVAddressFormList addresses(this);
    if (addresses.exec() != QDialog::Accepted || addresses.SelectedAddressID() <= 0)
        return;
    FacadeProxy::Call(m_module->Session(), SetSchoolActive, addresses.SelectedAddressID(), true);
    // The preset makes LoadSchools select the school just added. LoadClasses zeroes it again once
    // a year is chosen as well.
    m_presetSchool = addresses.SelectedAddressID();
    LoadSchools();
    ClearClasses();
    UpdateButtons();
}

void TfrmClassAdmin::DeleteSchool()
{
    if (!Confirm(tr("Do you want to delete selected school?")) || m_schools->currentIndex() < 0)
        return;
    const int school = ChosenId(*m_schools);
    if (!FacadeProxy::Call(m_module->Session(), GetClasses, 0, school, false)->IsEmpty()) {
        Inform(tr("School contains classes, delete operation will be aborted."));
        return;
    }
    // The school's address is not deleted; the school only loses its active flag and so drops out
    // of the filtered combo.
    FacadeProxy::Call(m_module->Session(), SetSchoolActive, school, false);
    LoadSchools();
    ClearClasses();
    UpdateButtons();
}

void TfrmClassAdmin::NewClass()
{
    TfrmSchoolClass dialog(this, Scope());
    // An id of 0 asks the dialog for a new class, where EditClass passes the id of the chosen one.
    dialog.SetupClass(0);
    if (dialog.exec() == QDialog::Accepted) {
        // Reloading empties the combo's selection and both lists, so the saved class is selected
        // again by its id and its rows are loaded explicitly. SelectClass has to come before
        // LoadContacts, which reads the combo.
        LoadClasses();
        SelectClass(dialog.SavedClassId());
        LoadPupils(dialog.SavedClassId());
        LoadContacts();
        m_changed();
    }
    UpdateButtons();
}

void TfrmClassAdmin::EditClass()
{
    if (SelectedClassId() <= 0)
        return;
    TfrmSchoolClass dialog(this, Scope());
    dialog.SetupClass(SelectedClassId());
    if (dialog.exec() == QDialog::Accepted) {
        LoadClasses();
        SelectClass(dialog.SavedClassId());
        LoadPupils(dialog.SavedClassId());
        LoadContacts();
        m_changed();
    }
    UpdateButtons();
}

void TfrmClassAdmin::DeleteClass()
{
    if (!Confirm(tr("Do you want to delete selected class?")) || SelectedClassId() <= 0)
        return;
    const FacadeSession session = m_module->Session();
    const int classId = SelectedClassId();
    // The three checks run before the deletion so that the user learns what still hangs on the
    // class; the first one that finds rows ends the command.
    if (!FacadeProxy::Call(session, GetClassPupils, classId, m_viewDate().startOfDay(), false)->IsEmpty())
        return Inform(tr("School class contains pupils, delete operation will be aborted."));
    if (!FacadeProxy::Call(session, GetClassContacts, classId)->IsEmpty())
        return Inform(tr("School class contains contact persons, delete operation will be aborted."));
    if (!FacadeProxy::Call(session, GetClassNotes, classId)->IsEmpty())
        return Inform(tr("School class contains notes, delete operation will be aborted"));
    // The pupil check above asks about the view date, so the deletion can still be refused after
    // it has passed. Such an EOleException is reported as remaining pupils, while other exceptions
    // pass through.
    try {
        m_module->DeleteClass(classId);
    } catch (const EOleException&) {
        return Inform(tr("School class contains pupils, delete operation will be aborted."));
    }
    LoadClasses();
    m_changed();
}

void TfrmClassAdmin::AddPupil()
{
    const int classId = SelectedClassId();
    if (classId <= 0)
        return;
    const int patientId = ChooseOnePatientID(true);
    if (!patientId)
        return;
    AddPupilToClassChecked(patientId, classId);
    LoadPupils(classId);
    m_changed();
}

// Looks for attendances of the pupil in the chosen school year, in whatever class. With none he is
// added at once; with one, the first row's patient goes to EditAttendance in move mode, so the
// result then depends on the dialog.
bool TfrmClassAdmin::AddPupilToClassChecked(int patientId, int classId)
{
    auto attendances = FacadeProxy::Call(m_module->Session(), GetPupilAttendances, patientId, ChosenId(*m_schoolYears));
    if (attendances->IsEmpty()) {
        AddPupilToClass(patientId, classId);
        return true;
    }
    attendances->First();
    return EditAttendance(attendances->FieldByName(kPatientId).AsInteger(), true);
}

// The attendance starts on the view date when that lies inside the school year, else with it.
void TfrmClassAdmin::AddPupilToClass(int patientId, int classId)
{
    const FacadeSession session = m_module->Session();
    auto row = FacadeProxy::Call(session, NewPupilAttendance);
    row->Append();
    row->FieldByName(kClassId).SetAsInteger(classId);
    row->FieldByName(kPatientId).SetAsInteger(patientId);
    row->FieldByName(kEndDate).SetAsDateTime(m_yearEnd.startOfDay());
    const QDate view = m_viewDate();
    // Both comparisons are strict. In a year running from day 1 to day 300, a view date on day 120
    // starts the attendance on day 120, while day 300 or day 350 starts it on day 1. An invalid
    // date compares below a valid one and so gives the year's start too.
    row->FieldByName(kStartDate).SetAsDateTime((view > m_yearStart && view < m_yearEnd ? view : m_yearStart).startOfDay());
    // The row is posted before the data set goes to the facade, so that the save gets a completed
    // row.
    row->Post();
    FacadeProxy::Call(session, SavePupilAttendances, *row);
}

bool TfrmClassAdmin::EditAttendance(int patientId, bool moveMode)
{
    // Also catches the -1 that GetFocusedPatientID returns without a focused row.
    if (patientId <= 0)
        return false;
    TfrmEditAddendance dialog(this, Scope());
    // Setup can complete a move by itself and then returns true, in which case the dialog is not
    // shown. Otherwise the user has to accept it, and a cancel leaves the list as it is.
    const bool moved = dialog.Setup(moveMode, patientId, GetFocusedSAID());
    if (!moved && dialog.exec() != QDialog::Accepted)
        return false;
    ReloadPupils();
    m_changed();
    return true;
}

void TfrmClassAdmin::RemovePupils()
{
    // The ids are collected first, so the deletions do not depend on the list rows. What is
    // deleted is the attendance behind each row, not the patient.
    const QList<int> saids = PupilSAIDs(false);
    if (!saids.isEmpty()) {
        if (ShowMessageDlg(tr("Do you want to delete selected pupils?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
            return;
        for (const int said : saids)
            m_module->DeletePupilAttendance(said);
    }
    ReloadPupils();
    UpdateButtons();
    m_changed();
}

void TfrmClassAdmin::AddContact()
{
    if (SelectedClassId() <= 0)
        return;
    TSchoolFormTeacherNew dialog(this, Scope());
    dialog.Setup(0);
    dialog.exec();
    // The dialog's result is not looked at; reading the list again shows the stored state whether
    // it was accepted or cancelled.
    LoadContacts();
}

void TfrmClassAdmin::EditContact()
{
    if (SelectedClassId() <= 0)
        return;
    TSchoolFormTeacherNew dialog(this, Scope());
    // Passes the person id of the focused row, where AddContact passes 0 for a new contact.
    dialog.Setup(GetFocusedContactID());
    dialog.exec();
    LoadContacts();
}

void TfrmClassAdmin::RemoveContacts()
{
    const QList<QTreeWidgetItem*> selected = m_contacts->selectedItems();
    if (!selected.isEmpty()) {
        if (ShowMessageDlg(tr("Do you want to delete selected contact persons?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
            return;
        // The items belong to the list, and LoadContacts destroys them when it clears it, so the
        // reload has to wait until the loop is done. A contact is removed by class and person
        // together.
        for (const QTreeWidgetItem* item : selected)
            m_module->DeleteClassContact(SelectedClassId(), item->text(PersonIdColumn).toInt());
        LoadContacts();
    }
    UpdateButtons();
}

void TfrmClassAdmin::EditMentors()
{
    const int patientId = GetFocusedPatientID();
    if (patientId <= 0)
        return;
    TSchoolPupilMentorNew dialog(this, *m_module, m_viewDate(), m_yearEnd);
    // Mentors are looked up by pupil and school, so the chosen class is not passed.
    dialog.Setup(patientId, ChosenId(*m_schools));
    dialog.exec();
    UpdateButtons();
}

} // namespace qor
