/*
 * Decodes the Seal guide picture from bytes in memory or from a file through QImageReader, and
 * links the picture model to its label view so that each change of the model replaces the pixmap.
 * Bytes held by the model win over a file name. With neither, or when decoding fails, the label is
 * given the pixmap of a null image.
 */
#include "gui/seal_guide_view.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {

QImage DecodePicture(const std::string& bytes) {
  // The reader needs a QIODevice, so the bytes go into a byte array read through a buffer opened
  // read-only.
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  return reader.read();
}

QImage DecodePictureFile(const std::string& path) {
  QImageReader reader(Q(path));
  return reader.read();
}

void AttachSealGuide(ViewBuilder& builder, TSealGuideImage& image) {
  // Only a label view can take the picture; any other view leaves the model without this link.
  auto* label = qobject_cast<QLabel*>(builder.ViewOf(image));
  if (!label) return;
  label->setScaledContents(true);
  // An explicit minimum overrides the label's own minimum, so the stretched picture can shrink
  // with the panel.
  label->setMinimumSize(1, 1);
  label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // After the generic picture view, which knows no bytes.
  new ModelLink(label, image, [label, &image] {
    QImage picture;
    if (image.PictureData())
      picture = DecodePicture(*image.PictureData());
    else if (!image.PictureFile().empty())
      picture = DecodePictureFile(image.PictureFile());
    label->setPixmap(QPixmap::fromImage(picture));
  });
}

}  // namespace kelm::gui
