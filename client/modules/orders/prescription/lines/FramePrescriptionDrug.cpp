/*
 * Edits one prescribed drug: dosage, treatment period, packages and dispensing, kept in widgets
 * that double as the line's data until it is written. InitNewLine or LoadDrugLine fills them while
 * ChangeNotify is still unset, ActivateLine then shows the marks, and WriteMedication,
 * WriteFormLine, AddToPrintData and FillTemplate read the widgets back. The package table is the
 * centre: a cell change outside AddArticleRow runs PackageEdited, which updates the period, the
 * form controls and the cost. LineState decides which parts are loaded and enabled, and its
 * numeric order is used in comparisons.
 */
#include "FramePrescriptionDrug.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DispenseControls.h"
#include "FrameManageTemplate.h"
#include "FramePrescriptionInteraction.h"
#include "ImageModules.h"
#include "LineChecks.h"
#include "LineRows.h"
#include "OptionalDateEdit.h"
#include "PrescSVFacade.h"
#include "PrescriptionSettings.h"
#include "PrescriptionSvCommon.h"
#include "PrescriptionTexts.h"
#include "SilDB2.h"
#include "ZVDosCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qor {

namespace Fields = PrescSVFacade::Fields;

namespace {

constexpr int kPrescriptionRequiredImage = 3;
// Stored untranslated in the benefit cell and compared on writing, so code that sets or tests a
// chosen benefit has to use this constant. The hidden ColIsBenefit cell uses it too, there meaning
// that a benefit applies at all.
const QString kYes = QStringLiteral("Yes");

// The package columns the prescriber does not edit; the hidden ones carry the article.
enum HiddenColumn : int {
    ColArticleNo = TZVPrescriptionDrug::PackageColumnCount,
    ColNplPackID,
    ColIsBenefit,
    ColPackageNote,
    ColumnCount
};

// The mark of a package whose benefit has a note: the benefit cell of such a row while the
// prescriber has not chosen, and the note column's header.
QIcon PackageNoteIcon(const QWidget& widget)
{
    return widget.style()->standardIcon(QStyle::SP_MessageBoxInformation);
}

bool RowHasPackageNote(const QModelIndex& index)
{
    return !index.siblingAtColumn(ColPackageNote).data().toString().isEmpty();
}

// The editors of the package table: up to three digits for the quantity, "No" or "Yes" for the
// benefit, the package note read-only in a memo below its cell.
class TPackageCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() != TZVPrescriptionDrug::ColBenefit || !index.data().toString().isEmpty() || !RowHasPackageNote(index))
            return;
        constexpr int kMarkSize = 16;
        // Centred and then moved five pixels left: in a cell from x 0 with width 100 the centre is
        // 49, so the mark starts at 49 - 8 - 5 = 36.
        const QRect mark(option.rect.center().x() - kMarkSize / 2 - 5, option.rect.top() + 1, kMarkSize, kMarkSize);
        PackageNoteIcon(*option.widget).paint(painter, mark);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() == TZVPrescriptionDrug::ColShowPackageNote) {
            auto* note = new QPlainTextEdit(parent);
            note->setReadOnly(true);
            return note;
        }
        if (index.column() == TZVPrescriptionDrug::ColBenefit) {
            auto* benefit = new QComboBox(parent);
            benefit->addItems({TZVPrescriptionDrug::tr("No"), kYes});
            return benefit;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The validator is a child of the editor and goes away with it. It matches the whole text,
        // so 0 to 999 is accepted and a fourth digit is refused.
        if (auto* quantity = qobject_cast<QLineEdit*>(editor); quantity && index.column() == TZVPrescriptionDrug::ColNumber)
            quantity->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}")), quantity));
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // A benefit cell that is still empty matches neither entry, so the list stays on its
        // first, "No", and committing the editor writes "No" into the cell.
        if (auto* benefit = qobject_cast<QComboBox*>(editor))
            benefit->setCurrentText(index.data().toString());
        else if (auto* note = qobject_cast<QPlainTextEdit*>(editor))
            note->setPlainText(index.siblingAtColumn(ColPackageNote).data().toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (qobject_cast<QPlainTextEdit*>(editor)) {
            constexpr int kNoteRows = 5;
            // Five rows high: with a 20-pixel row the bottom edge moves down by 80 to a height of
            // 100. The raise puts the memo above whatever lies beneath it in the table.
            editor->setGeometry(option.rect.adjusted(0, 0, 0, option.rect.height() * (kNoteRows - 1)));
            editor->raise();
            return;
        }
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Nothing is written for the memo, so closing it raises no itemChanged and does not count
        // as a package edit.
        if (qobject_cast<QPlainTextEdit*>(editor))
            return;
        if (auto* benefit = qobject_cast<QComboBox*>(editor))
            model->setData(index, benefit->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

TZVPrescriptionDrug::TZVPrescriptionDrug(QWidget* parent) : TZVPrescriptionBase(parent)
{
    BuildForm();
    ConnectRules();
}

TZVPrescriptionDrug::~TZVPrescriptionDrug() = default;

void TZVPrescriptionDrug::BuildForm()
{
    auto* layout = new QVBoxLayout(this);
    auto* drugBox = new QGroupBox(tr("Prescription"), this);
    auto* drugLayout = new QFormLayout(drugBox);
    Label7 = new QLabel(drugBox);
    Label7->setWordWrap(true);
    drugLayout->addRow(Label7);
    edtDosage = new QLineEdit(drugBox);
    edtDosage->setMaxLength(PrescSVFacade::kShortDosageSize);
    drugLayout->addRow(tr("Short dosage:"), edtDosage);
    ImagePrescriptionRequired = new QLabel(drugBox);
    ImagePrescriptionRequired->setFixedSize(16, 16);
    auto* marks = m_marksLayout = new QHBoxLayout;
    marks->addWidget(ImagePrescriptionRequired);
    for (QToolButton** button : {&sbInter, &sbPregnant, &sbBreastFeed, &sbWarning, &sbAttention}) {
        *button = new QToolButton(drugBox);
        (*button)->setAutoRaise(true);
        (*button)->hide();
        marks->addWidget(*button);
    }
    marks->addStretch();
    drugLayout->addRow(marks);
    Label4 = new QLabel(tr("Treatement period:"), drugBox);
    CalendarFrom = new TOptionalDateEdit(drugBox);
    CalendarTo = new TOptionalDateEdit(drugBox);
    auto* period = new QHBoxLayout;
    period->addWidget(CalendarFrom);
    period->addWidget(CalendarTo);
    drugLayout->addRow(Label4, period);
    memDosage = new QPlainTextEdit(drugBox);
    drugLayout->addRow(tr("Dosage:"), memDosage);
    cbExternal = new QCheckBox(tr("External prescription"), drugBox);
    cbNecessary = new QCheckBox(tr("&When necessary"), drugBox);
    drugLayout->addRow(cbExternal);
    drugLayout->addRow(cbNecessary);
    layout->addWidget(drugBox);

    GroupBoxForm = new QGroupBox(this);
    auto* formLayout = new QFormLayout(GroupBoxForm);
    TreeListArticle = new QTableWidget(0, ColumnCount, GroupBoxForm);
    TreeListArticle->setHorizontalHeaderLabels(
        {tr("Quantity"), tr("Benefit"), tr("Size"), tr("Package description"), QString(), QString()});
    for (int column = ColArticleNo; column < ColumnCount; ++column)
        TreeListArticle->setColumnHidden(column, true);
    TreeListArticle->verticalHeader()->hide();
    TreeListArticle->horizontalHeader()->setSectionsMovable(false);
    // The package texts and their captions are shown whole.
    for (int column : {ColSize, ColDesc})
        TreeListArticle->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The view does not take ownership of a delegate, so the table is given as its parent.
    TreeListArticle->setItemDelegate(new TPackageCellDelegate(TreeListArticle));
    formLayout->addRow(TreeListArticle);
    cbCalculatePeriod = new QCheckBox(tr("Calculate treatment period using DDD"), GroupBoxForm);
    cbCalculatePeriod->setToolTip(tr("DDD, Defined Daily Dose by WHO Collaborating Centre for Drug Statistics Methodology"));
    formLayout->addRow(cbCalculatePeriod);
    Dispensing = new TDispenseControls(GroupBoxForm, 366, tr("Dispenses interval between 1 and 99."));
    formLayout->addRow(Dispensing->lblRepeat, Dispensing->SpinEditRepeat);
    auto* interval = new QHBoxLayout;
    interval->addWidget(Dispensing->SpinEditRepeatInter);
    interval->addWidget(Dispensing->cmbInterval);
    formLayout->addRow(Dispensing->lblRepeatInter, interval);
    cbStartPackage = new QCheckBox(tr("Start package"), GroupBoxForm);
    cbExchange = new QCheckBox(tr("Not interchangeable"), GroupBoxForm);
    formLayout->addRow(cbStartPackage);
    formLayout->addRow(cbExchange);
    lblDispense = new QLabel(tr("Dispense before:"), GroupBoxForm);
    CalendarDispense = new TOptionalDateEdit(GroupBoxForm);
    formLayout->addRow(lblDispense, CalendarDispense);
    lblValidTo = new QLabel(tr("Valid to:"), GroupBoxForm);
    CalendarValidTo = new TOptionalDateEdit(GroupBoxForm);
    formLayout->addRow(lblValidTo, CalendarValidTo);
    layout->addWidget(GroupBoxForm);

    cbPrescForm = new QCheckBox(tr("Prescription form"), this);
    layout->addWidget(cbPrescForm);
    layout->addWidget(new QLabel(tr("Comment:"), this));
    memComment = new QPlainTextEdit(this);
    layout->addWidget(memComment);
    TemplateFrame = new TZVFrameManageTemplate(this);
    layout->addWidget(TemplateFrame);
    GroupBoxForm->setVisible(false);
}

// Rules hang on clicked, which setChecked does not emit, while the modified mark hangs on change
// signals that loading emits too. Ticking a box from code therefore does not touch the dosage text
// or the form, and DoModified filters out the load by ChangeNotify.
void TZVPrescriptionDrug::ConnectRules()
{
    const auto modified = [this] { DoModified(); };
    connect(memComment, &QPlainTextEdit::textChanged, this, modified);
    connect(memDosage, &QPlainTextEdit::textChanged, this, modified);
    connect(CalendarFrom, &QDateEdit::dateChanged, this, modified);
    connect(CalendarTo, &QDateEdit::dateChanged, this, modified);
    connect(CalendarDispense, &QDateEdit::dateChanged, this, modified);
    connect(CalendarValidTo, &QDateEdit::dateChanged, this, modified);
    connect(cbStartPackage, &QCheckBox::toggled, this, modified);
    connect(cbExchange, &QCheckBox::toggled, this, modified);
    Dispensing->OnChanged = modified;
    connect(edtDosage, &QLineEdit::textChanged, this, [this] {
        // Text set while loading does not count as typed, so it cannot replace a stored dosage.
        if (ChangeNotify)
            m_shortDosageEdited = true;
        DoModified();
    });
    // Return emits this even without a change; ExpandShortDosage checks the flag and then leaves
    // the dosage alone.
    connect(edtDosage, &QLineEdit::editingFinished, this, [this] { ExpandShortDosage(); });
    edtDosage->installEventFilter(this);
    connect(cbNecessary, &QCheckBox::clicked, this, [this] { WhenNecessaryClicked(); });
    connect(cbExternal, &QCheckBox::clicked, this, [this] { ExternalClicked(); });
    connect(cbPrescForm, &QCheckBox::clicked, this, [this] { PrescriptionFormClicked(); });
    connect(cbCalculatePeriod, &QCheckBox::clicked, this, [this] { ApplyDddRule(); });
    connect(TreeListArticle, &QTableWidget::itemChanged, this, [this] {
        // itemChanged also fires for text set from code. AddArticleRow suppresses it, because
        // PackageRows would meet missing cells in a half-built row; a quantity set while loading
        // is let through and runs PackageEdited as if typed.
        if (!m_fillingPackages)
            PackageEdited();
    });
    // The benefit choice is open wherever the benefit column takes the focus.
    connect(TreeListArticle, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (column != ColBenefit)
            return;
        QTableWidgetItem* benefit = TreeListArticle->item(row, column);
        if (benefit && benefit->flags().testFlag(Qt::ItemIsEditable))
            TreeListArticle->editItem(benefit);
    });
    connect(sbInter, &QToolButton::clicked, this, [this] {
        if (HasInteraction)
            DoShowInteraction();
    });
    connect(sbPregnant, &QToolButton::clicked, this, [this] { DoShowDrugInfo(QStringLiteral("rubrik-GRA")); });
    connect(sbBreastFeed, &QToolButton::clicked, this, [this] { DoShowDrugInfo(QStringLiteral("rubrik-AMN")); });
    connect(sbWarning, &QToolButton::clicked, this, [this] { DoShowWarnings(); });
    connect(sbAttention, &QToolButton::clicked, this, [this] { DoShowAttentions(); });
}

// Watches the short dosage only to start a new round of typing each time it takes the focus; the
// event itself is passed on.
bool TZVPrescriptionDrug::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtDosage && event->type() == QEvent::FocusIn)
        m_shortDosageEdited = false;
    return TZVPrescriptionBase::eventFilter(watched, event);
}

