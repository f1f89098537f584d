#pragma once

#include "ZVStoredPosForm.h"

namespace qor {

class TZVPreview;

// The preview window: keeps its placement, holds the preview frame and hands it every key.
class TfrmPreviewContainer : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmPreviewContainer(QWidget* owner = nullptr);

    TZVPreview* Preview() const { return m_preview; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TZVPreview* m_preview;
};

} // namespace qor
