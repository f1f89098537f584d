/*
 * Lets a user enter or change a patient's case: its header, care providers, diagnosis or health
 * issue, plan of occasions with activities, and linked attachments. The constructor only builds
 * and connects the controls; InitializeFrame then fills the choice lists, loads or creates the
 * case's five row sets and applies the casebook's patient. The plan is edited in m_plan and the
 * two plan lists are redrawn from it, with a row's sort order as the key between them. The other
 * values live in the controls until Save writes them into the row sets and sends these in one
 * SaveCase call. Edits go through MarkModified, which with UpdateControls decides whether Save is
 * enabled.
 */
#include "Case_Edit.h"

#include "CaseImages.h"
#include "CasePlanItemDialog.h"
#include "Case_Data.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "DropDownWidth.h"
#include "FacadeProxy.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "HealthIssueFacade.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OccasionTemplateFacade.h"
#include "OptionalDateEdit.h"
#include "PartyToolBars.h"
#include "PatientFinder.h"
#include "USelectUsers.h"
#include "UZVAddressCard.h"
#include "ZVAttatchmentTree.h"
#include "ZVAutoCorrection.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"
#include "uframeAttatchment.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

// Ties the Save button to its entry in the frame's tool bar states: BuildControls sets it as the
// "tag" property and UpdateControls looks the state up by the same number.
constexpr int kSaveButtonTag = 7;
// The entry kind of a diagnosis combo item, which the delegate reads to choose font and columns.
constexpr int kKindRole = Qt::UserRole;
constexpr int kDataRowRole = Qt::UserRole + 1;
// Equals kKindRole in value, which does no harm because it is used on the plan lists and not on
// the diagnosis combo.
constexpr int kSortOrderRole = Qt::UserRole;
// The limit applies to one GetPatientDiagnoses call, and LoadDiagnoses makes two, so the list can
// hold this many chronic diagnoses and as many contact diagnoses.
constexpr int kMaxDiagnoses = 100;
constexpr int kMaxDropDownRows = 16;

// A null field reads as empty text, so callers can put the result into an entry text without a
// check.
QString Trimmed(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QString() : rows.FieldByName(field).AsString().trimmed();
}

// A null date gives empty text, which leaves the date column of the entry blank.
QString DateText(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QString() : DateToShortStr(false, rows.FieldByName(field).AsDateTime());
}

// The three columns of a diagnosis entry's text "|date|code|name|".
QStringList EntryColumns(const QString& text)
{
    // "|1 May|A10|Diabetes|" splits into five parts, the first and last empty, so the columns are
    // parts 1 to 3. Text without bars, such as a prompt, gives one part and is padded below so
    // that these indexes exist.
    QStringList parts = text.split(QLatin1Char('|'));
    while (parts.size() < 5)
        parts.append(QString());
    return {parts[1], parts[2], parts[3]};
}

// Headings bold; the prompt and the headings as plain text 2 pixels in; the others in the date,
// code and name columns at 6, 76 and 120 pixels.
class TDiagnosisDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style draws the row without its text and the text is then painted by hand in columns.
    // The kind comes from kKindRole, which FillDiagnoses sets on the items.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        // Blanked so that the style paints only background and selection; otherwise the raw text
        // with its bars would show beneath the columns.
        item.text.clear();
        item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const auto kind = static_cast<TDiagnosisEntryKind>(index.data(kKindRole).toInt());
        // Font and pen are changed below; without save and restore they would carry over to
        // whatever the view paints next.
        painter->save();
        QFont font = item.font;
        font.setBold(kind == TDiagnosisEntryKind::Heading);
        painter->setFont(font);
        // A selected row has the highlight as background, so its text needs the matching palette
        // colour to stay readable.
        painter->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect r = item.rect;
        if (kind == TDiagnosisEntryKind::Heading || kind == TDiagnosisEntryKind::Prompt) {
            painter->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        } else {
            // The columns adjoin: the date takes 6 to 76, the code 76 to 120 and the name the rest
            // of the row.
            const QStringList columns = EntryColumns(text);
            // A sub diagnosis has an empty date column and stands below the diagnosis it belongs
            // to, so the date is drawn for the main entry alone.
            if (kind == TDiagnosisEntryKind::Diagnosis)
                painter->drawText(QRect(r.left() + 6, r.top(), 70, r.height()), Qt::AlignVCenter, columns[0]);
            painter->drawText(QRect(r.left() + 76, r.top(), 44, r.height()), Qt::AlignVCenter, columns[1]);
            painter->drawText(QRect(r.left() + 120, r.top(), r.width() - 120, r.height()), Qt::AlignVCenter, columns[2]);
        }
        painter->restore();
    }
};

// The name matters as much as the caption: ConnectEdits and UpdateControls find the buttons by it.
QPushButton* NamedButton(QWidget* owner, const QString& name, const QString& caption)
{
    return Named(new QPushButton(caption, owner), name);
}

// Serves both the occasion list and the activity list, which therefore share columns and the place
// of the sort order.
QTreeWidget* PlanList(QWidget* owner, const QString& name)
{
    auto* list = Named(new QTreeWidget(owner), name);
    list->setColumnCount(5);
    list->setHeaderLabels({TfrmCaseEdit::tr("Name"), TfrmCaseEdit::tr("Deviation"), TfrmCaseEdit::tr("Status"),
                           TfrmCaseEdit::tr("Comment"), QString()});
    // The hidden column carries the row's sort order under kSortOrderRole, the link from a row
    // back to its item in m_plan.
    list->setColumnHidden(4, true);
    // The rows have no children, so the space for expand marks is removed here and in the next
    // line.
    list->setRootIsDecorated(false);
    list->setIndentation(0);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    list->setColumnWidth(0, 180);
    list->setColumnWidth(1, 64);
    list->setColumnWidth(2, 50);
    return list;
}

// Fills a row of either plan list. The caller decides what counts as a deviation; the sort order
// must be the item's own in m_plan, since the button handlers look the item up by it.
void FillPlanRow(QTreeWidgetItem& row, const QString& name, bool deviation, int status, const QString& comment, int sortOrder)
{
    row.setText(0, name);
    row.setIcon(1, deviation ? CaseActionIcons().at(ciDeviation) : QIcon());
    row.setIcon(2, CaseStatusIcon(status));
    // The row shows one line, so a comment "a\r\nb" becomes "a b": the carriage return is dropped
    // and the line feed turns into a space.
    row.setText(3, QString(comment).remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    row.setData(4, kSortOrderRole, sortOrder);
}

// Returns -1 without a list or a focused row. Sort orders start at 0, so -1 cannot be mistaken for
// a row.
int FocusedSortOrder(const QTreeWidget* list)
{
    const QTreeWidgetItem* item = list ? list->currentItem() : nullptr;
    return item ? item->data(4, kSortOrderRole).toInt() : -1;
}

// Focuses the first row with this sort order. Without a match, as for -1, the current row is left
// as it is, so callers pass -1 after refilling a list to focus nothing.
void FocusSortOrder(QTreeWidget& list, int sortOrder)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (list.topLevelItem(i)->data(4, kSortOrderRole).toInt() == sortOrder) {
            list.setCurrentItem(list.topLevelItem(i));
            return;
        }
}

// Copies the fields that occasions and activities have in common. An activity's module command is
// not among them; btnEditActivityClick hands it over separately.
template <typename Item>
void CopyIntoDialog(TCasePlanItemDialog& dialog, const Item& item)
{
    dialog.Name = item.Name;
    dialog.Date = item.Date;
    dialog.Status = item.Status;
    dialog.Comment = item.Comment;
    dialog.Deviation = item.Deviation;
}

// The reverse of CopyIntoDialog. An activity's Module is not set here, so the activity handlers
// copy it from the dialog afterwards.
template <typename Item>
Item FromDialog(const TCasePlanItemDialog& dialog)
{
    Item item;
    item.Name = dialog.Name;
    item.Date = dialog.Date;
    // A negative status from the dialog is stored as 0, the value of an active item.
    item.Status = dialog.Status < 0 ? 0 : dialog.Status;
    item.Comment = dialog.Comment;
    item.Deviation = dialog.Deviation;
    return item;
}

} // namespace

// No facade is called here: the case types, casebooks and the case itself are read in
// InitializeFrame.
TfrmCaseEdit::TfrmCaseEdit(QWidget* owner, TZVBusDispatcher& bus) : TZVToolFrame(owner, bus)
{
    SetModuleId(TModuleID::micaseplan);
    SetCaption(tr("New Case"));
    SetHelpContext(this, TZVCaseData::kEditorHelp);
    BuildControls();
}

