/*
 * Edits one summary's text in a plain text field that covers the frame's paper. The text goes from
 * the data row into the field in ShowRow and back in StoreRow, while PrepareLoadedRow changes the
 * date and owner in the row itself. StartNew first searches the rows for one of the party's
 * casebook type and falls back on the base class when there is none.
 */
#include "Summary_Edit.h"

#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "SummaryFacade.h"
#include "ZVAutoCorrection.h"
#include "ZVDRFacade.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qor {

namespace {
using SummaryFacade::Fields::kText;
} // namespace

TfrmSummaryEdit::TfrmSummaryEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miSummary, tr("New summary"), tr("Edit summary"), bus),
      m_text(Named(new QPlainTextEdit, QStringLiteral("EdtText")))
{
    SetHelpContext(this, kHelpContext);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* paper = new QVBoxLayout(BackPanel());
    paper->setContentsMargins(0, 0, 0, 0);
    paper->addWidget(m_text);
    WorkSpace()->setWidgetResizable(true);
    // The signal also fires for the setPlainText in ShowRow, so loading a row calls MarkModified
    // just as typing does.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { MarkModified(); });
    AutoCorrection().Attach(m_text);
}

void TfrmSummaryEdit::StartNew()
{
    const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
    const int journalTypeId = Party()->JournalTypeID();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (rows->FieldByName(QStringLiteral("JournalTypeID")).AsInteger() != journalTypeId)
            continue;
        const int existing = rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
        if (MessageDlgWithCaption(tr("New summary"),
                                  tr("Summary already exists for current casebook type. Would you like to edit it?"),
                                  MsgDlgType::mtInformation, mbYesNo, mbYes, 0) == mrYes) {
            OpenRow(existing);
            m_text->setFocus();
        } else {
            CloseFrame();
        }
        // Both answers leave here after the first matching row; the base class's StartNew runs
        // only when the loop has found no match.
        return;
    }
    TZVDataRowEditFrame::StartNew();
    m_text->setFocus();
}

void TfrmSummaryEdit::PrepareLoadedRow(DataSet& row, bool newest)
{
    if (!newest)
        return;
    // Date and owner are written to the row and not to the text field, so this step does not pass
    // through textChanged.
    row.Edit();
    row.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(Party()->GetDataDate());
    row.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(Party()->CareLiable().DataID());
    row.Post();
}

void TfrmSummaryEdit::ShowRow(const DataSet& row)
{
    m_text->setPlainText(row.FieldByName(kText).AsString());
}

void TfrmSummaryEdit::StoreRow(DataSet& row)
{
    row.FieldByName(kText).SetAsString(m_text->toPlainText());
}

} // namespace qor
