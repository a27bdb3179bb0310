#pragma once
// Apply's steps in their order of call, with what Apply does after each.

#include <span>
#include <string>
#include <vector>

namespace kelm {

class TMainForm;
namespace patch {
struct SiteTable;
}

using ApplyLog = std::vector<std::string>;

struct ApplyStep {
  const char* name;
  // The writer; null until the writer exists (the step's log line and
  // progress still come). The skill-effect and package steps take the log.
  void (*write)(TMainForm&) = nullptr;
  void (*writeWithLog)(TMainForm&, ApplyLog&) = nullptr;
  const char* logAfter = nullptr;  // line Apply adds after the step
  int progressAfter = -1;          // position Apply sets after the step
  // The writer's declared patches and sites, for the registry checks.
  const patch::SiteTable& (*sites)() = nullptr;
};

// The twenty-five steps of an Apply run.
std::span<const ApplyStep> ApplySteps();

}  // namespace kelm
