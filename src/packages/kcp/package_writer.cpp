/*
 * Turns opened packages into writer runs against the game. WritePackage encodes a package, or
 * takes writes encoded earlier, logs each item and passes the bytes to patch::RunWriter; an
 * exception leaves the package reported and not committed. For Apply, ReadAutoPackages sorts the
 * list, opens each ordered row up to the first hand-loaded row, pre-encodes their writes and asks
 * about new files. PrepareAutoPackages stores that run on the form before the game is held.
 * ApplyAutoPackages writes a stored run once and reads a new one when none is waiting unwritten.
 * BtnCustomizeApplyClick writes the tab's own package through the given hold.
 */
#include "packages/kcp/package_writer.h"


#include "common/file_io.h"
#include "common/gbk.h"
#include "common/local_time.h"
#include "common/paths.h"
#include "form/main_form.h"
#include "packages/kcp/kcp_tab.h"
#include "packages/kcp/known_packages.h"
#include "packages/package_encoding.h"
#include "patch/writer_context.h"

namespace kelm {
namespace {

void TellWriter(TMainForm& form, const std::string& text) {
  if (form.ui) form.ui->ShowMessage(text);
}

// ProcessMessages lets the window repaint the bar while Apply is still running.
void SetProgress(TMainForm& form, int position) {
  form.ProgBar.SetPosition(position);
  if (form.ui) form.ui->ProcessMessages();
}

// A row counts as hand-loaded when it has no first sub-item or that sub-item's text is empty.
bool ByHand(const TListItem& row) { return row.SubItems.empty() || row.SubItems[0].empty(); }

// Lines are converted to GBK and ended with CR LF; a FileError while saving is shown, not thrown.
void SaveLog(TMainForm& form, const PackageLog& log) {
  std::string text;
  for (const std::string& line : log) text += GbkFromUtf8(line) + "\r\n";
  try {
    WriteFileAtomically(JoinAppPath(form.AppDir, PackageLogFileName(std::chrono::system_clock::now())), text);
  } catch (const FileError& e) {
    TellWriter(form, e.what());
  }
}

}  // namespace

int WritePackage(TMainForm& form, const OpenedPackage& package, PackageLog& log, bool* committed,
                 const PackageWrites* encoded) {
  // Reset first, so every early return and the exception path report not committed unless it is
  // set below.
  if (committed) *committed = false;
  const auto& items = package.package.Items;
  // A package without items counts as committed, with no writer run and no log lines.
  if (items.empty()) {
    if (committed) *committed = true;
    return 0;
  }
  log.push_back("加载自定义包: " + package.shownPath);
  log.push_back("开始写入自定义修改...");
  int failed = 0;
  try {
    const std::string writer = "WriteCustomPackage[" + package.name + "]";
    // Without `encoded`, the writes are worked out inside the callback, so a bad address or a
    // parameter that is too long raises before any byte reaches `w`.
    failed = patch::RunWriter(form, writer, package.name, [&](patch::WriterContext& w) {
      PackageWrites own;
      if (!encoded) own = PackageWritesOf(package.package, form.SpBtnSChn.Down());
      const PackageWrites& writes = encoded ? *encoded : own;
      for (const CustomModifyItem& item : items) log.push_back("写入修改项[" + item.Caption + "]");
      // Each write sends its slice of the shared byte buffer to its address; bytes that several
      // addresses share are stored once.
      for (const PackageWrite& write : writes.writes) w.Bytes(write.address, writes.BytesOf(write));
      for (const std::string& note : writes.notes) w.Note(note);
    });
  } catch (const std::exception& e) {
    log.push_back("自定义包[" + package.name + "]未写入：" + e.what());
    TellWriter(form, "自定义包" + package.name + "未写入：" + e.what());
    // The count is 0 here even though nothing went in; callers tell this case apart by
    // `committed`.
    return 0;
  }
  log.push_back("写入自定义修改成功！");
  if (committed) *committed = true;
  return failed;
}

void WriteCustomPackage(TMainForm& form, PackageLog& log) {
  // Does nothing when no package is open.
  if (form.OpenedCMPackage) WritePackage(form, *form.OpenedCMPackage, log);
}

AutoPackageRun ReadAutoPackages(TMainForm& form) {
  AutoPackageRun run;
  TListView& list = form.LstVwCMPackage;
  // Sorting puts ordered rows first and hand-loaded rows last, so the first hand-loaded row ends
  // the counted range.
  list.Sort();
  for (int row = 0; row < list.Count(); ++row) {
    // The first hand-loaded row is included; e.g. two ordered rows followed by three hand-loaded
    // ones give counted 3.
    ++run.counted;
    if (ByHand(list.Item(row))) break;
  }
  for (int row = 0; row < run.counted; ++row) {
    const TListItem& item = list.Item(row);
    // Only the last counted row can be hand-loaded. It gets no entry but still takes one progress
    // step.
    if (ByHand(item)) continue;
    AutoPackage package;
    package.position = row;
    package.name = item.Caption;
    try {
      bool valuesRefused = false;
      OpenedPackage opened = OpenListedPackage(form, row, &valuesRefused);
      // A values file with a bad number keeps the package out entirely, instead of writing it with
      // the package's own values.
      if (valuesRefused) {
        package.problem = ValuesRefusedMessage(opened);
        TellWriter(form, package.problem);
      } else {
        try {
          package.writes = PackageWritesOf(opened.package, form.SpBtnSChn.Down());
        } catch (const PackageWriteError&) {
          // Written without them: the writer meets the same error and reports it.
        }
        package.opened = std::move(opened);
      }
    } catch (const PackageOpenError& e) {
      package.problem = e.what();
      TellWriter(form, "自定义包" + item.Caption + "：" + e.what());
    }
    run.packages.push_back(std::move(package));
  }
  // The pointers stay valid because run.packages does not grow after this point.
  std::vector<const OpenedPackage*> toWrite;
  for (const AutoPackage& p : run.packages)
    if (p.opened) toWrite.push_back(&*p.opened);
  for (const OpenedPackage* declined : UnconfirmedPackages(form, toWrite)) {
    run.declined.push_back(declined->name);
    for (AutoPackage& p : run.packages)
      if (p.opened && &*p.opened == declined) {
        p.problem = "未经确认";
        p.opened.reset();
      }
  }
  return run;
}

void PrepareAutoPackages(TMainForm& form) { form.PreparedAutoPackages = ReadAutoPackages(form); }

void ApplyAutoPackages(TMainForm& form, PackageLog& log) {
  // A run that was already written is never reused; a new one is read in its place.
  if (!form.PreparedAutoPackages || form.PreparedAutoPackages->written) form.PreparedAutoPackages = ReadAutoPackages(form);
  AutoPackageRun& run = *form.PreparedAutoPackages;
  run.written = true;
  const int n = run.counted;
  std::size_t next = 0;
  for (int i = 0; i < n; ++i) {
    // Entries are in ascending position, so `next` only moves forward; a position with no entry
    // just advances the progress.
    for (; next < run.packages.size() && run.packages[next].position == i; ++next) {
      const AutoPackage& package = run.packages[next];
      if (package.opened)
        WritePackage(form, *package.opened, log, nullptr, package.writes ? &*package.writes : nullptr);
      else
        log.push_back("自定义包[" + package.name + "]未写入：" + package.problem);
    }
    // Integer division: with n = 3 each step adds 3 and ends at 99, and with n above 10 the step
    // is 0, so the bar stays at 90. When n is 0 the loop never runs, so nothing is divided by
    // zero.
    SetProgress(form, 90 + (10 / n) * (i + 1));
  }
  // Said when they were declined, before the game was held.
  if (!run.declined.empty()) log.push_back(DeclinedPackagesText(run.declined));
}

void BtnCustomizeApplyClick(TMainForm& form, const HeldWrites& held) {
  // A disabled Apply button is taken to mean the game's memory was not found.
  if (!form.BtnApply.Enabled()) {
    TellWriter(form, kNoGameMemory);
    return;
  }
  if (form.EdCMPFile.Text().empty() || !form.OpenedCMPackage) {
    TellWriter(form, kNoPackageOpen);
    return;
  }
  // A busy window or a missing hold makes the click do nothing, without a message.
  if (form.Busy || !held) return;
  // A declined package stops here; its message has already been shown.
  if (!UnconfirmedPackages(form, {&*form.OpenedCMPackage}).empty()) return;

  PackageLog log;
  bool committed = false;
  // Cleared before and after, so only this run's notes reach the log.
  form.WriterOutcomes.clear();
  const std::optional<int> failed =
      held(form, [&] { return WritePackage(form, *form.OpenedCMPackage, log, &committed); });
  for (const WriterOutcome& outcome : form.WriterOutcomes)
    for (const std::string& note : outcome.notes) log.push_back("  " + note);
  form.WriterOutcomes.clear();
  // Nothing means the hold failed and showed its own message; no log is saved.
  if (!failed) return;
  if (*failed > 0) log.push_back("有" + std::to_string(*failed) + "处写入游戏内存失败，修改可能不完整！");
  // The log is saved whenever the log button is down, even when the package was not committed, so
  // its error is recorded too.
  if (form.SpBtnLog.Down()) SaveLog(form, log);
  // A package that did not go in has already had its error shown by WritePackage.
  if (!committed) return;
  if (*failed > 0)
    TellWriter(form, "有" + std::to_string(*failed) + "处写入游戏内存失败，修改可能不完整！");
  else
    TellWriter(form, kAppliedMessage);
}

std::string PackageLogFileName(std::chrono::system_clock::time_point time) {
  return "\\log\\ApplyCMP" + LogFileStamp(time) + ".log";
}

}  // namespace kelm
