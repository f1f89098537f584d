/*
 * Lays out one dictation in read-only widgets and fills them from the current record of a data
 * set. ShowRow overwrites each field, so it needs no Clear before it; codes for status and
 * priority pass through DictateCodes and come out as texts. Nothing of the row is kept after the
 * call.
 */
#include "PreViewSound.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DictateCodes.h"
#include "DictateFacade.h"
#include "Dictate_Data.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DictateFacade::Fields;

QLabel* BoldLabel(QWidget* parent, const QString& name)
{
    // The label's own font is changed and set back, so the family and size stay as they were.
    auto* label = Named(new QLabel(parent), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TfrmPreViewSound::TfrmPreViewSound(QWidget* parent)
    : QFrame(parent), m_header(new TfrmDataRowPreViewRich(this)), m_lblName(BoldLabel(this, QStringLiteral("lblName"))),
      m_lblPriority(Named(new QLabel(this), QStringLiteral("lblPriority"))),
      m_lblStatus(Named(new QLabel(this), QStringLiteral("lblStatus"))),
      m_memo1(Named(new QPlainTextEdit(this), QStringLiteral("Memo1"))),
      m_memo2(Named(new QPlainTextEdit(this), QStringLiteral("Memo2")))
{
    setObjectName(QStringLiteral("frmPreViewSound"));
    for (QPlainTextEdit* memo : {m_memo1, m_memo2})
        memo->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_lblName);
    layout->addWidget(new QLabel(tr("Priority:"), this));
    layout->addWidget(m_lblPriority);
    layout->addWidget(new QLabel(tr("State: "), this));
    layout->addWidget(m_lblStatus);
    layout->addWidget(new QLabel(tr("Comment to chronological records:"), this));
    layout->addWidget(m_memo1);
    layout->addWidget(new QLabel(tr("Guidelines:"), this));
    layout->addWidget(m_memo2);
}

void TfrmPreViewSound::Clear()
{
    // Empties the header and the value fields; the fixed captions such as "Priority:" are not held
    // in members and stay.
    m_header->Clear();
    for (QLabel* label : {m_lblName, m_lblPriority, m_lblStatus})
        label->clear();
    for (QPlainTextEdit* memo : {m_memo1, m_memo2})
        memo->clear();
}

void TfrmPreViewSound::ShowRow(const DataSet& row, const QString& creatorName)
{
    // The header's image, caption and row data are set between BeginLoad and EndLoad, so a new
    // header item belongs inside this pair.
    m_header->BeginLoad();
    m_header->SetModuleImage(TZVDictateData::kDictateImageIndex);
    m_header->SetCaption(tr("Dictation"));
    m_header->LoadHeaderFromDataSet(row);
    m_header->EndLoad();
    const QString status = DictateCodes::StatusText(row.FieldByName(kStatus).AsString());
    // With status F and a creator Bo Ek this reads "Dictation completed  Bo Ek". An unknown code
    // gives an empty text, and the name then follows the two blanks alone.
    m_lblStatus->setText(creatorName.isEmpty() ? status : status + QStringLiteral("  ") + creatorName);
    m_lblPriority->setText(DictateCodes::PriorityText(row.FieldByName(kPriority).AsString()));
    m_lblName->setText(row.FieldByName(kName).AsString());
    // Set as plain text, so markup characters in a comment appear as typed.
    m_memo1->setPlainText(row.FieldByName(kComment).AsString());
    m_memo2->setPlainText(row.FieldByName(kInstruction).AsString());
}

} // namespace qor
