#pragma once
// A process handle and a process system that pass every call on to another:
// test doubles derive from them and override only the calls they watch.
// The system's ListNamed is left to the base, so it goes through List().

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/process.h"

namespace kelm::test {

class ForwardingProcess : public platform::Process {
 public:
  explicit ForwardingProcess(std::unique_ptr<platform::Process> inner) : inner_(std::move(inner)) {}
  platform::IoResult Read(std::uint32_t a, void* b, std::size_t n) override { return inner_->Read(a, b, n); }
  platform::IoResult Write(std::uint32_t a, const void* d, std::size_t n) override { return inner_->Write(a, d, n); }
  platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override { return inner_->WriteRuns(runs); }
  std::optional<std::uint32_t> Allocate(std::size_t n) override { return inner_->Allocate(n); }
  std::uint32_t Id() const override { return inner_->Id(); }
  std::uint64_t StartTime() const override { return inner_->StartTime(); }
  void BeginStep(const std::string& name) override { inner_->BeginStep(name); }

 protected:
  // A batch as one Write call per run, so that a double that watches
  // Write sees each of them.
  platform::RunsResult WriteEachRun(std::span<const platform::WriteRun> runs) {
    platform::RunsResult r;
    for (const platform::WriteRun& run : runs) {
      const platform::IoResult w = Write(run.address, run.data, run.size);
      ++r.calls;
      if (!w.ok || w.bytes != run.size) ++r.failed;
    }
    return r;
  }

 private:
  std::unique_ptr<platform::Process> inner_;
};

// A handle that keeps the name of the step writing through it.
class StepKeepingProcess : public ForwardingProcess {
 public:
  using ForwardingProcess::ForwardingProcess;
  void BeginStep(const std::string& name) override {
    step_ = name;
    ForwardingProcess::BeginStep(name);
  }
  const std::string& Step() const { return step_; }

 private:
  std::string step_;
};

class ForwardingSystem : public platform::ProcessSystem {
 public:
  explicit ForwardingSystem(platform::ProcessSystem& inner) : inner_(inner) {}
  std::vector<platform::ProcessEntry> List() override { return inner_.List(); }
  std::optional<platform::ProcessEntry> Lookup(std::uint32_t id) override { return inner_.Lookup(id); }
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override { return inner_.Open(id); }
  // The inner system's locks, so that windows over both see each other's.
  platform::GameLock LockGame(std::uint32_t id) override { return inner_.LockGame(id); }

 protected:
  // The inner system's handle of `id` inside a handle of type H, built
  // from the handle and `args`; none when the inner system opens none.
  template <class H, class... Args>
  std::unique_ptr<platform::Process> OpenAs(std::uint32_t id, Args&... args) {
    auto process = inner_.Open(id);
    if (!process) return nullptr;
    return std::make_unique<H>(std::move(process), args...);
  }

 private:
  platform::ProcessSystem& inner_;
};

// Counts the whole-list reads (ListNamed's included).
class ListCountingSystem final : public ForwardingSystem {
 public:
  using ForwardingSystem::ForwardingSystem;
  std::vector<platform::ProcessEntry> List() override {
    ++lists;
    return ForwardingSystem::List();
  }
  int lists = 0;
};

}  // namespace kelm::test
