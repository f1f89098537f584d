#include "SaneScanner.h"

#include "ScanDialog.h"
#include "ScannerError.h"

#include <QByteArray>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qor {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr int kReadChunk = 64 * 1024;
// More than any page a scanner gives at photo resolutions; a device sending more is refused.
constexpr qsizetype kMaxFrameBytes = qsizetype(1) << 30;

QString StatusText(SANE_Status status)
{
    return QString::fromLocal8Bit(sane_strstatus(status));
}

void Check(SANE_Status status, const QString& what)
{
    if (status != SANE_STATUS_GOOD)
        throw ScannerError(QStringLiteral("%1: %2").arg(what, StatusText(status)));
}

// sane_init ... sane_exit.
class SaneSession {
public:
    SaneSession()
    {
        SANE_Int version = 0;
        Check(sane_init(&version, nullptr), QStringLiteral("The scanner library could not be started"));
    }
    ~SaneSession() { sane_exit(); }
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    // The devices of the session, valid until it ends.
    QList<const SANE_Device*> Devices() const
    {
        const SANE_Device** list = nullptr;
        Check(sane_get_devices(&list, SANE_FALSE), QStringLiteral("The scanners could not be listed"));
        QList<const SANE_Device*> devices;
        for (; list && *list; ++list)
            devices.append(*list);
        return devices;
    }
};

class SaneDevice {
public:
    explicit SaneDevice(const SANE_Device& device)
    {
        Check(sane_open(device.name, &m_handle),
              QStringLiteral("The scanner %1 could not be opened").arg(QString::fromLocal8Bit(device.name)));
    }
    ~SaneDevice() { sane_close(m_handle); }
    SaneDevice(const SaneDevice&) = delete;
    SaneDevice& operator=(const SaneDevice&) = delete;

    SANE_Handle Handle() const { return m_handle; }

private:
    SANE_Handle m_handle = nullptr;
};

// Ends the scan cycle however reading ends.
class ScanCycle {
public:
    explicit ScanCycle(SANE_Handle handle) : m_handle(handle) {}
    ~ScanCycle() { sane_cancel(m_handle); }
    ScanCycle(const ScanCycle&) = delete;
    ScanCycle& operator=(const ScanCycle&) = delete;

private:
    SANE_Handle m_handle;
};

QString DeviceName(const SANE_Device& device)
{
    return QStringLiteral("%1 %2").arg(QString::fromLocal8Bit(device.vendor), QString::fromLocal8Bit(device.model));
}

// The value of the standard resolution option in dots per inch; 0 without one.
double Resolution(SANE_Handle handle)
{
    for (SANE_Int option = 1;; ++option) {
        const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle, option);
        if (!descriptor)
            return 0.0;
        if (!descriptor->name || std::strcmp(descriptor->name, SANE_NAME_SCAN_RESOLUTION) != 0)
            continue;
        SANE_Word value = 0;
        if (descriptor->size != SANE_Int(sizeof value) ||
            sane_control_option(handle, option, SANE_ACTION_GET_VALUE, &value, nullptr) != SANE_STATUS_GOOD)
            return 0.0;
        return descriptor->type == SANE_TYPE_FIXED ? SANE_UNFIX(value) : double(value);
    }
}

// Every byte of the running frame.
QByteArray ReadFrame(SANE_Handle handle)
{
    QByteArray frame;
    QByteArray chunk(kReadChunk, Qt::Uninitialized);
    for (;;) {
        SANE_Int length = 0;
        const SANE_Status status =
            sane_read(handle, reinterpret_cast<SANE_Byte*>(chunk.data()), SANE_Int(chunk.size()), &length);
        if (status == SANE_STATUS_EOF)
            return frame;
        Check(status, QStringLiteral("The scan failed"));
        if (length < 0 || length > chunk.size() || frame.size() + length > kMaxFrameBytes)
            throw ScannerError(QStringLiteral("The scanner sends more than a picture can hold"));
        frame.append(chunk.constData(), length);
    }
}

// One sample of a line as 0..255; line art has 1 for black.
int Sample(const uchar* line, int index, int depth)
{
    switch (depth) {
    case 1:
        return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
    case 8:
        return line[index];
    case 16: {
        quint16 value = 0;
        std::memcpy(&value, line + 2 * index, sizeof value);
        return value >> 8;
    }
    default:
        throw ScannerError(QStringLiteral("Scans of %1 bits per sample cannot be read").arg(depth));
    }
}