TfrmCaseEdit::~TfrmCaseEdit() = default;

// Order matters here. The pages must be in the tab widget before ConnectEdits runs, because it
// searches the frame's children for the buttons and throws when one is not found.
void TfrmCaseEdit::BuildControls()
{
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSave->setProperty("tag", kSaveButtonTag);
    // Stays off until UpdateControls finds a state for the tag that allows saving.
    m_btnSave->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmCaseEdit::btnSaveClick);

    QWidget* paper = BackPanel();
    // Only the width is fixed: the height follows the pages' layouts, so that a small frame
    // scrolls the page instead of squeezing its controls.
    paper->setMinimumWidth(640);
    m_pages = Named(new QTabWidget(paper), QStringLiteral("PageControl1"));
    m_pages->addTab(BuildCasePage(), tr("Case"));
    m_pages->addTab(BuildPlanPage(), tr("Plan"));
    m_links = Named(new TfrmAttatchments(m_pages), QStringLiteral("frmAttatchments1"));
    m_pages->addTab(m_links, tr("Linked attachments"));
    m_versionInfo = Named(new TfrmVersionInfo(paper), QStringLiteral("VersionInfo"));
    // Shown by ApplyParams for an existing case; a new one has no version to describe.
    m_versionInfo->setVisible(false);
    auto* layout = new QVBoxLayout(paper);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_versionInfo);
    // Page 1 is the plan. The first visit focuses occasion 0 so that its activities appear at
    // once; an occasion the user has already focused is left alone.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1 && !m_plan.IsEmpty() && FocusedOccasion() < 0)
            FocusOccasion(0);
    });
    ConnectEdits();
}

// The page is created without a parent and gets one when BuildControls adds it to the tab widget.
QWidget* TfrmCaseEdit::BuildCasePage()
{
    auto* page = new QWidget;
    m_edtName = Named(new QLineEdit(page), QStringLiteral("edtName"));
    // Limits typing to the size of the name field in the case row.
    m_edtName->setMaxLength(kNameSize);
    m_cmbCaseTypes = Named(new QComboBox(page), QStringLiteral("cmbCaseTypes"));
    m_cmbCaseBook = Named(new QComboBox(page), QStringLiteral("cmbCaseBook"));
    auto* status = Named(new QGroupBox(tr("Status"), page), QStringLiteral("rdoGrpStatus"));
    auto* statusLayout = new QHBoxLayout(status);
    // The position in this list is the stored status: 0 active, 1 pending, 2 ended. LoadHeader and
    // WriteCaseRow rely on it, so the order must not change.
    for (const QString& text : {tr("Active"), tr("Pending"), tr("Ended")}) {
        // The number is the list size before the button is appended, so the names run from
        // rdoStatus0 to rdoStatus2.
        auto* button = Named(new QRadioButton(text, status), QStringLiteral("rdoStatus%1").arg(m_statusButtons.size()));
        statusLayout->addWidget(button);
        m_statusButtons.append(button);
    }
    m_calFrom = Named(new TZVDateEdit(Now().date(), page), QStringLiteral("calFrom"));
    m_calFrom->setCalendarPopup(true);
    m_calTo = Named(new TOptionalDateEdit(page), QStringLiteral("calTo"));
    // A new case starts without an end date, which WriteCaseRow stores as null.
    m_calTo->Clear();
    m_memComment = Named(new QPlainTextEdit(page), QStringLiteral("memComment"));
    m_memComment->setMaximumHeight(70);
    AutoCorrection().Attach(m_memComment);

    m_lbCareLiables = Named(new QListWidget(page), QStringLiteral("lbCareLiables"));
    m_lbCareLiables->setMaximumHeight(70);
    auto* careButtons = new QVBoxLayout;
    careButtons->addWidget(NamedButton(page, QStringLiteral("btnAddCareliable"), tr("&Add...")));
    careButtons->addWidget(NamedButton(page, QStringLiteral("btnDelCareLiable"), tr("&Delete")));
    careButtons->addStretch();

    m_patientCard = Named(new TZVPatientAddressCard(page), QStringLiteral("PatientCard1"));
    InitPatientAddressCard(*m_patientCard);
    m_patientCard->setMinimumHeight(100);
    ClearPatientCard();
    auto* patientButtons = new QVBoxLayout;
    patientButtons->addWidget(NamedButton(page, QStringLiteral("btnAddPatient"), tr("Add...")));
    patientButtons->addWidget(NamedButton(page, QStringLiteral("btnRemove"), tr("Delete")));
    patientButtons->addStretch();

    auto* problem = new QGroupBox(page);
    m_rdoDiagnose = Named(new QRadioButton(tr("Diagnose"), problem), QStringLiteral("rdoDiagnose"));
    m_rdoHealthIssue = Named(new QRadioButton(tr("Health issue"), problem), QStringLiteral("rdoHealthIssue"));
    m_cmbDiagnoses = Named(new QComboBox(problem), QStringLiteral("cmbDiagnoses"));
    m_cmbDiagnoses->setItemDelegate(new TDiagnosisDelegate(m_cmbDiagnoses));
    m_edtCode = Named(new QLineEdit(problem), QStringLiteral("edtCode"));
    m_edtCode->setReadOnly(true);
    m_edtText = Named(new QLineEdit(problem), QStringLiteral("edtText"));
    m_edtText->setReadOnly(true);
    // A hidden field that holds the data row id of the chosen diagnosis or health issue. The two
    // radio buttons tell which of the two it is, and WriteCaseRow reads both.
    m_edtDataRowID = Named(new QLineEdit(problem), QStringLiteral("edtDataRowID"));
    m_edtDataRowID->setVisible(false);
    auto* problemLayout = new QGridLayout(problem);
    // The layout makes both radio buttons children of this widget. Radio buttons exclude their
    // siblings, so this pair and the status buttons, which sit in their own group box, do not
    // uncheck each other.
    auto* kinds = Named(new QWidget(problem), QStringLiteral("rdoGrpDiagnose"));
    auto* kindLayout = new QHBoxLayout(kinds);
    kindLayout->setContentsMargins(0, 0, 0, 0);
    kindLayout->addWidget(m_rdoDiagnose);
    kindLayout->addWidget(m_rdoHealthIssue);
    kindLayout->addStretch();
    problemLayout->addWidget(kinds, 0, 0, 1, 4);
    problemLayout->addWidget(m_cmbDiagnoses, 1, 0, 1, 4);
    problemLayout->addWidget(new QLabel(tr("Code:"), problem), 2, 0);
    problemLayout->addWidget(m_edtCode, 2, 1);
    problemLayout->addWidget(new QLabel(tr("Text:"), problem), 2, 2);
    problemLayout->addWidget(m_edtText, 2, 3);
    problemLayout->addWidget(NamedButton(problem, QStringLiteral("btnClear"), tr("Clear")), 3, 3, Qt::AlignRight);

    auto* form = new QGridLayout(page);
    int row = 0;
    // Adds a row with caption, field and, where given, a column of buttons to the right, and moves
    // the shared row counter on.
    const auto addRow = [&](const QString& caption, QWidget* field, QLayout* side = nullptr) {
        auto* label = NewFieldLabel(caption, *field);
        form->addWidget(label, row, 0, Qt::AlignTop);
        form->addWidget(field, row, 1);
        if (side)
            form->addLayout(side, row, 2);
        ++row;
    };
    addRow(tr("Name:"), m_edtName);
    addRow(tr("Case types:"), m_cmbCaseTypes);
    addRow(tr("Casebook:"), m_cmbCaseBook);
    form->addWidget(status, row++, 1);
    auto* period = new QHBoxLayout;
    period->addWidget(m_calFrom);
    period->addWidget(new QLabel(tr("To:"), page));
    period->addWidget(m_calTo);
    period->addStretch();
    form->addWidget(new QLabel(tr("From:"), page), row, 0);
    form->addLayout(period, row++, 1);
    addRow(tr("Comment:"), m_memComment);
    addRow(tr("Care providers(s):"), m_lbCareLiables, careButtons);
    addRow(tr("Patient:"), m_patientCard, patientButtons);
    // Spans the field and button columns, as this group keeps its button inside.
    form->addWidget(problem, row++, 1, 1, 2);
    form->setColumnStretch(1, 1);
    // The counter now points past the last row; stretching that empty row takes the spare height,
    // so the fields stay at the top.
    form->setRowStretch(row, 1);
    return page;
}

