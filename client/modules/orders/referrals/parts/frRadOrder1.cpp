/*
 * Edits a radiology order: examinations are picked from a receiver's catalogue or typed in, and
 * clinical texts, medication, diagnoses and patient values are added on two tabs. The receiver's
 * address decides the catalogues, the chosen catalogue fills a flat list and a folder tree from
 * one shared item array, and the picked items become rows that hold the order's examinations
 * themselves. Edits lead through MarkChanged to the base editor, which is not told while loading.
 * The constructor builds the widgets before connecting them; Initialize then needs the party,
 * receiver and view state to be set. Saving and sending both go through CheckOrder.
 */
#include "frRadOrder1.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "DocumentRadiologyFacade.h"
#include "FieldLabel.h"
#include "MessageDialogs.h"
#include "PreViewSlide.h"
#include "RadiologyLocation.h"
#include "RadiologyOrderPrint.h"
#include "ReferralDiagnoses.h"
#include "ReferralParts.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVHyperLinkLabel.h"
#include "ZVParty.h"
#include "Clock.h"
#include "uZVTimePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace qor {

using namespace Referrals;
namespace CatalogueFields = DocumentRadiologyFacade::Fields;

namespace {

// The order has to match the headers given to the selected list in BuildOrderTab and the texts
// that AppendExamination passes for a new row.
enum ExaminationColumn { NameColumn = 0, CodeColumn = 1, LocationColumn = 2 };
// Columns 0 and 1 of the medication list are plain text; from column 2 on they are the start and
// end dates.
constexpr int kMedicationStartColumn = 2;

// The hidden values of a selected examination, kept on its row.
enum ExaminationRole {
    // All these roles are stored on the name column, whichever column the user edits, so writer
    // and reader must both use NameColumn.
    CodeRequiredRole = Qt::UserRole + 1,
    LocationRequiredRole,
    CreatininRequiredRole,
    CreatininDaysRole,
    CostRole,
    MeasureRequiredRole,
};
// A catalogue list row: the index of its catalogue item.
constexpr int kCatalogueIndexRole = Qt::UserRole + 20;

// Patient values older than this many days are not asked for.
constexpr int kFetchDays = 30;
// The Location column edits through a fixed list of the four captions; Name and Code only while
// the catalogue's items are not read-only.
class TExaminationDelegate : public QStyledItemDelegate {
public:
    // The read-only state comes as a function, not as a value, because it changes with each chosen
    // catalogue while the delegate stays the same. It is asked anew whenever an editor is about to
    // open.
    TExaminationDelegate(std::function<bool()> readOnly, QObject* parent)
        : QStyledItemDelegate(parent), m_readOnly(std::move(readOnly))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Rows are flagged editable as a whole, so this is where name and code are locked. A null
        // editor means that no edit starts; the location stays editable in a read-only catalogue
        // too.
        if (index.column() != LocationColumn)
            return m_readOnly() ? nullptr : QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->addItems(LocationCaptions());
        box->setMaxVisibleItems(4);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The kind of editor tells the column: the location has the combo box, while name and code
        // have Qt's standard editor. The box is not editable, so a caption missing from its list
        // leaves the first entry selected.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(index.data().toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    std::function<bool()> m_readOnly;
};

// The start and end dates of a medication edit through a date field; an invalid entry is no
// date.
class TMedicationDateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Name and dosage keep Qt's standard text editor.
        if (index.column() < kMedicationStartColumn)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* date = new TZVDropDownMonthCalendar(parent);
        // An end date may be unknown, so the field has to accept being empty.
        date->SetAllowEmpty(true);
        return date;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // A failed cast means one of the text columns, which the base class handles. The cast goes
        // to the base calendar type, which is enough for reading and setting the date.
        auto* date = dynamic_cast<TZVCustomDropDownMonthCalendar*>(editor);
        if (!date) {
            QStyledItemDelegate::setEditorData(editor, index);
        } else if (const std::optional<QDate> value = ShortDate(index.data().toString())) {
            date->SetDate(*value);
        } else {
            // A cell that is empty or holds no readable short date opens as an empty field.
            date->Clear();
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* date = dynamic_cast<TZVCustomDropDownMonthCalendar*>(editor);
        if (!date) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        const QDate value = date->GetDate();
        // The cell holds text, not a date, and the same short form is read back by ShortDate in
        // setEditorData. Midnight is added only because the formatter takes a date with time.
        model->setData(index, value.isValid() ? DateToShortStr(false, QDateTime(value, QTime(0, 0))) : QString());
    }
};

QTreeWidget* NewList(const QString& name, const QStringList& columns, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(columns);
    // These lists are flat, so no room is kept for expand arrows.
    list->setRootIsDecorated(false);
    return list;
}

QTreeWidget* NewCatalogueList(const QString& name, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(1);
    list->setHeaderHidden(true);
    // With editing off, a double click or Enter on a catalogue row is free to mean "add this
    // examination".
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

QPushButton* NewButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QDoubleSpinBox* NewMeasure(const QString& name, QWidget* parent)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(name);
    spin->setDecimals(2);
    // Zero doubles as "not given": FetchPatientValues treats only values above 0 as entered.
    spin->setRange(0, 9999);
    return spin;
}

TZVCustomDropDownMonthCalendar* NewDate(const QString& name, QWidget* parent)
{
    auto* date = new TZVDropDownMonthCalendar(parent);
    date->setObjectName(name);
    date->SetAllowEmpty(true);
    return date;
}

QWidget* Captioned(const QString& caption, QWidget* control, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The control may have been created with another parent; adding it to this layout makes it a
    // child of the box, so the caption and the control move and hide together.
    layout->addWidget(NewFieldLabel(caption, *control));
    layout->addWidget(control);
    return box;
}

// A tab with the bar along its left edge.
QWidget* BarredTab(const QString& barName, QWidget* content)
{
    // Created without a parent because QTabWidget::addTab takes it over. The content becomes a
    // child of this tab through the layout.
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewColourBar(barName, kRadiologyBarColour, tab));
    layout->addWidget(content, 1);
    return tab;
}

QString CostText(qint64 tenThousandths)
{
    // Costs are kept as whole ten-thousandths so that they add up exactly, and become a double
    // only for display. For example, 1234500 is shown as 123.45, with the decimal sign of the
    // user's locale.
    return QLocale().toString(double(tenThousandths) / 10000.0, 'f', 2);
}

