#pragma once

#include <QString>

namespace qor {
class ImageList;
class TfrmPreViewRich;
} // namespace qor

namespace qor::economydk {

class TEconomyDk;

// Compact: the codes only; Full: the article's values, then its codes.
enum class TArticlePreviewKind { Compact = 1, Full = 2 };

inline constexpr int kArticleHeaderImage = 1;

// Fills the preview with the article of the key text (ArticleKeyText) and its codes.
void RenderArticlePreview(const TEconomyDk& economy, const ImageList& headerImages, TfrmPreViewRich& preview,
                          const QString& keyText, TArticlePreviewKind kind);

} // namespace qor::economydk
