/*
 * Builds a read-only dialog around one stored cancellation. The constructor lays out empty labels
 * and connects the buttons; Load then fetches the cancellation and fills the labels, so it has to
 * succeed before the dialog is run. The link and the copy button work on that same loaded object.
 */
#include "ViewCancellation.h"

#include "DateUtils.h"
#include "DialogButtons.h"
#include "EcMarkingColor.h"
#include "PartyServices.h"
#include "ShowTransaction.h"
#include "UserCache.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kViewCancellationHelp = 113037;

} // namespace

TFormViewCancellation::TFormViewCancellation(IFrameDataServices& frameData, const TZVParty* party, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormViewCancellation")), m_frameData(frameData), m_party(party),
      m_cancellation(frameData, party)
{
    setWindowTitle(tr("View cancellation"));
    SetHelpContext(kViewCancellationHelp);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Cancellation"), this);
    group->setObjectName(QStringLiteral("GroupBoxCancellation"));
    auto* rows = new QFormLayout(group);
    m_number = AddValue(*rows, tr("#"), QStringLiteral("LabelNumber"));
    m_session = AddValue(*rows, tr("Session ID:"), QStringLiteral("LabelSessionID"));
    m_date = AddValue(*rows, tr("Date:"), QStringLiteral("LabelDate"));
    m_cashier = AddValue(*rows, tr("Cashier:"), QStringLiteral("LabelCashier"));
    m_original = AddValue(*rows, tr("Original number:"), QStringLiteral("LabelOriginalNumber"));
    // Load sets this text as an anchor; as rich text it is drawn as a link and emits linkActivated
    // when clicked.
    m_original->setTextFormat(Qt::RichText);
    m_original->setCursor(Qt::PointingHandCursor);
    ShowLinksInMarkingColor(*m_original);
    // The ids are read at the click, because nothing is loaded yet when the connection is made. No
    // hooks are passed, so the receipt opens without refund and cancel buttons.
    connect(m_original, &QLabel::linkActivated, this,
            [this] { ShowTransaction(m_frameData, m_cancellation.OrgTrMainID, m_party, m_cancellation.EcCashRegName, nullptr); });
    m_comment = new QPlainTextEdit(group);
    m_comment->setObjectName(QStringLiteral("MemoComment"));
    m_comment->setReadOnly(true);
    m_comment->setMaximumHeight(80);
    rows->addRow(tr("Comment:"), m_comment);
    auto* copy = new QPushButton(tr("Copy"), group);
    copy->setObjectName(QStringLiteral("ButtonCopy"));
    connect(copy, &QPushButton::clicked, this, [this] { m_cancellation.Print(); });
    rows->addRow(QString(), copy);
    layout->addWidget(group);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons.box);
}

// Makes an empty value label beside its prompt and returns it for Load to fill. Adding the row
// moves the label from the dialog to the group box that holds the layout.
QLabel* TFormViewCancellation::AddValue(QFormLayout& rows, const QString& prompt, const QString& name)
{
    auto* value = new QLabel(this);
    value->setObjectName(name);
    rows.addRow(prompt, value);
    return value;
}

bool TFormViewCancellation::Load(int trMainId, const QString& cashRegName)
{
    // A failed load leaves before any label is touched, and the caller then does not run the
    // dialog.
    if (!m_cancellation.Load(trMainId, cashRegName))
        return false;
    const FacadeSession facade = m_frameData.Facade();
    UserCache users(facade);
    m_number->setText(QString::number(m_cancellation.Number));
    m_session->setText(QString::number(m_cancellation.TrSessionID));
    m_date->setText(DateTimeToShortStr(m_cancellation.TrDate));
    m_cashier->setText(users.ByDataID(m_cancellation.CreatedBy).Name());
    // The link target is only a placeholder that makes the number clickable; the handler ignores
    // it and opens OrgTrMainID.
    m_original->setText(QStringLiteral("<a href=\"original\">%1</a>").arg(m_cancellation.OrgNumber));
    m_comment->setPlainText(m_cancellation.Comment);
    return true;
}

} // namespace qor