// A registered length or weight as a whole number: "81.8" gives 82, a text that is no number 0.
int WholeMeasure(const QString& value)
{
    // A comma is taken as a decimal sign, since the C locale reads only a point: "81,8" becomes
    // "81.8" and then 82. A text with both signs, such as "1,250.5", turns into "1.250.5", which
    // is no number and gives 0.
    return qRound(QLocale::c().toDouble(QString(value).replace(u',', u'.')));
}

} // namespace

// BindChanges uses the widgets that BuildForm creates, so it has to come second. This order also
// keeps the signals sent while the form is built, such as the first tab becoming current, from
// reaching the handlers.
TZVRadiologyOrder1::TZVRadiologyOrder1(QWidget* owner) : TReferralEditor(owner)
{
    SetReportName(kRadiologyOrderReport);
    BuildForm();
    BindChanges();
}

TZVRadiologyOrder1::~TZVRadiologyOrder1() = default;

void TZVRadiologyOrder1::BuildForm()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pageRadiologyOrder = new QTabWidget(this);
    m_pageRadiologyOrder->setObjectName(QStringLiteral("PageRadiologyOrder"));
    layout->addWidget(m_pageRadiologyOrder);
    m_tabRadiologyOrder = BarredTab(QStringLiteral("Panel1"), BuildOrderTab());
    m_tabRadiologyOrder->setObjectName(QStringLiteral("TabRadiologyOrder"));
    m_tabAdditionalInfo = BarredTab(QStringLiteral("Panel3"), BuildAdditionalTab());
    m_tabAdditionalInfo->setObjectName(QStringLiteral("TabAdditionalInfo"));
    // The order tab has to stay first, because SetTitleSuffix changes the text of tab 0.
    m_pageRadiologyOrder->addTab(m_tabRadiologyOrder, tr("Radi&ology order"));
    m_pageRadiologyOrder->addTab(m_tabAdditionalInfo, tr("Add&itional info"));
}

QWidget* TZVRadiologyOrder1::BuildOrderTab()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    m_comboLists = new QComboBox(page);
    m_comboLists->setObjectName(QStringLiteral("ComboLists"));
    m_comboLists->setEditable(false);
    layout->addWidget(Captioned(tr("&Catalog:"), m_comboLists, page), 0, 0);

    m_pageExaminations = new QTabWidget(page);
    m_pageExaminations->setObjectName(QStringLiteral("PageExaminations"));
    auto* flatTab = new QWidget;
    flatTab->setObjectName(QStringLiteral("TabExamination"));
    auto* flatLayout = new QVBoxLayout(flatTab);
    m_editFilter = new QLineEdit(flatTab);
    m_editFilter->setObjectName(QStringLiteral("EditFilter"));
    flatLayout->addWidget(Captioned(tr("Filter:"), m_editFilter, flatTab));
    m_flatList = NewCatalogueList(QStringLiteral("cxTreeExam1"), flatTab);
    // The flat list leaves out folders, so it needs no expand arrows; the tree below keeps them.
    m_flatList->setRootIsDecorated(false);
    flatLayout->addWidget(m_flatList, 1);
    auto* treeTab = new QWidget;
    treeTab->setObjectName(QStringLiteral("TabCategorized"));
    auto* treeLayout = new QVBoxLayout(treeTab);
    m_categoryTree = NewCatalogueList(QStringLiteral("cxTreeExam2"), treeTab);
    treeLayout->addWidget(m_categoryTree, 1);
    // ShownCatalogueList and Initialize rely on the flat list being page 0 and the tree being page
    // 1.
    m_pageExaminations->addTab(flatTab, tr("E&xaminations"));
    m_pageExaminations->addTab(treeTab, tr("Categori&zed examinations"));

    // There is one detail panel for both pages. It starts below the flat list, and
    // ExaminationPageChanged moves it to the page shown.
    m_detailPanel = new TZVPreViewSlide(flatTab);
    m_detailPanel->setObjectName(QStringLiteral("PreViewSlideExams"));
    auto* detailContent = new QWidget;
    auto* details = new QGridLayout(detailContent);
    m_cost = new QLineEdit(detailContent);
    m_cost->setObjectName(QStringLiteral("cxCurrencyCost"));
    m_cost->setReadOnly(true);
    m_infoLink = new TZVHyperLinkLabel(detailContent);
    m_infoLink->setObjectName(QStringLiteral("HyperLinkInfo"));
    m_description = NewMemo(QStringLiteral("MemoDesc"), detailContent);
    m_description->setReadOnly(true);
    details->addWidget(new QLabel(tr("Cost:"), detailContent), 0, 0);
    details->addWidget(m_cost, 0, 1);
    details->addWidget(new QLabel(tr("Info:"), detailContent), 1, 0);
    details->addWidget(m_infoLink, 1, 1);
    details->addWidget(new QLabel(tr("Description:"), detailContent), 2, 0);
    details->addWidget(m_description, 2, 1);
    m_detailPanel->SetContent(detailContent);
    flatLayout->addWidget(m_detailPanel);
    layout->addWidget(m_pageExaminations, 1, 0, 3, 1);

    m_addFromList = new QToolButton(page);
    m_addFromList->setObjectName(QStringLiteral("sbtnAddExamFromList"));
    m_addFromList->setText(QStringLiteral(">>"));
    // Stays disabled until ShowDetails finds an examination, not a folder, as the current row.
    m_addFromList->setEnabled(false);
    layout->addWidget(m_addFromList, 1, 1);

    m_examinations = NewList(QStringLiteral("cxTLExam"), {tr("Name"), tr("Code"), tr("Location")}, page);
    // A view does not own its delegate, so the list is given as its parent to delete it. The
    // captured editor outlives the list, which is its child.
    m_examinations->setItemDelegate(new TExaminationDelegate([this] { return m_catalogueReadOnly; }, m_examinations));
    m_examinations->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::SelectedClicked);
    layout->addWidget(Captioned(tr("Se&lected examinations:"), m_examinations, page), 1, 2);
    auto* examButtons = new QHBoxLayout;
    m_totalCostLabel = new QLabel(tr("Total cost:"), page);
    m_totalCostLabel->setObjectName(QStringLiteral("lblTotCost"));
    m_totalCost = new QLineEdit(CostText(0), page);
    m_totalCost->setObjectName(QStringLiteral("cxTotalCost"));
    m_totalCost->setReadOnly(true);
    m_examNew = NewButton(QStringLiteral("ButtonExamNew"), tr("New"), page);
    m_examRemove = NewButton(QStringLiteral("ButtonExamRemove"), tr("Remove"), page);
    // Enabled by AppendExamination and disabled again when the last row goes.
    m_examRemove->setEnabled(false);
    for (QWidget* control : {static_cast<QWidget*>(m_totalCostLabel), static_cast<QWidget*>(m_totalCost),
                             static_cast<QWidget*>(m_examNew), static_cast<QWidget*>(m_examRemove)})
        examButtons->addWidget(control);
    layout->addLayout(examButtons, 2, 2);

    auto* checks = new QHBoxLayout;
    m_preliminary = new QCheckBox(tr("Preliminar&y result"), page);
    m_preliminary->setObjectName(QStringLiteral("CheckPreliminaryWanted"));
    m_images = new QCheckBox(tr("Images &wanted"), page);
    m_images->setObjectName(QStringLiteral("CheckImagesWanted"));
    m_urgent = new QCheckBox(tr("&Urgent"), page);
    m_urgent->setObjectName(QStringLiteral("CheckUrgent"));
    checks->addWidget(m_preliminary);
    checks->addWidget(m_images);
    checks->addWidget(m_urgent);
    layout->addLayout(checks, 3, 2);

    m_anamnesis = NewMemo(QStringLiteral("MemoAnamnesis"), page);
    m_previousExam = NewMemo(QStringLiteral("MemoPreviousExam"), page);
    m_question = NewMemo(QStringLiteral("MemoQuestion"), page);
    layout->addWidget(Captioned(tr("Ana&mnesis:"), m_anamnesis, page), 4, 0, 1, 3);
    layout->addWidget(Captioned(tr("&Previous examination:"), m_previousExam, page), 5, 0, 1, 3);
    layout->addWidget(Captioned(tr("&Question at issue:"), m_question, page), 6, 0, 1, 3);
    return page;
}