// Builds list and buttons for one level of the plan and hands the list back through the reference.
// The kind becomes part of the object names: "Occasion" gives tlOccasion, btnNewOccasion and
// btnOccasionUp, the names used in ConnectEdits and UpdatePlanButtons.
QWidget* TfrmCaseEdit::BuildPlanGroup(const QString& title, const QString& kind, QTreeWidget*& list)
{
    auto* group = new QGroupBox(title);
    list = PlanList(group, QStringLiteral("tl") + kind);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NamedButton(group, QStringLiteral("btnNew") + kind, tr("New...")));
    buttons->addWidget(NamedButton(group, QStringLiteral("btnEdit") + kind, tr("Edit...")));
    buttons->addWidget(NamedButton(group, QStringLiteral("btnDelete") + kind, tr("Delete")));
    buttons->addStretch();
    buttons->addWidget(NamedButton(group, QStringLiteral("btn") + kind + QStringLiteral("Up"), QStringLiteral("▲")));
    buttons->addWidget(NamedButton(group, QStringLiteral("btn") + kind + QStringLiteral("Down"), QStringLiteral("▼")));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    return group;
}

// Occasions stand above activities because the lower list shows the activities of the occasion
// focused in the upper one.
QWidget* TfrmCaseEdit::BuildPlanPage()
{
    auto* page = new QWidget;
    m_cboTemplates = Named(new QComboBox(page), QStringLiteral("cboTemplates"));
    auto* templates = new QFormLayout;
    templates->addRow(tr("Template:"), m_cboTemplates);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(templates);
    layout->addWidget(BuildPlanGroup(tr("&Occasion"), QStringLiteral("Occasion"), m_tlOccasion), 1);
    layout->addWidget(BuildPlanGroup(tr("&Activity"), QStringLiteral("Activity"), m_tlActivity), 1);
    return page;
}

// Finds a button by object name anywhere below the frame. An unknown name throws, so a misspelt or
// renamed button shows up when the editor is constructed rather than as a button that does
// nothing.
QPushButton& TfrmCaseEdit::Button(const QString& name) const
{
    auto* button = findChild<QPushButton*>(name);
    if (!button)
        throw Exception(QStringLiteral("The case editor has no button ") + name);
    return *button;
}

// A status outside 0 to 2 falls back to the first button, so the list must already be filled.
QRadioButton& TfrmCaseEdit::StatusButton(int status) const
{
    return *m_statusButtons.value(status, m_statusButtons.front());
}

// Runs once, after the controls exist. The choice of signal matters: clicked, activated and
// textEdited report the user's actions, while textChanged and dateChanged also fire when code
// fills a control.
void TfrmCaseEdit::ConnectEdits()
{
    const auto mark = [this] { MarkModified(); };
    connect(m_edtName, &QLineEdit::textEdited, this, mark);
    // Unlike textEdited, this also fires when LoadHeader sets the text; LoadCase does its loading
    // within a TZVFrameBusyScope.
    connect(m_memComment, &QPlainTextEdit::textChanged, this, mark);
    connect(m_calFrom, &QDateEdit::dateChanged, this, mark);
    connect(m_calTo, &QDateEdit::dateChanged, this, mark);
    // The period is checked when the field is left and not while typing, since a half-typed date
    // may well lie before the start.
    connect(m_calTo, &QDateEdit::editingFinished, this, &TfrmCaseEdit::ToDateLeft);
    // Uses clicked because LoadHeader calls setChecked: showing an ended case must not put today's
    // date over its stored end date.
    for (int status = 0; status < m_statusButtons.size(); ++status)
        connect(m_statusButtons[status], &QRadioButton::clicked, this, [this, status] { StatusClicked(status); });
    // Choosing a type replaces the case name with the type's text, even a name typed before, and
    // focuses it for further editing.
    connect(m_cmbCaseTypes, &QComboBox::activated, this, [this] {
        MarkModified();
        m_edtName->setText(m_cmbCaseTypes->currentText());
        m_edtName->setFocus();
    });
    connect(m_cmbCaseBook, &QComboBox::activated, this, &TfrmCaseEdit::ChooseCaseBook);
    // Fires also when the same template is chosen again, which rebuilds the plan from the
    // template.
    connect(m_cboTemplates, &QComboBox::activated, this, [this] {
        MarkModified();
        ApplyTemplate();
    });
    connect(m_rdoDiagnose, &QRadioButton::clicked, this, &TfrmCaseEdit::DiagnoseKindClicked);
    connect(m_rdoHealthIssue, &QRadioButton::clicked, this, &TfrmCaseEdit::DiagnoseKindClicked);
    connect(m_cmbDiagnoses, &QComboBox::activated, this, &TfrmCaseEdit::ChooseDiagnosisEntry);
    connect(&Button(QStringLiteral("btnClear")), &QPushButton::clicked, this, [this] {
        ClearProblem();
        MarkModified();
    });
    connect(&Button(QStringLiteral("btnAddCareliable")), &QPushButton::clicked, this, &TfrmCaseEdit::btnAddCareliableClick);
    connect(&Button(QStringLiteral("btnDelCareLiable")), &QPushButton::clicked, this, &TfrmCaseEdit::btnDelCareLiableClick);
    connect(&Button(QStringLiteral("btnAddPatient")), &QPushButton::clicked, this, &TfrmCaseEdit::btnAddPatientClick);
    connect(&Button(QStringLiteral("btnRemove")), &QPushButton::clicked, this, &TfrmCaseEdit::btnRemoveClick);
    // The names are composed in BuildPlanGroup; a change there must be repeated here, or Button
    // throws.
    const std::pair<const char*, void (TfrmCaseEdit::*)()> planButtons[] = {
        {"btnNewOccasion", &TfrmCaseEdit::btnNewOccasionClick},
        {"btnEditOccasion", &TfrmCaseEdit::btnEditOccasionClick},
        {"btnDeleteOccasion", &TfrmCaseEdit::btnDeleteOccasionClick},
        {"btnOccasionUp", &TfrmCaseEdit::btnOccasionUpClick},
        {"btnOccasionDown", &TfrmCaseEdit::btnOccasionDownClick},
        {"btnNewActivity", &TfrmCaseEdit::btnNewActivityClick},
        {"btnEditActivity", &TfrmCaseEdit::btnEditActivityClick},
        {"btnDeleteActivity", &TfrmCaseEdit::btnDeleteActivityClick},
        {"btnActivityUp", &TfrmCaseEdit::btnActivityUpClick},
        {"btnActivityDown", &TfrmCaseEdit::btnActivityDownClick},
    };
    for (const auto& [name, handler] : planButtons)
        connect(&Button(QString::fromLatin1(name)), &QPushButton::clicked, this, handler);
    // Another occasion means another activity list, shown with no activity focused. ShowPlan
    // blocks this signal and does the same work itself.
    connect(m_tlOccasion, &QTreeWidget::currentItemChanged, this, [this] {
        ShowActivities(-1);
        UpdatePlanButtons();
    });
    connect(m_tlActivity, &QTreeWidget::currentItemChanged, this, &TfrmCaseEdit::UpdatePlanButtons);
}

// False without a party, so later code may use Party() unchecked wherever this returned true.
bool TfrmCaseEdit::InCasebook() const
{
    return Party() && Party()->GetContainerType() == ContainerType::ctCasebook;
}

