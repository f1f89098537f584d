// The image frame's side of the ink over its image.
#include "frImgFrame.h"

#include "MessageDialogs.h"

namespace qor {

QString TZVImgFrame::GetInkDocument() const
{
    return m_inkText;
}

void TZVImgFrame::SetInkDocument(const QString& text)
{
    // The text is kept as it came and GetInkDocument returns it unchanged, so the ink survives
    // loading and saving even though nothing here interprets it.
    m_inkText = text;
    if (!text.isEmpty())
        ShowMessageDlg(tr("Image contains ink. To view it Ink has to be enabled.\r\n"
                          "Editing image is not allowed until Ink is viewable."),
                       MsgDlgType::mtInformation, mbOK);
    // Runs with or without ink, since a new text may also be empty and replace an earlier one.
    EnableTools();
}

bool TZVImgFrame::ConfirmImageReplaced()
{
    return true;
}

void TZVImgFrame::ApplyInkEnabled() {}

void TZVImgFrame::SetInkCollecting(bool) {}

void TZVImgFrame::InkRotated(int) {}

void TZVImgFrame::InkFlipped() {}

void TZVImgFrame::InkScrolled(int, int) {}

void TZVImgFrame::InkButtonPressed(bool) {}

void TZVImgFrame::CropInk(const QRect&) {}

void TZVImgFrame::DrawInkInto(QImage&) const {}

} // namespace qor