// Sets the starting focus only while ChangeNotify is off; once it is on, showing the line again
// leaves the focus and the current cell alone.
void TZVPrescriptionDrug::showEvent(QShowEvent* event)
{
    TZVPrescriptionBase::showEvent(event);
    if (ChangeNotify || !edtDosage->isEnabled())
        return;
    QCoreApplication::processEvents();
    edtDosage->setFocus();
    // A row is remembered when InitNewLine or ApplyTemplate filled in a quantity. Its quantity
    // cell opens for editing and so takes the focus over from the short dosage.
    if (m_focusedPackageRow >= 0) {
        TreeListArticle->setCurrentCell(m_focusedPackageRow, ColNumber);
        TreeListArticle->editItem(TreeListArticle->item(m_focusedPackageRow, ColNumber));
    }
    SetRecepieStatus();
}

void TZVPrescriptionDrug::MarkDrugFromFassHead()
{
    const QList<sil::FassTextHead> heads = DrugService->getFassTextHeadsByDrugId(DrugID());
    if (!heads.isEmpty())
        ShowFassMarks(heads.first());
}

void TZVPrescriptionDrug::ShowFassMarks(const sil::FassTextHead& head)
{
    if (!head.isPrescriptionRequired)
        return;
    ClearImage(*ImagePrescriptionRequired);
    ImagePrescriptionRequired->setPixmap(ImageModule2().Prescription_EditImages16().GetPixmap(kPrescriptionRequiredImage));
    ImagePrescriptionRequired->setToolTip(tr("Prescription required"));
}