// Fills the editor in a fixed order: lists first, then the case from the parameters, then what the
// casebook dictates. Loading the case before the lists would leave its type and casebook
// unselected, because they are found by their ids in the lists.
void TfrmCaseEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    {
        const TZVFrameBusyScope busy(*this);
        // The default for a new case; LoadHeader replaces it when a case is loaded.
        StatusButton(csActive).setChecked(true);
    }
    m_links->SetOwnerFrame(this);
    m_links->SetOnExecuteCommand([this](QObject* sender, const QString& text) { ExecuteCommand(sender, text); });
    // A case without a patient takes over the patient of the links that were just added. With a
    // patient already set the links do not change it.
    m_links->SetOnChange([this](TfrmAttatchments& links) {
        if (m_patientId <= 0 && links.Tree().PatientFilter() > 0)
            SetPatient(links.Tree().PatientFilter());
        MarkModified();
    });
    FillCaseTypes();
    FillCaseBooks();
    m_versionInfo->SetParty(Party());
    m_versionInfo->SetFieldNames(kVersion, kCreatedBy, kCreated);
    m_versionInfo->SetDropButtonVisible(false);
    ApplyParams();
    if (InCasebook()) {
        // The casebook's patient and type first: the diagnosis list is theirs.
        const TZVFrameBusyScope busy(*this);
        // In a casebook the party's patient and casebook replace those read from the case, and
        // WriteCaseRow takes them from the party too.
        SetPatient(PartyPatientID());
        m_journalTypeId = Party()->JournalTypeID();
        m_cmbCaseBook->setCurrentIndex(m_cmbCaseBook->findData(m_journalTypeId));
        // The casebook is given by where the editor was opened, so it cannot be chosen here.
        m_cmbCaseBook->setEnabled(false);
        FillTemplates();
        // An existing case that shows a problem keeps its kind and text, and its list stays empty
        // until a kind is clicked. A new case or one without problem text starts with the
        // diagnoses.
        if (ViewState() == TViewState::vsNew || m_edtText->text().isEmpty()) {
            // setChecked does not emit clicked, so DiagnoseKindClicked does not run and the list
            // has to be loaded explicitly.
            m_rdoDiagnose->setChecked(true);
            LoadDiagnoses();
        }
        m_cmbCaseTypes->setFocus();
    } else {
        // DiagnoseKindClicked loads lists only in a casebook, so elsewhere the problem is shown
        // but cannot be changed.
        for (QWidget* control : std::initializer_list<QWidget*>{m_rdoDiagnose, m_rdoHealthIssue, m_cmbDiagnoses,
                                                                &Button(QStringLiteral("btnClear"))})
            control->setEnabled(false);
    }
    UpdatePlanButtons();
    UpdateControls();
}

void TfrmCaseEdit::FillCaseTypes()
{
    m_cmbCaseTypes->clear();
    const FacadeDataSet types = FacadeProxy::Call(CaseModule(*this).Session(), GetCaseTypes);
    for (types->First(); !types->Eof(); types->Next())
        m_cmbCaseTypes->addItem(types->FieldByName(kTermName).AsString(), types->FieldByName(kTermID).AsInteger());
    // A combo box selects the first item added to it when it was empty. Resetting to -1 makes the
    // user choose, and Validate can tell that nothing was chosen.
    m_cmbCaseTypes->setCurrentIndex(-1);
}

// Lists the casebooks for the login user in the current unit, with the journal type id as item
// data; LoadCase and InitializeFrame select by that id.
void TfrmCaseEdit::FillCaseBooks()
{
    m_cmbCaseBook->clear();
    TZVFrameData& frameData = SessionFrameData();
    const FacadeDataSet casebooks = FacadeProxy::Call(CaseModule(*this).Session(), OccasionTemplateFacade::GetUserJournalTypes,
                                                      frameData.UnitID(), frameData.LoginUser().ID());
    for (casebooks->First(); !casebooks->Eof(); casebooks->Next())
        m_cmbCaseBook->addItem(casebooks->FieldByName(OccasionTemplateFacade::Fields::kName).AsString(),
                               casebooks->FieldByName(OccasionTemplateFacade::Fields::kJournalTypeID).AsInteger());
    // As with the case types, no casebook may appear chosen before the user or the loaded case
    // picks one.
    m_cmbCaseBook->setCurrentIndex(-1);
}

// Depends on m_journalTypeId, so it must run again after that changes. Without a casebook the list
// stays empty.
void TfrmCaseEdit::FillTemplates()
{
    m_cboTemplates->clear();
    if (m_journalTypeId <= 0)
        return;
    const FacadeDataSet templates = FacadeProxy::Call(CaseModule(*this).Session(), OccasionTemplateFacade::GetTemplates,
                                                      m_journalTypeId);
    for (templates->First(); !templates->Eof(); templates->Next())
        m_cboTemplates->addItem(templates->FieldByName(OccasionTemplateFacade::Fields::kName).AsString(),
                                templates->FieldByName(OccasionTemplateFacade::Fields::kOccasionTemplateID).AsInteger());
    m_cboTemplates->setCurrentIndex(-1);
}

// Gives the editor its row sets, which Save later fills and sends: those of the stored case in
// vsEdit, those from NewCase in other view states. The GUID must be read first because LoadCase
// uses it.
void TfrmCaseEdit::ApplyParams()
{
    TZVModuleParamCommand params(Params());
    const QString guid = params.ParamList().GetParam(QStringLiteral("CaseGUID")).trimmed();
    if (!guid.isEmpty())
        m_caseGuid = guid;
    if (ViewState() == TViewState::vsEdit) {
        LoadCase(-1);
        SetCaption(tr("Edit Case"));
        m_versionInfo->setVisible(true);
    } else {
        auto [caseRow, occasions, activities, careProviders, links] = FacadeProxy::Call(CaseModule(*this).Session(), NewCase);
        m_case = std::move(caseRow);
        m_occasions = std::move(occasions);
        m_activities = std::move(activities);
        m_careProviders = std::move(careProviders);
        m_caseLinks = std::move(links);
        m_versionInfo->setVisible(false);
        const TZVPerson login = SessionFrameData().LoginUser();
        // When the login user is the one responsible in the party, a new case starts with that
        // user as care provider, which spares the choice that Validate demands.
        if (Party() && Party()->CareLiable().ID() == login.ID())
            AddCareProvider(login.Name(), login.ID());
        // The command that opened the editor may ask for links to be pasted; the case then counts
        // as changed from the start.
        if (Params().contains(TZVCaseData::kPasteLink)) {
            m_links->PasteLinks();
            MarkModified();
        }
    }
    UpdateControls();
}

// Version -1 reads the newest version, another number that version. The row sets stay in the
// members, since Save writes into the same sets.
void TfrmCaseEdit::LoadCase(int version)
{
    auto [caseRow, occasions, activities, careProviders,
          links] = version == -1 ? FacadeProxy::Call(CaseModule(*this).Session(), GetCase, m_caseGuid)
                                 : FacadeProxy::Call(CaseModule(*this).Session(), GetCaseVersion, m_caseGuid, version);
    m_case = std::move(caseRow);
    m_occasions = std::move(occasions);
    m_activities = std::move(activities);
    m_careProviders = std::move(careProviders);
    m_caseLinks = std::move(links);
    m_case->First();
    // Holds until the end of the method, so the controls below are filled while the frame is
    // marked busy.
    const TZVFrameBusyScope busy(*this);
    LoadHeader(*m_case);
    LoadProblem(*m_case);
    LoadCareProviders(*m_careProviders);
    m_plan = TCasePlan::FromCase(*m_occasions, *m_activities);
    // Shows the plan with nothing focused; the first occasion is focused when the Plan page is
    // opened.
    ShowPlan(-1, -1);
    // Must come before LoadLinks, which stamps m_patientId on the links it adds.
    SetPatient(m_case->FieldByName(kPatientID).AsInteger());
    m_journalTypeId = m_case->FieldByName(kJournalTypeID).AsInteger();
    // A casebook missing from the user's list gives -1 and shows none, but m_journalTypeId keeps
    // the id, so saving still writes it.
    m_cmbCaseBook->setCurrentIndex(m_cmbCaseBook->findData(m_journalTypeId));
    FillTemplates();
    LoadLinks(*m_caseLinks);
    m_versionInfo->LoadFromRow(*m_case);
    // Kept because WriteCaseRow clears the row and must put the loaded version back.
    m_version = m_case->FieldByName(kVersion).AsInteger();
}

// Copies the case row into the controls of the first page. A null start date leaves the date set
// when the page was built.
void TfrmCaseEdit::LoadHeader(DataSet& caseRow)
{
    m_edtName->setText(caseRow.FieldByName(kName).AsString());
    if (const int type = caseRow.FieldByName(kType).AsInteger(); type > 0)
        m_cmbCaseTypes->setCurrentIndex(m_cmbCaseTypes->findData(type));
    // A status without its radio item (4 of older rows) checks none and is kept on save.
    m_loadedStatus = caseRow.FieldByName(kStatus).AsInteger();
    for (int status = 0; status < m_statusButtons.size(); ++status) {
        QRadioButton& button = *m_statusButtons[status];
        // An exclusive group refuses to uncheck its checked button. Without switching this off, a
        // case of status 4 would still show the "Active" set in InitializeFrame, and saving would
        // turn 4 into 0.
        button.setAutoExclusive(false);
        button.setChecked(status == m_loadedStatus);
        button.setAutoExclusive(true);
    }
    if (!caseRow.FieldByName(kStartDate).IsNull())
        m_calFrom->setDate(caseRow.FieldByName(kStartDate).AsDateTime().date());
    // Remembers the end date last accepted, to which ToDateLeft returns after an impossible entry.
    m_acceptedTo = caseRow.FieldByName(kEndDate).IsNull() ? QDate() : caseRow.FieldByName(kEndDate).AsDateTime().date();
    m_calTo->SetDate(m_acceptedTo);
    m_memComment->setPlainText(caseRow.FieldByName(kComment).AsString());
}

