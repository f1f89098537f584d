/*
 * Edits the properties of one time code through getters and setters over the form's controls.
 * Name, description, length and the two flags live in their controls alone, so a getter reads what
 * the user last entered. The colour is the exception: m_color holds it and PanelColor only
 * displays it, and SetCodeColor changes both together. The constructor builds the controls before
 * it paints the default colour, and ChooseColor goes through the same setter.
 */
#include "EditTmCode.h"

#include "DialogButtons.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

TfrmTmCode::TfrmTmCode(QWidget* owner) : TZVScreenCentredForm(owner, QStringLiteral("frmTmCode"))
{
    setWindowTitle(tr("Time code"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    MemoDescription = new QPlainTextEdit(this);
    MemoDescription->setObjectName(QStringLiteral("MemoDescription"));
    MemoDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoDescription->setFixedHeight(70);
    PanelColor = new QFrame(this);
    PanelColor->setObjectName(QStringLiteral("PanelColor"));
    PanelColor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Needed for the Window colour that SetCodeColor puts into the palette to be painted as the
    // panel's background.
    PanelColor->setAutoFillBackground(true);
    PanelColor->setFixedSize(60, 21);
    auto* colorButton = new QPushButton(QStringLiteral("..."), this);
    colorButton->setObjectName(QStringLiteral("btnColor"));
    colorButton->setFixedWidth(30);
    connect(colorButton, &QPushButton::clicked, this, &TfrmTmCode::ChooseColor);
    SpinDefLength = new QSpinBox(this);
    SpinDefLength->setObjectName(QStringLiteral("SpinDefLength"));
    // The range bounds setValue as well: SetCodeDefLength(0) gives 5 and SetCodeDefLength(2000)
    // gives 1440. The step of 5 affects stepping only, so a typed 17 stays 17.
    SpinDefLength->setRange(5, 1440);
    SpinDefLength->setSingleStep(5);
    SpinDefLength->setValue(15);
    CheckActive = new QCheckBox(tr("Active"), this);
    CheckActive->setObjectName(QStringLiteral("CheckActive"));
    CheckShared = new QCheckBox(tr("Shared for eBooking"), this);
    CheckShared->setObjectName(QStringLiteral("CheckShared"));

    auto* color = new QHBoxLayout;
    color->addWidget(PanelColor);
    color->addWidget(colorButton);
    color->addStretch();
    auto* fields = new QFormLayout;
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("Description:"), MemoDescription);
    fields->addRow(tr("Color:"), color);
    fields->addRow(tr("Default length:"), SpinDefLength);
    fields->addRow(CheckActive);
    fields->addRow(CheckShared);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons.box);
    // The dialog keeps the size hint of its layout, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Paints the panel with the initial m_color; PanelColor must exist by now.
    SetCodeColor(m_color);
}

QString TfrmTmCode::CodeName() const
{
    return EditName->text();
}

void TfrmTmCode::SetCodeName(const QString& name)
{
    EditName->setText(name);
}

QString TfrmTmCode::CodeDescription() const
{
    return MemoDescription->toPlainText();
}

void TfrmTmCode::SetCodeDescription(const QString& description)
{
    MemoDescription->setPlainText(description);
}

void TfrmTmCode::SetCodeColor(const QColor& color)
{
    m_color = color;
    // palette() returns a const reference, so a copy is changed and set back.
    QPalette palette = PanelColor->palette();
    palette.setColor(QPalette::Window, color);
    PanelColor->setPalette(palette);
}

bool TfrmTmCode::CodeActive() const
{
    return CheckActive->isChecked();
}

void TfrmTmCode::SetCodeActive(bool active)
{
    CheckActive->setChecked(active);
}

bool TfrmTmCode::CodeShared() const
{
    return CheckShared->isChecked();
}

void TfrmTmCode::SetCodeShared(bool shared)
{
    CheckShared->setChecked(shared);
}

int TfrmTmCode::CodeDefLength() const
{
    return SpinDefLength->value();
}

void TfrmTmCode::SetCodeDefLength(int length)
{
    SpinDefLength->setValue(length);
}

void TfrmTmCode::ChooseColor()
{
    // A cancelled dialog leaves both m_color and the panel as they were.
    QColorDialog dialog(m_color, this);
    if (dialog.exec() == QDialog::Accepted)
        SetCodeColor(dialog.selectedColor());
}

} // namespace qor
