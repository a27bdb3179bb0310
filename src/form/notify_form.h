#pragma once
// The notice shown after the start panel's first click: it points at the
// game button, whose start applies the modifications by itself.

#include <string>

#include "form/controls.h"

namespace kelm {

class TNotifyForm : public TForm {
 public:
  // appDir is the main window's program folder, read when the notice is dismissed.
  explicit TNotifyForm(const std::string& appDir);
  explicit TNotifyForm(const std::string&& appDir) = delete;  // kept by reference

  TImage ImgArrow{this, "ImgArrow", "arrow"};
  TLabel LblNotice{this, "LblNotice",
                   "建议用工具栏最左边的“打开游戏并自动加载修改”按钮启动游戏：游戏启动后，"
                   "全部修改会自动写入。"};
  TButton BtnOK{this, "BtnOK", "我知道了"};
  TButton BtnNeverRemind{this, "BtnNeverRemind", "不再提醒"};
  TTimer Timer{this, "Timer", 160, true};

  // Moves the arrow between its two positions.
  void TimerTimer();
  // Settings line 7 := "NeverRemind".
  void BtnNeverRemindClick();

  static constexpr int kArrowTopUp = 2;
  static constexpr int kArrowTopDown = 6;

 private:
  const std::string& appDir_;
};

}  // namespace kelm