// The ATC codes come from DrugID(), not from the drug passed in, so SetDrugID has to be called
// before. The drug form kept here supplies the dosage units for ExpandShortDosage.
void TZVPrescriptionDrug::SetDrugIdentity(const sil::Drug& drug)
{
    PregnancyCategory = drug.pregnancyCategory;
    LactationGroup = drug.lactationGroup;
    InteractionStatus = drug.interactionStatus;
    AtcCode = GetFirstAtcCode(DrugID());
    AtcCodeList = GetAtcCodeList(DrugID());
    m_drugForm = DrugService->getDrugFormByDrugFormCode(drug.drugFormCode);
}

void TZVPrescriptionDrug::ShowCaption()
{
    DisplayName = DrugLabelText(DrugName, StrengthText, StrengthUnit, StrengthNumeric);
    Label7->setText(DisplayName + QLatin1Char(' ') + Form);
}

// Replaces m_articles but appends to the table, so the table has to be empty for row n to show
// article n. in1 goes unchanged to the drug service: false for an edited form line, true in the
// other cases.
void TZVPrescriptionDrug::LoadArticles(bool in1)
{
    m_articles = DrugService->getDrugArticlesByNplId(NplID, in1, GetPrescriptionRegionID());
    for (const sil::DrugArticle& article : m_articles)
        AddArticleRow(article);
}

