/*
 * Keeps the record of allowed package files and asks the user about the rest. LoadKnownPackages
 * takes the first 64 characters of each record line as a digest. UnconfirmedPackages hashes each
 * package's file bytes and compares the digest with that set. It then shows one OK/Cancel question
 * covering every new package; on OK it appends their digests and names to the record. A FileError
 * while saving is caught, so those packages are asked about again next time.
 */
#include "packages/kcp/known_packages.h"

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/paths.h"
#include "common/settings_file.h"
#include "form/main_form.h"
#include "packages/sha256.h"

namespace kelm {
namespace {

// The length of a SHA-256 digest in hex: a shorter record line is skipped, and a longer one gives
// only its first 64 characters.
constexpr std::size_t kDigestDigits = 64;

std::string KnownFile(const std::string& appDir) { return JoinAppPath(appDir, kKnownPackagesFile); }

// Only non-empty texts count; e.g. {"1000", "", "2000"} gives 2.
int AddressCount(const std::vector<std::string>& addresses) {
  int n = 0;
  for (const std::string& a : addresses)
    if (!a.empty()) ++n;
  return n;
}

std::string SourceText(const TMainForm& form, const OpenedPackage& p) {
  if (!p.fromSeal) return "自定义目录";
  return "Seal包" + (form.CurrentSeal.FilePath.empty() ? std::string() : " " + form.CurrentSeal.FilePath);
}

}  // namespace

std::set<std::string> LoadKnownPackages(const std::string& appDir) {
  std::set<std::string> known;
  // When ReadFileBytes gives nothing, the set stays empty and every package counts as new.
  const std::optional<std::string> bytes = ReadFileBytes(KnownFile(appDir), kMaxKnownPackagesBytes);
  if (!bytes) return known;
  for (const std::string& line : SplitTextLines(*bytes))
    if (line.size() >= kDigestDigits) known.insert(line.substr(0, kDigestDigits));
  return known;
}

int PackageAddressCount(const CustomModifyPackage& package) {
  int n = 0;
  for (const CustomModifyItem& item : package.Items) {
    for (const CustomModifyCode& code : item.Codes) n += AddressCount(code.Addresses);
    for (const CustomModifyParam& param : item.Params) n += AddressCount(param.Addresses);
  }
  return n;
}

std::vector<const OpenedPackage*> UnconfirmedPackages(TMainForm& form,
                                                      const std::vector<const OpenedPackage*>& packages) {
  const std::set<std::string> known = LoadKnownPackages(form.AppDir);
  std::vector<std::pair<std::string, const OpenedPackage*>> fresh;
  for (const OpenedPackage* p : packages) {
    // The digest covers the stored file bytes, so one changed byte makes the package new again. It
    // is kept beside the package so OK can record it without hashing again.
    std::string digest = Sha256Hex(p->fileBytes);
    if (known.count(digest) == 0) fresh.emplace_back(std::move(digest), p);
  }
  if (fresh.empty()) return {};

  std::string text = "以下自定义包将首次写入游戏，它们会改写游戏的代码与数据，其作者无法核实：\n";
  for (const auto& [digest, p] : fresh)
    text += "\n" + p->name + "（作者：" + (p->package.PackageAuthor.empty() ? "未注明" : p->package.PackageAuthor) +
            "；来源：" + SourceText(form, *p) + "；写入地址：" + std::to_string(PackageAddressCount(p->package)) +
            "处）";
  text += "\n\n确定写入吗？选择取消则不写入这些自定义包。";
  // With no ui there is nobody to ask, so every new package is treated as declined, as with
  // Cancel.
  if (!form.ui || !form.ui->AskOkCancel(text)) {
    std::vector<const OpenedPackage*> declined;
    std::vector<std::string> names;
    for (const auto& [digest, p] : fresh) {
      declined.push_back(p);
      names.push_back(p->name);
    }
    if (form.ui) form.ui->ShowMessage(DeclinedPackagesText(names));
    return declined;
  }

  // The file is read again rather than rebuilt from `known`, so its existing lines stay as they
  // were. A last line without a newline first gets CR LF, so the first new digest does not join
  // it.
  std::string lines = ReadFileBytes(KnownFile(form.AppDir), kMaxKnownPackagesBytes).value_or(std::string());
  if (!lines.empty() && lines.back() != '\n') lines += "\r\n";
  for (const auto& [digest, p] : fresh) lines += digest + " " + GbkFromUtf8(p->name) + "\r\n";
  try {
    WriteFileAtomically(KnownFile(form.AppDir), lines);
  } catch (const FileError&) {
    // Allowed for this time; asked again next time.
  }
  // OK declines nothing, whether or not the record could be saved.
  return {};
}

std::string DeclinedPackagesText(const std::vector<std::string>& names) {
  std::string text = "以下自定义包未经确认，未写入游戏：";
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : "、") + names[i];
  return text;
}

}  // namespace kelm
