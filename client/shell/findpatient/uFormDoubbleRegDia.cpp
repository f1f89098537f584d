/*
 * Asks the user whether to go on with a double registered patient, and offers the master record
 * when there is one. The constructor builds the labels, the hidden choice panel and the buttons,
 * then sets an empty child text so that a question is in place. A caller sets the child text first
 * and the master text, if there is one, after it, because the question with master reads the child
 * text from its radio button at that moment. After OK, IsMasterChosen tells which of the two was
 * picked.
 */
#include "uFormDoubbleRegDia.h"

#include "ImageModules.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace qor {

namespace {

const char* const kQuestionWithoutMaster =
    "The patient %1 id double registered\r\n One should not usually use this patient/casebook. Do you still want to get %1?";
// Both markers are filled by one arg call with two texts, so a percent sign in the child text is
// not taken for a marker.
const char* const kQuestionWithMaster =
    "The patient %1 is a double registration of %2.\r\n In normal circumstanses one should use the casebook for %2";

constexpr QSize kClientSize(337, 278);
constexpr int kPatientImage = 0;

QRadioButton* NewPatientChoice(QWidget* panel, const char* name, int top)
{
    auto* button = new QRadioButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(ImageModule2().Common_Images16().GetIcon(kPatientImage));
    button->setIconSize(QSize(16, 16));
    button->setGeometry(16, top, 270, 19);
    return button;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, 75, 25);
    return button;
}

} // namespace

TFormDoubbleRegDia::TFormDoubbleRegDia(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormDoubbleRegDia"))
{
    setWindowTitle(QStringLiteral("Double registered"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(kClientSize);
    SetHelpContext(kHelpContext);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setGeometry(8, 8, 32, 32);

    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("Label1"));
    m_question->setWordWrap(true);
    m_question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_question->setMinimumWidth(217);
    m_question->setGeometry(48, 8, 270, 121);

    m_choicePanel = BuildChoicePanel();
    m_choicePanel->hide();
    BuildButtons();
    // Reads m_master and writes m_child and m_question, so it has to come after the controls are
    // built.
    SetChildText(QString());
    AfterConstruction();
}

QWidget* TFormDoubbleRegDia::BuildChoicePanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(26, 139, 295, 79);
    auto* caption = new QLabel(QStringLiteral("Select patient:"), panel);
    caption->setObjectName(QStringLiteral("lblSelectPatient"));
    caption->setGeometry(8, 6, 270, 16);
    // The two buttons share the panel as parent, which makes them exclusive: checking the master
    // in SetMasterText unchecks the child. Without a master the child stays checked and
    // IsMasterChosen is false.
    m_master = NewPatientChoice(panel, "rbutMaster", 27);
    m_child = NewPatientChoice(panel, "rbutChild", 48);
    m_child->setChecked(true);
    return panel;
}

void TFormDoubbleRegDia::BuildButtons()
{
    // 278 - 33 = 245, so the buttons, 25 high, end at 270 and leave 8 below them.
    const int top = kClientSize.height() - 33;
    QPushButton* ok = NewButton(this, "btnOK", QStringLiteral("OK"), 86, top);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = NewButton(this, "btnCancel", QStringLiteral("Cancel"), 170, top);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* help = NewButton(this, "btnHelp", QStringLiteral("Help"), 254, top);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    m_okButton = ok;
}

QString TFormDoubbleRegDia::ChildText() const
{
    return m_child->text();
}

void TFormDoubbleRegDia::SetChildText(const QString& text)
{
    m_child->setText(text);
    // Once a master text is set, a new child text changes the radio button only; the question
    // keeps the text it was built with.
    if (MasterText().isEmpty())
        m_question->setText(QString::fromLatin1(kQuestionWithoutMaster).arg(text));
}

QString TFormDoubbleRegDia::MasterText() const
{
    return m_master->text();
}

void TFormDoubbleRegDia::SetMasterText(const QString& text)
{
    m_master->setText(text);
    m_master->setChecked(true);
    m_choicePanel->show();
    m_question->setText(QString::fromLatin1(kQuestionWithMaster).arg(ChildText(), text));
}

QString TFormDoubbleRegDia::QuestionText() const
{
    return m_question->text();
}

bool TFormDoubbleRegDia::IsMasterChosen() const
{
    return m_master->isChecked();
}

void TFormDoubbleRegDia::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // The dialog is centred over the active window only if no stored position was restored.
    const QWidget* mainForm = QApplication::activeWindow();
    if (!PositionRestored() && mainForm && mainForm != this)
        move(mainForm->frameGeometry().center() - rect().center());
    m_okButton->setFocus();
}

} // namespace qor