QWidget* TZVRadiologyOrder1::BuildAdditionalTab()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    auto* wanted = new QHBoxLayout;
    m_wantedDate = NewDate(QStringLiteral("DatePicker"), page);
    m_wantedTime = new TZVTimePicker(page);
    m_wantedTime->setObjectName(QStringLiteral("TimePicker"));
    // A wanted date may come without a time, so the time field accepts a blank.
    m_wantedTime->SetAllowBlank(true);
    wanted->addWidget(new QLabel(tr("Wanted examination date:"), page));
    wanted->addWidget(m_wantedDate);
    wanted->addWidget(m_wantedTime);
    layout->addLayout(wanted, 0, 0, 1, 2);
    m_referral = NewMemo(QStringLiteral("MemoReferral"), page);
    layout->addWidget(Captioned(tr("Referral comment"), m_referral, page), 1, 0, 1, 2);

    m_medication = NewList(QStringLiteral("cxTLMedi"), {tr("Medicine"), tr("Dosage"), tr("Start date"), tr("End date")}, page);
    // Each way of reaching a cell opens its editor, so a row can be filled in cell after cell.
    m_medication->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_medication->setItemDelegate(new TMedicationDateDelegate(m_medication));
    m_addMedication = NewButton(QStringLiteral("ButtonAddMedi"), tr("Add"), page);
    m_removeMedication = NewButton(QStringLiteral("ButtonRemoveMedi"), tr("Remove"), page);
    // There is nothing to remove until AddEmptyRow or AppendMedication adds a row.
    m_removeMedication->setEnabled(false);
    layout->addWidget(Captioned(tr("Medication:"), m_medication, page), 2, 0);
    auto* mediButtons = new QVBoxLayout;
    mediButtons->addWidget(m_addMedication);
    mediButtons->addWidget(m_removeMedication);
    mediButtons->addStretch();
    layout->addLayout(mediButtons, 2, 1);

    m_diagnoses = new TReferralDiagnoses(page);
    layout->addWidget(Captioned(tr("Diagnosis:"), m_diagnoses, page), 3, 0, 1, 2);

    auto* patient = new QGroupBox(tr("Patient info"), page);
    auto* values = new QGridLayout(patient);
    m_length = NewMeasure(QStringLiteral("cxSpinLength"), patient);
    m_weight = NewMeasure(QStringLiteral("cxSpinWeight"), patient);
    m_lastMenstruation = NewDate(QStringLiteral("DateLastMenstruation"), patient);
    m_pregnant = new QCheckBox(tr("Pregnant"), patient);
    m_pregnant->setObjectName(QStringLiteral("CheckPregnant"));
    m_creatininValue = new QLineEdit(patient);
    m_creatininValue->setObjectName(QStringLiteral("EditKreaValue"));
    auto* unit = new QLabel(kCreatininUnit, patient);
    unit->setObjectName(QStringLiteral("LabelMikroMol"));
    m_creatininDate = NewDate(QStringLiteral("DateKreatinin"), patient);
    m_getValues = NewButton(QStringLiteral("ButtonGetValues"), tr("Update"), patient);
    // Fetching needs a source of clinical values, so SetClinicalValues enables this button.
    m_getValues->setEnabled(false);
    values->addWidget(new QLabel(tr("Length:"), patient), 0, 0);
    values->addWidget(m_length, 0, 1);
    values->addWidget(new QLabel(tr("cm"), patient), 0, 2);
    values->addWidget(new QLabel(tr("Weight:"), patient), 1, 0);
    values->addWidget(m_weight, 1, 1);
    values->addWidget(new QLabel(tr("kg"), patient), 1, 2);
    values->addWidget(new QLabel(tr("Latest menstruation:"), patient), 2, 0);
    values->addWidget(m_lastMenstruation, 2, 1);
    values->addWidget(m_pregnant, 3, 1);
    values->addWidget(new QLabel(tr("Latest Creatinin"), patient), 4, 0, 1, 3);
    auto* valueLabel = new QLabel(tr("&Value:"), patient);
    valueLabel->setBuddy(m_creatininValue);
    values->addWidget(valueLabel, 5, 0);
    values->addWidget(m_creatininValue, 5, 1);
    values->addWidget(unit, 5, 2);
    values->addWidget(new QLabel(tr("Date:"), patient), 6, 0);
    values->addWidget(m_creatininDate, 6, 1);
    values->addWidget(m_getValues, 7, 1);
    values->setRowStretch(8, 1);
    // The group stands in the third column beside all four rows on the left.
    layout->addWidget(patient, 0, 2, 4, 1);
    return page;
}