// drug must not be null here. The drug's data go in first, then the packages, then the template,
// since the template's quantities can only be put into rows that exist.
void TZVPrescriptionDrug::InitNewLine(const sil::Drug* drug)
{
    MarkDrugFromFassHead();
    DrugName = drug->tradeName;
    StrengthNumeric = drug->strengthNumeric;
    StrengthUnit = drug->strengthNumericUnit;
    StrengthText = drug->strengthText;
    Form = drug->drugFormTextSv;
    SetDrugIdentity(*drug);
    ShowCaption();
    CalendarFrom->SetDate(PrescriptionDay());
    SetPrescriptionForm(true);
    TreeListArticle->setRowCount(0);
    if (!NplID.isEmpty()) {
        LoadArticles(true);
        // Row and article index match because the table was emptied just before. The package named
        // by NplPackID gets quantity 1; setting the text also runs PackageEdited, which refreshes
        // the form controls and the cost.
        for (int row = 0; row < m_articles.size(); ++row)
            if (m_articles.at(row).nplPackId == NplPackID) {
                TreeListArticle->item(row, ColNumber)->setText(QStringLiteral("1"));
                m_focusedPackageRow = row;
            }
    }
    FormCode = drug->drugFormCode;
    CalendarValidTo->SetDate(PrescriptionDay().addYears(1));
    if (Template)
        ApplyTemplate(*Template);
    else
        SetRecepieStatus();
}

// Copies a stored template over the fresh line. Articles are matched by package id to the rows on
// show; one that is not in the table is passed over. With several matches each gets its quantity,
// and the last one gets the focus when the line is shown.
void TZVPrescriptionDrug::ApplyTemplate(TZVPrescTemplate& prescTemplate)
{
    TemplateFrame->SetTemplate(Template);
    edtDosage->setText(prescTemplate.ShortDosage);
    memDosage->setPlainText(prescTemplate.Dosage);
    // setChecked does not run WhenNecessaryClicked, so the phrase is not added a second time to a
    // dosage that already has it.
    cbNecessary->setChecked(prescTemplate.WhenNecessary);
    TXMLPrescSvArticleData chosen = prescTemplate.Articles().Root();
    for (int index = 0; index < chosen.Count(); ++index) {
        TXMLArticle article = chosen.Article(index);
        if (!article.HasNplPackID() || !article.HasQuantity())
            continue;
        for (int row = 0; row < TreeListArticle->rowCount(); ++row)
            if (TreeListArticle->item(row, ColNplPackID)->text() == article.NplPackID()) {
                // Quantity 2 for the second row writes "2" there and sets the focus row to 1; the
                // text change runs PackageEdited.
                TreeListArticle->item(row, ColNumber)->setText(QString::number(article.Quantity()));
                m_focusedPackageRow = row;
            }
    }
    Dispensing->Load(prescTemplate.Iteration(), prescTemplate.IterationInterval, prescTemplate.IterationIntervalPeriod);
    cbStartPackage->setChecked(prescTemplate.StartPackage);
    cbExchange->setChecked(prescTemplate.Substitute);
    SetRecepieStatus();
}

void TZVPrescriptionDrug::HideMedicationControls()
{
    for (QWidget* control :
         {static_cast<QWidget*>(cbNecessary), static_cast<QWidget*>(Label4), static_cast<QWidget*>(CalendarFrom),
          static_cast<QWidget*>(CalendarTo), static_cast<QWidget*>(cbExternal)})
        control->hide();
}

