#pragma once

#include "Scanner.h"

#include <QList>

namespace qor::test {

// A scanner whose sources transfer the pictures a test gives them. Installed while it lives;
// restores the previous scanner afterwards.
class FakeScanner final : public Scanner {
public:
    FakeScanner();
    ~FakeScanner() override;
    FakeScanner(const FakeScanner&) = delete;
    FakeScanner& operator=(const FakeScanner&) = delete;

    // A source whose every acquisition transfers the pictures in order; none: the user closed
    // its dialog without scanning.
    FakeScanner& AddSource(const QString& productName, QList<QImage> pictures = {});
    // Sources and Acquire raise ScannerError, as without a scanner library.
    void SetMissing() { m_missing = true; }
    // The resolution list of the source added last.
    FakeScanner& WithResolutions(QList<int> resolutions);
    // Scans fail with the status number halfway through their rows.
    void SetScanFailure(int code) { m_failureCode = code; }

    // The settings of each scan, in order.
    const QList<ScanSettings>& Scans() const { return m_scans; }

    // The source index of each acquisition, in order.
    const QList<int>& Acquisitions() const { return m_acquisitions; }
    // How many pictures the receivers were handed in all.
    int DeliveredPictures() const { return m_delivered; }

    QList<ScanSource> Sources() override;
    void Acquire(int sourceIndex, const ImageHandler& onImage) override;
    QList<int> Resolutions(int sourceIndex) override;
    // The source's first picture, handed on row by row; null without pictures (the dialog closed).
    QImage Scan(int sourceIndex, const ScanSettings& settings, const RowsHandler& onRows) override;

private:
    void CheckSource(int sourceIndex) const;

    QList<QString> m_productNames;
    QList<QList<QImage>> m_pictures;
    QList<QList<int>> m_resolutions;
    QList<ScanSettings> m_scans;
    int m_failureCode = 0;
    QList<int> m_acquisitions;
    int m_delivered = 0;
    bool m_missing = false;
    Scanner* m_previous = nullptr;
};

} // namespace qor::test
