#include "picture_file.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace vorlane::pictures {

namespace {

// Qt's PNG quality, which picks zlib's effort: at 80 it writes a picture in about half the time
// of its default, for files some 7% larger.
constexpr int PngQuality = 80;

QString cannotSave(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// Draws into the open file; false when the drawing could not be written.
bool drawInto(QSaveFile& file, PictureFormat format, QSize size, const PictureRoutine& paint, const QString& title)
{
    const QRectF area(QPointF(0, 0), QSizeF(size));
    if (format == PictureFormat::Svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        generator.setViewBox(area);
        generator.setTitle(title);
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        paint(painter, area);
        return painter.end();
    }
    // Opaque: the pictures paint their own white ground, and a PNG without alpha is smaller.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter, area);
    }
    return image.save(&file, "PNG", PngQuality);
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const QString& path)
{
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return PictureFormat::Png;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return PictureFormat::Svg;
    return std::nullopt;
}

QString savePicture(const QString& path, QSize size, const PictureRoutine& paint, const QString& title)
{
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    if (!format)
        return cannotSave(path, QStringLiteral("a picture is saved as .png or .svg"));
    if (size.isEmpty())
        return cannotSave(path, QStringLiteral("the picture has no size"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotSave(path, file.errorString());
    if (!drawInto(file, *format, size, paint, title) || file.error() != QFileDevice::NoError) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : QStringLiteral("the picture could not be drawn");
        file.cancelWriting();
        return cannotSave(path, reason);
    }
    if (!file.commit())
        return cannotSave(path, file.errorString());
    return {};
}

} // namespace vorlane::pictures
