#pragma once
// Writing custom packages into the game: the tab's opened package at
// once, and in Apply every package with a load order, each in its own
// writer run (the whole package or nothing of it), each first allowed by
// the user (kcp/known_packages.h).

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "packages/kcp/opened_package.h"

namespace kelm {

class TMainForm;

inline constexpr const char* kNoGameMemory = "未找到DORV8QX.exe内存区！";
inline constexpr const char* kAppliedMessage = "应用成功！";

using PackageLog = std::vector<std::string>;

// Writes one package with its log lines; the runs that did not go in whole.
// A package that may not be written (a bad address, a parameter too long)
// writes nothing, logs why and shows it. `committed` tells whether it went
// in. `encoded` gives its writes when they were worked out beforehand.
int WritePackage(TMainForm& form, const OpenedPackage& package, PackageLog& log, bool* committed = nullptr,
                 const PackageWrites* encoded = nullptr);

// Writes the package the tab has open.
void WriteCustomPackage(TMainForm& form, PackageLog& log);

// Reads every package with a load order (sorted by it) and asks about the
// new ones; the packages Apply's package step then writes.
AutoPackageRun ReadAutoPackages(TMainForm& form);
// ReadAutoPackages into form.PreparedAutoPackages; Apply runs it before
// it holds the game.
void PrepareAutoPackages(TMainForm& form);
// Apply's package step: the prepared packages (read now when none are
// waiting), in load order, with the progress from 90 toward 100.
void ApplyAutoPackages(TMainForm& form, PackageLog& log);

// Runs `writers` with the game held, waited for and attached again, as
// Apply holds it; the writes that did not go in whole (the hold's
// included), or nothing when the game could not be held (its message was
// shown). The application gives it (the hold lives beside Apply).
using HeldWrites = std::function<std::optional<int>(TMainForm& form, const std::function<int()>& writers)>;

// The tab's apply button: the opened package, with the game held.
void BtnCustomizeApplyClick(TMainForm& form, const HeldWrites& held);

// "\log\ApplyCMP" + month, day, hour, minute, second (two digits each),
// milliseconds (three) + ".log".
std::string PackageLogFileName(std::chrono::system_clock::time_point time);

}  // namespace kelm
