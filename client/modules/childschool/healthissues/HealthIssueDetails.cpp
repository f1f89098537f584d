/*
 * Shows one health issue in a set of editors and writes back just the details that were changed.
 * Every editor's change signal goes to Touch, which notes the detail in m_touched and emits
 * Edited. Changes made by the code itself raise the same signals, so the methods that fill the
 * editors set m_showing around their work to keep Touch quiet. Show and Reset end with nothing
 * touched, and Store walks the touched set. FillIssueTypes has to run before them, because entry 0
 * of the type box stands for "no type".
 */
#include "HealthIssueDetails.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HealthIssueFacade.h"
#include "ZVAutoCorrection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace qor {

namespace {

using namespace HealthIssueFacade::Fields;

constexpr int kNoIssueType = -1;

} // namespace

THealthIssueDetails::THealthIssueDetails(QWidget* parent)
    : QWidget(parent), m_issueType(Named(new QComboBox(this), QStringLiteral("cmbIssueType"))),
      m_debut(Named(new QLineEdit(this), QStringLiteral("edtDebut"))),
      m_ended(Named(new QLineEdit(this), QStringLiteral("edtTo"))),
      m_notOnTracking(Named(new QRadioButton(tr("Not on tracking"), this), QStringLiteral("rdoNoTracking"))),
      m_public(Named(new QRadioButton(tr("Public"), this), QStringLiteral("rdoPublic"))),
      m_comment(Named(new QPlainTextEdit(this), QStringLiteral("memComment")))
{
    m_debut->setMaxLength(HealthIssueFacade::kDateTextSize);
    m_ended->setMaxLength(HealthIssueFacade::kDateTextSize);
    // Checked before the signals are connected, so the default does not count as a change.
    m_notOnTracking->setChecked(true);
    AutoCorrection().Attach(m_comment);
    auto* tracking = new QHBoxLayout;
    tracking->addWidget(m_notOnTracking);
    tracking->addWidget(m_public);
    tracking->addStretch();
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Issue type:"), m_issueType);
    layout->addRow(tr("Debut:"), m_debut);
    layout->addRow(tr("Ended:"), m_ended);
    layout->addRow(QString(), tracking);
    layout->addRow(tr("Comment:"), m_comment);
    connect(m_issueType, &QComboBox::currentIndexChanged, this, [this] { Touch(Detail::IssueType); });
    connect(m_debut, &QLineEdit::textChanged, this, [this] { Touch(Detail::Debut); });
    connect(m_ended, &QLineEdit::textChanged, this, [this] { Touch(Detail::Ended); });
    // One button of the pair is enough: radio buttons with the same parent exclude each other, so
    // m_public toggles whichever of the two is clicked.
    connect(m_public, &QRadioButton::toggled, this, [this] { Touch(Detail::Tracking); });
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] { Touch(Detail::Comment); });
}

void THealthIssueDetails::FillIssueTypes(DataSet& types)
{
    // Clearing the box and adding its first entry both move the current index, which would
    // otherwise mark the type as touched.
    m_showing = true;
    m_issueType->clear();
    m_issueType->addItem(QString(), kNoIssueType);
    for (types.First(); !types.Eof(); types.Next())
        if (types.FieldByName(kActive).AsBoolean())
            m_issueType->addItem(types.FieldByName(kTermName).AsString(), types.FieldByName(kTermID).AsInteger());
    m_showing = false;
}

// Details are kept in a set, so typing ten characters in one box leaves one entry, though Edited
// is emitted for each change.
void THealthIssueDetails::Touch(Detail detail)
{
    if (m_showing)
        return;
    m_touched.insert(detail);
    emit Edited();
}

// A stored type no longer offered is shown as its text alone, so an untouched box keeps it.
void THealthIssueDetails::SelectIssueType(const DataSet& row)
{
    const Field& type = row.FieldByName(kIssueType);
    // A null type picks the empty entry 0. A stored type 7 that is not in the box gives -1 and is
    // appended below as the last entry, where it stays until FillIssueTypes runs again.
    int index = type.IsNull() ? 0 : m_issueType->findData(type.AsInteger());
    if (index < 0) {
        m_issueType->addItem(row.FieldByName(kIssueTypeText).AsString(), type.AsInteger());
        index = m_issueType->count() - 1;
    }
    m_issueType->setCurrentIndex(index);
}

void THealthIssueDetails::Show(const DataSet& row)
{
    m_showing = true;
    SelectIssueType(row);
    m_debut->setText(row.FieldByName(kStartDate).AsString());
    m_ended->setText(row.FieldByName(kEndDate).AsString());
    // Null and false look the same on screen. The difference survives because Store skips the mark
    // unless it was touched.
    const Field& mark = row.FieldByName(kHPrivate);
    (!mark.IsNull() && mark.AsBoolean() ? m_public : m_notOnTracking)->setChecked(true);
    m_comment->setPlainText(row.FieldByName(kComment).AsString());
    m_touched.clear();
    m_showing = false;
}

// The debut given here is not a touched detail, so Store leaves it out unless the user edits it.
void THealthIssueDetails::Reset(const QString& debut)
{
    m_showing = true;
    m_issueType->setCurrentIndex(0);
    m_debut->setText(debut);
    m_ended->clear();
    m_notOnTracking->setChecked(true);
    m_comment->clear();
    m_touched.clear();
    m_showing = false;
}

// The touched set is not cleared, so a second call writes the same details again; Show or Reset
// starts afresh.
void THealthIssueDetails::Store(DataSet& row) const
{
    for (const Detail detail : m_touched)
        switch (detail) {
        case Detail::IssueType:
            // Covers both the empty entry, 0, and a box with no current entry, -1. Id and text are
            // cleared or written together so that they keep describing the same type.
            if (m_issueType->currentIndex() <= 0) {
                row.FieldByName(kIssueType).Clear();
                row.FieldByName(kIssueTypeText).Clear();
            } else {
                row.FieldByName(kIssueType).SetAsInteger(m_issueType->currentData().toInt());
                row.FieldByName(kIssueTypeText).SetAsString(m_issueType->currentText());
            }
            break;
        case Detail::Debut:
            row.FieldByName(kStartDate).SetAsString(m_debut->text());
            break;
        case Detail::Ended:
            row.FieldByName(kEndDate).SetAsString(m_ended->text());
            break;
        case Detail::Tracking:
            // Once touched, the mark is written as true or false, never null: switching to
            // "Public" and back stores false.
            row.FieldByName(kHPrivate).SetAsBoolean(m_public->isChecked());
            break;
        case Detail::Comment:
            row.FieldByName(kComment).SetAsString(m_comment->toPlainText());
            break;
        }
}

} // namespace qor
