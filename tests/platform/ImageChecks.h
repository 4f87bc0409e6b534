/*
 * Pixel-counting helpers for the image tests. Each image is first converted to 32-bit ARGB, so
 * pixels compare as plain rgba values whatever format they came in.
 */
#pragma once
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace fw::test {

// Pixels of an image that differ from one colour.
inline int PixelsOtherThan(const QImage& image, const QColor& colour) {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != colour.rgba()) ++count;
    return count;
}

inline int PixelsDiffering(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    // Images of different sizes give one more than the left image's pixel count, for example 101
    // for a 10 by 10 image. No same-sized comparison can reach that value, so a check expecting
    // zero fails.
    if (left.size() != right.size()) return left.width() * left.height() + 1;
    int count = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            if (left.pixel(x, y) != right.pixel(x, y)) ++count;
    return count;
}

// A picture as it looks laid on a background colour.
inline QImage OnBackground(const QPixmap& picture, const QColor& background) {
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.devicePixelRatio());
    image.fill(background);
    QPainter painter(&image);
    painter.drawPixmap(QPoint(0, 0), picture);
    return image;
}

}  // namespace fw::test
