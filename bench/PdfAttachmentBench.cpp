// A PDF file attachment of 50 pages, offscreen at 1200 × 900: from the stored bytes to its first
// page on the screen. Each run makes a new part, shows it, loads the bytes as the editor and the
// view do, and lets the event loop run until the grabbed part shows the first page's ink.
#include "frDocFile.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int kPages = 50;
constexpr qint64 kGiveUpMs = 10000;

// Text lines and a framed box on every page, the same bytes on every run.
QByteArray FiftyPagePdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(150);
    QPainter painter(&writer);
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.setPen(QPen(Qt::black, 4));
        painter.drawRect(100, 100, 900, 300);
        for (int line = 0; line < 40; ++line)
            painter.drawText(100, 500 + line * 30,
                             QStringLiteral("Page %1, line %2: the referral's findings.").arg(page).arg(line));
    }
    painter.end();
    return buffer.data();
}

// Whether the part's picture holds dark pixels, which only a rendered page gives it.
bool ShowsInk(QWidget& part)
{
    const QImage picture = part.grab().toImage();
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3) {
            if (qGray(picture.pixel(x, y)) < 64)
                return true;
        }
    }
    return false;
}

void BM_ShowFirstPage(benchmark::State& state)
{
    const QByteArray pdf = FiftyPagePdf();
    for (auto _ : state) {
        TZVDocFile part(nullptr);
        part.HideFilePanel();
        part.resize(1200, 900);
        part.show();
        QApplication::processEvents();
        if (ShowsInk(part)) {
            state.SkipWithError("the empty part already shows ink");
            return;
        }
        QElapsedTimer elapsed;
        elapsed.start();
        QBuffer stored;
        stored.setData(pdf);
        stored.open(QIODevice::ReadOnly);
        part.LoadFromStream(stored);
        while (!ShowsInk(part) && elapsed.elapsed() < kGiveUpMs)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double seconds = elapsed.nsecsElapsed() / 1e9;
        if (elapsed.elapsed() >= kGiveUpMs) {
            state.SkipWithError("the first page did not show");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["pages"] = part.PageCount();
    }
}

BENCHMARK(BM_ShowFirstPage)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
