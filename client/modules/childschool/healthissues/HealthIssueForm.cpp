/*
 * Builds the controls of the health issue editor on a panel and returns pointers to them;
 * connecting and filling them is left to the caller. Two side widgets hold the captioned lists,
 * and a grid puts the buttons in a column between them. The controls belong to their Qt parents,
 * so the returned pointers are valid only as long as the panel's children live.
 */
#include "HealthIssueForm.h"

#include "ControlHelpers.h"
#include "FieldLabel.h"
#include "HealthIssueDetails.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QTreeWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("THealthIssueForm", text);
}

// Adds the caption and then the control to the layout, and returns the control with its own type
// so the call can initialise a form field directly.
template <typename Control>
Control* Labelled(QVBoxLayout& layout, const char* caption, Control* control, const char* name)
{
    layout.addWidget(NewFieldLabel(Text(caption), *control));
    layout.addWidget(Named(control, QString::fromLatin1(name)));
    return control;
}

QTreeWidget* NameList(QWidget* parent)
{
    return NewCaptionedList(parent, QString(), Text("Name"));
}

} // namespace

THealthIssueForm BuildHealthIssueForm(QWidget& panel)
{
    auto* registerSide = new QWidget(&panel);
    auto* registerLayout = new QVBoxLayout(registerSide);
    auto* pickedSide = new QWidget(&panel);
    auto* pickedLayout = new QVBoxLayout(pickedSide);
    // Initialisers run in the order written, which also sets the order on screen: registers above
    // items on the left, picked above the details on the right.
    THealthIssueForm form{
        .registers = Labelled(*registerLayout, "Registers:", new QComboBox(registerSide), "cmbRegisters"),
        .items = Labelled(*registerLayout, "Health Issues:", NameList(registerSide), "TreeList"),
        .add = Named(new QPushButton(Text("&Add"), &panel), QStringLiteral("btnAdd")),
        .remove = Named(new QPushButton(Text("&Delete"), &panel), QStringLiteral("btnDelete")),
        .picked = Labelled(*pickedLayout, "Selected health issues:", NameList(pickedSide), "Grid"),
        .details = Named(new THealthIssueDetails(pickedSide), QStringLiteral("Details")),
    };
    pickedLayout->addWidget(form.details);
    form.add->setEnabled(false);
    form.remove->setEnabled(false);

    auto* paper = new QGridLayout(&panel);
    paper->addWidget(registerSide, 0, 0);
    auto* buttons = new QVBoxLayout;
    // The stretches above and below keep the two buttons vertically centred.
    buttons->addStretch();
    buttons->addWidget(form.add);
    buttons->addWidget(form.remove);
    buttons->addStretch();
    paper->addLayout(buttons, 0, 1);
    paper->addWidget(pickedSide, 0, 2);
    return form;
}

} // namespace qor