// Connects the widgets in two groups. The first runs the catalogue, row and button actions, which
// call MarkChanged themselves where they change the order; the second sends plain field edits
// straight to MarkChanged. It may run only once, as a second run would make each action happen
// twice, for example adding two rows for one click.
void TZVRadiologyOrder1::BindChanges()
{
    // Fires for changes made in code too, which LoadCatalogues uses to open the first catalogue
    // and has to block while it fills the box.
    connect(m_comboLists, &QComboBox::currentIndexChanged, this, [this] { ChooseCatalogue(); });
    connect(m_editFilter, &QLineEdit::textChanged, this, [this] { FillFlatList(); });
    connect(m_categoryTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { ExpandFolder(node); });
    for (QTreeWidget* list : {m_flatList, m_categoryTree}) {
        connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { ShowDetails(node); });
        // The clicked row is already the current one here, so the focused item is the one added.
        // On a folder nothing is added and the double click only opens or closes it.
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { AddFocusedCatalogueItem(); });
        // Lets eventFilter see Enter before the list handles it.
        list->installEventFilter(this);
    }
    connect(m_pageExaminations, &QTabWidget::currentChanged, this, [this] { ExaminationPageChanged(); });
    connect(m_addFromList, &QToolButton::clicked, this, [this] { AddFocusedCatalogueItem(); });
    connect(m_examNew, &QPushButton::clicked, this, [this] { NewExamination(); });
    connect(m_examRemove, &QPushButton::clicked, this, [this] { RemoveExamination(); });
    connect(m_addMedication, &QPushButton::clicked, this, [this] { AddEmptyRow(m_medication, m_removeMedication); });
    connect(m_removeMedication, &QPushButton::clicked, this, [this] { RemoveFocusedRow(m_medication, m_removeMedication); });
    connect(m_diagnoses, &TReferralDiagnoses::Changed, this, [this] { MarkChanged(); });
    // Reading patient values can throw, and an exception must not leave a slot into Qt's event
    // loop, so ReportingFailures wraps the call.
    connect(m_getValues, &QPushButton::clicked, this, [this] { ReportingFailures([this] { FetchPatientValues(Mode::All); }); });
    connect(m_infoLink, &TZVHyperLinkLabel::Click, this, [this] { OpenLink(m_infoLink->Url(), m_infoLink->Caption()); });
    // Each setData on a row already in the list fires this as well, so the total can be computed
    // while AppendExamination is still filling the row. Roles not yet set then read as false, 0 or
    // no cost.
    connect(m_examinations, &QTreeWidget::itemChanged, this, [this] { UpdateTotalCost(); });

    const auto changed = [this] { MarkChanged(); };
    for (QCheckBox* box : {m_preliminary, m_images, m_urgent, m_pregnant})
        connect(box, &QCheckBox::toggled, this, changed);
    for (QPlainTextEdit* memo : {m_anamnesis, m_previousExam, m_question, m_referral}) {
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
        WatchEditKeys(memo);
    }
    connect(m_creatininValue, &QLineEdit::textEdited, this, changed);
    for (TZVCustomDropDownMonthCalendar* date : {m_wantedDate, m_lastMenstruation, m_creatininDate})
        connect(date, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, changed);
    connect(m_wantedTime, &QLineEdit::textEdited, this, changed);
    for (QDoubleSpinBox* spin : {m_length, m_weight})
        connect(spin, &QDoubleSpinBox::valueChanged, this, changed);
}

// Enter in a catalogue list adds its focused item and goes no further.
bool TZVRadiologyOrder1::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_flatList || watched == m_categoryTree) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt gives Enter on the main keyboard and on the number pad different key codes.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AddFocusedCatalogueItem();
            return true;
        }
    }
    return TReferralEditor::eventFilter(watched, event);
}

QWidget* TZVRadiologyOrder1::MainControl() const
{
    return m_comboLists;
}

// Sets where patient values come from; null turns fetching off. The party is read here and handed
// on to the diagnoses, so it has to be set before this call. The pointer is kept and used later by
// FetchPatientValues, so the object has to stay alive as long as the editor may fetch.
void TZVRadiologyOrder1::SetClinicalValues(IPatientClinicalValues* values)
{
    m_clinicalValues = values;
    m_diagnoses->SetClinicalValues(values, Party());
    m_getValues->setEnabled(values != nullptr);
}

// Puts the form in its starting state for the current party, receiver and view state. All three
// are read here and not watched, so they have to be set first. For a new order this already opens
// the receiver's first catalogue.
void TZVRadiologyOrder1::Initialize()
{
    m_pageRadiologyOrder->setCurrentWidget(m_tabRadiologyOrder);
    m_pageExaminations->setCurrentIndex(0);
    LoadCatalogues(GetReceiverAddressID());
    CheckReceiverAcceptsOrder();
    // Without a party, or with any sex other than "F", the two fields about menstruation and
    // pregnancy are disabled.
    const bool female = Party() && Party()->Patient().Sex() == QStringLiteral("F");
    m_lastMenstruation->setEnabled(female);
    m_pregnant->setEnabled(female);
    // A new start forgets earlier fetches, so the next examination that needs a value fetches it
    // again and may ask before overwriting.
    m_lengthWeightTaken = false;
    m_creatininTaken = false;
    m_infoLink->SetHtmlATag(QString());
    // The total is hidden only when an existing order is edited.
    const bool showCost = GetViewState() != TViewState::vsEdit;
    m_totalCostLabel->setVisible(showCost);
    m_totalCost->setVisible(showCost);
}

// --- Catalogues ---

