#pragma once
// The toolbar's handlers are TMainForm members defined in toolbar.cpp; this
// holds what they share with tests.

#include <string>

namespace kelm {

// The game button waits this long for the started game's process, looking
// every kLaunchPollMs and letting window events run in between.
inline constexpr int kLaunchWaitMs = 60000;
inline constexpr int kLaunchPollMs = 500;
inline constexpr const char* kLaunchWaitText = " 等待DORV8QX启动...";

// The help document of the program folder, as the FAQ button and the About
// box open it.
inline constexpr const char* kHelpFileName = "KELM2.0 FAQ.pdf";
inline constexpr const char* kHelpMissingMessage = "找不到帮助文档“KELM2.0 FAQ.pdf”：";
inline constexpr const char* kHelpNoViewerMessage = "无法打开帮助文档：系统中没有可以打开PDF文件的程序。文件在：";
inline constexpr const char* kFileMissingMessage = "找不到：";
inline constexpr const char* kFolderNoViewerMessage = "无法打开程序文件夹：系统中没有可以打开文件夹的程序。文件夹在：";

class TMainForm;
// Opens a file or folder of the program folder with the desktop. A missing
// one (the help document counts as missing unless it is a file), or a
// desktop with no program to show it, is said in a message that names where
// it is (or should be).
void OpenWithDesktop(TMainForm& form, const std::string& target);

}  // namespace kelm
