#include "platform/linux/proc_name.h"

namespace kelm::platform {

std::string ExeNameFromProc(std::string_view comm, std::string_view cmdline) {
  while (!comm.empty() && (comm.back() == '\n' || comm.back() == '\0')) comm.remove_suffix(1);
  std::string_view first = cmdline.substr(0, cmdline.find('\0'));
  const std::size_t slash = first.find_last_of("/\\");
  if (slash != std::string_view::npos) first.remove_prefix(slash + 1);
  if (!first.empty() && first.substr(0, comm.size()) == comm) return std::string(first);
  return std::string(comm);
}

}  // namespace kelm::platform