void TZVRadiologyOrder1::LoadCatalogues(int addressId)
{
    // The first addItem makes entry 0 current, which would run ChooseCatalogue while the lists are
    // half filled.
    m_comboLists->blockSignals(true);
    m_comboLists->clear();
    m_comboLists->addItem(tr("[None]"));
    m_catalogueIds.clear();
    m_catalogueReadOnlyFlags.clear();
    try {
        const std::unique_ptr<DataSet> catalogues = Source().RadiologyCatalogues(addressId);
        for (catalogues->First(); !catalogues->Eof(); catalogues->Next()) {
            // The name goes in before the id is read. If reading the id then fails, the extra
            // entry has no id and ChooseCatalogue treats it like "[None]".
            m_comboLists->addItem(catalogues->FieldByName(CatalogueFields::kName).AsString());
            m_catalogueIds << catalogues->FieldByName(CatalogueFields::kCatID).AsInteger();
            m_catalogueReadOnlyFlags << catalogues->FieldByName(CatalogueFields::kReadOnlyItems).AsBoolean();
        }
    } catch (const std::exception&) {
        // The list keeps what was read.
    }
    m_comboLists->setCurrentIndex(0);
    m_comboLists->blockSignals(false);
    // Signals were blocked, so the old catalogue's rows have to be cleared by an explicit call.
    ChooseCatalogue();
    // Signals are on again, so this opens the first catalogue through currentIndexChanged. In
    // other view states "[None]" stays selected.
    if (!m_catalogueIds.isEmpty() && GetViewState() == TViewState::vsNew)
        m_comboLists->setCurrentIndex(1);
}

// Drops everything that belongs to the chosen catalogue, including the examinations already
// selected for the order. Whoever changes the catalogue or reloads the list therefore loses the
// selection, which is why CanChangeReceiver is strict.
void TZVRadiologyOrder1::ClearCatalogue()
{
    m_examinations->clear();
    m_flatList->clear();
    m_categoryTree->clear();
    m_catalogueItems.clear();
    m_examRemove->setEnabled(false);
    // With no catalogue chosen, examinations may still be typed in by hand.
    SetCatalogueReadOnly(false);
    UpdateTotalCost();
}

// Keeps the two effects of a read-only catalogue together: the delegate reads the flag to lock
// name and code, and "New" is disabled so that no free row can be added.
void TZVRadiologyOrder1::SetCatalogueReadOnly(bool readOnly)
{
    m_catalogueReadOnly = readOnly;
    m_examNew->setEnabled(!readOnly);
}

// Loads the catalogue chosen in the box. It clears the old one, reads the items, sorts them, and
// only then builds the rows, because each row refers to its item by position in the sorted array.
void TZVRadiologyOrder1::ChooseCatalogue()
{
    ClearCatalogue();
    // "[None]" gives -1 and an empty box -2; both end in the branch that clears the details.
    const int entry = m_comboLists->currentIndex() - 1;
    if (entry < 0 || entry >= m_catalogueIds.size()) {
        m_infoLink->SetHtmlATag(QString());
        m_infoLink->setEnabled(false);
        m_cost->clear();
        m_description->clear();
        return;
    }
    SetCatalogueReadOnly(m_catalogueReadOnlyFlags[entry]);
    try {
        const std::unique_ptr<DataSet> items = Source().RadiologyCatalogueItems(m_catalogueIds[entry]);
        for (items->First(); !items->Eof(); items->Next()) {
            CatalogueItem item;
            item.itemId = items->FieldByName(CatalogueFields::kItemID).AsInteger();
            item.parentItemId = items->FieldByName(CatalogueFields::kParentItemID).AsInteger();
            item.folder = items->FieldByName(CatalogueFields::kFolder).AsBoolean();
            item.name = items->FieldByName(CatalogueFields::kName).AsString();
            item.code = items->FieldByName(CatalogueFields::kCode).AsString();
            // A missing price stays unset and so remains distinct from a price of 0.
            if (const Field& price = items->FieldByName(CatalogueFields::kPrice); !price.IsNull())
                item.price = price.AsCurrencyRaw();
            item.infoUrl = items->FieldByName(CatalogueFields::kInfoURL).AsString();
            item.location = items->FieldByName(CatalogueFields::kLocation).AsString();
            item.description = items->FieldByName(CatalogueFields::kDescription).AsString();
            item.requiredLocation = items->FieldByName(CatalogueFields::kRequiredLocation).AsBoolean();
            item.requiredCreatinin = items->FieldByName(CatalogueFields::kRequiredCreatinin).AsBoolean();
            item.requiredLengthWeight = items->FieldByName(CatalogueFields::kRequiredLengthWeight).AsBoolean();
            if (const Field& age = items->FieldByName(CatalogueFields::kMaxCreatininAge); !age.IsNull())
                item.maxCreatininAge = age.AsInteger();
            // Appended only when fully read, so a failure halfway through an item leaves out that
            // item and keeps the ones before it.
            m_catalogueItems << item;
        }
    } catch (const std::exception&) {
        // The lists show what was read.
    }
    // Folders come first, then names in the order of the user's language: a folder "Spine" stands
    // before the examinations "Ankle" and "Knee". After this the array must not be reordered while
    // rows exist, as their stored positions would point to other items.
    std::stable_sort(m_catalogueItems.begin(), m_catalogueItems.end(), [](const CatalogueItem& a, const CatalogueItem& b) {
        return a.folder != b.folder ? a.folder : a.name.localeAwareCompare(b.name) < 0;
    });
    FillFlatList();
    // Only the top level, marked by parent 0, is built now; ExpandFolder adds deeper levels on
    // demand. The sorted array gives the rows their order.
    for (int index = 0; index < m_catalogueItems.size(); ++index)
        if (m_catalogueItems[index].parentItemId == 0)
            AddCatalogueNode(nullptr, index);
    // While a document is being loaded, neither the focus nor the current row is moved.
    if (!m_loading)
        FocusFirstRow(ShownCatalogueList());
}

// The examinations by name, folders left out; the filter text matches anywhere in the name in
// any letter case. The text is matched as it stands, never read as an expression.
void TZVRadiologyOrder1::FillFlatList()
{
    m_flatList->clear();
    const QString filter = m_editFilter->text();
    QList<int> indexes;
    for (int index = 0; index < m_catalogueItems.size(); ++index) {
        const CatalogueItem& item = m_catalogueItems[index];
        // The filter "knee" finds "Left Knee, standing" too. An empty filter keeps all
        // examinations.
        if (!item.folder && (filter.isEmpty() || item.name.contains(filter, Qt::CaseInsensitive)))
            indexes << index;
    }
    std::stable_sort(indexes.begin(), indexes.end(),
                     [this](int a, int b) { return m_catalogueItems[a].name.localeAwareCompare(m_catalogueItems[b].name) < 0; });
    for (const int index : indexes) {
        auto* node = new QTreeWidgetItem(m_flatList, {m_catalogueItems[index].name});
        // The position in m_catalogueItems, not the row number, so it stays right however the
        // filter thins the list.
        node->setData(0, kCatalogueIndexRole, index);
    }
}

