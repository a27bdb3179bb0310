#pragma once
// The Seal panel's guide picture: the program's own picture file, or the
// picture a bundle carries, as the bytes of its file. The window decodes
// the bytes itself (in memory, bounded) and stretches the picture over the
// panel; bytes that do not decode show nothing.

#include <optional>
#include <string>

#include "form/controls.h"

namespace kelm {

class TSealGuideImage : public TImage {
 public:
  using TImage::TImage;

  const std::optional<std::string>& PictureData() const { return data_; }
  const std::string& PictureFile() const { return file_; }
  // A picture file (a native path) or the bytes of one; either replaces the other.
  void ShowFile(std::string path) {
    file_ = std::move(path);
    data_.reset();
    Notify();
  }
  void ShowData(std::string png) {
    file_.clear();
    data_ = std::move(png);
    Notify();
  }
  void ShowNothing() {
    file_.clear();
    data_.reset();
    Notify();
  }

 private:
  std::string file_;
  std::optional<std::string> data_;
};

}  // namespace kelm