// Shows the case's diagnosis or, failing that, its health issue; with both ids present the
// diagnosis is the one shown. With neither, the fields and radio buttons stay untouched.
void TfrmCaseEdit::LoadProblem(DataSet& caseRow)
{
    // While set, DiagnoseKindClicked does not clear the problem fields or reload the list.
    m_loading = true;
    const FacadeSession session = CaseModule(*this).Session();
    if (const int diagnosis = caseRow.FieldByName(kDiagnoseDataRowID).AsInteger(); diagnosis > 0) {
        const FacadeDataSet found = FacadeProxy::Call(session, GetDiagnosis, diagnosis);
        found->First();
        m_edtCode->setText(found->IsEmpty() ? QString() : found->FieldByName(kCode).AsString());
        m_edtText->setText(found->IsEmpty() ? QString() : found->FieldByName(kName).AsString());
        // The id is kept even when no row was found and code and text are empty, so that saving
        // does not lose the reference.
        m_edtDataRowID->setText(QString::number(diagnosis));
        m_rdoDiagnose->setChecked(true);
    } else if (const int issue = caseRow.FieldByName(kHealthIssueDataRowID).AsInteger(); issue > 0) {
        const FacadeDataSet found = FacadeProxy::Call(session, GetHealthIssue, issue);
        found->First();
        // A health issue supplies a name but no code, so the code field is not filled.
        m_edtText->setText(found->IsEmpty() ? QString() : found->FieldByName(kName).AsString());
        m_edtDataRowID->setText(QString::number(issue));
        m_rdoHealthIssue->setChecked(true);
    }
    m_loading = false;
}

// The rows hold users by DataID while the list keeps their ID, so users are looked up here and
// translated back in Save.
void TfrmCaseEdit::LoadCareProviders(DataSet& careProviders)
{
    m_lbCareLiables->clear();
    TZVFrameData& frameData = SessionFrameData();
    for (careProviders.First(); !careProviders.Eof(); careProviders.Next()) {
        const TZVPerson& user = frameData.GetUserByDataID(careProviders.FieldByName(kUserDataID).AsInteger());
        AddCareProvider(user.Name(), user.ID());
    }
}

// Builds the attachment tree from the case's link rows. The patient comes from m_patientId and not
// from the row, so SetPatient must have run.
void TfrmCaseEdit::LoadLinks(DataSet& links)
{
    const TAttatchmentsUpdate update(*m_links);
    for (links.First(); !links.Eof(); links.Next()) {
        TZVDataRowLink link;
        link.JournalTypeID = links.FieldByName(kJournalTypeID).AsInteger();
        link.ModuleID = IntToModuleID(links.FieldByName(kModuleID).AsInteger());
        // A link without a data row leaves the id at its default; WriteLinks matches such links by
        // journal type instead.
        if (!links.FieldByName(kDataRowID).IsNull())
            link.DataRowID = links.FieldByName(kDataRowID).AsInteger();
        link.PatientID = m_patientId;
        m_links->Tree().AddLink(link);
    }
}

// Creating the item with the list as parent adds it. The controls are updated because the delete
// button depends on the list having entries.
void TfrmCaseEdit::AddCareProvider(const QString& name, int userId)
{
    auto* item = new QListWidgetItem(name, m_lbCareLiables);
    item->setData(Qt::UserRole, userId);
    UpdateControls();
}

// The picker starts with the present providers and returns the complete new selection, so on
// acceptance the list is rebuilt rather than added to. Cancel leaves it unchanged.
void TfrmCaseEdit::btnAddCareliableClick()
{
    TfrmSelectUsers picker(SessionFrameData(), this);
    picker.setWindowTitle(tr("Add user"));
    picker.SetSelectedCaption(tr("Select user"));
    picker.SetDuplicateMessage(tr("That user is already selected"));
    picker.SetMultiSelect(true);
    picker.SetShowUnits(true);
    picker.SetOwnUnitsOnly(false);
    picker.SetCanSelect(ViewState() != TViewState::vsView);
    QList<std::pair<QString, int>> current;
    for (int row = 0; row < m_lbCareLiables->count(); ++row)
        current.append({m_lbCareLiables->item(row)->text(), m_lbCareLiables->item(row)->data(Qt::UserRole).toInt()});
    picker.AddSelectedUsers(current);
    if (picker.exec() != QDialog::Accepted)
        return;
    m_lbCareLiables->clear();
    for (const TZVSelectItem* user : picker.GetSelectedUsers())
        AddCareProvider(user->Name, user->ID);
    MarkModified();
}

void TfrmCaseEdit::btnDelCareLiableClick()
{
    const int row = m_lbCareLiables->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete m_lbCareLiables->takeItem(row);
    // Keeps the focus near the deleted row: after removing row 2 of three, two remain and row 1 is
    // chosen. When the list becomes empty the result is -1, no row.
    m_lbCareLiables->setCurrentRow(std::min(row, m_lbCareLiables->count() - 1));
    MarkModified();
    // Moved away first because the delete button is disabled below once the list is empty.
    Button(QStringLiteral("btnAddCareliable")).setFocus();
    // MarkModified updates the controls at the first change only, so a later deletion needs its
    // own call.
    UpdateControls();
}

// Sets the patient for the case, the attachment frame and its tree together. An id of 0 or less
// leaves the address card as it is; btnRemoveClick clears the card itself.
void TfrmCaseEdit::SetPatient(int patientId)
{
    m_patientId = patientId;
    m_links->SetPatientID(patientId);
    m_links->Tree().SetPatientFilter(patientId);
    if (patientId > 0)
        FillPatientAddressCard(*m_patientCard, SessionFrameData().GetPatient(patientId));
    UpdateControls();
}

void TfrmCaseEdit::ClearPatientCard()
{
    m_patientCard->ClearLines();
}

void TfrmCaseEdit::btnAddPatientClick()
{
    const int patientId = ChooseOnePatientID(true);
    // 0 means that no patient was chosen.
    if (!patientId)
        return;
    SetPatient(patientId);
    MarkModified();
}

// The links go together with the patient, since they belong to that patient. Clearing the tree
// also lets the add button work again, which UpdateControls enables only for an empty tree.
void TfrmCaseEdit::btnRemoveClick()
{
    m_patientId = -1;
    m_links->Clear();
    ClearPatientCard();
    MarkModified();
    UpdateControls();
}

// Templates are read per casebook, so another casebook brings another template list and empties
// the plan, including occasions entered by hand.
void TfrmCaseEdit::ChooseCaseBook(int index)
{
    m_journalTypeId = m_cmbCaseBook->itemData(index).toInt();
    FillTemplates();
    m_plan.Clear();
    ShowPlan(-1, -1);
    MarkModified();
}

// Replaces the whole plan with the template's and does not merge the two. The first occasion gets
// the focus so that its activities show.
void TfrmCaseEdit::ApplyTemplate()
{
    const QVariant templateId = m_cboTemplates->currentData();
    // The data is invalid when no template is selected, as after FillTemplates.
    if (!templateId.isValid())
        return;
    auto [occasions, activities] = FacadeProxy::Call(CaseModule(*this).Session(), OccasionTemplateFacade::GetTemplate,
                                                     templateId.toInt());
    m_plan = TCasePlan::FromTemplate(*occasions, *activities);
    ShowPlan(m_plan.IsEmpty() ? -1 : 0, -1);
}