// Adds one row to the tree, at the top level when the parent is null. The row carries its item's
// position in m_catalogueItems, which ItemOf uses to find the item again.
void TZVRadiologyOrder1::AddCatalogueNode(QTreeWidgetItem* parent, int index)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_categoryTree);
    node->setText(0, m_catalogueItems[index].name);
    node->setData(0, kCatalogueIndexRole, index);
    // A folder starts without child rows, so Qt would show no arrow and the user could not open
    // it. The forced arrow lets itemExpanded fire, and ExpandFolder then fills in the children.
    if (m_catalogueItems[index].folder)
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

// Builds the child rows of a folder when it is opened, by searching the whole array for items that
// name it as parent. Subfolders get their own arrow and are filled in the same way when opened.
void TZVRadiologyOrder1::ExpandFolder(QTreeWidgetItem* node)
{
    const CatalogueItem* folder = ItemOf(node);
    if (!folder || !folder->folder)
        return;
    // The rows are rebuilt at each opening; without removing the old ones, opening a folder a
    // second time would show each child twice.
    qDeleteAll(node->takeChildren());
    for (int index = 0; index < m_catalogueItems.size(); ++index)
        if (m_catalogueItems[index].parentItemId == folder->itemId)
            AddCatalogueNode(node, index);
}

// Both catalogue lists keep their own current row; this picks the one that adding and focusing
// should work on.
QTreeWidget* TZVRadiologyOrder1::ShownCatalogueList() const
{
    return m_pageExaminations->currentIndex() == 0 ? m_flatList : m_categoryTree;
}

void TZVRadiologyOrder1::FocusFirstRow(QTreeWidget* list)
{
    if (list->topLevelItemCount() == 0)
        return;
    // A list on a hidden page must not take the focus, but its first row still becomes current.
    if (list->isVisible())
        list->setFocus();
    // Making the row current also runs ShowDetails through currentItemChanged.
    list->setCurrentItem(list->topLevelItem(0));
}

// Finds the catalogue item of a row, or null for no row or a position outside the array. The
// pointer leads into m_catalogueItems and is valid only until that list changes, so callers use it
// at once.
const TZVRadiologyOrder1::CatalogueItem* TZVRadiologyOrder1::ItemOf(const QTreeWidgetItem* node) const
{
    if (!node)
        return nullptr;
    // A row without this role would read as 0 and pass for the first item, so whoever adds rows to
    // the catalogue lists has to set it.
    const int index = node->data(0, kCatalogueIndexRole).toInt();
    return index >= 0 && index < m_catalogueItems.size() ? &m_catalogueItems[index] : nullptr;
}

void TZVRadiologyOrder1::ShowDetails(const QTreeWidgetItem* node)
{
    const CatalogueItem* item = ItemOf(node);
    // Clearing a list leaves it without a current row, and that reaches this point as null.
    if (!item)
        return;
    // A folder cannot be ordered, so it turns the add button off.
    m_addFromList->setEnabled(!item->folder);
    if (item->folder) {
        m_description->clear();
        m_infoLink->SetHtmlATag(QString());
        m_infoLink->setEnabled(false);
        return;
    }
    if (item->price)
        m_cost->setText(CostText(*item->price));
    if (!item->description.isEmpty()) {
        m_description->setPlainText(item->description);
        // The block count is the number of paragraphs, not of wrapped lines: from four paragraphs
        // on the scroll bar is shown, below that it is hidden.
        m_description->setVerticalScrollBarPolicy(m_description->blockCount() >= 4 ? Qt::ScrollBarAlwaysOn
                                                                                   : Qt::ScrollBarAlwaysOff);
    }
    m_infoLink->SetHtmlATag(item->infoUrl);
    m_infoLink->setEnabled(!item->infoUrl.isEmpty());
}

// Follows a switch between the flat list and the tree. The single detail panel is moved to the
// page now shown and refreshed from that page's own current row.
void TZVRadiologyOrder1::ExaminationPageChanged()
{
    QTreeWidget* list = ShownCatalogueList();
    QWidget* tab = m_pageExaminations->currentWidget();
    m_detailPanel->setParent(tab);
    tab->layout()->addWidget(m_detailPanel);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    m_detailPanel->show();
    if (list->currentItem())
        ShowDetails(list->currentItem());
    if (list == m_flatList)
        m_addFromList->setEnabled(m_flatList->topLevelItemCount() > 0);
    // Before the form is on screen a page change must not claim the focus.
    if (isVisible())
        list->setFocus();
}

// --- Selected examinations ---

void TZVRadiologyOrder1::AddFocusedCatalogueItem()
{
    const CatalogueItem* item = ItemOf(ShownCatalogueList()->currentItem());
    if (!item || item->folder)
        return;
    // The values are copied, so the row no longer depends on the catalogue item it came from.
    SelectedExamination examination;
    examination.name = item->name;
    examination.code = item->code;
    examination.locationCaption = LocationCaption(item->location);
    examination.locationRequired = item->requiredLocation;
    examination.creatininRequired = item->requiredCreatinin;
    examination.creatininDays = item->maxCreatininAge;
    examination.measureRequired = item->requiredLengthWeight;
    examination.cost = item->price;
    AppendExamination(examination);
    // A value that cannot be read is told and leaves the patient's values as they are.
    ReportingFailures([this, &examination] {
        // Each group is fetched automatically once: of two examinations that both require
        // creatinin, only the first starts a fetch. The flags are cleared by Initialize.
        if (m_clinicalValues && !m_lengthWeightTaken && examination.measureRequired)
            FetchPatientValues(Mode::LengthWeight);
        if (m_clinicalValues && !m_creatininTaken && examination.creatininRequired)
            FetchPatientValues(Mode::Creatinine);
    });
}

