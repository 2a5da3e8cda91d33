#pragma once

#include <QByteArray>

#include "documents/pdf/DisplayList.h"

namespace olp::pdf {

// Draws the pages on a PDF writer and returns the file's bytes: streams compressed with
// zlib, the faces embedded as subsets, no title, author or other metadata.
QByteArray renderPdf(const DisplayDocument& document);

} // namespace olp::pdf
