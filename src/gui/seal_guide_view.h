#pragma once
// The Seal panel's guide picture, stretched over the panel: the program's
// own file or the bundle's picture, decoded in memory by the image reader
// (within its allocation limit). A picture that does not decode shows none.

#include <optional>
#include <string>

#include <QImage>

#include "gui/view_builder.h"
#include "packages/seal/seal_guide_image.h"

namespace kelm::gui {

// The picture of a PNG file's bytes, or of a file; a null image when it
// does not decode.
QImage DecodePicture(const std::string& bytes);
QImage DecodePictureFile(const std::string& path);

void AttachSealGuide(ViewBuilder& builder, TSealGuideImage& image);

}  // namespace kelm::gui
