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

    // The source index of each acquisition, in order.
    const QList<int>& Acquisitions() const { return m_acquisitions; }
    // How many pictures the receivers were handed in all.
    int DeliveredPictures() const { return m_delivered; }

    QList<ScanSource> Sources() override;
    void Acquire(int sourceIndex, const ImageHandler& onImage) override;

private:
    void CheckPresent() const;

    QList<QString> m_productNames;
    QList<QList<QImage>> m_pictures;
    QList<int> m_acquisitions;
    int m_delivered = 0;
    bool m_missing = false;
    Scanner* m_previous = nullptr;
};

} // namespace qor::test