// Builds the list as prompt, chronic diagnoses and contact diagnoses. It needs m_patientId and
// m_journalTypeId, which is why InitializeFrame sets both first.
void TfrmCaseEdit::LoadDiagnoses()
{
    const FacadeSession session = CaseModule(*this).Session();
    QList<TDiagnosisEntry> entries{{TDiagnosisEntryKind::Prompt, tr("[Choose from patient diagnoses]"), 0}};
    const auto addKind = [&](int chronic, const QString& heading) {
        auto [diagnoses, subDiagnoses] = FacadeProxy::Call(session, GetPatientDiagnoses, m_patientId, m_journalTypeId,
                                                           kMaxDiagnoses, chronic);
        // No heading is added for a kind without diagnoses.
        if (diagnoses->IsEmpty())
            return;
        entries.append({TDiagnosisEntryKind::Heading, heading, 0});
        for (diagnoses->First(); !diagnoses->Eof(); diagnoses->Next()) {
            const int dataRowId = diagnoses->FieldByName(kDataRowID).AsInteger();
            const QString code = Trimmed(*diagnoses, kCode);
            const QString name = Trimmed(*diagnoses, kName);
            entries.append({TDiagnosisEntryKind::Diagnosis,
                            QStringLiteral("|%1|%2|%3|").arg(DateText(*diagnoses, kDataDate).trimmed(), code, name), dataRowId});
            // Runs through the sub diagnoses once per diagnosis to place them directly below it.
            // Their entry carries the diagnosis's data row id, so choosing a sub diagnosis shows
            // its own code and name but stores the id of the row both belong to.
            for (subDiagnoses->First(); !subDiagnoses->Eof(); subDiagnoses->Next())
                if (subDiagnoses->FieldByName(kDataRowID).AsInteger() == dataRowId)
                    entries.append({TDiagnosisEntryKind::SubDiagnosis,
                                    QStringLiteral("||%1|%2|").arg(Trimmed(*subDiagnoses, kCode), Trimmed(*subDiagnoses, kName)),
                                    dataRowId});
        }
    };
    // The last call argument selects the kind: -1 for chronic, 0 for contact diagnoses.
    addKind(-1, tr("Chronic diagnoses"));
    addKind(0, tr("Contact diagnoses"));
    FillDiagnoses(entries);
}

// Uses the entry format of the diagnoses with the code column left empty, "|date||name|", so the
// delegate and ChooseDiagnosisEntry handle both without a distinction.
void TfrmCaseEdit::LoadHealthIssues()
{
    QList<TDiagnosisEntry> entries{{TDiagnosisEntryKind::Prompt, tr("[Choose from patient Health issues]"), 0}};
    const FacadeDataSet issues = FacadeProxy::Call(CaseModule(*this).Session(), HealthIssueFacade::kRows.GetDataRows, m_patientId,
                                                   m_journalTypeId);
    for (issues->First(); !issues->Eof(); issues->Next())
        entries.append({TDiagnosisEntryKind::Diagnosis,
                        QStringLiteral("|%1||%2|")
                            .arg(DateText(*issues, HealthIssueFacade::Fields::kStartDate),
                                 Trimmed(*issues, HealthIssueFacade::Fields::kName)),
                        issues->FieldByName(kDataRowID).AsInteger()});
    FillDiagnoses(entries);
}

// Entries and combo items are added in step, so a combo index is also the index into
// m_diagnosisEntries. Both must be replaced together.
void TfrmCaseEdit::FillDiagnoses(QList<TDiagnosisEntry> entries)
{
    m_diagnosisEntries = std::move(entries);
    m_cmbDiagnoses->clear();
    for (const TDiagnosisEntry& entry : m_diagnosisEntries) {
        m_cmbDiagnoses->addItem(entry.text);
        const int last = m_cmbDiagnoses->count() - 1;
        m_cmbDiagnoses->setItemData(last, int(entry.kind), kKindRole);
        m_cmbDiagnoses->setItemData(last, entry.dataRowId, kDataRowRole);
    }
    m_cmbDiagnoses->setMaxVisibleItems(kMaxDropDownRows);
    FitDropDownToEntries(*m_cmbDiagnoses);
    // Entry 0 is the prompt, which both callers put first.
    m_cmbDiagnoses->setCurrentIndex(0);
}

// The combo works as a picker: the choice is copied to the code, text and id fields. Prompt and
// headings change nothing.
void TfrmCaseEdit::ChooseDiagnosisEntry(int index)
{
    if (index < 0 || index >= m_diagnosisEntries.size())
        return;
    const TDiagnosisEntry& entry = m_diagnosisEntries[index];
    if (entry.kind == TDiagnosisEntryKind::Diagnosis || entry.kind == TDiagnosisEntryKind::SubDiagnosis) {
        const QStringList columns = EntryColumns(entry.text);
        m_edtCode->setText(columns[1]);
        m_edtText->setText(columns[2]);
        m_edtDataRowID->setText(QString::number(entry.dataRowId));
        MarkModified();
    }
    // Returns to the prompt, so the list does not appear to hold a value of its own next to the
    // fields.
    m_cmbDiagnoses->setCurrentIndex(0);
    m_edtText->setFocus();
}

// The stored id means a different thing for each kind, so a change of kind empties the problem
// before the other list is loaded. Clicking the kind that is already checked also emits clicked
// and empties it.
void TfrmCaseEdit::DiagnoseKindClicked()
{
    MarkModified();
    if (m_loading)
        return;
    ClearProblem();
    m_diagnosisEntries.clear();
    if (!InCasebook())
        return;
    if (m_rdoDiagnose->isChecked())
        LoadDiagnoses();
    else
        LoadHealthIssues();
}

// The id is cleared along with the visible fields; an empty id is saved as null for both diagnosis
// and health issue.
void TfrmCaseEdit::ClearProblem()
{
    m_edtCode->clear();
    m_edtText->clear();
    m_edtDataRowID->clear();
}

// Ending a case sets its end date to today, replacing one entered before. The other statuses leave
// the end date alone.
void TfrmCaseEdit::StatusClicked(int status)
{
    MarkModified();
    if (status == csEnded) {
        // Remembered as accepted too, so that a later wrong entry falls back to this date and not
        // to an older one.
        m_acceptedTo = Now().date();
        m_calTo->SetDate(m_acceptedTo);
    }
}

// Accepts an empty end date or one on or after the start. With a start of 10 May and 20 May
// accepted, entering 5 May gives the message and puts 20 May back.
void TfrmCaseEdit::ToDateLeft()
{
    const QDate to = m_calTo->Date();
    if (!to.isValid() || m_calFrom->date() <= to) {
        m_acceptedTo = to;
        return;
    }
    ShowMessageDlg(tr("To date cant be earlier then from date"), MsgDlgType::mtInformation, mbOK);
    m_calTo->SetDate(m_acceptedTo);
}

int TfrmCaseEdit::FocusedOccasion() const
{
    return FocusedSortOrder(m_tlOccasion);
}

int TfrmCaseEdit::FocusedActivity() const
{
    return FocusedSortOrder(m_tlActivity);
}

void TfrmCaseEdit::FocusOccasion(int sortOrder)
{
    FocusSortOrder(*m_tlOccasion, sortOrder);
}

void TfrmCaseEdit::FocusActivity(int sortOrder)
{
    FocusSortOrder(*m_tlActivity, sortOrder);
}

// Redraws both lists from m_plan, with the sort orders to focus or -1 for none. Handlers call it
// after a change to the plan, because sort orders held by the old rows may no longer fit.
void TfrmCaseEdit::ShowPlan(int focusedOccasion, int focusedActivity)
{
    {
        // Without it, clearing and focusing would run the currentItemChanged handler and fill the
        // activities in between. The scope ends before ShowActivities, which is then called once.
        const QSignalBlocker blocker(m_tlOccasion);
        m_tlOccasion->clear();
        // An occasion counts as deviating by its own flag or by its status, so the icon appears
        // for either.
        for (const TOccasion& occasion : m_plan.Occasions())
            FillPlanRow(*new QTreeWidgetItem(m_tlOccasion), occasion.Name, occasion.Deviation || occasion.Status == csDeviation,
                        occasion.Status, occasion.Comment, occasion.SortOrder);
        FocusOccasion(focusedOccasion);
    }
    ShowActivities(focusedActivity);
    UpdatePlanButtons();
}

// Shows the activities of the focused occasion, so the focus in the upper list must be set first.
// Without one the list is left empty. The signal is blocked, so callers update the buttons
// themselves.
void TfrmCaseEdit::ShowActivities(int focusedActivity)
{
    const QSignalBlocker blocker(m_tlActivity);
    m_tlActivity->clear();
    if (const TOccasion* occasion = m_plan.Occasion(FocusedOccasion()))
        for (const TActivity& activity : occasion->Activities)
            FillPlanRow(*new QTreeWidgetItem(m_tlActivity), activity.Name, activity.Deviation || activity.Status == csDeviation,
                        activity.Status, activity.Comment, activity.SortOrder);
    FocusActivity(focusedActivity);
}

