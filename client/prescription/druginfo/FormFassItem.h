#pragma once

#include "SilRecords.h"
#include "ZVStoredPosForm.h"

class QListWidget;
class QPushButton;

namespace qor {

// Picks one of several FASS texts of a drug: one line per text, trade name and manufacturer.
class TZVFormFassItem : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1012;

    TZVFormFassItem(const QList<sil::FassText>& texts, QWidget* owner = nullptr);

    // The selected line; -1 when none is selected.
    int SelectedIndex() const;

private:
    void Select();

    QListWidget* m_list;
};

// The index of the text the user picks with the dialog; -1 when the dialog is cancelled.
int ChooseFassText(const QList<sil::FassText>& texts, QWidget* owner);

} // namespace qor
