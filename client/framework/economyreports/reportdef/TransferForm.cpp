/*
 * Builds a dialog with two lists side by side, the buttons that move entries between them, and OK
 * and Cancel. It moves nothing itself: clicks and double-clicks run the actions that a derived
 * form supplies through SetActions.
 */
#include "TransferForm.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TTransferForm::TTransferForm(QWidget* owner, const TCaptions& captions, QWidget* head)
    : TZVStoredPosForm(owner, captions.form), m_available(new QListWidget(this)), m_selected(new QListWidget(this))
{
    setWindowTitle(captions.window);
    auto* add = new QPushButton(QStringLiteral(">"), this);
    add->setObjectName(QStringLiteral("ButtonAdd"));
    auto* remove = new QPushButton(QStringLiteral("<"), this);
    remove->setObjectName(QStringLiteral("ButtonRemove"));
    auto* deleteAll = new QPushButton(captions.deleteAll, this);
    deleteAll->setObjectName(QStringLiteral("ButtonDeleteAll"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* grid = new QGridLayout(this);
    // The optional head shifts the rest down by one. With it the labels, lists and buttons take
    // rows 1, 2 and 3, without it rows 0, 1 and 2.
    int row = 0;
    if (head)
        grid->addWidget(head, row++, 0);
    grid->addWidget(new QLabel(captions.available, this), row, 0);
    grid->addWidget(new QLabel(captions.selected, this), row++, 2);
    grid->addWidget(m_available, row, 0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addWidget(deleteAll);
    middle->addStretch();
    grid->addLayout(middle, row, 1);
    grid->addWidget(m_selected, row++, 2);
    grid->addWidget(buttons, row, 0, 1, 3);

    // An action that is not set makes its button do nothing; calling an empty std::function would
    // throw.
    const auto run = [](const std::function<void()>& action) {
        if (action)
            action();
    };
    // The handlers look up m_actions at the time of the click. A derived form can set its actions
    // only after this constructor has run, so copies taken here would miss them.
    connect(add, &QPushButton::clicked, this, [this, run] { run(m_actions.add); });
    connect(m_available, &QListWidget::itemDoubleClicked, this, [this, run] { run(m_actions.add); });
    connect(remove, &QPushButton::clicked, this, [this, run] { run(m_actions.remove); });
    connect(m_selected, &QListWidget::itemDoubleClicked, this, [this, run] { run(m_actions.remove); });
    connect(deleteAll, &QPushButton::clicked, this, [this, run] { run(m_actions.deleteAll); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Replaces all three actions together, effective from the next click.
void TTransferForm::SetActions(const TActions& actions)
{
    m_actions = actions;
}

} // namespace qor
