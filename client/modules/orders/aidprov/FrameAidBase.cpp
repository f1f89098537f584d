/*
 * Holds what the article panels share: the article values that have no control of their own, the
 * callbacks to the owner, and the steps for saving and printing. TZVRegisterArticleFrame adds the
 * controls for an article that is either chosen from a register or typed in as free text. A
 * derived constructor finishes the layout with FinishLayout, InitControls shows the controls for
 * the chosen kind, and LoadArticle fills them. Later changes reach the owner through
 * NotifyModified and NotifyCostChanged. The save helpers expect a row that can be edited and leave
 * Post to the caller.
 */
#include "FrameAidBase.h"

#include "AidProvFacade.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "PrescriptionSvCommon.h"
#include "ZVAutoCorrection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

constexpr int kMaxQuantity = 99;
constexpr int kMaxIntervalSpin = 100;

} // namespace

TZVAidBase::TZVAidBase(QWidget* owner) : QFrame(owner) {}

void TZVAidBase::LoadArticle(const IZVArticle&) {}

// Writes a row with just the basic fields. An override with more fields has to start from
// AppendPrintRow instead, since this method already posts the row.
void TZVAidBase::AddToPrintRow(DataSet& print)
{
    AppendPrintRow(print);
    print.Post();
}

// Leaves the new row open, so the caller can add fields and must then call Post.
void TZVAidBase::AppendPrintRow(DataSet& print)
{
    print.Append();
    print.FieldByName(kName).SetAsString(Name);
    print.FieldByName(kSize).SetAsString(Size);
    print.FieldByName(kGroupCode).SetAsString(GroupCode);
}

// Only the exact capital letters count. Anything else, an empty text included, gives 0, which
// means "no period".
int TZVAidBase::PeriodFromLetter(const QString& letter)
{
    if (letter == QStringLiteral("D"))
        return ipDay;
    if (letter == QStringLiteral("W"))
        return ipWeek;
    if (letter == QStringLiteral("M"))
        return ipMonth;
    return 0;
}

// The reverse of PeriodFromLetter. An unknown period gives an empty text, so callers test for a
// period above 0 before they write the letter.
QString TZVAidBase::LetterFromPeriod(int period)
{
    switch (period) {
    case ipDay:
        return QStringLiteral("D");
    case ipWeek:
        return QStringLiteral("W");
    case ipMonth:
        return QStringLiteral("M");
    default:
        return {};
    }
}

void TZVAidBase::NotifyCostChanged()
{
    if (OnCostChanged)
        OnCostChanged();
}

// Reports changes only while EditActive is set. Filling the controls in code fires the same
// signals as typing, and this flag is what tells the two apart.
void TZVAidBase::NotifyModified()
{
    if (OnModified && EditActive)
        OnModified();
}

// An empty text writes nothing, and the field keeps what the row already holds.
void TZVAidBase::SetIfAny(DataSet& items, const QString& field, const QString& text)
{
    if (!text.isEmpty())
        items.FieldByName(field).SetAsString(text);
}

// Name, quantity and benefit are always written, the other texts only when they are not empty.
void TZVAidBase::SaveArticleFields(DataSet& items, int quantity, bool benefit, const QString& comment) const
{
    items.FieldByName(kName).SetAsString(Name);
    SetIfAny(items, kSize, Size);
    SetIfAny(items, kGroupCode, GroupCode);
    items.FieldByName(kQuantity).SetAsInteger(quantity);
    items.FieldByName(kBenefit).SetAsBoolean(benefit);
    SetIfAny(items, kComment, comment);
}