// The channels of the image a frame format fills, first and count.
std::pair<int, int> FrameChannels(SANE_Frame format)
{
    switch (format) {
    case SANE_FRAME_GRAY:
    case SANE_FRAME_RGB:
        return {0, 3};
    case SANE_FRAME_RED:
        return {0, 1};
    case SANE_FRAME_GREEN:
        return {1, 1};
    case SANE_FRAME_BLUE:
        return {2, 1};
    default:
        throw ScannerError(QStringLiteral("The scanner sends a picture format that cannot be read"));
    }
}

// The parameters describe lines that the frame's bytes can hold; checked for every frame.
void CheckLineLayout(const SANE_Parameters& parameters, int samplesPerPixel)
{
    const qint64 bitsPerLine = qint64(parameters.pixels_per_line) * samplesPerPixel * parameters.depth;
    if (parameters.bytes_per_line <= 0 || parameters.pixels_per_line <= 0 || bitsPerLine > qint64(parameters.bytes_per_line) * 8)
        throw ScannerError(QStringLiteral("The scanner sends a picture format that cannot be read"));
}

void PutFrame(const QByteArray& frame, const SANE_Parameters& parameters, QImage& image)
{
    const auto [firstChannel, channelCount] = FrameChannels(parameters.format);
    const int samplesPerPixel = parameters.format == SANE_FRAME_RGB ? 3 : 1;
    const int pixels = std::min(image.width(), int(parameters.pixels_per_line));
    const int lines = std::min<int>(image.height(), int(frame.size() / parameters.bytes_per_line));
    for (int y = 0; y < lines; ++y) {
        const auto* line = reinterpret_cast<const uchar*>(frame.constData()) + qsizetype(y) * parameters.bytes_per_line;
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < pixels; ++x, pixel += 3)
            for (int channel = 0; channel < channelCount; ++channel) {
                const int sample = samplesPerPixel == 3 ? x * 3 + channel : x;
                pixel[firstChannel + channel] = uchar(Sample(line, sample, parameters.depth));
            }
    }
}

// The frames of one scan after sane_start succeeded for the first.
QImage ReadScan(SANE_Handle handle)
{
    QImage image;
    for (;;) {
        SANE_Parameters parameters;
        Check(sane_get_parameters(handle, &parameters), QStringLiteral("The scan failed"));
        CheckLineLayout(parameters, parameters.format == SANE_FRAME_RGB ? 3 : 1);
        const QByteArray frame = ReadFrame(handle);
        if (image.isNull()) {
            const int lines = parameters.lines >= 0 ? parameters.lines : int(frame.size() / parameters.bytes_per_line);
            image = QImage(parameters.pixels_per_line, lines, QImage::Format_RGB888);
            image.fill(Qt::black);
        }
        PutFrame(frame, parameters, image);
        if (parameters.last_frame)
            return image;
        Check(sane_start(handle), QStringLiteral("The scan failed"));
    }
}

void SetResolution(QImage& image, double dotsPerInch)
{
    if (dotsPerInch <= 0.0)
        return;
    const int dotsPerMetre = int(std::lround(dotsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

} // namespace

SaneScanner::SaneScanner(ScanPrompt prompt) : m_prompt(prompt ? std::move(prompt) : ScanPrompt(AskToScan)) {}

QList<ScanSource> SaneScanner::Sources()
{
    const SaneSession session;
    QList<ScanSource> sources;
    const QList<const SANE_Device*> devices = session.Devices();
    for (int index = 0; index < devices.size(); ++index)
        sources.append({index, QString::fromLocal8Bit(devices.at(index)->model)});
    return sources;
}

void SaneScanner::Acquire(int sourceIndex, const ImageHandler& onImage)
{
    const SaneSession session;
    const QList<const SANE_Device*> devices = session.Devices();
    if (sourceIndex < 0 || sourceIndex >= devices.size())
        throw ScannerError(QStringLiteral("There is no scanner %1").arg(sourceIndex));
    const SANE_Device& info = *devices.at(sourceIndex);
    const SaneDevice device(info);
    bool cancel = false;
    while (!cancel && m_prompt(DeviceName(info))) {
        const double resolution = Resolution(device.Handle());
        const SANE_Status started = sane_start(device.Handle());
        // An empty feeder or a scan stopped at the device gives nothing; the user may try again.
        if (started == SANE_STATUS_NO_DOCS || started == SANE_STATUS_CANCELLED)
            continue;
        QImage image;
        {
            const ScanCycle cycle(device.Handle());
            Check(started, QStringLiteral("The scan could not be started"));
            image = ReadScan(device.Handle());
        }
        SetResolution(image, resolution);
        onImage(image, cancel);
    }
}

} // namespace qor