// Adds a row that carries the whole examination: three visible texts and the hidden requirements
// and cost. No other list of selected examinations exists, so what is not stored here is missing
// when SelectedExaminations reads the rows back.
void TZVRadiologyOrder1::AppendExamination(const SelectedExamination& examination)
{
    auto* row = new QTreeWidgetItem(m_examinations, {examination.name, examination.code, examination.locationCaption});
    // Makes all columns editable; the delegate decides which of them really open an editor.
    const Qt::ItemFlags editable = row->flags() | Qt::ItemIsEditable;
    row->setFlags(editable);
    row->setData(NameColumn, CodeRequiredRole, false);
    row->setData(NameColumn, LocationRequiredRole, examination.locationRequired);
    row->setData(NameColumn, CreatininRequiredRole, examination.creatininRequired);
    row->setData(NameColumn, CreatininDaysRole, examination.creatininDays);
    // An unknown cost is stored as an invalid QVariant, which SelectedExaminations can tell from a
    // cost of 0.
    row->setData(NameColumn, CostRole, examination.cost ? QVariant(*examination.cost) : QVariant());
    row->setData(NameColumn, MeasureRequiredRole, examination.measureRequired);
    m_examinations->setCurrentItem(row);
    if (isVisible())
        m_examinations->setFocus();
    m_examRemove->setEnabled(true);
    MarkChanged();
    UpdateTotalCost();
}

// Adds a blank row to be typed in, with the caption that stands for no location. It sets no
// requirements and no cost.
void TZVRadiologyOrder1::NewExamination()
{
    SelectedExamination examination;
    examination.locationCaption = LocationCaption(QString());
    AppendExamination(examination);
}

// Deleting a row does not fire itemChanged, so the total has to be computed again here.
void TZVRadiologyOrder1::RemoveExamination()
{
    RemoveFocusedRow(m_examinations, m_examRemove);
    UpdateTotalCost();
}

// Reads the order's examinations back from the rows, in the order shown and with the user's edits
// to name, code and location. The hidden values come from the roles set by AppendExamination.
QList<SelectedExamination> TZVRadiologyOrder1::SelectedExaminations() const
{
    QList<SelectedExamination> examinations;
    for (int index = 0; index < m_examinations->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = m_examinations->topLevelItem(index);
        SelectedExamination examination;
        examination.name = row->text(NameColumn);
        examination.code = row->text(CodeColumn);
        examination.locationCaption = row->text(LocationColumn);
        examination.locationRequired = row->data(NameColumn, LocationRequiredRole).toBool();
        examination.creatininRequired = row->data(NameColumn, CreatininRequiredRole).toBool();
        examination.creatininDays = row->data(NameColumn, CreatininDaysRole).toInt();
        // Without this test a row with no cost would come back with a cost of 0.
        if (const QVariant cost = row->data(NameColumn, CostRole); cost.isValid())
            examination.cost = cost.toLongLong();
        examination.measureRequired = row->data(NameColumn, MeasureRequiredRole).toBool();
        examinations << examination;
    }
    return examinations;
}

// Computed anew from all rows each time instead of adding and subtracting, so it cannot drift from
// what the list shows.
void TZVRadiologyOrder1::UpdateTotalCost()
{
    m_totalCost->setText(CostText(TotalCost(SelectedExaminations())));
}

// --- Medication and diagnoses ---

void TZVRadiologyOrder1::AddEmptyRow(QTreeWidget* list, QPushButton* remove)
{
    auto* row = new QTreeWidgetItem(list);
    // Has to come before editItem, which opens no editor on an item that is not editable.
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    list->setCurrentItem(row);
    if (isVisible())
        list->editItem(row, 0);
    remove->setEnabled(true);
    MarkChanged();
}

// Removes the current row and is shared by the lists that have a remove button. With no current
// row nothing is deleted and the order is not marked as changed, but the button's state is still
// brought up to date.
void TZVRadiologyOrder1::RemoveFocusedRow(QTreeWidget* list, QPushButton* remove)
{
    if (QTreeWidgetItem* row = list->currentItem()) {
        // Deleting a QTreeWidgetItem also takes it out of its list, so no separate removal is
        // needed.
        delete row;
        MarkChanged();
    }
    remove->setEnabled(list->topLevelItemCount() > 0);
}

// Adds a filled row without opening an editor or marking the order as changed, unlike AddEmptyRow.
// The dates are texts and should be in the short form that ShortDate reads, or the date field
// opens empty.
void TZVRadiologyOrder1::AppendMedication(const QString& name, const QString& dosage, const QString& start, const QString& end)
{
    auto* row = new QTreeWidgetItem(m_medication, {name, dosage, start, end});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    m_removeMedication->setEnabled(true);
}

// Fetches the latest registered length and weight, the creatinin value, or both groups, depending
// on the mode. It reads everything first, then asks if needed, and writes last, so an exception
// while reading or a "No" leaves the fields untouched.
void TZVRadiologyOrder1::FetchPatientValues(Mode mode)
{
    if (!m_clinicalValues || !Party())
        return;
    using Measure = IPatientClinicalValues::Measure;
    const QDateTime from = Now().addDays(-kFetchDays);
    const bool measures = mode == Mode::All || mode == Mode::LengthWeight;
    const bool creatinine = mode == Mode::All || mode == Mode::Creatinine;
    int length = 0;
    int weight = 0;
    QString creatininValue;
    QDateTime creatininDate;
    if (measures) {
        if (const auto value = m_clinicalValues->LatestValue(*Party(), Measure::Length, from))
            length = WholeMeasure(value->value);
        if (const auto value = m_clinicalValues->LatestValue(*Party(), Measure::Weight, from))
            weight = WholeMeasure(value->value);
    }
    if (creatinine) {
        if (const auto value = m_clinicalValues->LatestValue(*Party(), Measure::Creatinine, from)) {
            creatininValue = value->value;
            creatininDate = value->date;
        }
    }
    // The question is asked only if a field already holds something and its group has not been
    // taken over before. With a typed length of 170 the first fetch asks; once confirmed, later
    // fetches of that group replace the value without asking.
    const bool overwritesMeasures = (m_length->value() > 0 || m_weight->value() > 0) && measures && !m_lengthWeightTaken;
    const bool overwritesCreatinine = !m_creatininValue->text().isEmpty() && creatinine && !m_creatininTaken;
    if ((overwritesMeasures || overwritesCreatinine) &&
        MessageDlgWithCaption(tr("Patient info"), tr("Update registered values with latest values?"), MsgDlgType::mtConfirmation,
                              mbYesNo, mbNo, 0) != mrYes)
        return;
    // Zero stands for not found or not readable, and must not wipe out a value already entered.
    if (length > 0)
        m_length->setValue(length);
    if (weight > 0)
        m_weight->setValue(weight);
    if (!creatininValue.isEmpty())
        m_creatininValue->setText(creatininValue);
    if (creatininDate.isValid())
        m_creatininDate->SetDate(creatininDate.date());
    // A group counts as taken even if no value was found, so adding another examination does not
    // search again. The "Update" button ignores the flags and can still fetch.
    m_lengthWeightTaken = m_lengthWeightTaken || measures;
    m_creatininTaken = m_creatininTaken || creatinine;
}