// Fills the line from saved rows, the common part first and then by LineState. A copied current
// medication takes over drug and dosage and lists the packages without quantities; an edited
// medication has no form part; the rest show the form, and an edited or copied form line also gets
// its dispensing and quantities back.
void TZVPrescriptionDrug::LoadDrugLine(const sil::Drug& drug, DataSet& drugs, DataSet& articles)
{
    if (MarksLoadedLine())
        MarkDrugFromFassHead();
    TemplateFrame->hide();
    ReadDrugRowIdentity(drugs);
    ShowCaption();
    SetDrugIdentity(drug);
    edtDosage->setText(drugs.FieldByName(Fields::kShortDosage).AsString());
    memDosage->setPlainText(drugs.FieldByName(Fields::kDosage).AsString());
    memComment->setPlainText(drugs.FieldByName(Fields::kComment).AsString());

    if (LineState == lsCopyOfCurrentMedication) {
        HideMedicationControls();
        SetPrescriptionForm(true);
        cbPrescForm->hide();
        // Here the source row is the medication itself, so its own DataRowID links the form line
        // to it; an edited form row further down carries that id in PrescDataRowID.
        MedicationRowID = drugs.FieldByName(Fields::kDataRowID).AsInteger();
        LoadArticles(true);
        SetRecepieStatus();
        CalendarValidTo->SetDate(PrescriptionDay().addYears(1));
        return;
    }
    if (LineState == lsEditedMedication) {
        cbNecessary->setChecked(drugs.FieldByName(Fields::kWhenNecessary).AsBoolean());
        LoadTreatmentPeriod(drugs, *CalendarFrom, *CalendarTo);
        cbExternal->setChecked(drugs.FieldByName(Fields::kExternalPrescription).AsBoolean());
        SetPrescriptionForm(false);
        cbPrescForm->hide();
        return;
    }
    if (LineState == lsEditedFormLine) {
        HideMedicationControls();
        cbPrescForm->hide();
        MedicationRowID = drugs.FieldByName(Fields::kPrescDataRowID).AsInteger();
    }
    SetPrescriptionForm(true);
    const bool keepsDispensing = LineState == lsEditedFormLine || LineState == lsCopyOfFormLine;
    if (keepsDispensing) {
        Dispensing->LoadFrom(drugs);
        cbStartPackage->setChecked(drugs.FieldByName(Fields::kStartPackage).AsBoolean());
        cbExchange->setChecked(drugs.FieldByName(Fields::kSubstitute).AsBoolean());
    }
    // Only an edited form line keeps its dates; a copy is valid for a year from the prescription
    // day and gets no dispense-before date.
    if (LineState == lsEditedFormLine) {
        CalendarDispense->SetDate(DateOf(drugs.FieldByName(Fields::kDispenseBefore)));
        CalendarValidTo->SetDate(DateOf(drugs.FieldByName(Fields::kValidPeriod)));
    } else {
        CalendarValidTo->SetDate(PrescriptionDay().addYears(1));
    }
    LoadArticles(LineState != lsEditedFormLine);
    // Every row of articles is taken as part of this line, so the data set has to be limited to it
    // already. A saved article that is not among the loaded rows is skipped.
    if (keepsDispensing)
        for (articles.First(); !articles.Eof(); articles.Next()) {
            const QString articleNo = articles.FieldByName(Fields::kArticleNo).AsString().trimmed();
            for (int row = 0; row < TreeListArticle->rowCount(); ++row)
                if (TreeListArticle->item(row, ColArticleNo)->text() == articleNo) {
                    TreeListArticle->item(row, ColNumber)->setText(articles.FieldByName(Fields::kQuantity).AsString());
                    if (articles.FieldByName(Fields::kBenefit).AsBoolean())
                        TreeListArticle->item(row, ColBenefit)->setText(kYes);
                }
        }
    SetRecepieStatus();
    // Quantities that were set have already reported the cost through PackageEdited; this reports
    // it also when no row matched. An edited form line has no cost to report, see GetCost.
    if (LineState == lsCopyOfFormLine)
        DoCostChanged();
}

// Builds one table row from the article. The flag covers the whole build, so that no handler reads
// a row whose later cells do not exist yet; each column gets an item, since PackageRows does not
// test for null.
void TZVPrescriptionDrug::AddArticleRow(const sil::DrugArticle& article)
{
    const TPackageRow package = PackageRowOf(article);
    m_fillingPackages = true;
    const int row = TreeListArticle->rowCount();
    TreeListArticle->insertRow(row);
    const auto cell = [&](int column, const QString& text, bool editable) {
        auto* item = new QTableWidgetItem(text);
        if (!editable) {
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setBackground(palette().button());
        }
        TreeListArticle->setItem(row, column, item);
    };
    cell(ColNumber, package.quantity, true);
    cell(ColBenefit, package.benefit, package.benefitApplies);
    cell(ColSize, package.size, false);
    cell(ColDesc, package.description, false);
    cell(ColRecommended, QString(), false);
    if (package.recommendedImage >= 0)
        TreeListArticle->item(row, ColRecommended)
            ->setIcon(ImageModule2().Prescription_EditImages16().GetIcon(package.recommendedImage));
    cell(ColShowPackageNote, package.packageNote, !package.packageNote.isEmpty());
    if (!package.packageNote.isEmpty())
        TreeListArticle->item(row, ColShowPackageNote)->setToolTip(package.packageNote);
    cell(ColArticleNo, package.articleNo, false);
    cell(ColNplPackID, package.nplPackId, false);
    cell(ColIsBenefit, package.benefitApplies ? kYes : QString(), false);
    cell(ColPackageNote, package.packageNote, false);
    if (package.benefitApplies && !package.packageNote.isEmpty()) {
        auto* header = new QTableWidgetItem(PackageNoteIcon(*this), QString());
        TreeListArticle->setHorizontalHeaderItem(ColShowPackageNote, header);
    }
    m_fillingPackages = false;
}

