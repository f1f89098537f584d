/*
 * Runs a dialog in which a diagnosis and one of several claims are picked and the claim may be
 * marked as confirmed. SetClaims copies the claim rows into a grid, and each change of the current
 * grid row moves the data set's cursor to the same claim and updates the check box. The keyboard
 * path goes from the diagnosis list through Enter to the grid, where OK becomes the default
 * button.
 */
#include "EcClaimDiagnoseAndConfirm.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// Captions and cells are both built from one array of these, so its order is the column order and
// the two stay aligned.
struct ClaimColumn {
    const char* caption;
    const char* field;
};
constexpr ClaimColumn kClaimColumns[] = {{"Visit date", "Articledate"},
                                         {"Art no", "EcArticleCode"},
                                         {"Article", "ArticleName"},
                                         {"Agreement", "EcContractName"},
                                         {"Economy application", "EcModuleName"}};

QString CellText(const DataSet& claims, const char* field)
{
    const Field& value = claims.FieldByName(QString::fromLatin1(field));
    if (value.DataType() == FieldType::DateTime)
        return DateToShortStr(false, value.AsDateTime());
    return value.AsString();
}

} // namespace

// Starts with an empty data set, so Claims() and ClaimChanged have an object to work on before
// SetClaims is called.
TFormClaimDiagnoseAndConfirm::TFormClaimDiagnoseAndConfirm(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormClaimDiagnoseAndConfirm")), m_claims(std::make_unique<DataSet>())
{
    setWindowTitle(tr("Add diagnosis / Confim claim"));
    SetHelpContext(kHelpContext);
    Diagnoses = new QComboBox(this);
    Diagnoses->setObjectName(QStringLiteral("cxComboBoxDiagnoses"));
    Diagnoses->setEditable(false);
    // Lets eventFilter see the Enter key before the combo box does.
    Diagnoses->installEventFilter(this);
    auto* diagnosisLabel = new QLabel(tr("&Diagnosis:"), this);
    diagnosisLabel->setBuddy(Diagnoses);
    GridClaims = new QTreeWidget(this);
    GridClaims->setObjectName(QStringLiteral("cxGridClaims"));
    GridClaims->setRootIsDecorated(false);
    GridClaims->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList captions;
    for (const ClaimColumn& column : kClaimColumns)
        captions << tr(column.caption);
    GridClaims->setHeaderLabels(captions);
    auto* claimLabel = new QLabel(tr("Select clai&m:"), this);
    claimLabel->setBuddy(GridClaims);
    connect(GridClaims, &QTreeWidget::currentItemChanged, this, [this] { ClaimChanged(); });
    CheckBoxConfirmed = new QCheckBox(tr("&Confirm claim"), this);
    CheckBoxConfirmed->setObjectName(QStringLiteral("CheckBoxConfirmed"));
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    ButtonOK = buttons.ok;
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(diagnosisLabel);
    layout->addWidget(Diagnoses);
    layout->addWidget(claimLabel);
    layout->addWidget(GridClaims);
    layout->addWidget(CheckBoxConfirmed);
    layout->addWidget(buttons.box);
}

// Defined here because deleting the data set needs its full type, which the header only declares.
TFormClaimDiagnoseAndConfirm::~TFormClaimDiagnoseAndConfirm() = default;

void TFormClaimDiagnoseAndConfirm::AddDiagnosis(const QString& line)
{
    Diagnoses->addItem(line);
}

void TFormClaimDiagnoseAndConfirm::SetClaims(std::unique_ptr<DataSet> claims)
{
    m_claims = std::move(claims);
    GridClaims->clear();
    // Items are added in data set order, so an item's index is its row's distance from the first
    // row. ClaimChanged relies on this; sorting the grid alone would select the wrong claim.
    for (m_claims->First(); !m_claims->Eof(); m_claims->Next()) {
        QStringList cells;
        for (const ClaimColumn& column : kClaimColumns)
            cells << CellText(*m_claims, column.field);
        GridClaims->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    m_claims->First();
    FitClaimColumns();
    if (GridClaims->topLevelItemCount() > 0)
        GridClaims->setCurrentItem(GridClaims->topLevelItem(0));
}

void TFormClaimDiagnoseAndConfirm::FitClaimColumns()
{
    FitColumnsWhole(*GridClaims);
}

void TFormClaimDiagnoseAndConfirm::ClaimChanged()
{
    // The index is -1 when no item is current, as in an empty grid.
    const int row = GridClaims->indexOfTopLevelItem(GridClaims->currentItem());
    if (row < 0 || m_claims->IsEmpty())
        return;
    m_claims->First();
    m_claims->MoveBy(row);
    // A claim that already has a Confirmed value is shown marked and locked. For another claim the
    // box is cleared, so a mark set by hand does not carry over when the row changes.
    const bool confirmed = !m_claims->FieldByName(QStringLiteral("Confirmed")).IsNull();
    CheckBoxConfirmed->setChecked(confirmed);
    CheckBoxConfirmed->setEnabled(!confirmed);
}

void TFormClaimDiagnoseAndConfirm::FocusClaims()
{
    GridClaims->setFocus();
    ButtonOK->setDefault(true);
}

void TFormClaimDiagnoseAndConfirm::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (Diagnoses->count() > 0)
        Diagnoses->setCurrentIndex(0);
    // Sets the box from the current claim again, so each showing starts without an earlier mark.
    ClaimChanged();
    // With a single diagnosis there is nothing to choose, so the focus goes straight to the
    // claims.
    if (Diagnoses->count() == 1) {
        FocusClaims();
        return;
    }
    // Enter must first lead from the diagnosis to the claims, so OK may not take it yet.
    // Auto-default goes too, since a dialog can make such a button its default by itself.
    ButtonOK->setDefault(false);
    ButtonOK->setAutoDefault(false);
    if (Diagnoses->count() >= 2) {
        Diagnoses->setFocus();
        // Queued so that the list opens once the show event has been handled, not in the middle of
        // it.
        QMetaObject::invokeMethod(Diagnoses, &QComboBox::showPopup, Qt::QueuedConnection);
    }
}

bool TFormClaimDiagnoseAndConfirm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Diagnoses && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FocusClaims();
            // The key is consumed here, so this Enter moves the focus and only a later one can
            // reach OK.
            return true;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

} // namespace qor