// Sort orders run from 0 to count - 1, so Up needs more than 0 and Down less than the last. With
// three occasions, number 2 can move up but not down.
void TfrmCaseEdit::UpdatePlanButtons()
{
    const int occasion = FocusedOccasion();
    const int activity = FocusedActivity();
    const TOccasion* focused = m_plan.Occasion(occasion);
    const int activities = focused ? int(focused->Activities.size()) : 0;
    Button(QStringLiteral("btnEditOccasion")).setEnabled(focused);
    Button(QStringLiteral("btnDeleteOccasion")).setEnabled(focused);
    Button(QStringLiteral("btnOccasionUp")).setEnabled(focused && occasion > 0);
    Button(QStringLiteral("btnOccasionDown")).setEnabled(focused && occasion < m_plan.OccasionCount() - 1);
    // An activity must belong to an occasion, so a new one needs a focused occasion.
    Button(QStringLiteral("btnNewActivity")).setEnabled(focused);
    const bool activityFocused = activities > 0 && activity >= 0;
    Button(QStringLiteral("btnEditActivity")).setEnabled(activityFocused);
    Button(QStringLiteral("btnDeleteActivity")).setEnabled(activityFocused);
    Button(QStringLiteral("btnActivityUp")).setEnabled(activityFocused && activity > 0);
    Button(QStringLiteral("btnActivityDown")).setEnabled(activityFocused && activity < activities - 1);
}

void TfrmCaseEdit::btnNewOccasionClick()
{
    TZVNewOccasion dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The plan returns the sort order it gave the new occasion, which is used to focus its row.
    const int sortOrder = m_plan.AddOccasion(FromDialog<TOccasion>(dialog));
    ShowPlan(sortOrder, -1);
    MarkModified();
}

// The dialog works on a copy, so Cancel leaves the plan untouched.
void TfrmCaseEdit::btnEditOccasionClick()
{
    const int sortOrder = FocusedOccasion();
    const TOccasion* occasion = m_plan.Occasion(sortOrder);
    if (!occasion)
        return;
    TZVNewOccasion dialog(this);
    CopyIntoDialog(dialog, *occasion);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_plan.ReplaceOccasion(sortOrder, FromDialog<TOccasion>(dialog));
    ShowPlan(sortOrder, -1);
    MarkModified();
}

void TfrmCaseEdit::btnDeleteOccasionClick()
{
    const int sortOrder = FocusedOccasion();
    if (sortOrder < 0)
        return;
    m_plan.DeleteOccasion(sortOrder);
    // The next occasion moves up into the focus. Deleting number 2 of three leaves a count of 2
    // and focuses 1; deleting the last one left gives -1.
    ShowPlan(std::min(sortOrder, m_plan.OccasionCount() - 1), -1);
    MarkModified();
}

void TfrmCaseEdit::MoveOccasion(int delta)
{
    const int sortOrder = FocusedOccasion();
    MarkModified();
    // The moved occasion has a new sort order, so the focus follows it. When the plan refuses the
    // move, the lists stay as they are.
    if (m_plan.MoveOccasion(sortOrder, delta))
        ShowPlan(sortOrder + delta, -1);
}

// Shared by the new and edit handlers, so that the dialog knows the casebook before it opens. True
// when the user accepted.
bool TfrmCaseEdit::EditActivity(TZVActivity& dialog)
{
    dialog.JournalTypeID = m_journalTypeId;
    return dialog.exec() == QDialog::Accepted;
}

void TfrmCaseEdit::btnNewActivityClick()
{
    const int occasion = FocusedOccasion();
    if (!m_plan.Occasion(occasion))
        return;
    TZVActivity dialog(this);
    if (!EditActivity(dialog))
        return;
    TActivity activity = FromDialog<TActivity>(dialog);
    // FromDialog copies only the fields shared with occasions, so the module command is added
    // here.
    activity.Module = dialog.Module;
    const int sortOrder = m_plan.AddActivity(occasion, activity);
    ShowPlan(occasion, sortOrder);
    MarkModified();
}

// Needs both levels of focus, because an activity is found by its occasion's sort order and its
// own.
void TfrmCaseEdit::btnEditActivityClick()
{
    const int occasion = FocusedOccasion();
    const int sortOrder = FocusedActivity();
    const TActivity* activity = m_plan.Activity(occasion, sortOrder);
    if (!activity)
        return;
    TZVActivity dialog(this);
    CopyIntoDialog(dialog, *activity);
    // The plan holds the stored command text; the dialog is given its described form.
    dialog.SetModuleCommand(DescribeModuleCommand(activity->Module));
    if (!EditActivity(dialog))
        return;
    TActivity changed = FromDialog<TActivity>(dialog);
    changed.Module = dialog.Module;
    m_plan.ReplaceActivity(occasion, sortOrder, changed);
    ShowPlan(occasion, sortOrder);
    MarkModified();
}

void TfrmCaseEdit::btnDeleteActivityClick()
{
    const int occasion = FocusedOccasion();
    const int sortOrder = FocusedActivity();
    const TOccasion* focused = m_plan.Occasion(occasion);
    if (!focused || sortOrder < 0)
        return;
    m_plan.DeleteActivity(occasion, sortOrder);
    // As with occasions, the focus stays at the same position or goes to the new last activity, or
    // to none when the list is empty. The count is read after the deletion.
    ShowPlan(occasion, std::min(sortOrder, int(m_plan.Occasion(occasion)->Activities.size()) - 1));
    MarkModified();
}

void TfrmCaseEdit::MoveActivity(int delta)
{
    const int occasion = FocusedOccasion();
    const int sortOrder = FocusedActivity();
    MarkModified();
    if (m_plan.MoveActivity(occasion, sortOrder, delta))
        ShowPlan(occasion, sortOrder + delta);
}

// Brings the buttons in line with view state, patient, links and change mark. It can be called
// repeatedly and must be called after a change to one of these that does not pass through
// MarkModified.
void TfrmCaseEdit::UpdateControls()
{
    // UpdateControls may be reached before the controls exist. BuildControls creates m_versionInfo
    // after the links frame and the pages, so once it is set the controls used below exist as
    // well.
    if (!m_versionInfo)
        return;
    m_links->UpdateButtons();
    const bool editable = ViewState() == TViewState::vsNew || m_versionInfo->CanEdit();
    // Calls the base version on purpose: the override in this class calls UpdateControls again.
    if (!editable && IsModified())
        TZVToolFrame::ClearModified();
    const FrameToolBarState states = EditFrameToolBarButtons(Party(), IsModified(), ViewState(), ModuleId());
    // A tag without a state leaves the button as it is. Otherwise saving needs both the tool bar
    // state and an editable case.
    if (const std::optional<bool> enabled = states.Enabled(kSaveButtonTag))
        m_btnSave->setEnabled(*enabled && editable);
    // In a casebook the patient is given, so the two patient buttons appear in "My work" alone,
    // and not while viewing.
    const bool patientChoice = InMyWork() && ViewState() != TViewState::vsView;
    QPushButton& add = Button(QStringLiteral("btnAddPatient"));
    QPushButton& remove = Button(QStringLiteral("btnRemove"));
    add.setVisible(patientChoice);
    remove.setVisible(patientChoice);
    // Links carry a patient of their own, so a patient can be added only while there is none and
    // the tree is empty.
    add.setEnabled(m_patientId <= 0 && m_links->Tree().NodeCount() == 0);
    remove.setEnabled(m_patientId > 0);
    Button(QStringLiteral("btnDelCareLiable")).setEnabled(m_lbCareLiables->count() > 0);
}

// Updates the controls just at the change from unmodified to modified, so typing does not
// recompute the buttons at each keystroke. Returns what the base class decided.
bool TfrmCaseEdit::MarkModified()
{
    const bool wasModified = IsModified();
    const bool marked = TZVToolFrame::MarkModified();
    if (marked && !wasModified)
        UpdateControls();
    return marked;
}

// The Save button depends on the change mark, so it must be updated after the mark is gone.
void TfrmCaseEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateControls();
}

void TfrmCaseEdit::PasteLinks()
{
    TZVToolFrame::PasteLinks();
    m_links->PasteLinks();
    MarkModified();
}

void TfrmCaseEdit::DoWorkForChanged(const TZVParty*)
{
    UpdateControls();
}

