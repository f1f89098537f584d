#pragma once

#include "PreViewRich.h"

namespace qor::economydk {

// Loads the preview while the scope lives: its loading ends on every path.
class TPreviewLoading {
public:
    explicit TPreviewLoading(TfrmPreViewRich& preview) : m_preview(preview) { m_preview.BeginLoad(); }
    ~TPreviewLoading() { m_preview.EndLoad(); }
    TPreviewLoading(const TPreviewLoading&) = delete;
    TPreviewLoading& operator=(const TPreviewLoading&) = delete;

private:
    TfrmPreViewRich& m_preview;
};

} // namespace qor::economydk
