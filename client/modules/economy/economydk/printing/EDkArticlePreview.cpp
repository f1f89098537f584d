#include "EDkArticlePreview.h"

#include "DataSet.h"
#include "EDkPreviewLoading.h"
#include "EDkPreviewTable.h"
#include "EDkTexts.h"
#include "EconomyDk.h"
#include "FrameDataWaitScope.h"
#include "ImageList.h"
#include "PanelHead.h"
#include "PreViewRich.h"

#include <QCoreApplication>

namespace qor::economydk {

namespace {

using A = TArticleSet;
using C = TArticleCodeSet;

constexpr int kCodeColumnWidth = 45;

QString Tr(const char* text)
{
    return QCoreApplication::translate("EconomyDkPreview", text);
}

void FillHeader(TfrmPreViewRich& preview, const ImageList& headerImages, const ArticleKey& key)
{
    TZVPanelHead& head = *preview.Head();
    head.SetImages(headerImages.Icons());
    head.SetImageIndex(kArticleHeaderImage);
    head.SetCols(3);
    head.GetColumn(0)->SetText(Tr("Articles (DK)"));
    head.GetColumn(1)->SetText(
        QStringList{QString::number(key.articleNr), key.inconvenienceCode, key.specialityType, key.specialityNr}.join(
            QStringLiteral("  ")));
}

void FillValues(TfrmPreViewRich& preview, TArticleSet& article)
{
    const bool found = !article.Rows().IsEmpty();
    const auto value = [found](const QString& text) { return found ? text : QString(); };
    preview.SetTextRow(0, Tr("ArticleNr"), value(QString::number(article.Get(A::ArticleNr))));
    preview.AddTextRow(Tr("InconvenienceCode"), value(article.Get(A::InconvenienceCode)));
    preview.AddTextRow(Tr("Speciality"), value(article.SpecialityText()));
    preview.AddTextRow(Tr("ArticleGroup"), value(CodeCharText(article.Get(A::ArticleGroup))));
    preview.AddTextRow(Tr("MainArticle"), value(YesNoText(article.Get(A::MainArticle))));
    preview.AddTextRow(Tr("Local"), value(YesNoText(article.Get(A::Local))));
    preview.AddTextRow(Tr("ReimbursementBase"), value(article.ReimbursementBaseText()));
    preview.AddTextRow(Tr("ReimbursementFactor"),
                       value(AppendIfNotEmpty(article.ReimbursementFactorText(), QStringLiteral("%"))));
    preview.AddTextRow(Tr("PatientFee"), value(article.PatientFeeText()));
    preview.AddTextRow(Tr("TaxPercentage"), value(AppendIfNotEmpty(article.TaxPercentageText(), QStringLiteral("%"))));
    preview.AddTextRow(QString(), QString());
}

void FillCodes(TfrmPreViewRich& preview, TArticleCodeSet& codes)
{
    const int count = codes.Rows().RecordCount();
    if (count == 0) {
        preview.AddTextRow(Tr("No ArticleCodes"), QString());
        return;
    }
    codes.Rows().First();
    if (count == 1) {
        preview.AddTextRow(Tr("ArticleCodes"), codes.Get(C::ArticleCode) + QStringLiteral("  ") + codes.Get(C::ArticleText));
        return;
    }
    PreviewTable table({kCodeColumnWidth, 0});
    for (; !codes.Rows().Eof(); codes.Rows().Next()) {
        const int row = table.NextRow();
        table.SetText(row, 0, codes.Get(C::ArticleCode));
        table.SetText(row, 1, codes.Get(C::ArticleText));
    }
    preview.AddTableRow(Tr("ArticleCodes"), table.Fragment());
}

} // namespace

void RenderArticlePreview(const TEconomyDk& economy, const ImageList& headerImages, TfrmPreViewRich& preview,
                          const QString& keyText, TArticlePreviewKind kind)
{
    const ArticleKey key = ParseArticleKey(keyText);
    const TFrameDataWaitScope wait;
    const std::unique_ptr<TArticleSet> article = economy.GetArticles(key.articleNr, key.inconvenienceCode, key.specialityType,
                                                                     key.specialityNr);
    const std::unique_ptr<TArticleCodeSet> codes = economy.GetArticleCodes(key.articleNr, key.inconvenienceCode,
                                                                           key.specialityType, key.specialityNr);
    const TPreviewLoading loading(preview);
    FillHeader(preview, headerImages, key);
    if (kind == TArticlePreviewKind::Full) {
        article->Rows().First();
        FillValues(preview, *article);
    }
    FillCodes(preview, *codes);
}

} // namespace qor::economydk
