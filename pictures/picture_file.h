#pragma once
// Saving a picture as a PNG or SVG file, by the file's extension, whole or not at all: the file
// is written beside its place and renamed over it only once it is complete (QSaveFile), so an
// existing file is either replaced by the whole picture or left as it was.

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class QRectF;

namespace vorlane::pictures {

enum class PictureFormat { Png, Svg };

// The format a file name asks for: ".png" or ".svg" in any letter case; none for another name.
std::optional<PictureFormat> pictureFormatOf(const QString& path);

// Draws a picture into the rectangle it is given.
using PictureRoutine = std::function<void(QPainter& painter, const QRectF& area)>;

// Draws `paint` into a picture `size` pixels large and saves it to `path`, `title` naming it in
// the SVG. Returns an empty text when the file is saved, else the message to show: "Cannot save
// <path>: a picture is saved as .png or .svg" or "Cannot save <path>: <reason>" (the path as the
// platform writes it).
QString savePicture(const QString& path, QSize size, const PictureRoutine& paint, const QString& title = {});

} // namespace vorlane::pictures