// Rebuilds the package list from the cells on every call, so the table is the single source for
// checks, cost, printing and saving. Text in an open editor is missing until it has been
// committed.
QList<TPackageRow> TZVPrescriptionDrug::PackageRows() const
{
    QList<TPackageRow> rows;
    for (int row = 0; row < TreeListArticle->rowCount(); ++row) {
        TPackageRow package;
        package.quantity = TreeListArticle->item(row, ColNumber)->text().trimmed();
        package.benefit = TreeListArticle->item(row, ColBenefit)->text();
        package.size = TreeListArticle->item(row, ColSize)->text();
        package.description = TreeListArticle->item(row, ColDesc)->text();
        package.articleNo = TreeListArticle->item(row, ColArticleNo)->text();
        package.nplPackId = TreeListArticle->item(row, ColNplPackID)->text();
        package.benefitApplies = !TreeListArticle->item(row, ColIsBenefit)->text().isEmpty();
        package.packageNote = TreeListArticle->item(row, ColPackageNote)->text();
        rows << package;
    }
    return rows;
}

// Also runs for quantities set by the loading methods; ChangeNotify, still unset then, keeps the
// prescription from being marked modified.
void TZVPrescriptionDrug::PackageEdited()
{
    ApplyDddRule();
    SetRecepieStatus();
    DoCostChanged();
    DoModified();
}

// Covers new lines and the copies, states 0 and 4 to 6. Edited lines, 2 and 3, keep their form
// controls as they are, even with no package chosen. A new state has to fit this numeric order.
void TZVPrescriptionDrug::SetRecepieStatus()
{
    if (LineState == lsNew || LineState >= lsCopyOfFormLine)
        ActivateRecepie(AnyPackageSelected(PackageRows()));
}

void TZVPrescriptionDrug::ActivateRecepie(bool enabled)
{
    for (QWidget* control :
         {static_cast<QWidget*>(cbStartPackage), static_cast<QWidget*>(cbExchange), static_cast<QWidget*>(lblDispense),
          static_cast<QWidget*>(CalendarDispense), static_cast<QWidget*>(lblValidTo), static_cast<QWidget*>(CalendarValidTo)})
        control->setEnabled(enabled);
    Dispensing->SetEnabled(enabled);
}

void TZVPrescriptionDrug::SetPrescriptionForm(bool checked)
{
    if (cbPrescForm->isChecked() == checked)
        PrescriptionFormClicked();
    // setChecked does not emit clicked, so the handler is called by hand to bring InForm and the
    // group box into line.
    cbPrescForm->setChecked(checked);
    PrescriptionFormClicked();
}

void TZVPrescriptionDrug::PrescriptionFormClicked()
{
    InForm = cbPrescForm->isChecked();
    GroupBoxForm->setVisible(InForm);
}

// An external prescription excludes the form: ticking it clears the form box and locks it.
// Unticking unlocks the box but does not tick it again.
void TZVPrescriptionDrug::ExternalClicked()
{
    if (cbPrescForm->isChecked())
        SetPrescriptionForm(false);
    cbPrescForm->setEnabled(!cbExternal->isChecked());
    DoModified();
}

// Keeps the phrase in the dosage text in step with the box. Unticking removes its first occurrence
// in whatever case; if the prescriber has already deleted it by hand, the text stays as it is.
void TZVPrescriptionDrug::WhenNecessaryClicked()
{
    if (!ChangeNotify)
        return;
    const QString whenNecessary = tr("when necessary");
    QString dosage = memDosage->toPlainText();
    if (cbNecessary->isChecked())
        dosage += whenNecessary;
    else if (const int at = dosage.indexOf(whenNecessary, 0, Qt::CaseInsensitive); at >= 0)
        dosage.remove(at, whenNecessary.size());
    memDosage->setPlainText(dosage);
    DoModified();
}

// Replaces the whole dosage text with the expansion of the typed short code, using the units of
// the form's first dosage. Without a typed change, dosage codes or a dosage for the drug form, the
// text stays untouched.
void TZVPrescriptionDrug::ExpandShortDosage()
{
    if (!m_shortDosageEdited || !m_drugForm || m_drugForm->dosages.isEmpty() || !DosageCodes)
        return;
    // Cleared before expanding, so that a second editingFinished, such as Return followed by loss
    // of focus, does not overwrite what was typed into the dosage since.
    m_shortDosageEdited = false;
    const sil::Dosage& dosage = m_drugForm->dosages.first();
    memDosage->setPlainText(
        TZVDosCode::CreateFromPatterns(dosage.dosageUnit, *DosageCodes, edtDosage->text(), dosage.dosageUnitPlural)
            .GetDosageText());
    // The expansion has just overwritten the phrase, so a ticked box needs it added anew.
    if (cbNecessary->isChecked() && ChangeNotify)
        memDosage->setPlainText(memDosage->toPlainText() + tr("when necessary"));
    memDosage->moveCursor(QTextCursor::End);
}

// Sets the end of treatment from the chosen packages. Whole days count: 28.7 days from 1 March end
// on 29 March. Without a positive length both dates stay as they are; otherwise an empty start
// first becomes the prescription day.
void TZVPrescriptionDrug::ApplyDddRule()
{
    if (!cbCalculatePeriod->isChecked())
        return;
    const double days = DddTreatmentDays(PackageRows(), m_articles);
    if (days <= 0)
        return;
    if (!CalendarFrom->Date().isValid())
        CalendarFrom->SetDate(PrescriptionDay());
    CalendarTo->SetDate(CalendarFrom->Date().addDays(qint64(std::floor(days))));
}

