#pragma once

// The uploads declare their bytes as JPEG: a PNG or BMP file is first written as a JPEG
// copy, a JPEG file goes as it is.

#include <optional>

#include <QString>

namespace olp::jpegfiles {

// Whether the bytes of the file begin as a JPEG's do.
bool isJpeg(const QString& path);

// The file to upload: the file itself when it is a JPEG, else a JPEG copy of it in the
// temporary folder; none when the file cannot be read as an image.
std::optional<QString> uploadableJpeg(const QString& path);

} // namespace olp::jpegfiles
