/*
 * Builds package documents as XML text, nesting Param strings inside Item strings inside a
 * Package, and gives each test a KcpFixture. The fixture's constructor makes the customize and log
 * folders in a fresh temporary folder and points the form at that folder and at an in-memory
 * process. It then wires the package tab with a hold that counts its runs in heldRuns and calls
 * the writers directly, returning their result. The patch Originals and Installed registries are
 * shared between tests, so they are cleared on entry and again on exit. Tests then write packages
 * with AddPackage, call ListCustomPackages and pick rows with Open, SetOrder and RowOf.
 */
#pragma once
// The package tab's tests: a main window with a program folder of its own
// (a customize folder in it), wired as the program wires it, attached to an
// in-memory game, its tab apply run without a hold (tests of the hold use
// the application's), and small package documents.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/attach.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "packages/cipher.h"
#include "packages/kcp/kcp_tab.h"
#include "packages/wiring.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "platform/memory/memory_process.h"
#include "support/fake_ui.h"

namespace kelm::test {

namespace fs = std::filesystem;

// Name, address and body are inserted as given, so the caller writes them already in package form.
// The body follows Type and carries that type's value, bounds or lists.
inline std::string Param(const std::string& type, const std::string& name, const std::string& address,
                         int length, const std::string& body) {
  return "<Param><Name>" + name + "</Name><Address>" + address + "</Address><Length>" + std::to_string(length) +
         "</Length><Type>" + type + "</Type>" + body + "</Param>";
}

// Always 4 bytes long. For example, NumberParam("n", "500000", 20, 0, 100, "人") gives a Value of
// 20 with unit 人, between Min 0 and Max 100.
inline std::string NumberParam(const std::string& name, const std::string& address, int value, int min = 0,
                               int max = 65535, const std::string& unit = "") {
  return Param("Number", name, address, 4,
               "<Value unit=\"" + unit + "\">" + std::to_string(value) + "</Value><Min>" + std::to_string(min) +
                   "</Min><Max>" + std::to_string(max) + "</Max>");
}

// Every code gets the same description, d.
inline std::string Code(const std::string& address, const std::string& enable, const std::string& disable) {
  return "<Code><Description>d</Description><Address>" + address + "</Address><EnableCode>" + enable +
         "</EnableCode><DisableCode>" + disable + "</DisableCode></Code>";
}

// Codes and params keep the order given. With no params, the Params element is written empty.
inline std::string Item(const std::string& caption, bool enabled, const std::vector<std::string>& codes,
                        const std::vector<std::string>& params = {}) {
  std::string text = "<CustomModifyItem><Caption>" + caption + "</Caption><Enabled>" +
                     (enabled ? "true" : "false") + "</Enabled><Codes>";
  for (const std::string& c : codes) text += c;
  text += "</Codes><Params>";
  for (const std::string& p : params) text += p;
  return text + "</Params></CustomModifyItem>";
}

// The description is always 说明; only the name, the items and the author vary.
inline std::string Package(const std::string& name, const std::vector<std::string>& items,
                           const std::string& author = "作者") {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CustomModifyPackage><PackageName>" + name +
                     "</PackageName><PackageAuthor>" + author +
                     "</PackageAuthor><PackageDiscription>说明</PackageDiscription><CustomModifyItems>";
  for (const std::string& i : items) text += i;
  return text + "</CustomModifyItems></CustomModifyPackage>";
}

// A package of one switched-on item writing EB 01 at the address.
inline std::string OneCodePackage(const std::string& name, const std::string& address) {
  return Package(name, {Item("i", true, {Code(address, "EB 01", "75 01")})});
}

struct KcpFixture : ::testing::Test {
  TempDir dir;
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game = std::make_shared<platform::MemoryProcess>(4242);
  // Counts how many times the tab's apply has gone through the wired hold.
  int heldRuns = 0;

  KcpFixture() {
    fs::create_directories(dir.path() / "customize");
    fs::create_directories(dir.path() / "log");
    form.ui = &ui;
    form.AppDir = dir.str();
    form.GameProcess = game->Open();
    // This hold takes no lock and always returns the writers' result, so a tab apply runs its
    // writers at once.
    WirePackages(form, [this](TMainForm&, const std::function<int()>& writers) -> std::optional<int> {
      ++heldRuns;
      return writers();
    });
    patch::Originals().Clear();
    patch::Installed().Clear();
  }
  // Clears the registries again so entries left by this test reach no later test.
  ~KcpFixture() override {
    patch::Originals().Clear();
    patch::Installed().Clear();
  }

  fs::path Customize(const std::string& file) const { return dir.path() / "customize" / file; }
  void Write(const fs::path& path, const std::string& bytes) const {
    // Binary mode writes the bytes unchanged. The temporary stream closes the file at the end of
    // the statement.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void AddPackage(const std::string& file, const std::string& document) const { Write(Customize(file), document); }
  std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Collects the rows' captions in list order, which are the package names as listed.
    for (const TListItem& row : form.LstVwCMPackage.Items()) names.push_back(row.Caption);
    return names;
  }
  // "name:order" per row, in list order.
  std::vector<std::string> Orders() const {
    std::vector<std::string> out;
    for (const TListItem& row : form.LstVwCMPackage.Items()) out.push_back(row.Caption + ":" + row.SubItems.at(0));
    return out;
  }
  // Returns -1 when no row has the caption, so Open on a missing name selects no row.
  int RowOf(const std::string& name) const {
    for (int i = 0; i < form.LstVwCMPackage.Count(); ++i)
      if (form.LstVwCMPackage.Item(i).Caption == name) return i;
    return -1;
  }
  void Open(const std::string& name) {
    // Selecting the row and then double-clicking is how the tab opens a package.
    form.LstVwCMPackage.Selected = RowOf(name);
    form.LstVwCMPackage.DblClick();
  }
  // Answers OK to the question about new packages.
  void AllowNewPackages(int times = 1) {
    // Each call queues one true answer for the fake UI to return.
    for (int i = 0; i < times; ++i) ui.answers.push_back(true);
  }
  // An in-memory game that attaching finds, with its data loaded: for the
  // runs through the application's hold.
  platform::MemoryProcess& AttachingGame() {
    // Presets the version marker and the two data-loaded words, so that attaching takes the
    // process as a supported, loaded game.
    platform::MemoryProcess& game = processes.Add("DORV8QX.EXE");
    game.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
    game.PresetU32(kDataLoadedFirst, 0);
    game.PresetU32(kDataLoadedSecond, 1);
    // Dropping the already-open process makes the form attach through processes instead.
    form.GameProcess.reset();
    form.Processes = &processes;
    return game;
  }
  platform::MemoryProcessSystem processes;

  // Sets a row's load order as the buttons would leave it.
  void SetOrder(const std::string& name, const std::string& order) {
    // Sub-item 0 of a row is its order. Writing it directly does not reorder the list; in these
    // tests only a save or a load does.
    form.LstVwCMPackage.SetSubItem(RowOf(name), 0, order);
  }
};

}  // namespace kelm::test