// Runs after loading, since it needs the ATC codes, the classes and the patient's state. With an
// interaction frame the drug joins its list in any state, but edited lines stop there and get no
// class, warning or attention marks.
void TZVPrescriptionDrug::ActivateLine()
{
    DrawModuleButton(*sbWarning, TModuleID::miWarning);
    DrawModuleButton(*sbAttention, TModuleID::miAttention);
    if (InteractionFrame)
        InteractionFrame->CurrentDrugList().Add(DrugID(), DrugName, AtcCode);
    if (LineState > lsNew && LineState <= lsEditedFormLine)
        return;
    if (SettingsRoot)
        cbCalculatePeriod->setChecked(TZVPrescriptionSettings(SettingsRoot).GetCalculateDDD());
    if (InteractionStatus == 1)
        UpdateInteractionState(DrugID());
    WarningsChanged();
    AttentionsChanged();
    UpdateBreastfeedingInfo();
    UpdatePregnancyInfo();
}

// The base asks first, because the button's class and visibility depend on the answer. A repeated
// call hides the button again once the interaction is gone.
void TZVPrescriptionDrug::UpdateInteractionState(const QString& drugId)
{
    TZVPrescriptionBase::UpdateInteractionState(drugId);
    if (HasInteraction)
        DrawClassButton(ckInteraction, InteractionClass, *sbInter);
    sbInter->setVisible(HasInteraction);
}

void TZVPrescriptionDrug::UpdatePregnancyInfo()
{
    if (PatientPregnant)
        DrawClassButton(ckPregnancy, PregnancyCategory, *sbPregnant);
    sbPregnant->setVisible(PatientPregnant);
}

void TZVPrescriptionDrug::UpdateBreastfeedingInfo()
{
    if (PatientBreastfeeding)
        DrawClassButton(ckLactation, LactationGroup, *sbBreastFeed);
    sbBreastFeed->setVisible(PatientBreastfeeding);
}

void TZVPrescriptionDrug::WarningsChanged()
{
    CheckWarnings();
    sbWarning->setVisible(HasWarning);
}

void TZVPrescriptionDrug::AttentionsChanged()
{
    CheckAttentions();
    sbAttention->setVisible(HasAttention);
}

// Collects the findings of all checks that apply, as a failed one does not end the run. A line
// that is only a medication is done after the treatment period; a form line goes on to dates and
// dispensing, and the instruction text is checked for electronic prescriptions alone.
bool TZVPrescriptionDrug::Validate()
{
    TLineChecks checks(PrescriptionDay());
    CheckPackagesAndPeriod(checks);
    if (!cbPrescForm->isChecked())
        return checks.Passed();
    CheckFormDates(checks);
    if (OutputType() == otEPrescription)
        checks.CheckInstruction(memDosage->toPlainText());
    return checks.Passed();
}

void TZVPrescriptionDrug::CheckPackagesAndPeriod(TLineChecks& checks)
{
    checks.CheckTreatmentPeriod(*CalendarFrom, *CalendarTo);
    if (cbPrescForm->isChecked() && !AnyPackageSelected(PackageRows()))
        checks.Fail(tr("No package selected."));
}

void TZVPrescriptionDrug::CheckFormDates(TLineChecks& checks)
{
    checks.CheckValidTo(CalendarValidTo->Date());
    checks.CheckDispenses(Dispensing->Dispenses());
    // An empty date is allowed; one that is set has to lie within a year of the prescription day.
    if (const QDate before = CalendarDispense->Date(); before.isValid() && !IsWithinAYearFrom(before, PrescriptionDay()))
        checks.Fail(tr("Dispense before interval is incorrect."));
    if (Dispensing->PeriodKind() > 0 && !IsDispenseIntervalWithinYear(Dispensing->Dispenses(), Dispensing->Interval(),
                                                                      Dispensing->PeriodKind(), PrescriptionDay()))
        checks.Fail(tr("Dispense-interval exceeds one year."));
}

// Shared by the medication and the form row. It neither opens nor posts the row, so the caller has
// to have it in edit mode.
void TZVPrescriptionDrug::WriteDrugFields(DataSet& row)
{
    row.FieldByName(Fields::kName).SetAsString(DrugName);
    row.FieldByName(Fields::kStrengthNum).SetAsFloat(StrengthNumeric);
    row.FieldByName(Fields::kStrengthUnit).SetAsString(StrengthUnit);
    row.FieldByName(Fields::kStrength).SetAsString(StrengthText);
    row.FieldByName(Fields::kForm).SetAsString(Form);
    row.FieldByName(Fields::kFormCode).SetAsString(FormCode);
    row.FieldByName(Fields::kDosage).SetAsString(memDosage->toPlainText());
    row.FieldByName(Fields::kShortDosage).SetAsString(edtDosage->text());
    row.FieldByName(Fields::kATCCode).SetAsString(AtcCode);
    row.FieldByName(Fields::kComment).SetAsString(memComment->toPlainText());
    row.FieldByName(Fields::kDrugID).SetAsString(DrugID());
    row.FieldByName(Fields::kNplID).SetAsString(NplID);
}

