/*
 * Builds the dialog that asks on which ground private entries are opened and keeps its controls in
 * step with the choice. The constructor creates and connects the controls; each click on a radio
 * button runs UpdateControls, which derives the enabled states afresh from the two buttons. A
 * caller may fill in an earlier reason first, and reads the code and the text after the dialog was
 * accepted.
 */
#include "frmUnitPrivate.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kUnitPrivateHelpContext = 107;
constexpr QSize kClientSize(419, 267);

// Push buttons in a dialog are auto-default in Qt, so a focused Cancel or Help would take the
// Enter key; switching that off leaves Enter to OK, the one button made default.
QPushButton* NamedButton(const char* name, const char* text, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The controls have the dialog as parent, which deletes them. Their order of creation is also the
// default tab order.
TfrmUnitPrivate::TfrmUnitPrivate(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmUnitPrivate")),
      m_consent(new QRadioButton(QStringLiteral("&Has patient consent"), this)),
      m_emergency(new QRadioButton(QStringLiteral("&Emergency reason"), this)),
      m_reasonLabel(new QLabel(QStringLiteral("Emergency &reason:"), this)), m_comment(new QPlainTextEdit(this)),
      m_ok(NamedButton("btnOK", "OK", this))
{
    setWindowTitle(QStringLiteral("Open patient private casebook entries"));
    setFixedSize(kClientSize);
    SetHelpContext(kUnitPrivateHelpContext);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* text = new QLabel(QStringLiteral("You are about to open casebook entries stated as private by the patient. "
                                           "Please select consent by the patient or state emergency reason."),
                            this);
    text->setObjectName(QStringLiteral("Label2"));
    text->setWordWrap(true);
    // Object names are what the tests find the controls by, so their spelling has to stay as it
    // is.
    m_consent->setObjectName(QStringLiteral("rdoConcent"));
    m_emergency->setObjectName(QStringLiteral("rdoEmergensy"));
    m_reasonLabel->setObjectName(QStringLiteral("Label1"));
    // Lets Alt+R on the label move the focus to the text; E is already the key of "Emergency
    // reason".
    m_reasonLabel->setBuddy(m_comment);
    m_comment->setObjectName(QStringLiteral("memComment"));
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_ok->setDefault(true);
    QPushButton* cancel = NamedButton("brnCancel", "Cancel", this);
    QPushButton* help = NamedButton("btnHelp", "Help", this);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_consent);
    layout->addWidget(m_emergency);
    layout->addWidget(m_reasonLabel);
    layout->addWidget(m_comment, 1);
    layout->addLayout(buttons);

    // Radio buttons with the same parent exclude each other, so one click may change both; the
    // slot therefore reads both states and not the sender.
    connect(m_consent, &QRadioButton::clicked, this, &TfrmUnitPrivate::UpdateControls);
    connect(m_emergency, &QRadioButton::clicked, this, &TfrmUnitPrivate::UpdateControls);
    connect(m_ok, &QPushButton::clicked, this, &TfrmUnitPrivate::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmUnitPrivate::reject);
    connect(help, &QPushButton::clicked, this, &TfrmUnitPrivate::ShowHelp);
    // Sets the starting state, with nothing chosen and OK disabled; it needs all controls to
    // exist.
    UpdateControls();
}

void TfrmUnitPrivate::SetComment(const QString& text)
{
    m_comment->setPlainText(text);
}

// Returns the text also when consent is chosen, since greying the field does not empty it;
// GetReasonCode tells which ground applies.
QString TfrmUnitPrivate::GetComment() const
{
    return m_comment->toPlainText();
}

// Gives "C" before anything is chosen too, so the code means something only after OK, which needs
// a choice.
QString TfrmUnitPrivate::GetReasonCode() const
{
    return m_emergency->isChecked() ? QStringLiteral("E") : QStringLiteral("C");
}

void TfrmUnitPrivate::UpdateControls()
{
    const bool emergency = m_emergency->isChecked();
    m_reasonLabel->setEnabled(emergency);
    m_comment->setEnabled(emergency);
    m_ok->setEnabled(emergency || m_consent->isChecked());
}

} // namespace qor