// Creates the shared controls and all rows down to the interval. The comment and the benefit box
// are created here too, but FinishLayout places them, so that a derived class can put its own rows
// in between.
TZVRegisterArticleFrame::TZVRegisterArticleFrame(QWidget* owner, const QString& caption, int maxDispenses) : TZVAidBase(owner)
{
    GroupBox = Named(new QGroupBox(caption, this), QStringLiteral("GroupBox1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox);
    layout->addStretch();
    m_grid = new QGridLayout(GroupBox);
    lblArticle = Named(new QLabel(GroupBox), QStringLiteral("lblArticle"));
    lblArticle->setWordWrap(true);
    edtArticle = Named(new QLineEdit(GroupBox), QStringLiteral("edtArticle"));
    lblArticleNo = Named(new QLabel(GroupBox), QStringLiteral("lblArticleNo"));
    edtArticleNo = Named(new QLineEdit(GroupBox), QStringLiteral("edtArticleNo"));
    lblCharateristic = Named(new QLabel(GroupBox), QStringLiteral("lblCharateristic"));
    edtCharacteristic = Named(new QLineEdit(GroupBox), QStringLiteral("edtCharacteristic"));
    lblDescription = Named(new QLabel(GroupBox), QStringLiteral("lblDescription"));
    lblPackage = Named(new QLabel(QStringLiteral("X"), GroupBox), QStringLiteral("lblPackage"));
    SpinEditQuantity = Named(new QSpinBox(GroupBox), QStringLiteral("SpinEditQuantity"));
    SpinEditQuantity->setRange(1, kMaxQuantity);
    SpinEditRepeat = Named(new QSpinBox(GroupBox), QStringLiteral("SpinEditRepeat"));
    // The lower limit lifts the initial value of the spin box from 0 to 1, meaning a single
    // dispense.
    SpinEditRepeat->setRange(1, maxDispenses);
    lblRepeatInter = Named(new QLabel(tr("Interval:"), GroupBox), QStringLiteral("lblRepeatInter"));
    SpinEditRepeatInter = Named(new QSpinBox(GroupBox), QStringLiteral("SpinEditRepeatInter"));
    SpinEditRepeatInter->setRange(0, kMaxIntervalSpin);
    cmbInterval = Named(new QComboBox(GroupBox), QStringLiteral("cmbInterval"));
    memComment = Named(new QPlainTextEdit(GroupBox), QStringLiteral("memComment"));
    AutoCorrection().Attach(memComment);
    cbBenefit = Named(new QCheckBox(tr("With benefit"), GroupBox), QStringLiteral("cbBenefit"));

    m_grid->addWidget(lblArticle, 0, 0, 1, 3);
    AddRow(tr("Name:"), edtArticle);
    AddRow(tr("Article no:"), lblArticleNo, edtArticleNo);
    AddRow(tr("Characteristic:"), lblCharateristic, edtCharacteristic);
    AddRow(tr("Description:"), lblDescription, lblPackage);
    AddRow(tr("Quantity:"), SpinEditQuantity);
    auto* times = new QLabel(tr("times"), GroupBox);
    AddRow(tr("Dispenses:"), SpinEditRepeat, times);
    // Read once, because adding the first widget raises the count and would push the next one a
    // row down. With the title in row 0 and six rows added, the interval goes into row 7.
    const int intervalRow = m_grid->rowCount();
    m_grid->addWidget(lblRepeatInter, intervalRow, 0);
    m_grid->addWidget(SpinEditRepeatInter, intervalRow, 1);
    m_grid->addWidget(cmbInterval, intervalRow, 2);
    // A single dispense has no interval. RepeatChanged runs only when the number changes, so the
    // starting state is set here.
    for (QWidget* control :
         {static_cast<QWidget*>(lblRepeatInter), static_cast<QWidget*>(SpinEditRepeatInter), static_cast<QWidget*>(cmbInterval)})
        control->setEnabled(false);

    connect(SpinEditQuantity, &QSpinBox::valueChanged, this, [this] {
        NotifyCostChanged();
        NotifyModified();
    });
    connect(SpinEditRepeat, &QSpinBox::valueChanged, this, &TZVRegisterArticleFrame::RepeatChanged);
    connect(SpinEditRepeatInter, &QSpinBox::valueChanged, this, &TZVRegisterArticleFrame::IntervalChanged);
    connect(edtArticle, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Keeps Name equal to the typed text. OnNameChanged fires even while EditActive is off,
        // unlike OnModified.
        Name = text;
        if (OnNameChanged)
            OnNameChanged();
        NotifyModified();
    });
    for (QLineEdit* edit : {edtArticleNo, edtCharacteristic})
        connect(edit, &QLineEdit::textChanged, this, [this] { NotifyModified(); });
    connect(memComment, &QPlainTextEdit::textChanged, this, [this] { NotifyModified(); });
    connect(cbBenefit, &QCheckBox::toggled, this, [this] { NotifyModified(); });
    connect(cmbInterval, &QComboBox::currentIndexChanged, this, [this] { NotifyModified(); });
}

void TZVRegisterArticleFrame::AddRow(const QString& caption, QWidget* control, QWidget* extra)
{
    const int row = m_grid->rowCount();
    m_grid->addWidget(new QLabel(caption, GroupBox), row, 0);
    m_grid->addWidget(control, row, 1);
    // The edit boxes for number and characteristic share the cell of their label, since
    // InitControls shows only one of the two. Other extra widgets go to the right of the control.
    if (extra)
        m_grid->addWidget(extra, row, extra == edtArticleNo || extra == edtCharacteristic ? 1 : 2);
    // The caption is stored under the first control of the row, so a later lookup has to use that
    // one and not the extra widget.
    m_rowCaptions.insert(control, m_grid->itemAtPosition(row, 0)->widget());
}

// To be called once, at the end of a derived constructor, when the controls in the list exist.
void TZVRegisterArticleFrame::FinishLayout(const QList<QPair<QString, QWidget*>>& rows)
{
    for (const auto& [caption, control] : rows)
        AddRow(caption, control);
    AddRow(tr("Comment:"), memComment);
    m_grid->addWidget(cbBenefit, m_grid->rowCount(), 1);
}

// The interval applies from the second dispense on. Going back to 1 disables its controls but
// keeps their values.
void TZVRegisterArticleFrame::RepeatChanged()
{
    const bool repeated = SpinEditRepeat->value() > 1;
    for (QWidget* control :
         {static_cast<QWidget*>(lblRepeatInter), static_cast<QWidget*>(SpinEditRepeatInter), static_cast<QWidget*>(cmbInterval)})
        control->setEnabled(repeated);
    NotifyModified();
}

void TZVRegisterArticleFrame::IntervalChanged()
{
    FillIntervalPeriodCombo(*cmbInterval, SpinEditRepeatInter->value());
    NotifyModified();
}

// Fills both the labels and the free-text boxes, so it does not matter which of them InitControls
// shows. A picked article leaves quantity, dispenses and interval as they are in the panel.
void TZVRegisterArticleFrame::LoadArticle(const IZVArticle& article)
{
    Name = article->Name;
    Size = article->Size;
    GroupCode = article->GroupCode;
    Price = article->Price;
    Characteristic = article->Characteristic;
    lblCharateristic->setText(Characteristic);
    lblPackage->setText(Size);
    lblArticle->setText(Name + QLatin1Char(' ') + lblPackage->text());
    lblDescription->setText(article->Package);
    lblArticleNo->setText(article->ArticleNo);
    if (LoadMode != almPicked) {
        SpinEditQuantity->setValue(article->Quantity);
        // The spin box cuts values to its range: with at most 4 dispenses, a stored 6 loads as 4
        // and a stored 0 as 1.
        SpinEditRepeat->setValue(article->Dispenses);
        SpinEditRepeatInter->setValue(article->Interval);
    }
    if (!article->IntervalPeriod.isEmpty() && article->Interval > 0) {
        // Filled here once more, because the spin box sends no signal when its value stays the
        // same. The period can only be chosen after that, as the search needs the entries; for "W"
        // it looks for ipWeek.
        FillIntervalPeriodCombo(*cmbInterval, article->Interval);
        const int index = cmbInterval->findData(PeriodFromLetter(article->IntervalPeriod.left(1)));
        if (index >= 0)
            cmbInterval->setCurrentIndex(index);
    }
    cbBenefit->setChecked(article->Benefit);
    memComment->setPlainText(article->Comment);
    edtArticle->setText(Name);
    edtArticleNo->setText(article->ArticleNo);
    edtCharacteristic->setText(Characteristic);
}

// Switches between labels for a register article and edit boxes for free text. The captions for
// number and characteristic stay, as both kinds use them; free text has no description, and a
// register article shows its name in the title.
void TZVRegisterArticleFrame::InitControls()
{
    const bool free = IsFreeText();
    for (QLabel* label : {lblArticle, lblArticleNo, lblCharateristic})
        label->setVisible(!free);
    for (QLineEdit* edit : {edtArticle, edtArticleNo, edtCharacteristic})
        edit->setVisible(free);
    lblPackage->setVisible(!free);
    lblDescription->setVisible(!free);
    m_rowCaptions.value(edtArticle)->setVisible(free);
    m_rowCaptions.value(lblDescription)->setVisible(!free);
}

// A change of quantity fires OnCostChanged, upon which the owner can ask for the new cost.
qint64 TZVRegisterArticleFrame::GetCost() const
{
    return Price * SpinEditQuantity->value();
}

// Gives 0 when nothing is selected, the same value PeriodFromLetter uses for an unknown letter.
int TZVRegisterArticleFrame::SelectedPeriod() const
{
    return cmbInterval->currentIndex() < 0 ? 0 : cmbInterval->currentData().toInt();
}

// Reads number and characteristic from the controls that match the kind of article. The number of
// a register article is written even when empty.
void TZVRegisterArticleFrame::SaveCommonFields(DataSet& items) const
{
    SaveArticleFields(items, SpinEditQuantity->value(), cbBenefit->isChecked(), memComment->toPlainText());
    items.FieldByName(kDispenses).SetAsInteger(SpinEditRepeat->value());
    if (IsFreeText()) {
        SetIfAny(items, kArticleNo, edtArticleNo->text());
        SetIfAny(items, kCharacteristic, edtCharacteristic->text());
    } else {
        items.FieldByName(kArticleNo).SetAsString(lblArticleNo->text());
        SetIfAny(items, kCharacteristic, lblCharateristic->text());
    }
}

void TZVRegisterArticleFrame::PrintCommonFields(DataSet& print) const
{
    print.FieldByName(kArticleNo).SetAsString(IsFreeText() ? edtArticleNo->text() : lblArticleNo->text());
    print.FieldByName(kCharacteristic).SetAsString(IsFreeText() ? edtCharacteristic->text() : lblCharateristic->text());
    print.FieldByName(kQuantity).SetAsString(QString::number(SpinEditQuantity->value()));
    print.FieldByName(kDispenses).SetAsString(NumberWord(SpinEditRepeat->value()));
    // Uses the same condition as RepeatChanged, so a value left in the disabled controls is not
    // printed. The number 2 with the entry "weeks" gives "2 weeks".
    if (SpinEditRepeat->value() > 1)
        print.FieldByName(kInterval).SetAsString(QString::number(SpinEditRepeatInter->value()) + QLatin1Char(' ') +
                                                 cmbInterval->currentText());
    print.FieldByName(kBenefit).SetAsBoolean(cbBenefit->isChecked());
    print.FieldByName(kComment).SetAsString(memComment->toPlainText());
}

void TZVRegisterArticleFrame::showEvent(QShowEvent* event)
{
    TZVAidBase::showEvent(event);
    QCoreApplication::processEvents();
    // Free text starts at the name, a register article at the quantity, because its name cannot be
    // edited.
    QWidget* target = IsFreeText() ? static_cast<QWidget*>(edtArticle) : static_cast<QWidget*>(SpinEditQuantity);
    // isVisibleTo asks whether the control would show within this panel, so it works even if a
    // parent window is still hidden.
    if (!EditActive && target->isVisibleTo(this) && target->isEnabled())
        target->setFocus();
}

} // namespace qor
