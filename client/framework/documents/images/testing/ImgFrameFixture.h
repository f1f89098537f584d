#pragma once

#include "DataSet.h"
#include "FakeScanner.h"
#include "ImageFile.h"
#include "ScriptedDialogs.h"
#include "frImgFrame.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {

// A page with a pattern in colour, in the format asked for.
inline QImage Page(int width, int height, QImage::Format format = QImage::Format_RGB888)
{
    QImage page(width, height, QImage::Format_RGB888);
    page.fill(Qt::white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x * 7 + y * 3) % 11 < 4)
                page.setPixel(x, y, qRgb(x % 256, 0, y % 256));
    return page.convertToFormat(format, Qt::ThresholdDither);
}

// An image frame shown at 900 x 700 with scripted dialogs and a fake scanner.
class ImgFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.resize(900, 700);
        m_frame.show();
    }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QByteArray Stored()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        m_frame.SaveImageToStream(buffer);
        return buffer.data();
    }

    template <typename T>
    T* Control(const char* name)
    {
        T* control = m_frame.findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Shows the picture as a stored image of the frame.
    void LoadStored(const QImage& picture)
    {
        const QByteArray png = WriteImageFile(picture, iffPng, icNone, 0);
        m_frame.SetMode(imStoredImage);
        m_frame.LoadImage(&png);
    }

    // A left-button drag over the image control, in control pixels.
    void DragOnImage(const QPoint& from, const QPoint& to)
    {
        QWidget* image = Control<QWidget>("imgImage");
        QTest::mousePress(image, Qt::LeftButton, {}, from);
        QTest::mouseMove(image, to);
        QTest::mouseRelease(image, Qt::LeftButton, {}, to);
    }

    FakeScanner m_scanner;
    ScriptedDialogs m_dialogs;
    QTemporaryDir m_folder;
    TZVImgFrame m_frame;
};

} // namespace qor::test
