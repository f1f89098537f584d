/*
 * Builds the form for the check style and the two comparison words, and carries a CheckBoxSettings
 * value into its widgets and back. The widgets hold the only copy: SetSettings fills them and
 * Settings reads whatever they show at that moment.
 */
#include "ChkDlg.h"

#include "DialogButtonRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace qor {

const QStringList& CheckStyleTexts()
{
    static const QStringList texts{QStringLiteral("Checkmark and Box"), QStringLiteral("X and Box"),
                                   QStringLiteral("Checkmark only"), QStringLiteral("X only")};
    return texts;
}

TfrmChkDlg::TfrmChkDlg(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmChkDlg")), m_style(new QComboBox(this)), m_true(new QLineEdit(this)),
      m_false(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Checkbox Settings"));
    m_style->setObjectName(QStringLiteral("cbxCheckStyle"));
    m_style->addItems(CheckStyleTexts());
    m_true->setObjectName(QStringLiteral("edtBooleanTrue"));
    m_false->setObjectName(QStringLiteral("edtBooleanFalse"));
    // Comes after addItems, because an empty combo box has no entry to select.
    SetSettings({});

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Style"), m_style);
    layout->addRow(QStringLiteral("Boolean True"), m_true);
    layout->addRow(QStringLiteral("Boolean False"), m_false);
    layout->addRow(NewOkCancelRow(*this).layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    AfterConstruction();
}

CheckBoxSettings TfrmChkDlg::Settings() const
{
    // Needs a selected entry; without one currentIndex is -1, which is no listed style.
    return {CheckStyle(m_style->currentIndex()), m_true->text(), m_false->text()};
}

void TfrmChkDlg::SetSettings(const CheckBoxSettings& settings)
{
    m_style->setCurrentIndex(int(settings.style));
    m_true->setText(settings.booleanTrue);
    m_false->setText(settings.booleanFalse);
}

} // namespace qor
