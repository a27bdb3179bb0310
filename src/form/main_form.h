#pragma once
// The main window as a model: the toolbar and status controls, the page
// control with its fourteen tabs (each tab's controls are declared beside the
// writer that reads them) and the window's state. Control members are named
// as the window names them; rule writers, the configuration reader and
// writer and the data editor reach them as form.CkBxSomething.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "form/about_form.h"
#include "form/controls.h"
#include "form/level_names.h"
#include "form/notify_form.h"
#include "form/ui.h"
#include "form/waiting_form.h"
#include "form/writer_outcome.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "packages/cipher_form.h"
#include "packages/effect/controls.h"
#include "packages/kcp/controls.h"
#include "packages/seal/seal_guide_image.h"
#include "packages/seal/seal_object.h"
#include "packages/skill/controls.h"
#include "rules/army/controls.h"
#include "rules/castle/controls.h"
#include "rules/diplomacy/controls.h"
#include "rules/general/controls.h"
#include "rules/national/controls.h"
#include "rules/others/controls.h"
#include "rules/politic/controls.h"
#include "rules/shelter/controls.h"
#include "rules/stratagem/controls.h"
#include "rules/tactics/controls.h"
#include "tech/controls.h"

namespace kelm {

inline constexpr const char* kProgramTitle = "Dorv8 KELM v2.08e";

// The colour dialog keeps the colour chosen last and opens on it.
struct TColorDialog {
  std::uint32_t Color = 0;
};

class TMainForm : public TForm,
                  public GeneralTab,
                  public ArmyTab,
                  public TacticsTab,
                  public StratagemTab,
                  public ShelterTab,
                  public CastleTab,
                  public PoliticTab,
                  public DiplomacyTab,
                  public NationalTab,
                  public TechnicalTab,
                  public SkillTab,
                  public EffectTab,
                  public OthersTab,
                  public KcpTab {
 public:
  TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Toolbar, left to right.
  TPanel PnlToolBar{this, "PnlToolBar"};
  TSpeedButton SpBtnGame{&PnlToolBar, "SpBtnGame", ""};
  TSpeedButton SpBtnLoad{&PnlToolBar, "SpBtnLoad", ""};
  TSpeedButton SpBtnSave{&PnlToolBar, "SpBtnSave", ""};
  TSpeedButton SpBtnDefault{&PnlToolBar, "SpBtnDefault", ""};
  TSpeedButton SpBtnSChn{&PnlToolBar, "SpBtnSChn", "", 1, true};
  TSpeedButton SpBtnTChn{&PnlToolBar, "SpBtnTChn", "", 1, false};
  TSpeedButton SpBtnEditor{&PnlToolBar, "SpBtnEditor", ""};
  TSpeedButton SpBtnCypher{&PnlToolBar, "SpBtnCypher", ""};
  TSpeedButton SpBtnSeal{&PnlToolBar, "SpBtnSeal", ""};
  TSpeedButton SpBtnLog{&PnlToolBar, "SpBtnLog", "", 2, false, true};
  TSpeedButton SpBtnFAQ{&PnlToolBar, "SpBtnFAQ", ""};
  TSpeedButton SpBtnAbout{&PnlToolBar, "SpBtnAbout", ""};
  TPanel PnlStatus{&PnlToolBar, "PnlStatus"};
  TProgressBar ProgBar{&PnlToolBar, "ProgBar"};
  TButton BtnApply{&PnlToolBar, "BtnApply", "应用修改"};

  TPageControl PageCtrl{this, "PageCtrl"};

  // Seal selection panel at the bottom; height 0 until a Seal bundle is in
  // use: the guide picture over the function bar.
  TPanel PnlSeal{this, "PnlSeal"};
  TSealGuideImage ImgSealGuide{&PnlSeal, "ImgSealGuide"};
  TPanel PnlSealFunc{&PnlSeal, "PnlSealFunc"};
  TLabel LbSealSelect{&PnlSealFunc, "LbSealSelect", "选择配置项"};
  TComboBox CbBxSealSelect{&PnlSealFunc, "CbBxSealSelect"};
  TButton BtnOpenKELM{&PnlSealFunc, "BtnOpenKELM", "打开独立配置"};
  TButton BtnEditKELM{&PnlSealFunc, "BtnEditKELM", "修改配置参数"};
  TButton BtnSetKCP{&PnlSealFunc, "BtnSetKCP", "设置自定义包"};
  // The Seal bundle in use; every load of a bundle reads into it.
  SealObject CurrentSeal;

  // Start panel over everything until its picture is clicked.
  TPanel PnlStart{this, "PnlStart", "", false};
  TImage ImgStart{&PnlStart, "ImgStart"};
  TImage ImgFlashWording{&PnlStart, "ImgFlashWording"};

  TTimer TimerScan{this, "TimerScan", 3000, true};

  // Window state.
  std::unique_ptr<platform::Process> GameProcess;  // null until the first attach
  // The attached game's ExtMem block (0 while it has none), as AttachToGame
  // found or allocated it.
  std::uint32_t ExtMem = 0;
  // How each writer run since Apply last cleared the list ended.
  std::vector<WriterOutcome> WriterOutcomes;
  // The program folder: the executable's folder from the first showing on
  // (a folder set before it is kept); empty until then.
  std::string AppDir;
  std::string ProgramTitle = kProgramTitle;
  std::string CurrentConfigFile;
  bool SealMode = false;
  float UiScale = 1.0f;

  // Dialogs, as the toolbar opens them (initial folder and name set per use).
  FileDialogSpec OpenDlg;
  FileDialogSpec SaveDlg;
  FileDialogSpec OpenDlgGame;
  // The table files' dialogs, shared by the skill, skill-effect and
  // technology tables (filter entries 1 .kskl, 2 .keft, 3 .ktch).
  FileDialogSpec OpenDlgSeperate;
  FileDialogSpec SaveDlgSeperate;
  TColorDialog ColorDialogGH;

  // The lists of aptitude level names and the value list keyed by them; the
  // tabs that own them register them here (the first list from level 0 is
  // the one the level dialog is reset from).
  std::vector<LevelNameList> LevelNameLists;
  TValueListEditor* LevelNameKeys = nullptr;

  // Secondary windows; they live as long as the main window.
  TAboutForm AboutForm{kProgramTitle, AppDir};
  TLevelForm LevelForm;
  TWaitingForm WaitingForm;
  TNotifyForm NotifyForm{AppDir};
  // The data editor's window (a TEditorForm, src/editor), made hidden at
  // start-up after the waiting window; null until then.
  std::unique_ptr<TForm> EditorForm;
  TCryptForm CryptForm{AppDir};

  // Effects the window's logic asks for; set by the window or a test.
  Ui* ui = nullptr;
  // The system's processes, where attaching looks for the game; set at start.
  platform::ProcessSystem* Processes = nullptr;
  // Opens documents and starts the game; tests put a recording one here.
  platform::Shell* Shell = &platform::SystemShell();
  // Set while Apply, a load, a save or the default load runs; the toolbar
  // and Apply refuse to start another one meanwhile.
  bool Busy = false;
  // The window was asked to close while busy: the waits end on it, and an
  // Apply under way runs no further step.
  bool Closing = false;
  // This run holds the game (Apply wrote the hold patch and has not yet
  // released it); a hold found in the game otherwise is left from a run
  // that ended without releasing it.
  bool GameHeld = false;

  // Handlers. Each is defined in the layer that implements it (src/app,
  // src/form, ...); WireMainForm (app/wiring.h) binds them to their controls.
  void FormShow();
  void ImgStartClick();
  void TimerScanTimer();
  void BtnApplyClick();
  void SpBtnGameClick();
  void SpBtnLoadClick();
  void SpBtnSaveClick();
  void SpBtnDefaultClick();
  void SpBtnSChnClick();
  void SpBtnTChnClick();
  void SpBtnLogClick();
  void SpBtnEditorClick();
  void SpBtnCypherClick();
  void SpBtnSealClick();
  void SpBtnFAQClick();
  void SpBtnAboutClick();
  void BtnDefineLevelNameClick();
  void PnlGHBaseColorClick(TControl& sender);

  // Key filters of the numeric inputs (form/key_filters.h): whether the
  // typed character passes; a refused one shows "只能输入数字！".
  bool EdFamousRemarkKeyPress(char32_t key);
  bool EdCCAttrKeyPress(char32_t key);
  bool VLEExpGainKeyPress(char32_t key);
  bool GridArmyVsArmyKeyPress(char32_t key);

  // The sort of the numbered lists (technologies, skills, skill effects):
  // captions compared as decimal integers; a caption that is no integer
  // raises ConvertError.
  static int LstVwCompare(const TListItem& a, const TListItem& b);

  // ProgramTitle + " - [" + CurrentConfigFile + "]"; the title alone while
  // no configuration file is current.
  void UpdateCaption();
};

}  // namespace kelm
