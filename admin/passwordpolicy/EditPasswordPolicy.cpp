/*
 * Edits a password policy in a dialog where a rule is a check box with a number beside it, and the
 * number 0 in the policy stands for an unchecked box. SetPolicy fills the controls and must come
 * before OK, which writes them back into the same shared policy object and closes the dialog.
 * Between the two, toggling a box only enables or disables the number fields. The policy changes
 * only on OK.
 */
#include "EditPasswordPolicy.h"

#include "DialogButtons.h"
#include "PasswordPolicyDocument.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QSpinBox* NewSpin(QWidget* parent, const char* name, int maximum)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    // Starts at 1 because 0 means that the rule is off, which the check box expresses.
    spin->setRange(1, maximum);
    spin->setValue(1);
    return spin;
}

// A rule's check box above its spin between its two labels.
void AddRule(QGridLayout& grid, QCheckBox* box, const QString& before, QSpinBox* spin, const QString& after)
{
    // Read once before anything is added, since the row count grows with the widgets. The box
    // takes this row and the spin with its labels the next one.
    const int row = grid.rowCount();
    grid.addWidget(box, row, 0, 1, 3);
    grid.addWidget(new QLabel(before, box->parentWidget()), row + 1, 0);
    grid.addWidget(spin, row + 1, 1);
    grid.addWidget(new QLabel(after, box->parentWidget()), row + 1, 2);
}

// The spin's value while its rule is checked, else 0 (rule off).
int RuleValue(const QCheckBox* box, const QSpinBox* spin)
{
    return box->isChecked() ? spin->value() : 0;
}

// With 0 the spin keeps its earlier number. The spin also limits what it shows to its range, so a
// minimum length of 20 appears as 14.
void ShowRule(QCheckBox* box, QSpinBox* spin, int value)
{
    box->setChecked(value != 0);
    if (value != 0)
        spin->setValue(value);
}

} // namespace

// The minimum age stops at 998, one below the highest maximum age of 999, so that the largest pair
// still leaves a day to change the password. The controls are children of the dialog, which
// deletes them.
TfrmEditPasswordPolicy::TfrmEditPasswordPolicy(QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("frmEditPasswordPolicy")),
      cbEnforceHistory(NewCheckBox(this, "cbEnforceHistory", QStringLiteral("Enforce password history"))),
      seEnforceHistory(NewSpin(this, "seEnforceHistory", 24)),
      cbMaxAge(NewCheckBox(this, "cbMaxAge", QStringLiteral("Maximum password age"))), seMaxAge(NewSpin(this, "seMaxAge", 999)),
      cbMinAge(NewCheckBox(this, "cbMinAge", QStringLiteral("Minimum password age"))), seMinAge(NewSpin(this, "seMinAge", 998)),
      cbMinLen(NewCheckBox(this, "cbMinLen", QStringLiteral("Minimum password length"))), seMinLen(NewSpin(this, "seMinLen", 14)),
      cbComplex(NewCheckBox(this, "cbComplex", QStringLiteral("Password must meet complexity requirements")))
{
    setWindowTitle(QStringLiteral("Password policy"));
    auto* grid = new QGridLayout;
    AddRule(*grid, cbEnforceHistory, QStringLiteral("Keep password history for:"), seEnforceHistory,
            QStringLiteral("passwords remembered"));
    AddRule(*grid, cbMaxAge, QStringLiteral("Password will expire in:"), seMaxAge, QStringLiteral("days"));
    AddRule(*grid, cbMinAge, QStringLiteral("Password can be changed after:"), seMinAge, QStringLiteral("days"));
    AddRule(*grid, cbMinLen, QStringLiteral("Password must be at least:"), seMinLen, QStringLiteral("characters"));
    grid->addWidget(cbComplex, grid->rowCount(), 0, 1, 3);

    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons.box);

    // These signals also fire when SetPolicy changes a box.
    for (QCheckBox* box : {cbEnforceHistory, cbMaxAge, cbMinAge, cbMinLen})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateSpins(); });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    UpdateSpins();
}

void TfrmEditPasswordPolicy::SetPolicy(std::shared_ptr<IPasswordPolicy> policy)
{
    m_policy = std::move(policy);
    ShowRule(cbMinAge, seMinAge, m_policy->GetMinPasswordAge());
    ShowRule(cbMinLen, seMinLen, m_policy->GetMinPasswordLength());
    ShowRule(cbMaxAge, seMaxAge, m_policy->GetMaxPasswordAge());
    ShowRule(cbEnforceHistory, seEnforceHistory, m_policy->GetEnforcePasswordHistory());
    cbComplex->setChecked(m_policy->GetComplexPassword());
    // Needed even with the signals above, because a box that already had the right state sends
    // none.
    UpdateSpins();
}

void TfrmEditPasswordPolicy::UpdateSpins()
{
    seEnforceHistory->setEnabled(cbEnforceHistory->isChecked());
    seMaxAge->setEnabled(cbMaxAge->isChecked());
    seMinLen->setEnabled(cbMinLen->isChecked());
    // The minimum age has a meaning only when passwords expire, so it needs both boxes.
    seMinAge->setEnabled(cbMaxAge->isChecked() && cbMinAge->isChecked());
}

void TfrmEditPasswordPolicy::OKBtnClick()
{
    // A password must be changeable before it expires; the maximum-age spin counts even while
    // its rule is off.
    int minAge = seMinAge->value();
    // With a minimum and a maximum of 30 the minimum becomes 29; with both at 1 it becomes 0,
    // which is no minimum.
    if (minAge >= seMaxAge->value())
        minAge = std::max(0, seMaxAge->value() - 1);
    // When the maximum age is written as 0, the policy document reports a minimum age of 0
    // whatever is stored here.
    m_policy->SetMinPasswordAge(cbMinAge->isChecked() ? minAge : 0);
    m_policy->SetMinPasswordLength(RuleValue(cbMinLen, seMinLen));
    m_policy->SetMaxPasswordAge(RuleValue(cbMaxAge, seMaxAge));
    m_policy->SetEnforcePasswordHistory(RuleValue(cbEnforceHistory, seEnforceHistory));
    m_policy->SetComplexPassword(cbComplex->isChecked());
    // Comes last, so the caller finds the policy complete when the dialog closes.
    accept();
}

} // namespace qor
