#pragma once
// The about window: what the program is, its version, the game build it
// supports, and two links into the program folder.

#include <functional>
#include <string>

#include "form/controls.h"

namespace kelm {

class TAboutForm : public TForm {
 public:
  // appDir is the main window's program folder, read when a link is clicked.
  TAboutForm(const std::string& title, const std::string& appDir);
  TAboutForm(const std::string& title, const std::string&& appDir) = delete;  // kept by reference

  TImage ImgAbout{this, "ImgAbout", "about"};
  TLabel LblTitle{this, "LblTitle", ""};
  TLabel LblPurpose{this, "LblPurpose",
                    "回合制策略游戏 DORV8QX.EXE 的规则修改工具：游戏运行时把规则改动写入游戏进程，"
                    "整套规则保存在 XML 配置文件中，并可编辑游戏的记录数据。"};
  TLabel LblVersion{this, "LblVersion", ""};
  TLabel LblGameVersion{this, "LblGameVersion", "支持的游戏版本：DORV8QX.EXE（版本标记 0079C134）"};
  TLabel Label8{this, "Label8", "常见问题（KELM2.0 FAQ.pdf）"};
  TLabel Label14{this, "Label14", "打开程序文件夹"};
  TButton BtnClose{this, "BtnClose", "关闭"};

  // Opens a link target with the desktop; set by the main window.
  std::function<void(const std::string& target)> OpenLink;

  void Label8Click();   // the help document in the program folder
  void Label14Click();  // the program folder

 private:
  const std::string& appDir_;
};

}  // namespace kelm