void TZVPrescriptionDrug::WriteMedication(DataSet& medication)
{
    medication.Edit();
    WriteDrugFields(medication);
    WriteMedicationChoices(medication, *CalendarFrom, *CalendarTo, cbNecessary->isChecked(), cbExternal->isChecked());
    medication.Post();
}

// Writes one drug row and one article row for each package with a quantity. The sort order
// returned by EditFormDrugRow goes into the article rows and ties them to their drug, so the drug
// row comes first.
void TZVPrescriptionDrug::WriteFormLine(DataSet& drugs, DataSet& articles)
{
    const int sortOrder = EditFormDrugRow(drugs);
    WriteDrugFields(drugs);
    WriteFormLineChoices(drugs, sortOrder, MedicationRowID, LineState == lsCopyOfCurrentMedication, FormLineChoices());
    SetDateField(drugs.FieldByName(Fields::kDispenseBefore), CalendarDispense->Date());
    drugs.FieldByName(Fields::kFormType).SetAsString(FormTypeLetter(LineKind));
    drugs.Post();
    for (const TPackageRow& package : PackageRows()) {
        if (QuantityOf(package) <= 0)
            continue;
        articles.Append();
        articles.FieldByName(Fields::kSortOrder).SetAsInteger(sortOrder);
        articles.FieldByName(Fields::kArticleNo).SetAsString(package.articleNo);
        articles.FieldByName(Fields::kNplPackID).SetAsString(package.nplPackId);
        articles.FieldByName(Fields::kPackage).SetAsString(package.size);
        articles.FieldByName(Fields::kQuantity).SetAsInteger(QuantityOf(package));
        // An undecided benefit is saved as false, just like "No".
        articles.FieldByName(Fields::kBenefit).SetAsBoolean(package.benefit == kYes);
        articles.Post();
    }
}

TFormLineChoices TZVPrescriptionDrug::FormLineChoices() const
{
    return {*Dispensing, cbExchange->isChecked(), cbStartPackage->isChecked(), CalendarValidTo->Date()};
}

// Edited lines, states 2 and 3, report 0; new lines and copies are priced from the table's
// packages and the loaded articles.
qint64 TZVPrescriptionDrug::GetCost()
{
    if (LineState != lsNew && LineState < lsCopyOfFormLine)
        return 0;
    return PackagesCost(PackageRows(), m_articles);
}

void TZVPrescriptionDrug::AddToPrintData(DataSet& printData)
{
    TZVPrescriptionBase::AddToPrintData(printData);
    const QList<TPackageRow> packages = PackageRows();
    const QString chosen = ChosenPackagesText(packages);
    const QString end = DateToShortStr(CalendarTo->Date());
    QString dosage = memDosage->toPlainText();
    // AmountTreatment holds either the packages or the end date. With packages chosen the date
    // would be lost, so it goes onto its own line under the dosage; with none, it stands in
    // AmountTreatment and the dosage is printed unchanged.
    if (!chosen.isEmpty() && !end.isEmpty())
        dosage += QLatin1Char('\n') + tr("Treatment period:") + QLatin1Char(' ') + end;
    printData.Edit();
    WritePrintChoices(printData, dosage, edtDosage->text(), FormLineChoices());
    printData.FieldByName(QStringLiteral("AmountTreatment")).SetAsString(chosen.isEmpty() ? end : chosen);
    printData.FieldByName(QStringLiteral("Benefit")).SetAsBoolean(AnyChosenWithBenefit(packages));
    SetDateField(printData.FieldByName(QStringLiteral("ValidPeriod")), CalendarValidTo->Date());
    SetDateField(printData.FieldByName(QStringLiteral("DispenseBefore")), CalendarDispense->Date());
    printData.FieldByName(QStringLiteral("PrescriptionType")).SetAsInteger(0);
    printData.Post();
}

// Takes the line as it stands, so that ApplyTemplate can put it into a new line. A line made from
// a template keeps that template's name, any other is named after its caption.
IZVPrescTemplate TZVPrescriptionDrug::FillTemplate()
{
    IZVPrescTemplate filled = TZVPrescriptionBase::FillTemplate();
    filled->Name = Template ? Template->Name : Label7->text();
    filled->Dosage = memDosage->toPlainText();
    filled->ShortDosage = edtDosage->text();
    filled->StartPackage = cbStartPackage->isChecked();
    filled->Substitute = cbExchange->isChecked();
    filled->WhenNecessary = cbNecessary->isChecked();
    Dispensing->WriteTo(*filled);
    // Moving the current cell away commits an open editor.
    TreeListArticle->setCurrentItem(nullptr);
    TXMLPrescSvArticleData chosen = filled->Articles().Root();
    // Only packages with a quantity are kept. ApplyTemplate finds them again by package id and
    // takes the quantity, but does not read the package text.
    for (const TPackageRow& package : PackageRows())
        if (QuantityOf(package) > 0) {
            TXMLArticle article = chosen.Add();
            article.SetNplPackID(package.nplPackId);
            article.SetQuantity(QuantityOf(package));
            article.SetPackage(package.size);
        }
    return filled;
}

} // namespace qor
