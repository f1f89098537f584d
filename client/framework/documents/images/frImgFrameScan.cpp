// The image frame's scanning: sources, resolutions, the scan with its live preview.
#include "frImgFrame.h"

#include "MessageDialogs.h"
#include "ScanDialog.h"
#include "Scanner.h"
#include "ScannerError.h"
#include "ZVScrollBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace qor {

// Finds the scan sources, shows the selected one and runs scans with a live preview. LookUpSources
// counts the sources and ApplyScanPanels enables the buttons by that count; SelectSource keeps the
// index that Acquire later scans with. The picture then goes to AfterAcquisition. A ScannerError
// is caught in the method that called the scanner and becomes a hint or a message.
void TZVImgFrame::LookUpSources()
{
    try {
        m_sourceCount = int(Scanners().Sources().size());
        m_twainMissing = false;
    } catch (const ScannerError&) {
        m_sourceCount = 0;
        m_twainMissing = true;
    }
    UpdateSourceHint();
}

void TZVImgFrame::UpdateSourceHint()
{
    QString hint = tr("No twainsource installed.");
    if (m_sourceCount > 0) {
        try {
            const QList<ScanSource> sources = Scanners().Sources();
            // The list is fetched anew and may be shorter than at the last count; an index beyond
            // its end leaves the hint that nothing is installed.
            if (m_sourceIndex < sources.size())
                hint = tr("Selected source: %1").arg(sources.at(m_sourceIndex).productName);
        } catch (const ScannerError&) {
            m_twainMissing = true;
        }
    }
    m_btnScan->setToolTip(hint);
    // Said on the panel too, so a machine without a scanner tells why scanning is off.
    m_lblSource->setText(hint);
}

void TZVImgFrame::ApplyScanPanels()
{
    if (m_mode != imScannedDocument && m_mode != imScannedPicture)
        return;
    if (m_twainMissing)
        ShowMessageDlg(tr("Twain library could not be loaded, check if source is loaded"), MsgDlgType::mtInformation, mbOK);
    // Scanning needs one source, choosing between sources needs two.
    m_btnScan->setEnabled(m_sourceCount > 0);
    m_btnSource->setEnabled(m_sourceCount > 1);
    m_lblSource->show();
}

void TZVImgFrame::btnSourceClick()
{
    QList<ScanSource> sources;
    try {
        sources = Scanners().Sources();
    } catch (const ScannerError&) {
        ShowMessageDlg(tr("Library could not be loaded, check if source is loaded"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const int chosen = ChooseScanSource(sources, m_sourceIndex, this);
    if (chosen >= 0)
        SelectSource(chosen);
}

void TZVImgFrame::SelectSource(int sourceIndex)
{
    m_sourceIndex = sourceIndex;
    UpdateSourceHint();
    if (m_mode == imScannedDocument)
        RebuildResolutions();
}

void TZVImgFrame::RebuildResolutions()
{
    QList<int> resolutions;
    try {
        resolutions = Scanners().Resolutions(m_sourceIndex);
    } catch (const ScannerError&) {
        ShowMessageDlg(tr("Library could not be loaded, check if source is loaded"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // With no or one reported resolution the spin edit stays, so a source that reports only 300
    // still lets the user type a value.
    const bool list = resolutions.size() >= 2;
    m_edtDPI->setVisible(!list);
    m_cmbDPI->setVisible(list);
    m_lblDPI->setBuddy(list ? static_cast<QWidget*>(m_cmbDPI) : m_edtDPI);
    m_cmbDPI->clear();
    for (int resolution : resolutions)
        m_cmbDPI->addItem(QString::number(resolution));
    // A resolution of 150.0 is looked up as "150". If the source does not offer it, the list stays
    // on its first entry.
    const int current = m_cmbDPI->findText(QString::number(std::lround(m_resolution)));
    if (current >= 0)
        m_cmbDPI->setCurrentIndex(current);
}

void TZVImgFrame::SetResolution(double dpi)
{
    m_resolution = dpi;
    if (m_onResolutionChanged)
        m_onResolutionChanged();
}

void TZVImgFrame::Acquire()
{
    if (m_acquiring)
        return;
    // Held until the scan ends, so a second call in the meantime returns at once.
    m_acquiring = true;
    const bool document = m_mode == imScannedDocument;
    ScanSettings settings;
    settings.pixelType = document ? ScanPixelType::BlackWhite : ScanPixelType::Rgb;
    settings.bitDepth = document ? 1 : 24;
    settings.resolution = m_resolution;
    settings.showSourceDialog = !document;
    if (document) {
        m_previewCounter = 0;
        m_scrollBox->hide();
        m_preview->show();
    }
    QImage scanned;
    try {
        scanned = Scanners().Scan(m_sourceIndex, settings, [this, document](const QImage& picture, int rowsDone) {
            if (document)
                ShowPreviewRows(picture, rowsDone);
        });
    } catch (const ScannerError& error) {
        ShowMessageDlg(tr("Twain error: %1").arg(error.Code()), MsgDlgType::mtError, mbOK);
    }
    // Reached after a ScannerError too, since it is caught above: the scroll box returns and the
    // next scan is not blocked.
    m_preview->hide();
    m_preview->clear();
    m_scrollBox->show();
    m_acquiring = false;
    if (!scanned.isNull() && AfterAcquisition(scanned))
        Fit();
}

void TZVImgFrame::ShowPreviewRows(const QImage& picture, int rowsDone)
{
    // Limits the redrawing: a call with 1 row done draws and raises the counter to 10, so the next
    // drawing comes at row 11 or later.
    if (rowsDone <= m_previewCounter)
        return;
    m_preview->setPixmap(QPixmap::fromImage(picture).scaled(m_preview->size(), Qt::KeepAspectRatio));
    // Paints at once, without waiting for the event loop to get its turn during the scan.
    m_preview->repaint();
    m_previewCounter += kPreviewRowStep;
}

} // namespace qor
