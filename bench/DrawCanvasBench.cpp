// A drawing of 2,000 objects on a 600 × 1200 body image in its canvas (800 × 900 offscreen): pen
// strokes, pain areas, rectangles and needles spread over the image. BM_DrawCanvasDragStep: one
// step of dragging a selected area (the tracker's move, the object's new outline, the canvas
// repainting the region that changed as the event loop does it). BM_DrawCanvasFullRepaint: the whole visible canvas painted
// again.
#include "DrawGraphic.h"
#include "FrameDrawImage.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int kObjects = 2000;

struct Drawing {
    Drawing() : canvas(context, false)
    {
        tools.Color = 0xC0FF0000;
        tools.PenWidth = 4;
        tools.AreaPattern = -1;
        tools.FontName = QStringLiteral("Arial");
        tools.FontSize = 12;
        context.settings = &tools;
        QImage body(600, 1200, QImage::Format_ARGB32);
        body.fill(QColor(0xF6, 0xE3, 0xD4));
        canvas.SetImage(body);
        canvas.resize(800, 900);
        for (int i = 0; i < kObjects; ++i) {
            const QPointF at(20 + (i * 37) % 540, 20 + (i * 53) % 1140);
            const int tools[] = {0, 5, 6, 20};
            Draw(tools[i % 4], {at, at + QPointF(12, 4), at + QPointF(24, 18), at + QPointF(8, 30)});
        }
        canvas.show();
        QApplication::processEvents();
    }

    void Draw(int tool, const QList<QPointF>& points)
    {
        tools.Tool = tool;
        canvas.PressAt(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            canvas.MoveTo(points[i]);
        canvas.ReleaseAt(points.last());
    }

    TDrawGraphicSettings tools;
    TDrawContext context;
    TFrameDrawImage canvas;
};

void BM_DrawCanvasDragStep(benchmark::State& state)
{
    Drawing drawing;
    drawing.tools.Tool = kSelectionTool;
    const QPointF grab = drawing.canvas.Item(1).Path().boundingRect().center();
    drawing.canvas.SelectAt(grab);
    drawing.canvas.PressAt(grab);
    int step = 0;
    for (auto _ : state) {
        ++step;
        drawing.canvas.MoveTo(grab + QPointF(step % 40, (step / 40) % 40));
        QApplication::processEvents();
    }
    drawing.canvas.ReleaseAt(grab);
    state.counters["objects"] = drawing.canvas.ItemCount();
}
BENCHMARK(BM_DrawCanvasDragStep)->Unit(benchmark::kMillisecond);

void BM_DrawCanvasFullRepaint(benchmark::State& state)
{
    Drawing drawing;
    for (auto _ : state) {
        drawing.canvas.viewport()->update();
        drawing.canvas.viewport()->repaint();
    }
    state.counters["objects"] = drawing.canvas.ItemCount();
}
BENCHMARK(BM_DrawCanvasFullRepaint)->Unit(benchmark::kMillisecond);

} // namespace
