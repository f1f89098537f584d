#pragma once

#include "frDocBase.h"

namespace qor {

class TfrmDataRowPreViewRich;

// The header part of the document view: a rich data-row preview at the top of an otherwise
// empty part; the view fills the preview with the document's header data.
class TfrViewheader : public TDocFrame {
    Q_OBJECT

public:
    explicit TfrViewheader(QWidget* owner);

    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }

    bool FillsClientArea() override { return false; }
    QColor GetBackgroundColor() const override;

private:
    TfrmDataRowPreViewRich* m_preview;
    QWidget* m_view;
};

} // namespace qor
