/*
 * Builds small skill-effect package documents as XML text and gives each test a main form wired to
 * a program folder of its own. The text helpers nest into one another: a body goes into
 * EffectParam, parameters into Effect, and effects into EffectPackage. WritePackage then stores
 * the document under effect-conf, the folder the fixture creates. A test writes its packages first
 * and runs the loader, and only then reads the list through RowOf, Row and Cell. CommaLocale
 * switches both the C and the C++ decimal point to a comma for as long as it lives.
 */
#pragma once
// The skill-effect tab's tests: a main window with a program folder of its
// own (an effect-conf folder in it), wired as the program wires it, and
// small skill-effect package documents.

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "form/main_form.h"
#include "packages/effect/effect_list.h"
#include "packages/wiring.h"
#include "support/fake_ui.h"

namespace kelm::test {

namespace fs = std::filesystem;

// Every parameter gets the same address, 9A00000. length is written as the parameter's byte
// length, and type and body are placed as given, so a test can pass any type name, including ones
// the loader may refuse.
inline std::string EffectParam(const std::string& type, const std::string& name, const std::string& body,
                               int length = 4) {
  return "<Param><Name>" + name + "</Name><Address>9A00000</Address><Length>" + std::to_string(length) +
         "</Length><Type>" + type + "</Type>" + body + "</Param>";
}

// unit always appears as an attribute, even when empty, so a test with no unit still produces a
// unit attribute with an empty value.
inline std::string NumberBody(int value, int min = 0, int max = 65535, const std::string& unit = "") {
  return "<Value unit=\"" + unit + "\">" + std::to_string(value) + "</Value><Min>" + std::to_string(min) +
         "</Min><Max>" + std::to_string(max) + "</Max>";
}

// A value list of its own entries, or of a key's ("prelist").
inline std::string ListBody(int value, const std::vector<std::pair<std::string, std::string>>& items,
                            const std::string& prelist = "") {
  // An empty prelist still writes the attribute, with an empty value.
  std::string text = "<Value>" + std::to_string(value) + "</Value><ValueList prelist=\"" + prelist + "\">";
  for (const auto& [name, bytes] : items) text += "<Item name=\"" + name + "\">" + bytes + "</Item>";
  return text + "</ValueList>";
}

// Each option's "on" text goes in verbatim, so values other than "1" and "0" can be tested.
inline std::string CheckBody(const std::vector<std::pair<std::string, std::string>>& options) {
  std::string text = "<CheckList>";
  for (const auto& [name, on] : options) text += "<Item name=\"" + name + "\">" + on + "</Item>";
  return text + "</CheckList>";
}

// The description is built from the name, and the one code block is the same for every effect.
inline std::string Effect(int number, const std::string& name, const std::vector<std::string>& params = {},
                          int group = 0) {
  std::string text = "<SkillEffectItem><SkillEffectIndex>" + std::to_string(number) +
                     "</SkillEffectIndex><SkillEffectName>" + name + "</SkillEffectName>"
                     "<SkillEffectDescription>说明" + name + "</SkillEffectDescription>";
  // Group 0 means no SkillEffectGroup element at all, not an element holding 0.
  if (group != 0) text += "<SkillEffectGroup>" + std::to_string(group) + "</SkillEffectGroup>";
  text += "<Codes><Code><Description>d</Description><Address>9A00100</Address><EnableCode>90</EnableCode>"
          "<DisableCode></DisableCode></Code></Codes><Params>";
  for (const std::string& p : params) text += p;
  return text + "</Params></SkillEffectItem>";
}

inline std::string EffectPackage(const std::vector<std::string>& effects) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SkillEffectPackage><PackageName>效果</PackageName>"
                     "<PackageAuthor>作者</PackageAuthor><SkillEffectItems>";
  for (const std::string& e : effects) text += e;
  return text + "</SkillEffectItems></SkillEffectPackage>";
}

// Numbers are formatted and read with "," meanwhile, by C and C++ alike
// where the system has such a locale.
struct CommaLocale {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // Members are initialised before the constructor body, so the previous global C++ locale is
  // captured here before anything changes. The new global locale is classic except for the comma
  // decimal point.
  std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
  // The C locale's name is copied into a std::string because later setlocale calls may overwrite
  // the buffer that setlocale returns.
  std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
  CommaLocale() {
    // Stops at the first of these locales the system accepts. If none exists, only the C++ side
    // uses a comma.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
      if (std::setlocale(LC_NUMERIC, name)) break;
  }
  ~CommaLocale() {
    // Restores the C locale first and then the C++ global locale, the reverse of the order in
    // which they were taken.
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    std::locale::global(before);
  }
};

struct EffectFixture : ::testing::Test {
  TempDir dir;
  TMainForm form;
  FakeUi ui;

  EffectFixture() {
    fs::create_directories(dir.path() / "effect-conf");
    form.ui = &ui;
    form.AppDir = dir.str();
    // The runner given to the wiring calls the writers at once and returns their result, so writes
    // happen synchronously inside the test.
    WirePackages(form, [](TMainForm&, const std::function<int()>& writers) -> std::optional<int> { return writers(); });
  }

  // kEffectPackageFiles[index] in the program folder.
  fs::path PackagePath(int index) const {
    std::string file = kEffectPackageFiles[index];
    // Keeps only the part after the last backslash. If there is no backslash, rfind gives npos,
    // npos + 1 wraps to 0, and the whole name is kept.
    return dir.path() / "effect-conf" / file.substr(file.rfind('\\') + 1);
  }
  // Unlike PackagePath, this appends the entry unchanged, backslashes included, to AppDir,
  // matching the path the program shows.
  std::string ShownPath(int index) const { return form.AppDir + kEffectPackageFiles[index]; }
  void Write(const fs::path& path, const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
  void WritePackage(int index, const std::vector<std::string>& effects) const {
    Write(PackagePath(index), EffectPackage(effects));
  }
  std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes. A missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TListView& List() { return form.LstVwSkillEffect; }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const TListItem& row : form.LstVwSkillEffect.Items()) out.push_back(row.Caption);
    return out;
  }
  int RowOf(int number) const { return FindEffectRow(form.LstVwSkillEffect, number); }
  const TListItem& Row(int number) const { return form.LstVwSkillEffect.Item(RowOf(number)); }
  CustomModifyParam& P(int number, int k) {
    // at() throws on a parameter index that is out of range. Find must return an effect for this
    // number, because the result is dereferenced without a check.
    return form.SkillEffects.Find(number)->Params.at(static_cast<std::size_t>(k));
  }
  // The cell of parameter k of the effect's row.
  std::string Cell(int number, int k) const { return Row(number).SubItems.at(static_cast<std::size_t>(k) + 2); }
};

}  // namespace kelm::test