// --- Checks and the editor's questions ---

OrderPatientValues TZVRadiologyOrder1::PatientValues() const
{
    OrderPatientValues values;
    values.length = m_length->value();
    values.weight = m_weight->value();
    values.creatininValue = m_creatininValue->text();
    values.creatininDate = m_creatininDate->GetDate();
    return values;
}

// The common check behind saving and sending. An order without examinations always fails and sets
// the message. With at least one, the silent check passes at once, while the interactive one goes
// on to the mandatory fields, where the user may still continue.
bool TZVRadiologyOrder1::CheckOrder(QString& message, Interaction interaction)
{
    if (m_examinations->topLevelItemCount() > 0)
        return interaction == Interaction::Silent || ValidateMandatory();
    message = tr("Examination required");
    if (interaction == Interaction::Interactive)
        ShowMessageDlg(message, MsgDlgType::mtError, mbOK);
    return false;
}

// Lists the missing mandatory fields and lets the user go on regardless. "No" is the default
// button, and choosing it leads to the tab where the first problem can be solved.
bool TZVRadiologyOrder1::ValidateMandatory()
{
    const QStringList problems = MandatoryProblems(SelectedExaminations(), PatientValues(), Now());
    if (problems.isEmpty())
        return true;
    QString lines;
    for (const QString& line : problems)
        lines += line + QLatin1Char('\n');
    // Each problem ends with its own line break and one more is put in, so two problems give two
    // lines, an empty line and then the question. Both arguments are filled in together, so a "%2"
    // inside a problem text would stay as it is.
    const QString text = QStringLiteral("%1%2Continue anyway?").arg(lines, QStringLiteral("\n"));
    if (MessageDlgWithCaption(tr("Mandatory fields missing"), text, MsgDlgType::mtInformation, mbYesNo, mbNo, 0) == mrYes)
        return true;
    // Only the first problem decides where to go: a missing location or name is mended in the
    // examination list, the others on the additional tab.
    if (problems.first() == kLocationRequired || problems.first() == kExaminationNameRequired) {
        m_pageRadiologyOrder->setCurrentWidget(m_tabRadiologyOrder);
        if (m_examinations->isVisible())
            m_examinations->setFocus();
    } else {
        m_pageRadiologyOrder->setCurrentWidget(m_tabAdditionalInfo);
        // Without clinical values the "Update" button is disabled, and the focus then stays where
        // it is.
        if (m_getValues->isVisible() && m_getValues->isEnabled())
            m_getValues->setFocus();
    }
    return false;
}

// Needs a receiver, one that takes radiology orders, and at least one examination. The silent
// check is used because this only answers a question and must not open a dialog; missing mandatory
// fields do not count here.
bool TZVRadiologyOrder1::CanSend()
{
    QString message;
    return GetReceiverAddressID() > 0 && m_receiverAcceptsOrder && CheckOrder(message, Interaction::Silent);
}

bool TZVRadiologyOrder1::ConfirmSave(QString& message, bool& showMessage)
{
    // CheckOrder shows its own dialogs, so the caller is told not to show the message a second
    // time.
    showMessage = false;
    return CheckOrder(message, Interaction::Interactive);
}

// Passes on only the first change: once the document counts as modified, further edits do nothing
// here. Filling the fields while loading is no edit by the user and is held back by m_loading.
void TZVRadiologyOrder1::MarkChanged()
{
    if (!IsModified() && !m_loading)
        ContentChanged();
}

// The answer is kept because CanSend needs it again and again. It has to be renewed whenever the
// receiver changes.
void TZVRadiologyOrder1::CheckReceiverAcceptsOrder()
{
    m_receiverAcceptsOrder = ReceiverTakes(kMessageType, true);
}

// Allows a new receiver only for a new order that has not been touched, because ReceiverChanged
// reloads the catalogues and so clears the selected examinations. The user is told why in edit
// mode and for a changed new order; other view states refuse without a message.
bool TZVRadiologyOrder1::CanChangeReceiver()
{
    switch (GetViewState()) {
    case TViewState::vsEdit:
        ShowMessageDlg(tr("Changing Address is not allowed in edit mode"), MsgDlgType::mtInformation, mbOK);
        return false;
    case TViewState::vsNew:
        if (!IsModified())
            return true;
        ShowMessageDlg(tr("Order is edited, changing address not allowed"), MsgDlgType::mtInformation, mbOK);
        return false;
    default:
        return false;
    }
}

// Ignores its arguments and asks the base editor for the address, which must therefore be up to
// date already. The catalogues and the accepting flag are renewed before NotifySendStateChanged,
// so that a listener calling CanSend gets the answer for the new receiver.
void TZVRadiologyOrder1::ReceiverChanged(int, DataSet*, DataSet*)
{
    LoadCatalogues(GetReceiverAddressID());
    CheckReceiverAcceptsOrder();
    NotifySendStateChanged();
    if (m_flatList->isVisible())
        m_flatList->setFocus();
}

void TZVRadiologyOrder1::SetTitleSuffix(const QString& text)
{
    // Builds the title from the plain caption each time, so suffixes do not pile up.
    m_pageRadiologyOrder->setTabText(0, TitleWithSuffix(tr("Radi&ology order"), text));
}

// Gives the address ids of the receivers of radiology orders. Unlike the catalogue loading, a
// failure here is not caught and reaches the caller, instead of passing for a shorter list.
QList<int> TZVRadiologyOrder1::GetReceiverAddressFilter()
{
    QList<int> ids;
    const std::unique_ptr<DataSet> receivers = Source().RadiologyReceivers();
    for (receivers->First(); !receivers->Eof(); receivers->Next())
        ids << receivers->FieldByName(CatalogueFields::kAddressId).AsInteger();
    return ids;
}

} // namespace qor
