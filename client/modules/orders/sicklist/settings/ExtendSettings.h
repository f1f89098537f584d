#pragma once

#include "SickListSettings.h"
#include "ZVStoredPosForm.h"

class QListWidget;

namespace qor {

// "Extend settings": which points of a certificate are copied into its extension.
class TfrmExtendSettings : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 14008;

    explicit TfrmExtendSettings(QWidget* owner = nullptr);

    void SetCopyFlags(const TCertificatePointFlags& flags);
    TCertificatePointFlags GetCopyFlags() const;
    void CheckAll(bool checked);

    QListWidget* CopyList() const { return m_cxlbExtendCopy; }

private:
    QListWidget* m_cxlbExtendCopy;
};

// The thirteen points by number and name ("1. Avstängning enligt SmL" ...), as the extension
// lists show them.
QStringList ExtendPointItems();
// A check list of the items, every one unchecked.
void FillCheckList(QListWidget& list, const QStringList& items);
// Flag i from the check state of item i, and back.
TCertificatePointFlags CheckedItems(const QListWidget& list);
void SetCheckedItems(QListWidget& list, const TCertificatePointFlags& flags);

} // namespace qor