// Tests what a case needs before saving and stops at the first failure, so the user gets one
// message at a time in the order of this list. Spaces alone do not count as a name.
bool TfrmCaseEdit::Validate()
{
    const std::pair<bool, QString> checks[] = {
        {m_patientId > 0, tr("Select a patient before saving")},
        {m_journalTypeId > 0, tr("Select a casebook before saving")},
        {m_cmbCaseTypes->currentIndex() >= 0, tr("Select a casetype before saving")},
        {!m_edtName->text().trimmed().isEmpty(), tr("Select a casename before saving")},
        {m_lbCareLiables->count() > 0, tr("Select a care provider before saveing")},
    };
    for (const auto& [passed, message] : checks)
        if (!passed) {
            ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
            return false;
        }
    return true;
}

// The frame stays open with the entries intact when a check fails.
void TfrmCaseEdit::btnSaveClick()
{
    if (Validate() && Save())
        CloseFrame();
}

// Writes the controls into the single case row. An edited case reuses the loaded row; a new one
// starts from an emptied set.
void TfrmCaseEdit::WriteCaseRow()
{
    DataSet& row = *m_case;
    if (ViewState() == TViewState::vsEdit && !row.IsEmpty()) {
        row.First();
        row.Edit();
        // Emptied so that no old value survives in a field that is not written below. The case id
        // and version are lost with the rest and are put back right after.
        for (Field* field : row.Fields())
            field->Clear();
        row.Post();
        row.Edit();
        row.FieldByName(kCaseId).SetAsString(m_caseGuid);
        row.FieldByName(kVersion).SetValue(m_version);
    } else {
        // Removes rows already in the set, so that exactly one is sent.
        DeleteAllRecords(row);
        row.Append();
    }
    row.FieldByName(kName).SetAsString(m_edtName->text().trimmed());
    if (m_cmbCaseTypes->currentIndex() >= 0)
        row.FieldByName(kType).SetValue(m_cmbCaseTypes->currentData().toInt());
    // Starts from the loaded status and lets a checked button override it. A loaded 4 has no
    // button checked and is saved as 4 again; if the user clicks "Ended", index 2 is saved.
    int status = m_loadedStatus;
    for (int index = 0; index < m_statusButtons.size(); ++index)
        if (m_statusButtons[index]->isChecked())
            status = index;
    row.FieldByName(kStatus).SetValue(status);
    // The editor handles whole days, so both dates are stored with the time 00:00.
    row.FieldByName(kStartDate).SetValue(QDateTime(m_calFrom->date(), QTime(0, 0)));
    const QDate to = m_calTo->Date();
    row.FieldByName(kEndDate).SetValue(to.isValid() ? QVariant(QDateTime(to, QTime(0, 0))) : QVariant());
    row.FieldByName(kComment).SetAsString(m_memComment->toPlainText());
    const QString dataRowId = m_edtDataRowID->text().trimmed();
    // An empty id field becomes null rather than 0.
    const QVariant problem = dataRowId.isEmpty() ? QVariant() : QVariant(dataRowId.toInt());
    // The radio buttons exclude each other, so at most one of the two columns receives the id and
    // the other is set to null.
    row.FieldByName(kDiagnoseDataRowID).SetValue(m_rdoDiagnose->isChecked() ? problem : QVariant());
    row.FieldByName(kHealthIssueDataRowID).SetValue(m_rdoHealthIssue->isChecked() ? problem : QVariant());
    const bool casebook = InCasebook();
    // In a casebook the party decides patient and casebook; elsewhere the editor's own choices are
    // used.
    row.FieldByName(kPatientID).SetValue(casebook ? PartyPatientID() : m_patientId);
    row.FieldByName(kJournalTypeID).SetValue(casebook ? Party()->JournalTypeID() : m_journalTypeId);
    row.FieldByName(kUnitID).SetValue(SessionFrameData().UnitID());
    // Without a party the creator is written as 0 and the time is the present.
    row.FieldByName(kCreatedBy).SetValue(Party() ? Party()->CareLiable().DataID() : 0);
    row.FieldByName(kCreated).SetValue(Party() ? Party()->GetDataDate() : Now());
    row.FieldByName(kDeleted).SetValue(false);
    row.Post();
}

// Brings the link rows in line with the tree by difference: rows no longer in the tree are
// deleted, missing ones appended, and the others stay as they were loaded.
void TfrmCaseEdit::WriteLinks()
{
    // Starts at -1, before the first node; NextLink moves the index on to a link until there are
    // no more.
    QList<TZVAttInfo> treeLinks;
    for (int index = -1; m_links->NextLink(index);)
        treeLinks.append(m_links->Tree().GetNodeInfo(index));
    // A link with a data row is identified by that id alone. One without is identified by its
    // journal type, and matches only tree entries that have no data row either.
    const auto inTree = [&treeLinks](int dataRowId, int journalTypeId) {
        return std::any_of(treeLinks.cbegin(), treeLinks.cend(), [&](const TZVAttInfo& info) {
            return dataRowId > 0 ? info.DataRowID == dataRowId : info.DataRowID <= 0 && info.JournalTypeID == journalTypeId;
        });
    };
    // Goes from the last row to the first. After a deletion the loop continues without moving, so
    // the row that is then current gets tested as well.
    for (m_caseLinks->Last(); !m_caseLinks->IsEmpty() && !m_caseLinks->Bof();) {
        if (!inTree(m_caseLinks->FieldByName(kDataRowID).AsInteger(), m_caseLinks->FieldByName(kJournalTypeID).AsInteger())) {
            m_caseLinks->Delete();
            if (m_caseLinks->IsEmpty())
                break;
            continue;
        }
        // Stops at the first row, since there is nothing before it to test.
        if (m_caseLinks->RecNo() <= 1)
            break;
        m_caseLinks->Prior();
    }
    for (const TZVAttInfo& info : treeLinks) {
        // An entry with id 0 gets no row of its own. Negative ids do, with the data row field left
        // unset.
        if (info.DataRowID == 0)
            continue;
        bool stored = false;
        // Looks for a row that already stands for this link, with the same two ways of matching as
        // above, so that a link is not stored twice.
        for (m_caseLinks->First(); !m_caseLinks->Eof() && !stored; m_caseLinks->Next())
            stored = info.DataRowID > 0 ? m_caseLinks->FieldByName(kDataRowID).AsInteger() == info.DataRowID
                                        : m_caseLinks->FieldByName(kDataRowID).IsNull() &&
                                              m_caseLinks->FieldByName(kJournalTypeID).AsInteger() == info.JournalTypeID;
        if (stored)
            continue;
        m_caseLinks->Append();
        m_caseLinks->FieldByName(kJournalTypeID).SetValue(info.JournalTypeID);
        m_caseLinks->FieldByName(kModuleID).SetValue(ModuleIDToInt(info.ModuleID));
        m_caseLinks->FieldByName(kPatientID).SetValue(m_patientId);
        if (info.DataRowID > 0)
            m_caseLinks->FieldByName(kDataRowID).SetValue(info.DataRowID);
        m_caseLinks->Post();
    }
}

// Refills the row sets from the controls and m_plan, then sends them together. It does not check
// the input, so Validate must have passed.
bool TfrmCaseEdit::Save()
{
    TZVToolFrame::Save();
    WriteCaseRow();
    // Occasions, activities and care providers are emptied and written anew, so deletions and new
    // sort orders need no tracking. The links are compared instead, in WriteLinks.
    DeleteAllRecords(*m_occasions);
    DeleteAllRecords(*m_activities);
    m_plan.WriteTo(*m_occasions, *m_activities);
    DeleteAllRecords(*m_careProviders);
    TZVFrameData& frameData = SessionFrameData();
    for (int row = 0; row < m_lbCareLiables->count(); ++row) {
        m_careProviders->Append();
        // The list keeps user IDs while the rows need DataIDs, the reverse of LoadCareProviders.
        m_careProviders->FieldByName(kUserDataID)
            .SetValue(frameData.GetUserByUserID(m_lbCareLiables->item(row)->data(Qt::UserRole).toInt()).DataID());
        m_careProviders->Post();
    }
    WriteLinks();
    FacadeProxy::Call(CaseModule(*this).Session(), SaveCase, *m_case, *m_occasions, *m_activities, *m_careProviders,
                      *m_caseLinks);
    // The notice follows the SaveCase call, so that views which reload on it find the new data.
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(-1);
    else
        PostDataRowAdded();
    // Comes after the save, so that closing the frame finds no unsaved changes.
    ClearModified();
    return true;
}

} // namespace qor
