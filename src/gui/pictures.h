#pragma once
// The program's own pictures, painted in code so that no artwork ships:
// the start screen, its blinking wording, the notice arrow, the about
// picture and the waiting spinner. A name that is none of these is read as
// a picture file.

#include <string>

#include <QPixmap>

namespace kelm::gui {

inline constexpr const char* kStartPicture = "start";
inline constexpr const char* kStartWordingPicture = "start-wording";
inline constexpr const char* kArrowPicture = "arrow";
inline constexpr const char* kAboutPicture = "about";
inline constexpr const char* kWaitingPicture = "waiting";

QPixmap PictureFor(const std::string& name);
// Animated pictures have more than one frame; each lasts kFrameMs at speed 100.
inline constexpr int kFrameMs = 100;
int FrameCount(const std::string& name);
QPixmap PictureFrame(const std::string& name, int frame);

QPixmap StartPicture(const QSize& size, const QString& title);
QPixmap StartWording();
QPixmap NoticeArrow();
QPixmap AboutPicture();
// One frame of the waiting spinner; `step` counts frames.
QPixmap SpinnerFrame(int step, int side);

}  // namespace kelm::gui
