/*
 * Edits the name and comment of a stored symbol beside its picture. ShowRow copies a row into the
 * controls and StoreRow copies the two editable ones back, while a change in either text field
 * marks the frame as modified. The event filter adds cursor and Escape handling to the comment
 * field.
 */
#include "Symbol_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "Symbol_Data.h"
#include "SymbolFacade.h"
#include "ZVAutoCorrection.h"
#include "ZVShadowPanel.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace qor {

namespace {
using namespace SymbolFacade::Fields;
constexpr int kPictureFrame = 41;
} // namespace

TfrmSymbolEdit::TfrmSymbolEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miSymbol, tr("New symbol"), tr("Edit symbol"), bus),
      m_picture(Named(new QLabel(BackPanel()), QStringLiteral("dbimSymbol"))),
      m_name(Named(new QLineEdit(BackPanel()), QStringLiteral("dbedtName"))),
      m_comment(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("dbmComment")))
{
    SetHelpContext(this, kHelpContext);
    m_picture->setFixedSize(kPictureFrame, kPictureFrame);
    m_picture->setAlignment(Qt::AlignCenter);
    // Keeps typed names within the length the facade declares for the field.
    m_name->setMaxLength(SymbolFacade::kNameSize);
    auto* layout = new QFormLayout(BackPanel());
    layout->addRow(m_picture);
    auto* nameLabel = new QLabel(tr("&Name:"), BackPanel());
    nameLabel->setBuddy(m_name);
    layout->addRow(nameLabel, m_name);
    auto* commentLabel = new QLabel(tr("C&omment:"), BackPanel());
    commentLabel->setBuddy(m_comment);
    layout->addRow(commentLabel, m_comment);
    connect(m_name, &QLineEdit::textChanged, this, [this] { MarkModified(); });
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] { MarkModified(); });
    // Lets eventFilter see the comment's focus and key events before the field itself does.
    m_comment->installEventFilter(this);
    AutoCorrection().Attach(m_comment);
}

void TfrmSymbolEdit::ShowRow(const DataSet& row)
{
    m_picture->setPixmap(QPixmap::fromImage(SymbolImage(row)));
    m_name->setText(row.FieldByName(kName).AsString().trimmed());
    m_comment->setPlainText(row.FieldByName(kComment).AsString());
    // A disabled field cannot take the focus, so it is left where it is.
    if (m_name->isEnabled())
        m_name->setFocus();
}

// Trims the name but keeps the comment as typed. It sets field values and does not post the row;
// that is left to the caller.
void TfrmSymbolEdit::StoreRow(DataSet& row)
{
    row.FieldByName(kName).SetAsString(m_name->text().trimmed());
    row.FieldByName(kComment).SetAsString(m_comment->toPlainText());
}

bool TfrmSymbolEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Not consumed: the event goes on to the base class, so the field still gets its normal focus
    // handling.
    if (watched == m_comment && event->type() == QEvent::FocusIn)
        m_comment->moveCursor(QTextCursor::End);
    if (watched == m_comment && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CloseFrame();
        // Consumed, so the field does not process the key after the frame was told to close.
        return true;
    }
    return TZVDataRowEditFrame::eventFilter(watched, event);
}

} // namespace qor
